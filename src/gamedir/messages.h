#pragma once

#include "platform/prompts.h"

#include <string>

// Every message of the first run's search for the game directory, in one place; the tests
// import them.
namespace velmorax::messages {

// The install path that was found, offered to the player. Windows names the version even when
// the registry holds none; elsewhere, where no version is known, the title says what was found
// instead of breaking off.
inline Message installPathQuestion(const std::string& gameDir, const std::string& version) {
    const char* title = VELMORAX_TR_NOOP("Message", "Half-Life-Version: %2");
#ifndef _WIN32
    if (version.empty()) {
        title = VELMORAX_TR_NOOP("Message", "Half-Life gefunden");
    }
#endif
    return withParts(
        {VELMORAX_TR_NOOP("Message", "Ist der Counterstrike-Installationspfad richtig?\r%1\r"),
         title, Buttons::YesNo, Icon::Question},
        {gameDir, version});
}

// It names where the install path was looked for: the registry on Windows, Steam's libraries
// elsewhere. Each variant is one whole text, so that it is translated whole.
inline const Message kSearchQuestion{
#ifdef _WIN32
    VELMORAX_TR_NOOP(
        "Message", "Konnte das Installationsverzeichnis nicht in der Registry finden\r"
                   "Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?\r"
                   "Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)\r"
                   "Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen."),
#else
    VELMORAX_TR_NOOP(
        "Message", "Konnte das Installationsverzeichnis nicht in den Steam-Bibliotheken finden\r"
                   "Wollen sie das Counterstrikeverzeichnis vom Computer suchen lassen?\r"
                   "Das kann eventuel einige Minuten dauern! (Alle Festplatten würden durchsucht)\r"
                   "Wenn sie auf [Nein] klicken, müssen sie das Verzeichnis selber raussuchen."),
#endif
    VELMORAX_TR_NOOP("Message", "Suche in Festplattenverzeichnissen?"), Buttons::YesNo,
    Icon::Question};

inline const Message kNotFound{
    VELMORAX_TR_NOOP("Message",
                     "Das Programm konnte leider ihr Counterstrikeverzeichnis nicht finden!\r"
                     "Bitte suchen sie es von Hand heraus"),
    VELMORAX_TR_NOOP("Message", "Konnte Verzeichnis nicht finden..."), Buttons::Ok, Icon::Warning};

inline const Message kNoDirectory{
    VELMORAX_TR_NOOP(
        "Message", "Sie müssen schon die Datei auswählen, sonst funktioniert das Programm nicht!"),
    VELMORAX_TR_NOOP("Message", "Fehler"), Buttons::Ok, Icon::Error};

// A folder whose path velmorax.cfg cannot hold; the directory choice opens again.
inline Message pathNotStorableMessage(const std::string& gameDir) {
    return withParts(
        {VELMORAX_TR_NOOP("Message",
                          "Der Pfad enthält ein Anführungszeichen (\") oder einen Zeilenumbruch "
                          "und kann nicht gespeichert werden:\r%1\r"
                          "Bitte wählen sie einen Ordner ohne diese Zeichen."),
         VELMORAX_TR_NOOP("Message", "Ungültiger Pfad"), Buttons::Ok, Icon::Warning},
        {gameDir});
}

// Shown by the drive search window before it starts.
inline const Message kSearchStarts{
    VELMORAX_TR_NOOP("Message",
                     "Ich durchsuche jetzt ihre Laufwerke nach dem Cstrike-Verzeichnis!"),
    "", Buttons::Ok, Icon::None};

#undef VELMORAX_INSTALL_SOURCE

} // namespace velmorax::messages
