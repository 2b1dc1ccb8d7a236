#pragma once

#include "core/gamefiles/game_writes.h"

#include <string>
#include <string_view>

namespace velmorax {

// The movement window binds one key to one of three movement commands.

enum class Movement { DuckJump, ToggleDuck, ToggleWalk };

// +duckjump, ducking or walking.
std::string_view movementCommand(Movement movement);

struct MovementEntries {
    std::string key; // Text1
    Movement movement = Movement::DuckJump;
};

// ok: checks the key, asks, then appends the bind line of the chosen movement.
Outcome generateMovement(const ScriptServices& services, const MovementEntries& entries);

} // namespace velmorax
