#pragma once

// The tables behind game_catalogue.h, one .cpp file each; only game_catalogue.cpp reads them.

#include "core/console/game_catalogue.h"

#include <span>
#include <string_view>

namespace velmorax::catalogue {

// Names of one kind from one part of the game.
struct NameGroup {
    EntryKind kind;
    EntryOrigin origin;
    std::span<const std::string_view> names;
};

struct SettingRow {
    std::string_view name;
    EntryOrigin origin;
    SettingInfo info;
};

// A Counter-Strike buy command and what it buys.
struct BuyRow {
    std::string_view name;
    std::string_view german;
    std::string_view english;
};

struct DescriptionRow {
    std::string_view name;
    std::string_view german;
    std::string_view english;
};

std::span<const NameGroup> nameGroups();     // commands and hold pairs
std::span<const SettingRow> settingRows();   // settings
std::span<const BuyRow> buyRows();           // buy commands, each also a command of the game
std::span<const DescriptionRow> radioRows(); // the radio messages' own commands
std::span<const DescriptionRow> descriptionRows();

} // namespace velmorax::catalogue
