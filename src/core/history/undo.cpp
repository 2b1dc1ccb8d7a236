/*
 * Turns a journal change into a plan that returns every file it and each later change touched to
 * its state before it, asks the player, and applies the plan as a new journaled change. planUndo
 * walks the journal from the target to its end, gathering the undone changes and, per file, where
 * its old bytes live and what the journal says it holds now. undoQuestion and undoText describe
 * the plan; applyUndo writes it through one Change. undoChange runs the steps in order: plan,
 * report a missing snapshot, ask, check the running game, apply.
 */
#include "core/history/undo.h"

#include "core/gamefiles/change.h"
#include "core/gamefiles/messages.h"
#include "core/history/messages.h"
#include "core/platform/text_file.h"

#include <algorithm>
#include <map>

namespace velmorax::history {

namespace {

std::string undoText(const UndoPlan& plan) {
    // One undone change uses kUndoChange, two use kUndoTwoChange, more use kUndoManyChange; the
    // second part is the count of the others, so three undone changes fill in "2".
    const char* textTemplate = plan.undone.size() == 1   ? kUndoChange
                               : plan.undone.size() == 2 ? kUndoTwoChange
                                                         : kUndoManyChange;
    // Since undone is newest first, back() is the target itself, whose text names the undo.
    return fillParts(textTemplate,
                     {plan.undone.back().text, std::to_string(plan.undone.size() - 1)});
}

} // namespace

std::optional<UndoPlan> planUndo(const Journal& journal, const std::string& gameDir,
                                 std::string_view id) {
    const std::size_t index = journal.indexOf(id);
    // An index past the end or an entry that is not a change gives no plan.
    if (index >= journal.entries.size() || !journal.entries[index].isChange()) {
        return std::nullopt;
    }
    UndoPlan plan;
    plan.target = std::string(id);
    std::map<std::string, UndoPlan::Restore> restores;
    std::map<std::string, std::string> lastAfter; // the journal's bytes of each file now
    for (std::size_t i = index; i < journal.entries.size(); ++i) {
        const Entry& entry = journal.entries[i];
        if (!entry.isChange()) {
            continue;
        }
        // Inserting at the front keeps undone newest first, with the target last.
        plan.undone.insert(plan.undone.begin(), entry);
        for (const auto& file : entry.files) {
            // The first change from the target on that touched the file kept its state before.
            restores.try_emplace(file.name,
                                 UndoPlan::Restore{file.name, file.existedBefore, entry.id});
            // Later changes overwrite this, so it ends as the hash after the newest change that
            // touched the file.
            lastAfter[file.name] = file.afterHash;
        }
    }
    // The map orders restores by file name, so missingSnapshot names the first missing file in
    // that order.
    for (const auto& [name, restore] : restores) {
        plan.restores.push_back(restore);
        // Only a file that existed before needs a snapshot; one that did not is simply removed.
        if (restore.existed && plan.missingSnapshot.empty()) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(snapshotPath(gameDir, restore.fromId, name),
                                                  ec)) {
                plan.missingSnapshot = name;
            }
        }
        const auto bytes = readFileBytes(pathFromUtf8(gameDir + name));
        // A file that cannot be read is compared as an empty hash, so it counts as changed outside
        // unless the journal recorded an empty hash for it too.
        const std::string now = bytes ? contentHash(*bytes) : std::string{};
        if (now != lastAfter[name]) {
            plan.changedOutside.push_back(name);
        }
    }
    return plan;
}

Message undoQuestion(const UndoPlan& plan) {
    // Made of pieces, a line each, so that the user interface translates each sentence.
    std::vector<TextPiece> pieces{
        {plan.undone.size() == 1
             ? VELMORAX_TR_NOOP("Message", "Diese Änderung wird rückgängig gemacht:")
             : VELMORAX_TR_NOOP("Message", "Diese Änderungen werden rückgängig gemacht:")}};
    for (const auto& entry : plan.undone) {
        // The change's own text in pieces of its own, so that its name is translated.
        pieces.push_back({"\r%1  ", {entry.time}});
        const std::vector<TextPiece> text = changeTextPieces(entry.text);
        pieces.insert(pieces.end(), text.begin(), text.end());
    }
    if (!plan.changedOutside.empty()) {
        pieces.push_back({"\r"});
    }
    for (const auto& name : plan.changedOutside) {
        pieces.push_back(
            {VELMORAX_TR_NOOP("Message", "\r%1 wurde seitdem außerhalb von Velmorax geändert; "
                                         "diese Änderungen gingen verloren."),
             {name}});
    }
    pieces.push_back({VELMORAX_TR_NOOP("Message", "\r\rZum Stand vor dieser Änderung zurück?")});
    return composedMessage(std::move(pieces), {VELMORAX_TR_NOOP("Message", "Rückgängig machen")},
                           Buttons::YesNo,
                           plan.changedOutside.empty() ? Icon::Question : Icon::Warning);
}

std::string undoMenuText(const Journal& journal) {
    const Entry* newest = journal.newestChange();
    return newest == nullptr ? std::string{} : fillParts(kUndoChange, {newest->text});
}

IoResult applyUndo(const std::string& gameDir, const UndoPlan& plan) {
    // Checked here as well as in undoChange, so a plan that cannot be carried out writes nothing.
    if (!plan.missingSnapshot.empty() || plan.undone.empty()) {
        return IoResult::failure("snapshot missing");
    }
    // Going through one Change journals the undo itself, so it can be undone; setUndoTarget ties
    // it to the change gone back before.
    Change change(gameDir, {});
    change.setText(undoText(plan));
    change.setUndoTarget(plan.target);
    for (const auto& restore : plan.restores) {
        IoResult result;
        if (restore.existed) {
            const auto bytes = readFileBytes(snapshotPath(gameDir, restore.fromId, restore.name));
            if (!bytes) {
                return IoResult::failure("read snapshot of " + restore.name);
            }
            result = change.replaceBytes(restore.name, *bytes);
        } else {
            std::error_code ec;
            // A file that did not exist then and is already gone needs nothing removed.
            if (!std::filesystem::exists(pathFromUtf8(gameDir + restore.name), ec)) {
                continue;
            }
            result = change.remove(restore.name);
        }
        if (!result) {
            // What was restored so far is recorded, so that it can be undone as well.
            change.commit();
            return result;
        }
    }
    return change.commit();
}

UndoOutcome undoChange(const RunState& state, Prompts& prompts, RunningGame& runningGame,
                       std::string_view id) {
    const auto plan = planUndo(readJournal(state.gameDir), state.gameDir, id);
    if (!plan) {
        return UndoOutcome::NothingToUndo;
    }
    if (!plan->missingSnapshot.empty()) {
        prompts.show(messages::snapshotMissingMessage(plan->missingSnapshot));
        return UndoOutcome::Failed;
    }
    // The running-game check only runs after a Yes; a No or a refusal there both give Declined.
    if (prompts.show(undoQuestion(*plan)) != Answer::Yes ||
        !mayWriteGameFiles(runningGame, prompts)) {
        return UndoOutcome::Declined;
    }
    if (!applyUndo(state.gameDir, *plan)) {
        prompts.show(messages::kUndoFailed);
        return UndoOutcome::Failed;
    }
    return UndoOutcome::Undone;
}

UndoOutcome undoNewest(const RunState& state, Prompts& prompts, RunningGame& runningGame) {
    const Journal journal = readJournal(state.gameDir);
    // undoChange rereads the journal for this id, so the plan uses the journal as it is then.
    const Entry* newest = journal.newestChange();
    return newest == nullptr ? UndoOutcome::NothingToUndo
                             : undoChange(state, prompts, runningGame, newest->id);
}

} // namespace velmorax::history
