#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

// Every message the history shows, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kUndoFailed{"Der alte Stand konnte nicht wiederhergestellt werden.",
                                 "Rückgängig machen", Buttons::Ok, Icon::Error};

// A file's snapshot could not be written, so the file was left as it was.
inline Message snapshotFailedMessage(std::string_view file) {
    return {"Konnte keine Sicherung von " + std::string(file) +
                " im Ordner velmorax-backup anlegen. Die Datei wurde nicht verändert.",
            "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error};
}

// A snapshot an undo needs is gone.
inline Message snapshotMissingMessage(std::string_view file) {
    return {"Die Sicherung von " + std::string(file) +
                " fehlt im Ordner velmorax-backup. Es wurde nichts verändert.",
            "Rückgängig machen", Buttons::Ok, Icon::Error};
}

// The journal line of a change could not be written: the files are written, the change is
// not in the history.
inline Message journalFailedMessage() {
    return {"Die Änderung wurde gespeichert, konnte aber nicht in den Verlauf eingetragen "
            "werden (velmorax-backup).",
            "Verlauf", Buttons::Ok, Icon::Warning};
}

} // namespace velmorax::messages
