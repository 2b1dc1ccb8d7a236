#include "gamedir/locate_game_dir.h"

#include "gamedir/path_store.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace velmorax {

namespace {

const Message kSearchQuestion{
    "Konnte das Installationsverzeichnis nicht in der Registry finden\r"
    "Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?\r"
    "Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)\r"
    "Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen.",
    "Suche in Festplattenverzeichnissen?", Buttons::YesNo, Icon::Question};

const Message kNotFound{"Das Programm konnte leider ihr Counterstrikeverzeichnis nicht finden!\r"
                        "Bitte suchen sie es von Hand heraus",
                        "Konnte Verzeichnis nicht finden...", Buttons::Ok, Icon::Warning};

const Message kNoDirectory{
    "Sie müssen schon die Datei auswählen, sonst funktioniert das Programm nicht!", "Fehler",
    Buttons::Ok, Icon::Error};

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
        offered = prompts.show({"Ist der Counterstrike-Installationspfad richtig?\r" +
                                    gameDirOf(install.installPath) + "\r",
                                "Half-Life-Version: " + install.installedVersion, Buttons::YesNo,
                                Icon::Question});
    }
    if (offered == Answer::Yes) {
        state.gameDir = gameDirOf(install.installPath);
    } else if (state.gameDir != kNothing) {
        // Picked in the choice among several installs; its Abbruch goes on to the search.
    } else if (prompts.show(kSearchQuestion) == Answer::Yes) {
        windows.showDriveSearch();
        if (state.gameDir == kNothing) {
            prompts.show(kNotFound);
            windows.showDirectoryChoice();
        }
    } else {
        windows.showDirectoryChoice();
    }

    if (state.gameDir == kNothing) {
        prompts.show(kNoDirectory);
        return false;
    }
    // A PathStore that cannot be written is not reported: the next start asks again.
    writePathStore(state);
    runSetup(state, prompts, launcher);
    return true;
}

} // namespace velmorax
