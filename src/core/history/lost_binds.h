#pragma once

#include "core/gamefiles/journal.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"

#include <string>
#include <vector>

namespace velmorax::history {

// Whether to ask about the lost binds: not when the player declined this set (or more) and no
// change came after that.
bool shouldOfferLostBinds(const Journal& journal, const std::vector<BindRecord>& lost);

// The question "Binds verloren".
Message lostBindsQuestion(const std::vector<BindRecord>& lost);

// Remembers in the journal that the player did not want these binds back.
IoResult declineLostBinds(const std::string& gameDir, const std::vector<BindRecord>& lost);

enum class LostBindsOutcome { NoneLost, NotAsked, Restored, Declined, Failed };

// At start, once the game directory checks out: asks about the binds the game threw away. Yes
// appends them to config.cfg as one change, after the running-game question; No is
// remembered until the next change.
LostBindsOutcome offerLostBinds(const RunState& state, Prompts& prompts, RunningGame& runningGame);

} // namespace velmorax::history
