#pragma once

#include "platform/prompts.h"

#include <string>

namespace velmorax::messages {

// A line the game would cut: the rest would run as a command of its own.
inline Message editorLineTooLong(std::size_t lineNumber) {
    return {"Zeile " + std::to_string(lineNumber) +
                " ist länger als 1023 Zeichen. Das Spiel würde den Rest der Zeile als eigenen "
                "Befehl ausführen.\rBitte kürzen Sie die Zeile. Die Datei wurde nicht gespeichert.",
            "Zeile zu lang", Buttons::Ok, Icon::Warning};
}

} // namespace velmorax::messages
