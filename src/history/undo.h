#pragma once

#include "history/before_state.h"
#include "history/journal.h"
#include "platform/prompts.h"
#include "platform/run_state.h"
#include "platform/running_game.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::history {

// What going back to the state before a change does.
struct UndoPlan {
    struct Restore {
        std::string name;
        BeforeSource source;    // where the bytes before come from; !existed: the file is removed
        std::string nowHash;    // contentHash() of the file when planned; empty: it did not exist
        bool restorable = true; // false: an append's bytes before are no longer in the file
    };
    std::string target;                      // the change to go back before
    std::vector<Entry> undone;               // that change and every later one, newest first
    std::vector<Restore> restores;           // every file they touched, by name
    std::vector<std::string> changedOutside; // files whose bytes differ from the journal's
    std::vector<std::string> unrestorable;   // files that stay as they are: changed outside
                                             // before the end of what the change appended to
    std::string missingSnapshot;             // a file whose snapshot is gone; nothing can be done

    // True when both plans would ask about and write the same: the same changes, files in
    // the same state.
    bool sameAs(const UndoPlan& other) const;
};

// Plans going back to the state before the change; nothing when the journal has no such change.
std::optional<UndoPlan> planUndo(const Journal& journal, const std::string& gameDir,
                                 std::string_view id);

// The question "Rückgängig machen": the changes that will be undone, and the files changed
// outside Velmorax since.
Message undoQuestion(const UndoPlan& plan);

// "Rückgängig: <what>" for the newest change; empty when there is none.
std::string undoMenuText(const Journal& journal);

// The failure of applyUndo when a file was no longer as planned at the moment of its write.
inline constexpr std::string_view kChangedSincePlanned =
    "a file changed after the undo was planned";

// Restores every file of the plan, as a change of its own that can be undone too. Each file is
// written under its lock, and only while it is as it was when planned; otherwise the undo
// stops there with kChangedSincePlanned, what it restored so far recorded.
IoResult applyUndo(const std::string& gameDir, const UndoPlan& plan);

enum class UndoOutcome { NothingToUndo, Declined, Failed, Undone };

// The undo as the player starts it: plans, asks, asks again while the game runs, restores and
// reports a failure. When the files or the journal changed while a question was open, it asks
// again about what is there now.
UndoOutcome undoChange(const RunState& state, Prompts& prompts, RunningGame& runningGame,
                       std::string_view id);
// The same for the newest change.
UndoOutcome undoNewest(const RunState& state, Prompts& prompts, RunningGame& runningGame);

} // namespace velmorax::history
