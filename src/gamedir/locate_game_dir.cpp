#include "gamedir/locate_game_dir.h"

#include "gamedir/messages.h"
#include "gamedir/path_store.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace velmorax {

namespace {

std::string gameDirOf(const std::string& installPath) {
    return installPath + kSeparator + "cstrike" + kSeparator;
}

std::vector<std::string> gameDirsOf(const InstallInfo& install) {
    std::vector<std::string> gameDirs{gameDirOf(install.installPath)};
    for (const std::string& path : install.moreInstallPaths) {
        gameDirs.push_back(gameDirOf(path));
    }
    return gameDirs;
}

} // namespace

bool locateGameDir(RunState& state, Prompts& prompts, Launcher& launcher,
                   InstallSource& installSource, GameDirWindows& windows) {
    state.gameDir = kNothing;

    const InstallInfo install = installSource.read();
    Answer offered = Answer::No;
    if (!install.moreInstallPaths.empty()) {
        windows.showInstallChoice(gameDirsOf(install));
    } else if (!install.installPath.empty()) {
        offered = prompts.show(messages::installPathQuestion(gameDirOf(install.installPath),
                                                             install.installedVersion));
    }
    if (offered == Answer::Yes) {
        state.gameDir = gameDirOf(install.installPath);
    } else if (state.gameDir != kNothing) {
        // Picked in the choice among several installs; its Abbruch goes on to the search.
    } else if (prompts.show(messages::kSearchQuestion) == Answer::Yes) {
        windows.showDriveSearch();
        if (state.gameDir == kNothing) {
            prompts.show(messages::kNotFound);
            windows.showDirectoryChoice();
        }
    } else {
        windows.showDirectoryChoice();
    }

    // A path the PathStore cannot hold would come back as another one: the player picks again.
    while (state.gameDir != kNothing && !canStorePath(state.gameDir)) {
        prompts.show(messages::pathNotStorableMessage(state.gameDir));
        state.gameDir = kNothing;
        windows.showDirectoryChoice();
    }
    if (state.gameDir == kNothing) {
        prompts.show(messages::kNoDirectory);
        return false;
    }
    // A PathStore that cannot be written is not reported: the next start asks again.
    writePathStore(state);
    runSetup(state, prompts, launcher);
    return true;
}

} // namespace velmorax
