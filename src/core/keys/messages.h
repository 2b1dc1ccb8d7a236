#pragma once

#include "core/platform/prompts.h"

#include <string>

// Every message of the key capture, in one place; the tests import them.
namespace velmorax::messages {

// The warning for a key code without a name.
inline Message unlistedCodeWarning(int code) {
    return withParts({VELMORAX_TR_NOOP("Message", "Tastencode %1 nicht bekannt"),
                      VELMORAX_TR_NOOP("Message", "Nicht bekannte Taste"), Buttons::Ok,
                      Icon::Warning},
                     {std::to_string(code)});
}

// The key is bound already; `bindText` is the bind as config.cfg holds it.
inline Message bindOverwriteQuestion(const std::string& bindText) {
    return withParts({VELMORAX_TR_NOOP("Message", "Soll folgendes Bind überschrieben werden?: %1"),
                      "", Buttons::YesNo, Icon::None},
                     {bindText});
}

} // namespace velmorax::messages
