#pragma once

#include "platform/prompts.h"

namespace velmorax::messages {

inline const Message kKeyTooLong{"Tastennamen dürfen höchstens 32 Zeichen lang sein!",
                                 "Ungültige Eingabe", Buttons::Ok, Icon::Warning};

} // namespace velmorax::messages
