#pragma once

#include "platform/prompts.h"

#include <string>

// Every message of the first run's search for the game directory, in one place; the tests
// import them.
namespace velmorax::messages {

// Where the install path was looked for: the registry on Windows, Steam's libraries elsewhere.
#ifdef _WIN32
#define VELMORAX_INSTALL_SOURCE "in der Registry"
#else
#define VELMORAX_INSTALL_SOURCE "in den Steam-Bibliotheken"
#endif

// The install path that was found, offered to the player. Windows names the version even when
// the registry holds none; elsewhere, where no version is known, the title says what was found
// instead of breaking off.
inline Message installPathQuestion(const std::string& gameDir, const std::string& version) {
    std::string title = "Half-Life-Version: " + version;
#ifndef _WIN32
    if (version.empty()) {
        title = "Half-Life gefunden";
    }
#endif
    return {"Ist der Counterstrike-Installationspfad richtig?\r" + gameDir + "\r", title,
            Buttons::YesNo, Icon::Question};
}

inline const Message kSearchQuestion{
    "Konnte das Installationsverzeichnis nicht " VELMORAX_INSTALL_SOURCE " finden\r"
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

#undef VELMORAX_INSTALL_SOURCE

} // namespace velmorax::messages
