/*
 * Offers to write back binds that Velmorax wrote and that are missing from config.cfg.
 * offerLostBinds reads the journal, finds the lost binds and lets shouldOfferLostBinds decide
 * whether to ask. It then either records a declined answer or appends the binds as one restored
 * change.
 */
#include "core/history/lost_binds.h"

#include "core/gamefiles/tracked_binds.h"

#include "core/gamefiles/change.h"
#include "core/gamefiles/game_writes.h"
#include "core/gamefiles/messages.h"
#include "core/platform/game_files.h"

#include <algorithm>
#include <array>

namespace velmorax::history {

namespace {

bool sameBind(const std::vector<BindRecord>& set, const BindRecord& bind) {
    return std::any_of(set.begin(), set.end(), [&](const BindRecord& other) {
        // Records count as the same bind when key and command agree after normalKey and
        // normalCommand.
        return normalKey(other.key) == normalKey(bind.key) &&
               normalCommand(other.command) == normalCommand(bind.command);
    });
}

} // namespace

bool shouldOfferLostBinds(const Journal& journal, const std::vector<BindRecord>& lost) {
    if (lost.empty()) {
        return false;
    }
    // Only the newest entry decides, and any entry that is not a change is read as an answer. For
    // example, if the answer declined only F5 and the lost binds are F5 and F6, the question comes
    // again.
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        if (it->isChange()) {
            return true; // a change came after any earlier answer
        }
        const auto& declined = it->binds;
        return !std::all_of(lost.begin(), lost.end(),
                            [&](const BindRecord& bind) { return sameBind(declined, bind); });
    }
    return true;
}

Message lostBindsQuestion(const std::vector<BindRecord>& lost) {
    // Made of pieces, so that the user interface translates the sentences around the binds.
    std::vector<TextPiece> pieces{
        {VELMORAX_TR_NOOP("Message", "Diese von Velmorax geschriebenen Binds fehlen in der "
                                     "config.cfg (vermutlich hat das Spiel die Datei beim "
                                     "Beenden überschrieben):")}};
    for (const auto& bind : lost) {
        pieces.push_back({"\r%1", {bindText(bind)}});
    }
    pieces.push_back({VELMORAX_TR_NOOP("Message", "\rWieder eintragen?")});
    return composedMessage(std::move(pieces), {VELMORAX_TR_NOOP("Message", "Binds verloren")},
                           Buttons::YesNo, Icon::Question);
}

IoResult declineLostBinds(const std::string& gameDir, const std::vector<BindRecord>& lost) {
    Entry entry;
    entry.kind = EntryKind::Declined;
    entry.id = newChangeId();
    entry.time = currentTime();
    entry.binds = lost;
    // A failed append skips the pruning; otherwise the pruning's result is returned.
    IoResult result = appendEntry(gameDir, entry);
    if (result) {
        result = pruneJournal(gameDir); // drops the answer this one replaces
    }
    return result;
}

LostBindsOutcome offerLostBinds(const RunState& state, Prompts& prompts, RunningGame& runningGame) {
    const Journal journal = readJournal(state.gameDir);
    const auto lost = findLostBinds(journal, FileBindReader(state.gameDir));
    if (lost.empty()) {
        return LostBindsOutcome::NoneLost;
    }
    if (!shouldOfferLostBinds(journal, lost)) {
        return LostBindsOutcome::NotAsked;
    }
    if (prompts.show(lostBindsQuestion(lost)) != Answer::Yes) {
        // The result is ignored, so the outcome is Declined even when the answer could not be
        // stored.
        declineLostBinds(state.gameDir, lost);
        return LostBindsOutcome::Declined;
    }
    // Written while the game runs, the binds would be lost again when it quits.
    if (!mayWriteGameFiles(runningGame, prompts)) {
        // No declined entry is written here, so the question is offered again next time.
        return LostBindsOutcome::NotAsked;
    }
    Change change(state.gameDir, kRestoredChange);
    std::vector<KeyCommand> binds;
    for (const auto& bind : lost) {
        binds.push_back({bind.key, bind.command});
    }
    return appendBindsAndTell(prompts, {}, change, binds) == Outcome::Generated
               ? LostBindsOutcome::Restored
               : LostBindsOutcome::Failed;
}

} // namespace velmorax::history
