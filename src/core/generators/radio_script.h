#pragma once

#include "core/generators/generator_flow.h"
#include "core/generators/messages.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace velmorax {

// The radio messages in list order, as the list shows them.
inline constexpr std::array<std::string_view, 21> kRadioMessages{
    "Coverme",
    "You take the point",
    "Hold this position",
    "Regroup Team",
    "Follow me",
    "Taking fire  need Assistance",
    "GoGoGo",
    "Team fall back",
    "Stick together Team",
    "Get in position and wait for my go",
    "Storm the front",
    "Report in  team",
    "Affirmative-Roger that",
    "Enemy spotted",
    "Need backup",
    "Sector clear",
    "I'm in position",
    "Reporting in",
    "Get out of there  it's gonna blow",
    "Negative",
    "Enemy down",
};

// The game's direct command of each message, in the same order.
inline constexpr std::array<std::string_view, 21> kRadioCommands{
    "coverme",    "takepoint",   "holdpos",    "regroup",     "followme", "takingfire", "go",
    "fallback",   "sticktog",    "getinpos",   "stormfront",  "report",   "roger",      "enemyspot",
    "needbackup", "sectorclear", "inposition", "reportingin", "getout",   "negative",   "enemydown",
};

// A message's radio menu (1 to 3) and its item within that menu.
struct RadioMenuItem {
    int menu = 0;
    int item = 0;
    // The number each list entry carries: 10 * menu + item.
    int itemData() const { return 10 * menu + item; }
    bool operator==(const RadioMenuItem&) const = default;
};

// Menu and item of a list position 0 to 20: menus of 6, 6 and 9 messages.
RadioMenuItem radioMenuItem(int position);

// The entries of the radio window.
struct RadioEntries {
    std::optional<int> position; // the selected list position, none when nothing is selected
    std::string keyBox;
};

// The helper call for a selected position: the position, the key, the menu and the item.
HelperCall radioScriptCall(int position, const std::string& keyBox);

// The radio window's OK: key check, selection check, the question, then Radioscript.sub.
Outcome generateRadioScript(const RadioEntries& entries, const ScriptServices& services);

} // namespace velmorax
