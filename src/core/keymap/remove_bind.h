#pragma once

#include "core/keymap/config_model.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The lines of config.cfg without the binds of one key (as the game compares keys). A line
// with other commands beside the bind keeps them; a line left empty by it goes. `removed`
// counts the binds taken out.
std::vector<std::string> linesWithoutBinds(const std::vector<std::string>& lines,
                                           std::string_view key, int& removed);

enum class RemoveBindOutcome { Removed, Cancelled, NothingToRemove, Failed };

// "Bind entfernen": asks, then takes the key's bind lines out of config.cfg. When a file that
// runs after config.cfg binds the key too, the question names it, since the key would keep
// that bind. While the game runs, it asks again before it writes.
RemoveBindOutcome removeBind(const RunState& state, Prompts& prompts, RunningGame& runningGame,
                             const ConfigModel& model, std::string_view key);

// The question before the lines go.
Message removeBindQuestion(std::string_view key, const ConfigModel& model);

} // namespace velmorax
