/*
 * Plans and carries out going back to the state before a journal change, undoing that change and
 * every later one together. planUndo walks the journal from the target, collects the changes
 * newest first and, for each file, the source of its bytes before the earliest of them, then
 * checks the file on disk against the snapshot, the journal's last hash and any kept prefix.
 * undoChange shows the plan, plans again after the question and compares both with sameAs before
 * applyUndo writes. applyUndo writes through a Change, so the undo becomes a change of its own,
 * and it stops with kChangedSincePlanned when a file moved since planning, which makes undoChange
 * plan and ask again.
 */
#include "history/undo.h"

#include "history/change.h"
#include "history/messages.h"
#include "platform/text_file.h"

#include <algorithm>
#include <map>

namespace velmorax::history {

namespace {

// The template is chosen by count. With three changes undone, kUndoManyChange is filled with the
// text of undone.back(), which is the target because the list is newest first, and with "2" for
// the later changes.
std::string undoText(const UndoPlan& plan) {
    const char* textTemplate = plan.undone.size() == 1   ? kUndoChange
                               : plan.undone.size() == 2 ? kUndoTwoChange
                                                         : kUndoManyChange;
    return fillParts(textTemplate,
                     {plan.undone.back().text, std::to_string(plan.undone.size() - 1)});
}

} // namespace

std::optional<UndoPlan> planUndo(const Journal& journal, const std::string& gameDir,
                                 std::string_view id) {
    const std::size_t index = journal.indexOf(id);
    // Only change entries can be undone; any other entry with this id gives nothing.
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
        // Inserting at the front keeps the list newest first, so the target ends up last.
        plan.undone.insert(plan.undone.begin(), entry);
        for (const auto& file : entry.files) {
            // The first change from the target on that touched the file kept its state before.
            restores.try_emplace(
                file.name, UndoPlan::Restore{file.name, sourceBefore(journal, i, file), {}, true});
            // Each later change overwrites this, so it ends as the hash the newest change
            // recorded: what the journal says the file holds now.
            lastAfter[file.name] = file.afterHash;
        }
    }
    for (auto& [name, restore] : restores) {
        const BeforeSource& source = restore.source;
        // Only a file whose bytes come from a snapshot is checked, and only the first file with a
        // missing snapshot is kept.
        if (source.existed && !source.lost && !source.snapshotId.empty() &&
            plan.missingSnapshot.empty()) {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(snapshotPath(gameDir, source.snapshotId, name),
                                                  ec)) {
                plan.missingSnapshot = name;
            }
        }
        const auto bytes = readFileBytes(pathFromUtf8(gameDir + name));
        // An empty hash stands for a file that is missing now, as Restore::nowHash documents.
        restore.nowHash = bytes ? contentHash(*bytes) : std::string{};
        // A plain append without a snapshot can be cut back only while the file still starts with
        // the kept prefix; in the other prefix cases readSource sets the flag.
        if (source.prefix && source.snapshotId.empty() && !source.lost) {
            restore.restorable = bytes && startsWithKept(*bytes, *source.prefix);
        } else if (source.prefix) {
            readSource(gameDir, name, source, &restore.restorable);
        }
        // A file that cannot be restored is listed only as unrestorable, never also as changed
        // outside.
        if (!restore.restorable) {
            plan.unrestorable.push_back(name);
        } else if (restore.nowHash != lastAfter[name]) {
            plan.changedOutside.push_back(name);
        }
        // The map is iterated in key order, so restores are sorted by file name.
        plan.restores.push_back(restore);
    }
    return plan;
}

bool UndoPlan::sameAs(const UndoPlan& other) const {
    const auto ids = [](const UndoPlan& plan) {
        std::vector<std::string> list;
        for (const auto& entry : plan.undone) {
            list.push_back(entry.id);
        }
        return list;
    };
    const auto states = [](const UndoPlan& plan) {
        std::vector<std::pair<std::string, std::string>> list;
        for (const auto& restore : plan.restores) {
            list.emplace_back(restore.name, restore.nowHash);
        }
        return list;
    };
    // Compares the target, the ids of the undone changes in order, each file's name with its
    // current hash, and the missing snapshot.
    return target == other.target && ids(*this) == ids(other) && states(*this) == states(other) &&
           missingSnapshot == other.missingSnapshot;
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
    // Any file changed outside or left as it is turns the icon into a warning and adds an empty
    // line before those notes.
    const bool warned = !plan.changedOutside.empty() || !plan.unrestorable.empty();
    if (warned) {
        pieces.push_back({"\r"});
    }
    for (const auto& name : plan.changedOutside) {
        pieces.push_back(
            {VELMORAX_TR_NOOP("Message", "\r%1 wurde seitdem außerhalb von Velmorax geändert; "
                                         "diese Änderungen gingen verloren."),
             {name}});
    }
    for (const auto& name : plan.unrestorable) {
        pieces.push_back(
            {VELMORAX_TR_NOOP("Message", "\r%1 wurde seitdem außerhalb von Velmorax geändert; "
                                         "der alte Stand lässt sich nicht wiederherstellen, die "
                                         "Datei bleibt, wie sie ist."),
             {name}});
    }
    pieces.push_back({VELMORAX_TR_NOOP("Message", "\r\rZum Stand vor dieser Änderung zurück?")});
    return composedMessage(std::move(pieces), {VELMORAX_TR_NOOP("Message", "Rückgängig machen")},
                           Buttons::YesNo, warned ? Icon::Warning : Icon::Question);
}

std::string undoMenuText(const Journal& journal) {
    const Entry* newest = journal.newestChange();
    // Returns an empty string when the journal has no change.
    return newest == nullptr ? std::string{} : fillParts(kUndoChange, {newest->text});
}

IoResult applyUndo(const std::string& gameDir, const UndoPlan& plan) {
    // Fails before anything is written when a snapshot is missing or the plan undoes nothing.
    if (!plan.missingSnapshot.empty() || plan.undone.empty()) {
        return IoResult::failure("snapshot missing");
    }
    Change change(gameDir, {});
    change.setText(undoText(plan));
    change.setUndoTarget(plan.target);
    for (const auto& restore : plan.restores) {
        const BeforeSource& source = restore.source;
        // A file that cannot be restored is skipped, and so is one that did not exist before and
        // does not exist now, since there is nothing to remove.
        if (!restore.restorable || (!source.existed && restore.nowHash.empty())) {
            continue;
        }
        // An append is undone by cutting the file back under its lock; other bytes come from
        // a snapshot, read first.
        const bool cut = source.existed && source.snapshotId.empty();
        std::optional<std::string> bytes;
        if (source.existed && !cut) {
            bool checked = false;
            bytes = readSource(gameDir, restore.name, source, &checked);
            // The change is committed before returning, so files restored earlier in this loop are
            // recorded.
            if (!bytes || !checked) {
                change.commit();
                return IoResult::failure("read snapshot of " + restore.name);
            }
        }
        bool changedSince = false;
        IoResult result = change.editBytes(restore.name, [&](std::optional<std::string>& now) {
            const std::string nowHash = now ? contentHash(*now) : std::string{};
            // Checked inside editBytes against the state at planning time; for a cut the prefix is
            // checked again. Returning false leaves the file as it is.
            changedSince = nowHash != restore.nowHash ||
                           (cut && (!now || !startsWithKept(*now, *source.prefix)));
            if (changedSince) {
                return false;
            }
            if (cut) {
                // Cutting to the prefix size drops what was appended: a 180-byte file with a
                // 120-byte prefix is cut back to 120 bytes.
                now->resize(static_cast<std::size_t>(source.prefix->size));
            } else {
                now = std::move(bytes);
            }
            return true;
        });
        // The write itself succeeded but the callback refused it, so the result is turned into
        // kChangedSincePlanned for undoChange.
        if (result && changedSince) {
            result = IoResult::failure(std::string(kChangedSincePlanned));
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
    // The loop runs until a plan stays the same between question and write; a plan that becomes
    // empty ends it with NothingToUndo.
    std::optional<UndoPlan> plan = planUndo(readJournal(state.gameDir), state.gameDir, id);
    while (plan) {
        if (!plan->missingSnapshot.empty()) {
            prompts.show(messages::snapshotMissingMessage(plan->missingSnapshot));
            return UndoOutcome::Failed;
        }
        // The undo fails only when every file is unrestorable; with some left, it goes on and
        // those files stay as they are.
        if (!plan->unrestorable.empty() && plan->unrestorable.size() == plan->restores.size()) {
            prompts.show(messages::unrestorableMessage(plan->unrestorable.front()));
            return UndoOutcome::Failed;
        }
        if (prompts.show(undoQuestion(*plan)) != Answer::Yes ||
            !mayWriteGameFiles(runningGame, prompts)) {
            return UndoOutcome::Declined;
        }
        // A helper or another program may have written while the question was open: then the
        // player is asked again about what is there now, rather than losing it unasked.
        std::optional<UndoPlan> now = planUndo(readJournal(state.gameDir), state.gameDir, id);
        if (!now || !now->sameAs(*plan)) {
            plan = std::move(now);
            continue;
        }
        const IoResult result = applyUndo(state.gameDir, *plan);
        // A file moved between planning and writing: plan again from the current journal and ask
        // again.
        if (!result && result.detail == kChangedSincePlanned) {
            plan = planUndo(readJournal(state.gameDir), state.gameDir, id);
            continue;
        }
        if (!result) {
            prompts.show(messages::kUndoFailed);
            return UndoOutcome::Failed;
        }
        return UndoOutcome::Undone;
    }
    // Reached when the change is not in the journal, at the start or after planning again.
    return UndoOutcome::NothingToUndo;
}

UndoOutcome undoNewest(const RunState& state, Prompts& prompts, RunningGame& runningGame) {
    const Journal journal = readJournal(state.gameDir);
    const Entry* newest = journal.newestChange();
    return newest == nullptr ? UndoOutcome::NothingToUndo
                             : undoChange(state, prompts, runningGame, newest->id);
}

} // namespace velmorax::history
