#pragma once

#include "platform/prompts.h"

#include <string>

// Every message of the key capture, in one place; the tests import them.
namespace velmorax::messages {

// The warning for a key code without a name.
inline Message unlistedCodeWarning(int code) {
    return {"Tastencode " + std::to_string(code) + " nicht bekannt", "Nicht bekannte Taste",
            Buttons::Ok, Icon::Warning};
}

// The key is bound already; `bindText` is the bind as config.cfg holds it.
inline Message bindOverwriteQuestion(const std::string& bindText) {
    return {
        "Soll folgendes Bind überschrieben werden?: " + bindText, {}, Buttons::YesNo, Icon::None};
}

} // namespace velmorax::messages
