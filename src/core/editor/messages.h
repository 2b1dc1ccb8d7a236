/*
 * Every message the editor shows, each with its text, caption, buttons and icon, all wrapped with
 * the "Message" context; editor.cpp picks which one to show at each step of loading and saving.
 */
#pragma once

#include "core/platform/prompts.h"

#include <string>

// Every message the editor shows, in one place; the tests import them.
namespace velmorax::messages {

// Asked before any check; only a Yes answer lets the save go on.
inline const Message kEditorSaveQuestion{
    VELMORAX_TR_NOOP(
        "Message",
        "Sind sie sich sicher, daß sie die angezeigte Konfigurationsdatei speichern wollen?"),
    VELMORAX_TR_NOOP("Message", "Wirklich speichern?"), Buttons::YesNo, Icon::Question};
// Shown after a No to either question, to say that nothing was written.
inline const Message kEditorNotSaved{
    VELMORAX_TR_NOOP("Message", "Konfigurationsdatei nicht gespeichert!"),
    VELMORAX_TR_NOOP("Message", "Speicherabbruch"), Buttons::Ok, Icon::Warning};
// A Yes/No question about overwriting, asked only when the loaded file's bytes on disk differ from
// those read at load.
inline const Message kEditorChangedQuestion{
    VELMORAX_TR_NOOP(
        "Message",
        "Die Datei wurde seit dem Laden verändert (z. B. durch ein Script). Trotzdem speichern und "
        "diese Änderungen überschreiben?"),
    VELMORAX_TR_NOOP("Message", "Datei geändert"), Buttons::YesNo, Icon::Warning};
// The general write error, used when neither a failed snapshot nor an oversized file explains the
// failure.
inline const Message kEditorSaveFailed{
    VELMORAX_TR_NOOP("Message", "Konfigurationsdatei konnte nicht gespeichert werden!"),
    VELMORAX_TR_NOOP("Message", "Fehler beim Speichern"), Buttons::Ok, Icon::Error};

// A line the game would cut at 1023 characters, losing the rest.
inline Message editorLineTooLong(std::size_t lineNumber) {
    // %1 receives the one-based line number from save, for example 5 for the fifth line.
    return withParts(
        {VELMORAX_TR_NOOP(
             "Message", "Zeile %1 ist länger als 1023 Zeichen. Das Spiel würde den Rest der Zeile "
                        "abschneiden.\rBitte kürzen Sie die Zeile. Die Datei wurde nicht "
                        "gespeichert."),
         VELMORAX_TR_NOOP("Message", "Zeile zu lang"), Buttons::Ok, Icon::Warning},
        {std::to_string(lineNumber)});
}

} // namespace velmorax::messages
