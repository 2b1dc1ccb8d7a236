/*
 * Maps each of the three movement choices to the game command it binds. It writes one bind of the
 * chosen key to that command, but only after the key checks pass and both questions are answered,
 * so a bad key is refused before anything is asked.
 */
#include "core/scripts/movement.h"
#include "core/scripts/messages.h"
#include "core/scripts/script_conventions.h"

#include "core/gamefiles/messages.h"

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

Outcome generateMovement(const ScriptServices& services, const MovementEntries& entries) {
    Prompts& prompts = services.prompts;
    // An unset key shows only the missing-key notice. Quotes and length are checked only when a
    // key is set, so each refusal shows one notice.
    if (!requireKey(prompts, entries.key) || !refuseBadKeys(prompts, {entries.key})) {
        return Outcome::Refused;
    }
    // After No, confirmGenerate has already shown the cancel notice. The running game is checked
    // only after Yes.
    if (!confirmGenerate(prompts) || !mayWriteGameFiles(services.runningGame, prompts)) {
        return Outcome::Cancelled;
    }
    history::Change change(services.state.gameDir, history::kMovementChange);
    const std::string_view command = movementCommand(entries.movement);
    return appendBindsAndTell(services.prompts, services.saved, change, {{entries.key, command}});
}

} // namespace velmorax
