#pragma once

#include "core/platform/language.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmorax {

// The commands and settings the game knows: the engine's, the client game's (HUD, weapon slots,
// input, voice) and Counter-Strike's, with every buy name. Names are lower case; the game
// compares them without regard to case.

enum class EntryKind {
    Command,  // runs once
    HoldPair, // a "+name" with its "-name" twin, run on press and on release
    Setting,  // a variable: "name" shows it, "name value" sets it
};

// Which part of the game brings the name.
enum class EntryOrigin { Engine, ClientGame, CounterStrike };

enum class SettingType {
    Flag,    // 0 or 1
    Integer, // a whole number
    Decimal, // a number with a fraction
    Choice,  // one word of a fixed list
    Color,   // three numbers 0 to 255, "red green blue"
    Text,
};

struct SettingInfo {
    SettingType type = SettingType::Text;
    std::string_view defaultValue{}; // empty where the default is not known
    std::optional<double> minimum{};
    std::optional<double> maximum{};
    std::string_view choices{}; // the words a Choice takes, separated by blanks
};

struct GameEntry {
    std::string_view name; // lower case; a hold pair by its "+" name
    EntryKind kind = EntryKind::Command;
    EntryOrigin origin = EntryOrigin::Engine;
    SettingInfo setting{}; // for a Setting only
};

// Every entry, sorted by name, each name once.
std::span<const GameEntry> gameCatalogue();

// The entry of a name in any case; "-name" finds the hold pair "+name". Null for a name the
// game does not know.
const GameEntry* findGameEntry(std::string_view name);

// A short description of what a command or setting does, for the commands players bind most;
// empty for a name without one. The release half of a hold pair ("-jump") has none.
std::string describe(std::string_view name, Language language);

// Whether a command belongs to a server plugin (AMX Mod, bots) rather than to the game: a name
// with a known plugin prefix ("amx_", "podbot"…), a name starting with "/", or a chat line
// "say /…" that a plugin reads. Such a command is no mistake of the player, though the game
// itself does not know it. Takes a name or a whole command with its arguments.
bool isPluginCommand(std::string_view command);

} // namespace velmorax
