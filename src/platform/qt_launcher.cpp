/*
 * Starts a program detached through QProcess with a given argument list and working folder.
 */
#include "platform/qt_launcher.h"

#include "ui/qt_text.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace velmorax {

bool QtLauncher::start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory) {
    const QString path = toQString(program);
    // A path that names no existing file, resolved against the current folder when relative, is
    // refused without trying to start it.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QStringList list;
    for (const auto& argument : arguments) {
        list << toQString(argument);
    }
    QProcess process;
    process.setProgram(path);
    process.setArguments(list);
    process.setWorkingDirectory(toQString(workingDirectory));
#ifdef Q_OS_WIN
    // The helper's window opens minimised and takes the focus.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_SHOWMINIMIZED;
    });
#endif
    // The detached process keeps running after this QProcess goes out of scope; only whether the
    // start succeeded is returned.
    return process.startDetached();
}

} // namespace velmorax
