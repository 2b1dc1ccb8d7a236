#include "core/gamefiles/tracked_binds.h"

#include "core/platform/game_files.h"

#include <algorithm>
#include <array>

namespace velmorax::history {

namespace {

// The files the game runs after config.cfg: its last line runs userconfig.cfg, then autoexec.cfg
// runs. A bind there wins over config.cfg.
constexpr std::array<std::string_view, 2> kLaterFiles{kUserConfigName, kAutoexecFileName};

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

} // namespace velmorax::history
