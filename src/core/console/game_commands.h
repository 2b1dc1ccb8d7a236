#pragma once

#include <string_view>

namespace velmorax {

// Whether a lower-case name is a command or setting of the engine or of Counter-Strike, as
// opposed to an alias a player defines: a name of the game's catalogue (game_catalogue.h; a
// `-name` counts with its `+name` twin), or a setting the catalogue lacks but whose prefix the
// engine gives its settings (cl_, hud_, r_ …), so the answer errs towards "known".
bool isGameCommand(std::string_view lowerName);

} // namespace velmorax
