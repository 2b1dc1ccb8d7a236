#include "history/lost_binds.h"

#include "history/change.h"
#include "history/messages.h"
#include "platform/game_files.h"
#include "scripts/script_conventions.h"

#include <algorithm>
#include <array>

namespace velmorax::history {

namespace {

// The files the game runs after config.cfg: its last line runs userconfig.cfg, then autoexec.cfg
// runs. A bind there wins over config.cfg.
constexpr std::array<std::string_view, 2> kLaterFiles{kUserConfigName, kAutoexecFileName};

bool sameBind(const std::vector<BindRecord>& set, const BindRecord& bind) {
    return std::any_of(set.begin(), set.end(), [&](const BindRecord& other) {
        return normalKey(other.key) == normalKey(bind.key) &&
               normalCommand(other.command) == normalCommand(bind.command);
    });
}

} // namespace

std::string bindText(const BindRecord& bind) {
    return bind.key + " → " + bind.command;
}

std::map<std::string, BindRecord> trackedBinds(const Journal& journal) {
    std::map<std::string, BindRecord> tracked;
    std::map<std::string, std::map<std::string, BindRecord>> before; // by change id
    for (const auto& entry : journal.entries) {
        if (!entry.isChange()) {
            continue;
        }
        before.emplace(entry.id, tracked);
        if (entry.kind == EntryKind::Undo) {
            // A target the journal no longer holds is older than all of it: whatever it bound
            // before the undo was undone.
            const auto it = before.find(entry.target);
            tracked = it != before.end() ? it->second : std::map<std::string, BindRecord>{};
        }
        for (const auto& bind : entry.binds) {
            tracked[normalKey(bind.key)] = bind;
        }
        for (const auto& key : entry.drops) {
            tracked.erase(normalKey(key));
        }
    }
    return tracked;
}

std::vector<BindRecord> findLostBinds(const Journal& journal, const BindReader& reader) {
    const auto tracked = trackedBinds(journal);
    std::set<std::string> keys;
    for (const auto& [key, bind] : tracked) {
        keys.insert(key);
    }
    std::vector<BindRecord> lost;
    if (keys.empty()) {
        return lost;
    }
    const FileBinds config = reader.binds(kConfigFileName, keys).value_or(FileBinds{});
    std::vector<FileBinds> later;
    for (const std::string_view name : kLaterFiles) {
        if (auto binds = reader.binds(name, keys)) {
            later.push_back(std::move(*binds));
        }
    }
    for (const auto& entry : tracked) {
        // Named, not a structured binding: clang 14 cannot capture those in a lambda.
        const auto& key = entry.first;
        const auto& bind = entry.second;
        const auto it = config.find(key);
        if (it != config.end() && normalCommand(it->second) == normalCommand(bind.command)) {
            continue;
        }
        // A later file that binds the key decides what it does; the player put it there.
        if (std::any_of(later.begin(), later.end(),
                        [&](const FileBinds& binds) { return binds.count(key) != 0; })) {
            continue;
        }
        lost.push_back(bind);
    }
    return lost;
}

std::vector<std::string> bindsMissingFrom(const Journal& journal, const BindReader& reader) {
    std::vector<std::string> keys;
    for (const auto& bind : findLostBinds(journal, reader)) {
        keys.push_back(bind.key);
    }
    return keys;
}

bool shouldOfferLostBinds(const Journal& journal, const std::vector<BindRecord>& lost) {
    if (lost.empty()) {
        return false;
    }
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
        declineLostBinds(state.gameDir, lost);
        return LostBindsOutcome::Declined;
    }
    // Written while the game runs, the binds would be lost again when it quits.
    if (!mayWriteGameFiles(runningGame, prompts)) {
        return LostBindsOutcome::NotAsked;
    }
    Change change(state.gameDir, kRestoredChange);
    std::vector<KeyCommand> binds;
    for (const auto& bind : lost) {
        binds.push_back({bind.key, bind.command});
    }
    const ScriptServices services{state, prompts, runningGame};
    return appendBindsAndTell(services, change, binds) == Outcome::Generated
               ? LostBindsOutcome::Restored
               : LostBindsOutcome::Failed;
}

} // namespace velmorax::history
