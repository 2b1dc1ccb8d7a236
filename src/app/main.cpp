#include "app/main_window.h"
#include "app/startup.h"
#include "config/command_line.h"
#include "gamedir/game_dir_windows.h"
#include "gamedir/path_store.h"
#include "gamedir/system_sources.h"
#include "history/lost_binds.h"
#include "keys/key_window.h"
#include "platform/paths.h"
#include "platform/qt_launcher.h"
#include "platform/qt_prompts.h"
#include "platform/run_state.h"
#include "platform/running_game.h"
#include "platform/text_file.h"
#include "ui/desktop_look.h"
#include "ui/language_switch.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QDir>

#include <algorithm>
#include <filesystem>
#include <iostream>

int main(int argc, char* argv[]) {
    // The command line answers without a window, so it is decided before Qt starts.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (velmorax::wantsCommandLine(arguments)) {
        const std::string workingDir =
            velmorax::withTrailingSeparator(velmorax::pathToUtf8(std::filesystem::current_path()));
        return velmorax::runCommandLine(arguments, workingDir, std::cout, std::cerr);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmorax"));
    velmorax::applyDesktopLook();

    velmorax::RunState state;
    state.workingDir = velmorax::withTrailingSeparator(
        velmorax::toStdString(QDir::toNativeSeparators(QDir::currentPath())));
    // The language the player chose in the menu, else the system's, else German.
    state.language =
        velmorax::chooseLanguage(velmorax::readLanguageStore(state), velmorax::systemLanguages());
    velmorax::useLanguage(state.language);
    velmorax::QtPrompts prompts;
    velmorax::QtLauncher launcher;
    velmorax::ProcessRunningGame runningGame;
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
    // The game may have thrown away binds Velmorax wrote when it last quit.
    velmorax::history::offerLostBinds(state, prompts, runningGame);
    velmorax::MainWindow mainWindow(state, prompts, launcher, keyCapture, runningGame);
    mainWindow.setWindowTitle(velmorax::toQString(startup.caption));
    mainWindow.show();
    return QApplication::exec();
}
