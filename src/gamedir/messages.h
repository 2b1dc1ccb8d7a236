#pragma once

#include "platform/prompts.h"

#include <string>

// Every message of the first run's search for the game directory, in one place; the tests
// import them.
namespace velmorax::messages {

// The install path that was found, offered to the player.
inline Message installPathQuestion(const std::string& gameDir, const std::string& version) {
    return {"Ist der Counterstrike-Installationspfad richtig?\r" + gameDir + "\r",
            "Half-Life-Version: " + version, Buttons::YesNo, Icon::Question};
}

inline const Message kSearchQuestion{
    "Konnte das Installationsverzeichnis nicht in der Registry finden\r"
    "Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?\r"
    "Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)\r"
    "Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen.",
    "Suche in Festplattenverzeichnissen?", Buttons::YesNo, Icon::Question};

inline const Message kNotFound{
    "Das Programm konnte leider ihr Counterstrikeverzeichnis nicht finden!\r"
    "Bitte suchen sie es von Hand heraus",
    "Konnte Verzeichnis nicht finden...", Buttons::Ok, Icon::Warning};

inline const Message kNoDirectory{
    "Sie müssen schon die Datei auswählen, sonst funktioniert das Programm nicht!", "Fehler",
    Buttons::Ok, Icon::Error};

// Shown by the drive search window before it starts.
inline const Message kSearchStarts{
    "Ich durchsuche jetzt ihre Laufwerke nach dem Cstrike-Verzeichnis!", "", Buttons::Ok,
    Icon::None};

} // namespace velmorax::messages
