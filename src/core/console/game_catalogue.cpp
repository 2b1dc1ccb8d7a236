/*
 * Merges the name, buy, radio and setting tables into one name-sorted list, built on first use and
 * then searched by binary search; descriptions are instead found by a linear scan of their own
 * tables. Each lookup lowers the queried name first, since the tables hold lower-case names. The
 * plugin check splits a command with tokenizeCommand before testing its first word.
 */
#include "core/console/game_catalogue.h"

#include "core/console/console_text.h"
#include "core/console/game_catalogue_data.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmorax {

namespace {

std::vector<GameEntry> buildCatalogue() {
    std::vector<GameEntry> entries;
    for (const catalogue::NameGroup& group : catalogue::nameGroups()) {
        for (const std::string_view name : group.names) {
            entries.push_back({name, group.kind, group.origin});
        }
    }
    for (const catalogue::BuyRow& row : catalogue::buyRows()) {
        entries.push_back({row.name, EntryKind::Command, EntryOrigin::CounterStrike});
    }
    for (const catalogue::DescriptionRow& row : catalogue::radioRows()) {
        entries.push_back({row.name, EntryKind::Command, EntryOrigin::CounterStrike});
    }
    for (const catalogue::SettingRow& row : catalogue::settingRows()) {
        entries.push_back({row.name, EntryKind::Setting, row.origin, row.info});
    }
    // findGameEntry's lower_bound relies on this byte-wise order by name.
    std::ranges::sort(entries, {}, &GameEntry::name);
    return entries;
}

template <class Row> const Row* findRow(std::span<const Row> rows, std::string_view name) {
    const auto found = std::ranges::find(rows, name, &Row::name);
    return found == rows.end() ? nullptr : &*found;
}

std::string_view inLanguage(const catalogue::DescriptionRow& row, Language language) {
    return language == Language::English ? row.english : row.german;
}

// Prefixes of the commands of server plugins players meet: AMX Mod and AMX Mod X, Admin Mod,
// CSDM, and the bots (POD-Bot, YaPB, and the bot_ commands of bot plugins).
constexpr std::array kPluginPrefixes = {
    std::string_view("amx_"),   std::string_view("amxmod"), std::string_view("amxx"),
    std::string_view("admin_"), std::string_view("csdm_"),  std::string_view("podbot"),
    std::string_view("bot_"),   std::string_view("yb_"),    std::string_view("yapb"),
};

} // namespace

std::span<const GameEntry> gameCatalogue() {
    // The function-local static is built once, on the first call. Its string_views point into
    // static tables, so the span stays valid for the whole run.
    static const std::vector<GameEntry> entries = buildCatalogue();
    return entries;
}

const GameEntry* findGameEntry(std::string_view name) {
    std::string key = lowerAscii(name);
    const bool release = key.starts_with('-');
    if (release) {
        // A release name is looked up by its press name: "-JUMP" becomes "-jump", then "+jump". An
        // empty key is never touched, because starts_with fails on it.
        key.front() = '+';
    }
    const std::span<const GameEntry> entries = gameCatalogue();
    const auto found = std::ranges::lower_bound(entries, key, {}, &GameEntry::name);
    if (found == entries.end() || found->name != key) {
        return nullptr;
    }
    // "-jump" finds "+jump" as a HoldPair and returns it; "-rate" turns into "+rate", which has no
    // entry, so it returns null; a "+" name that is not a HoldPair also returns null.
    return release && found->kind != EntryKind::HoldPair ? nullptr : &*found;
}

std::string describe(std::string_view name, Language language) {
    const std::string key = lowerAscii(name);
    // The tables are tried in this order, so a name in more than one uses the first. For example,
    // "vest" gives "Buy Kevlar vest" or "Weste kaufen", and "go" gives "Radio: Go, go, go!".
    if (const auto* row = findRow(catalogue::descriptionRows(), key)) {
        return std::string(inLanguage(*row, language));
    }
    if (const auto* row = findRow(catalogue::radioRows(), key)) {
        return (language == Language::English ? "Radio: " : "Funk: ") +
               std::string(inLanguage(*row, language));
    }
    if (const auto* row = findRow(catalogue::buyRows(), key)) {
        return language == Language::English ? "Buy " + std::string(row->english)
                                             : std::string(row->german) + " kaufen";
    }
    return {};
}

bool isPluginCommand(std::string_view command) {
    std::vector<std::string_view> tokens;
    tokenizeCommand(command, tokens);
    if (tokens.empty()) {
        return false;
    }
    const std::string name = lowerAscii(tokens.front());
    if (name == "say" || name == "say_team") {
        // "say /rtv" and `say "/rtv"` count as plugin commands; "say hi" does not, and neither
        // does "say //x", because the tokeniser stops at "//".
        return tokens.size() > 1 && tokens[1].starts_with('/');
    }
    return name.starts_with('/') ||
           std::ranges::any_of(kPluginPrefixes,
                               [&](std::string_view prefix) { return name.starts_with(prefix); });
}

} // namespace velmorax
