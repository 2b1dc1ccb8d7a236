#pragma once

#include "core/gamefiles/journal.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::history {

// What going back to the state before a change does.
struct UndoPlan {
    struct Restore {
        std::string name;
        bool existed = true; // false: the file did not exist then and is removed
        std::string fromId;  // the change whose snapshot holds the bytes
    };
    std::string target;                      // the change to go back before
    std::vector<Entry> undone;               // that change and every later one, newest first
    std::vector<Restore> restores;           // every file they touched, by name
    std::vector<std::string> changedOutside; // files whose bytes differ from the journal's
    std::string missingSnapshot;             // a file whose snapshot is gone; nothing can be done
};

// Plans going back to the state before the change; nothing when the journal has no such change.
std::optional<UndoPlan> planUndo(const Journal& journal, const std::string& gameDir,
                                 std::string_view id);

// The question "Rückgängig machen": the changes that will be undone, and the files changed
// outside Velmorax since.
Message undoQuestion(const UndoPlan& plan);

// "Rückgängig: <what>" for the newest change; empty when there is none.
std::string undoMenuText(const Journal& journal);

// Restores every file of the plan, as a change of its own that can be undone too.
IoResult applyUndo(const std::string& gameDir, const UndoPlan& plan);

enum class UndoOutcome { NothingToUndo, Declined, Failed, Undone };

// The undo as the player starts it: plans, asks, asks again while the game runs, restores and
// reports a failure.
UndoOutcome undoChange(const RunState& state, Prompts& prompts, RunningGame& runningGame,
                       std::string_view id);
// The same for the newest change.
UndoOutcome undoNewest(const RunState& state, Prompts& prompts, RunningGame& runningGame);

} // namespace velmorax::history
