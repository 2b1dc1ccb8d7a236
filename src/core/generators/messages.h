#pragma once

#include "core/platform/prompts.h"

#include <string>

// Every message the helper-program windows show, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kChatNameMissing{
    VELMORAX_TR_NOOP("Message", "Sie müssen den Skript noch einen Namen geben!"),
    VELMORAX_TR_NOOP("Message", "Name fehlt!"), Buttons::Ok, Icon::Warning};
inline const Message kChatTextMissing{
    VELMORAX_TR_NOOP("Message", "Sie müssen schon eine Nachricht eingeben, die sie den "
                                "anderen Spielern mitteilen wollen"),
    VELMORAX_TR_NOOP("Message", "Text fehlt!"), Buttons::Ok, Icon::Warning};
inline const Message kRadioNothingSelected{
    VELMORAX_TR_NOOP("Message", "Sie haben noch gar keine Radiomessage ausgewählt"),
    VELMORAX_TR_NOOP("Message", "Error"), Buttons::Ok, Icon::Error};
inline const Message kBuyNothingChosen{
    VELMORAX_TR_NOOP("Message", "Sie müssen schon etwas auswählen, um etwas kaufen zu "
                                "können!"),
    VELMORAX_TR_NOOP("Message", "Keine Auswahl getroffen!"), Buttons::Ok, Icon::Warning};

// A helper program could not be started; `program` is its file name in bin.
inline Message helperNotStartedMessage(const std::string& program) {
    return withParts({VELMORAX_TR_NOOP("Message", "Konnte Datei bin\\%1 nicht finden!"),
                      VELMORAX_TR_NOOP("Message", "Fehler beim ausführen einer Datei"), Buttons::Ok,
                      Icon::Error},
                     {program});
}

// A helper program ended with an error. `line` is the first line it wrote to its standard
// error; a helper that wrote none is named instead.
inline Message helperFailedMessage(const std::string& program, const std::string& line) {
    // The helper's own line is shown as it wrote it, in the language it was started with.
    return withParts({line.empty()
                          ? VELMORAX_TR_NOOP("Message", "bin\\%1 wurde mit einem Fehler beendet.")
                          : "%2",
                      VELMORAX_TR_NOOP("Message", "Fehler beim ausführen einer Datei"), Buttons::Ok,
                      Icon::Error},
                     {program, line});
}

} // namespace velmorax::messages
