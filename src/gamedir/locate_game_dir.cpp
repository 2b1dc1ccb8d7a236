#include "gamedir/locate_game_dir.h"

#include "gamedir/path_store.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace velmorax {

namespace {

const Message kSearchQuestion{
    VELMORAX_TR_NOOP(
        "Message", "Konnte das Installationsverzeichnis nicht in der Registry finden\r"
                   "Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?\r"
                   "Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)\r"
                   "Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen."),
    VELMORAX_TR_NOOP("Message", "Suche in Festplattenverzeichnissen?"), Buttons::YesNo,
    Icon::Question};

const Message kNotFound{
    VELMORAX_TR_NOOP("Message",
                     "Das Programm konnte leider ihr Counterstrikeverzeichnis nicht finden!\r"
                     "Bitte suchen sie es von Hand heraus"),
    VELMORAX_TR_NOOP("Message", "Konnte Verzeichnis nicht finden..."), Buttons::Ok, Icon::Warning};

const Message kNoDirectory{
    VELMORAX_TR_NOOP(
        "Message", "Sie müssen schon die Datei auswählen, sonst funktioniert das Programm nicht!"),
    VELMORAX_TR_NOOP("Message", "Fehler"), Buttons::Ok, Icon::Error};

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
        offered = prompts.show(withParts(
            {VELMORAX_TR_NOOP("Message", "Ist der Counterstrike-Installationspfad richtig?\r%1\r"),
             VELMORAX_TR_NOOP("Message", "Half-Life-Version: %2"), Buttons::YesNo, Icon::Question},
            {gameDirOf(install.installPath), install.installedVersion}));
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
