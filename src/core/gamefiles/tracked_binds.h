#pragma once

#include "core/console/bind_reader.h"
#include "core/gamefiles/journal.h"

#include <map>
#include <string>
#include <vector>

namespace velmorax::history {

// Which binds Velmorax wrote still stand, as the journal and the game's files tell: the history
// records at each change which of its binds a hand edit took out, and the start-up check offers
// the binds the game threw away.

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

} // namespace velmorax::history
