#include "app/main_window.h"
#include "app/startup.h"
#include "gamedir/game_dir_windows.h"
#include "gamedir/system_sources.h"
#include "keys/key_window.h"
#include "platform/paths.h"
#include "platform/qt_launcher.h"
#include "platform/qt_prompts.h"
#include "platform/run_state.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmorax"));

    velmorax::RunState state;
    state.workingDir = velmorax::withTrailingSeparator(
        velmorax::toStdString(QDir::toNativeSeparators(QDir::currentPath())));
    velmorax::QtPrompts prompts;
    velmorax::QtLauncher launcher;
    velmorax::QtKeyCapture keyCapture(state, prompts);

    velmorax::QtInstallSource installSource;
    velmorax::QtDriveList driveList;
    velmorax::QtGameDirWindows gameDirWindows(state, prompts, driveList);
    const auto locateGameDir = [&] {
        return velmorax::locateGameDir(state, prompts, launcher, installSource, gameDirWindows);
    };
    const velmorax::StartupResult startup =
        velmorax::runStartup(state, prompts, launcher, locateGameDir);
    if (!startup.showMainWindow) {
        return 0;
    }
    velmorax::MainWindow mainWindow(state, prompts, launcher, keyCapture);
    mainWindow.setWindowTitle(velmorax::toQString(startup.caption));
    mainWindow.show();
    return QApplication::exec();
}
