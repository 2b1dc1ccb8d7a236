#pragma once

#include "platform/prompts.h"

#include <string>
#include <string_view>

// Every message the history shows, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kUndoFailed{
    VELMORAX_TR_NOOP("Message", "Der alte Stand konnte nicht wiederhergestellt werden."),
    VELMORAX_TR_NOOP("Message", "Rückgängig machen"), Buttons::Ok, Icon::Error};

// A file's snapshot could not be written, so the file was left as it was.
inline Message snapshotFailedMessage(std::string_view file, bool diskFull = false) {
    if (diskFull) {
        return withParts({VELMORAX_TR_NOOP("Message", "Konnte keine Sicherung von %1 anlegen: "
                                                      "Der Datenträger ist voll. Die Datei wurde "
                                                      "nicht verändert."),
                          VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"),
                          Buttons::Ok, Icon::Error},
                         {std::string(file)});
    }
    return withParts({VELMORAX_TR_NOOP("Message", "Konnte keine Sicherung von %1 im Ordner "
                                                  "velmorax-backup anlegen. Die Datei wurde nicht "
                                                  "verändert."),
                      VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"), Buttons::Ok,
                      Icon::Error},
                     {std::string(file)});
}

// A snapshot an undo needs is gone.
inline Message snapshotMissingMessage(std::string_view file) {
    return withParts({VELMORAX_TR_NOOP("Message", "Die Sicherung von %1 fehlt im Ordner "
                                                  "velmorax-backup. Es wurde nichts verändert."),
                      VELMORAX_TR_NOOP("Message", "Rückgängig machen"), Buttons::Ok, Icon::Error},
                     {std::string(file)});
}

// Every file of an undo was appended to and changed outside Velmorax before the end of what
// was appended, so no bytes of before are left to cut back to.
inline Message unrestorableMessage(std::string_view file) {
    return withParts({VELMORAX_TR_NOOP("Message", "Der alte Stand von %1 lässt sich nicht "
                                                  "wiederherstellen: die Datei wurde seitdem "
                                                  "außerhalb von Velmorax geändert. Es wurde "
                                                  "nichts verändert."),
                      VELMORAX_TR_NOOP("Message", "Rückgängig machen"), Buttons::Ok, Icon::Error},
                     {std::string(file)});
}

// The journal line of a change could not be written: the files are written, the change is
// not in the history.
inline Message journalFailedMessage() {
    return {VELMORAX_TR_NOOP("Message", "Die Änderung wurde gespeichert, konnte aber nicht in den "
                                        "Verlauf eingetragen werden (velmorax-backup)."),
            VELMORAX_TR_NOOP("Message", "Verlauf"), Buttons::Ok, Icon::Warning};
}

// The game directory took no folder velmorax-backup, so the history lies in the user's data
// folder; said once.
inline Message historyOutsideMessage(std::string_view gameDir, std::string_view folder) {
    return withParts({VELMORAX_TR_NOOP("Message", "Im Spielordner %1 kann kein Ordner "
                                                  "velmorax-backup angelegt werden. Den Verlauf "
                                                  "mit den Sicherungen für „Rückgängig“ führt "
                                                  "Velmorax deshalb im Ordner %2."),
                      VELMORAX_TR_NOOP("Message", "Verlauf"), Buttons::Ok, Icon::Information},
                     {std::string(gameDir), std::string(folder)});
}

} // namespace velmorax::messages

namespace velmorax::history {

// What a change is called in the history, as the journal keeps it (in German). The user
// interface shows it translated (changeText in history_window).
inline constexpr const char* kSetupChange = VELMORAX_TR_NOOP("Message", "Setup");
inline constexpr const char* kChatChange = VELMORAX_TR_NOOP("Message", "Chatscript");
inline constexpr const char* kRadioChange = VELMORAX_TR_NOOP("Message", "Funkscript");
inline constexpr const char* kBuyChange = VELMORAX_TR_NOOP("Message", "Kaufscript");
inline constexpr const char* kOtherChange = VELMORAX_TR_NOOP("Message", "Anderes Script");
inline constexpr const char* kMovementChange = VELMORAX_TR_NOOP("Message", "Bewegungsscript");
inline constexpr const char* kVolumeChange = VELMORAX_TR_NOOP("Message", "Lautstärkescript");
inline constexpr const char* kNameChange = VELMORAX_TR_NOOP("Message", "Namenswechselscript");
inline constexpr const char* kRestoredChange =
    VELMORAX_TR_NOOP("Message", "Binds wieder eingetragen");
inline constexpr const char* kEditorChange = VELMORAX_TR_NOOP("Message", "Editor: %1 gespeichert");
inline constexpr const char* kRemoveBindChange =
    VELMORAX_TR_NOOP("Message", "Bind von %1 entfernt");
inline constexpr const char* kChangeTexts[] = {
    kSetupChange,  kChatChange, kRadioChange,    kBuyChange,    kOtherChange,     kMovementChange,
    kVolumeChange, kNameChange, kRestoredChange, kEditorChange, kRemoveBindChange};
// Most changes are their name followed by what they bound or touched: "Chatscript: F5 → …".
inline constexpr const char* kChangeWithDetails = "%1: %2";
// An undo is a change too; %1 is the text of the change undone. The longer ones first, so that
// a text is matched by the template it was made from.
inline constexpr const char* kUndoManyChange =
    VELMORAX_TR_NOOP("Message", "Rückgängig: %1 und %2 spätere Änderungen");
inline constexpr const char* kUndoTwoChange =
    VELMORAX_TR_NOOP("Message", "Rückgängig: %1 und eine spätere Änderung");
inline constexpr const char* kUndoChange = VELMORAX_TR_NOOP("Message", "Rückgängig: %1");
inline constexpr const char* kUndoTexts[] = {kUndoManyChange, kUndoTwoChange, kUndoChange};

} // namespace velmorax::history
