#include "gamedir/locate_game_dir.h"

#include "gamedir/path_store.h"
#include "platform/paths.h"
#include "platform/text_file.h"

#include <string_view>

namespace velmorax {

namespace {

// Where the install path was looked for: the registry on Windows, Steam's libraries elsewhere.
#ifdef _WIN32
constexpr std::string_view kInstallSource = "in der Registry";
#else
constexpr std::string_view kInstallSource = "in den Steam-Bibliotheken";
#endif

const Message kSearchQuestion{
    "Konnte das Installationsverzeichnis nicht " + std::string(kInstallSource) +
        " finden\r"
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

// Windows names the version even when the registry holds none; elsewhere a missing version
// gives a title of its own instead of one that breaks off.
std::string pathQuestionTitle(const std::string& version) {
#ifndef _WIN32
    if (version.empty()) {
        return "Half-Life gefunden";
    }
#endif
    return "Half-Life-Version: " + version;
}

std::string gameDirOf(const std::string& installPath) {
    return installPath + kSeparator + "cstrike" + kSeparator;
}

} // namespace

bool locateGameDir(RunState& state, Prompts& prompts, Launcher& launcher,
                   InstallSource& installSource, GameDirWindows& windows) {
    state.gameDir = kNothing;

    const InstallInfo install = installSource.read();
    Answer offered = Answer::No;
    if (!install.installPath.empty()) {
        offered = prompts.show({"Ist der Counterstrike-Installationspfad richtig?\r" +
                                    gameDirOf(install.installPath) + "\r",
                                pathQuestionTitle(install.installedVersion), Buttons::YesNo,
                                Icon::Question});
    }
    if (offered == Answer::Yes) {
        state.gameDir = gameDirOf(install.installPath);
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
