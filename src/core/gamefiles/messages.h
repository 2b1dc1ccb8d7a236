#pragma once

#include "core/platform/prompts.h"

#include <string>
#include <string_view>

// The messages of writes to the game directory and of the history they enter; the tests import
// them.
namespace velmorax::messages {

// A file of the game directory could not be written.
inline Message writeFailedMessage(std::string_view path) {
    return withParts({VELMORAX_TR_NOOP("Message", "Konnte Datei %1 nicht schreiben!"),
                      VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"), Buttons::Ok,
                      Icon::Error},
                     {std::string(path)});
}

// A file of the game directory would have grown past the file size limit; it is as it was.
inline Message fileTooLargeMessage(std::string_view path) {
    return withParts(
        {VELMORAX_TR_NOOP("Message", "Konnte Datei %1 nicht schreiben: sie wäre zu groß, die "
                                     "Grenze für Dateigrößen ist erreicht!"),
         VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"), Buttons::Ok,
         Icon::Error},
        {std::string(path)});
}

// "F → ducking": what a key does now.
inline std::string keyAndCommand(std::string_view key, std::string_view command) {
    std::string text(key);
    text.append(" → ").append(command);
    return text;
}

// The notice's template: the user interface shows it translated (SavedNoticeLabel).
inline constexpr const char* kSavedNoticeTemplate = VELMORAX_TR_NOOP("Message", "Gespeichert: %1");

// The short notice a window shows after it saved, for example
// "Gespeichert: F → ducking (config.cfg)"; without `what` just "Gespeichert: config.cfg".
inline std::string savedNotice(std::string_view what, std::string_view files) {
    std::string saved(files);
    if (!what.empty()) {
        saved = std::string(what).append(" (").append(files).append(")");
    }
    return fillParts(kSavedNoticeTemplate, {saved});
}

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
