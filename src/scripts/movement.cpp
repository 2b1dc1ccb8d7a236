/*
 * Turns a movement choice and a key into one bind appended to config.cfg in the game directory.
 * The key must be set and free of quotes, and the user must confirm before the bind is written
 * through one history change, which is then committed.
 */
#include "scripts/movement.h"

namespace velmorax {

std::string_view movementCommand(Movement movement) {
    switch (movement) {
    case Movement::DuckJump:
        return "+duckjump";
    case Movement::ToggleDuck:
        return "ducking";
    case Movement::ToggleWalk:
        return "walking";
    }
    return {};
}

Outcome generateMovement(const RunState& state, Prompts& prompts, const MovementEntries& entries) {
    if (!requireKey(prompts, entries.key) || !refuseQuotes(prompts, {entries.key})) {
        return Outcome::Refused;
    }
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    history::Change change(state.gameDir, "Bewegungsscript");
    if (!appendBindsOrReport(change, prompts,
                             {{entries.key, std::string(movementCommand(entries.movement))}})) {
        return Outcome::WriteFailed;
    }
    // This is reached only after the append succeeded, so a failed write never enters the change
    // into the history.
    commitOrReport(change, prompts);
    return Outcome::Generated;
}

} // namespace velmorax
