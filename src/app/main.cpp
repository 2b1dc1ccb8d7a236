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
#include "ui/message_text.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace {

// The language the player chose in the menu, else the system's, else German.
velmorax::Language languageAtStart(const velmorax::RunState& state) {
    return velmorax::chooseLanguage(velmorax::readLanguageStore(state),
                                    velmorax::systemLanguages());
}

// The command line, in the language the window would speak: a core application for the
// translation, which opens no window and needs no display.
int commandLineMain(int argc, char* argv[], const std::vector<std::string>& arguments) {
    QCoreApplication app(argc, argv);
    velmorax::RunState state;
    state.workingDir =
        velmorax::withTrailingSeparator(velmorax::pathToUtf8(std::filesystem::current_path()));
    velmorax::useLanguage(languageAtStart(state));
    return velmorax::runCommandLine(
        arguments, state.workingDir, std::cout, std::cerr, [](const velmorax::TextPiece& piece) {
            return velmorax::toStdString(velmorax::translatedCoreText(piece.filled(), {piece}));
        });
}

} // namespace

int main(int argc, char* argv[]) {
    velmorax::ignoreFileSizeSignal();
    // The command line answers without a window, so it is decided before the window application
    // starts.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (velmorax::wantsCommandLine(arguments)) {
        return commandLineMain(argc, argv, arguments);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmorax"));
    velmorax::applyDesktopLook();

    velmorax::RunState state;
    state.workingDir = velmorax::withTrailingSeparator(
        velmorax::toStdString(QDir::toNativeSeparators(QDir::currentPath())));
    state.language = languageAtStart(state);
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
