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
    if (!requireKey(prompts, entries.key) || !refuseBadKeys(prompts, {entries.key})) {
        return Outcome::Refused;
    }
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    if (!appendBindLinesOrReport(state, prompts,
                                 {bindLine(entries.key, movementCommand(entries.movement))})) {
        return Outcome::WriteFailed;
    }
    return Outcome::Generated;
}

} // namespace velmorax
