#pragma once

#include "platform/prompts.h"

#include <string>

// Every message the helper-program windows show, in one place; the tests import them.
namespace velmorax::messages {

inline const Message kChatNameMissing{"Sie müssen den Skript noch einen Namen geben!",
                                      "Name fehlt!", Buttons::Ok, Icon::Warning};
inline const Message kChatTextMissing{"Sie müssen schon eine Nachricht eingeben, die sie den "
                                      "anderen Spielern mitteilen wollen",
                                      "Text fehlt!", Buttons::Ok, Icon::Warning};
inline const Message kRadioNothingSelected{"Sie haben noch gar keine Radiomessage ausgewählt",
                                           "Error", Buttons::Ok, Icon::Error};
inline const Message kBuyNothingChosen{"Sie müssen schon etwas auswählen, um etwas kaufen zu "
                                       "können!",
                                       "Keine Auswahl getroffen!", Buttons::Ok, Icon::Warning};

// A helper program could not be started; `program` is its file name in bin.
inline Message helperNotStartedMessage(const std::string& program) {
    return {"Konnte Datei bin\\" + program + " nicht finden!", "Fehler beim ausführen einer Datei",
            Buttons::Ok, Icon::Error};
}

// A helper program ended with an error. `line` is the first line it wrote to its standard
// error; a helper that wrote none is named instead.
inline Message helperFailedMessage(const std::string& program, const std::string& line) {
    return {line.empty() ? "bin\\" + program + " wurde mit einem Fehler beendet." : line,
            "Fehler beim ausführen einer Datei", Buttons::Ok, Icon::Error};
}

} // namespace velmorax::messages
