#pragma once

#include "core/gamefiles/game_writes.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"

#include <string>

namespace velmorax {

// The volume window: a pair of keys that make the game louder and quieter, and an attack key
// that lowers the volume while the player shoots. Both sections ask first and check the keys
// after Yes.

struct VolumePair {
    std::string louder;  // text1
    std::string quieter; // text2
};

// cmd_ok: binds the louder key to volup and the quieter key to voldown.
Outcome generateVolumePair(const ScriptServices& services, const VolumePair& keys);

// cmd_ok2: binds the attack key to +schuss.
Outcome generateQuietAttack(const ScriptServices& services, const std::string& key);

} // namespace velmorax
