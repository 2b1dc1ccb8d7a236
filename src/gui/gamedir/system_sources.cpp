/*
 * Supplies the platform facts for locating the game: where it is installed and which drives a
 * search may walk. On Windows the install path and version come from machine-wide registry values,
 * with the per-user Steam path as fallback; on other systems only the search below the home folder
 * is used. When several installs are found, the first becomes the install path and the rest are
 * kept for the player to choose from. Drives are the drive roots on Windows and the mount table's
 * local mount points elsewhere.
 */
#include "gui/gamedir/system_sources.h"

#include "core/gamedir/home_installs.h"
#include "core/gamedir/mounts.h"
#include "core/gamedir/steam_library.h"
#include "core/platform/paths.h"
#include "core/platform/text_file.h"
#include "gui/common/qt_text.h"

#include <QDir>
#include <QSettings>
#include <QStorageInfo>

namespace velmorax {

namespace {

#ifdef Q_OS_WIN
// A registry value as text, from the native view and then the 32-bit one (WOW6432Node).
std::string registryText(const QString& key, const QString& name) {
    // The native view is read first, so a value there wins over the 32-bit one. If neither holds
    // the value, the result is an empty string.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::Registry32Format}) {
        const QVariant value = QSettings(key, format).value(name);
        if (value.isValid()) {
            return toStdString(value.toString());
        }
    }
    return {};
}
#endif

// The installs found without the registry: on Windows in the Steam that the registry names,
// elsewhere in the Steam folders and the Wine prefix below the home folder.
std::vector<std::string> installsOutsideRegistry() {
#ifdef Q_OS_WIN
    const std::string steam = registryText(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"), QStringLiteral("SteamPath"));
    // Without a SteamPath value no install is reported.
    return steam.empty() ? std::vector<std::string>() : findGamesInSteam({pathFromUtf8(steam)});
#else
    return findGamesBelowHome(pathFromUtf8(toStdString(QDir::homePath())));
#endif
}

} // namespace

InstallInfo QtInstallSource::read() {
    InstallInfo info;
#ifdef Q_OS_WIN
    const QString key = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Valve\\Half-Life");
    info.installPath = registryText(key, QStringLiteral("InstallPath"));
    info.installedVersion = registryText(key, QStringLiteral("InstalledVersion"));
#endif
    // Outside Windows the path is never set above, so this fallback always runs there.
    if (info.installPath.empty()) {
        std::vector<std::string> installs = installsOutsideRegistry();
        if (!installs.empty()) {
            info.installPath = std::move(installs.front());
            // Example: three installs found give installPath the first and moreInstallPaths the
            // other two. A single install leaves moreInstallPaths empty.
            info.moreInstallPaths.assign(std::make_move_iterator(installs.begin() + 1),
                                         std::make_move_iterator(installs.end()));
        }
    }
    return info;
}

std::vector<Drive> QtDriveList::drives() {
    std::vector<Drive> drives;
#ifdef Q_OS_WIN
    for (const QFileInfo& root : QDir::drives()) {
        const QString path = root.absoluteFilePath();
        // Each root is stored with native separators, together with whether QStorageInfo reports
        // it ready.
        drives.push_back(
            {toStdString(QDir::toNativeSeparators(path)), QStorageInfo(path).isReady()});
    }
#else
    const auto mountInfo = readFileBytes("/proc/self/mountinfo");
    // An unreadable mount table counts as empty.
    for (const std::string& point : localMountPoints(mountInfo.value_or(std::string()))) {
        // Mount points are always marked ready and get a trailing separator, like the drive roots
        // on Windows.
        drives.push_back({withTrailingSeparator(point), true});
    }
    // Falling back to the root keeps the search from getting an empty drive list.
    if (drives.empty()) {
        drives.push_back({"/", true});
    }
#endif
    return drives;
}

} // namespace velmorax
