#pragma once

#include "platform/prompts.h"

#include <string>

// Every message the editor shows, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kEditorSaveQuestion{
    "Sind sie sich sicher, daß sie die angezeigte Konfigurationsdatei speichern wollen?",
    "Wirklich speichern?", Buttons::YesNo, Icon::Question};
inline const Message kEditorNotSaved{"Konfigurationsdatei nicht gespeichert!", "Speicherabbruch",
                                     Buttons::Ok, Icon::Warning};
inline const Message kEditorChangedQuestion{
    "Die Datei wurde seit dem Laden verändert (z. B. durch ein Script). Trotzdem speichern und "
    "diese Änderungen überschreiben?",
    "Datei geändert", Buttons::YesNo, Icon::Warning};
inline const Message kEditorSaveFailed{"Konfigurationsdatei konnte nicht gespeichert werden!",
                                       "Fehler beim Speichern", Buttons::Ok, Icon::Error};

// A line the game would cut: the rest would run as a command of its own.
inline Message editorLineTooLong(std::size_t lineNumber) {
    return {"Zeile " + std::to_string(lineNumber) +
                " ist länger als 1023 Zeichen. Das Spiel würde den Rest der Zeile als eigenen "
                "Befehl ausführen.\rBitte kürzen Sie die Zeile. Die Datei wurde nicht gespeichert.",
            "Zeile zu lang", Buttons::Ok, Icon::Warning};
}

} // namespace velmorax::messages
