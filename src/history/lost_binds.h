#pragma once

#include "history/bind_reader.h"
#include "history/journal.h"
#include "platform/prompts.h"
#include "platform/run_state.h"
#include "platform/running_game.h"

#include <string>
#include <vector>

namespace velmorax::history {

// "f → ducking"
std::string bindText(const BindRecord& bind);

// The binds Velmorax appended that still stand in the journal's eyes, by normalKey: a newer
// bind of the key replaces an older one, an undo takes back what the changes it undid bound,
// and a hand edit of config.cfg that removed a bind drops it.
std::map<std::string, BindRecord> trackedBinds(const Journal& journal);

// The tracked binds that config.cfg lacks (compared key to command) and that no file the game
// runs after it binds otherwise, in the order of their keys.
std::vector<BindRecord> findLostBinds(const Journal& journal, const BindReader& reader);
// Their keys.
std::vector<std::string> bindsMissingFrom(const Journal& journal, const BindReader& reader);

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
