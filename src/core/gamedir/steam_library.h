#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// One key of a Valve KeyValues (VDF) text: either a value or a block of further keys.
struct VdfNode {
    std::string key;
    std::string value;
    std::vector<VdfNode> children;
    bool block = false;

    // The first child with this key, compared without regard to case as Steam does.
    const VdfNode* find(std::string_view name) const;
};

// Parses VDF text: quoted or bare keys and values, nested braces, "//" comments and
// "[$PLATFORM]" conditions. The result is a block holding the top-level keys. Nothing when the
// text is malformed (unbalanced braces, a key without a value, an unclosed quote).
std::optional<VdfNode> parseVdf(std::string_view text);

// The library folders that a libraryfolders.vdf lists, in its order. Both the current layout
// ("0" { "path" "..." }) and the older one ("1" "...") are understood. Only absolute paths
// without control characters are taken.
std::vector<std::string> libraryFolders(const VdfNode& document);

// The path with links resolved, so that two ways to one folder compare equal; the path as
// given (tidied) when it cannot be resolved.
std::filesystem::path canonicalOrAsGiven(const std::filesystem::path& path);

// Every installation folder of the game (a "Half-Life" folder that holds cstrike) in the
// libraries of the given Steam folders, in their order. A Steam folder's libraries are the
// folder itself and those its steamapps/libraryfolders.vdf and the older
// config/libraryfolders.vdf list. "steamapps" and "common" match in any letter case, as older
// installs wrote "SteamApps". A folder reached twice (through a link, or listed by two Steam
// folders) is given once, under the path it was first reached by.
std::vector<std::string> findGamesInSteam(const std::vector<std::filesystem::path>& steamDirs);

} // namespace velmorax
