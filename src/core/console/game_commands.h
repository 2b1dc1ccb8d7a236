#pragma once

#include <string_view>

namespace velmorax {

// Whether a lower-case name is a command or setting of the engine or of Counter-Strike, as
// opposed to an alias a player defines. A `+name` counts with its `-name` twin. Settings are
// recognised by the prefixes the engine gives them (cl_, hud_, r_ …), so the answer errs
// towards "known".
bool isGameCommand(std::string_view lowerName);

} // namespace velmorax
