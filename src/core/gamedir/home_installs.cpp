/*
 * Finds game installs under a home folder on Linux. It first tries the Steam roots that exist
 * there, then, only when Steam yields nothing, the Program Files folders of the default Wine
 * prefix. steamRootsBelow feeds findGamesInSteam. findGameInWine reuses walkDrive and turns its
 * cstrike folder into the game's parent folder.
 */
#include "core/gamedir/home_installs.h"

#include "core/gamedir/drive_walk.h"
#include "core/gamedir/steam_library.h"
#include "core/platform/text_file.h"

#include <algorithm>

namespace velmorax {

std::vector<std::filesystem::path> steamRootsBelow(const std::filesystem::path& home) {
    const std::filesystem::path flatpak = home / ".var" / "app" / "com.valvesoftware.Steam";
    const std::filesystem::path candidates[] = {
        home / ".steam" / "steam",
        home / ".steam" / "root",
        home / ".local" / "share" / "Steam",
        flatpak / ".local" / "share" / "Steam",
        flatpak / ".steam" / "steam",
        home / "snap" / "steam" / "common" / ".local" / "share" / "Steam",
    };
    std::vector<std::filesystem::path> roots;
    std::vector<std::filesystem::path> seen;
    std::error_code ec;
    for (const auto& candidate : candidates) {
        // ~/.steam/steam and ~/.steam/root usually link to ~/.local/share/Steam.
        const auto identity = canonicalOrAsGiven(candidate);
        // An error while checking counts as not a folder. Of the candidates that resolve to one
        // place, the first listed is kept as spelled.
        if (std::filesystem::is_directory(candidate, ec) &&
            std::ranges::find(seen, identity) == seen.end()) {
            seen.push_back(identity);
            roots.push_back(candidate);
        }
    }
    return roots;
}

std::string findGameInWine(const std::filesystem::path& home) {
    const std::filesystem::path driveC = home / ".wine" / "drive_c";
    // Each folder gets a fresh control that nothing stops, so the walk runs to its end or to a
    // match.
    for (const char* programs : {"Program Files", "Program Files (x86)"}) {
        WalkControl control;
        const auto found = walkDrive(pathToUtf8((driveC / programs).make_preferred()), control);
        if (found) {
            // The walk gives the cstrike folder ending in the separator; its parent holds it.
            return pathToUtf8(pathFromUtf8(*found).parent_path().parent_path());
        }
    }
    return {};
}

std::vector<std::string> findGamesBelowHome(const std::filesystem::path& home) {
    std::vector<std::string> games = findGamesInSteam(steamRootsBelow(home));
    // Wine is searched only when no Steam root held a game, and it adds at most one result.
    if (games.empty()) {
        if (std::string wine = findGameInWine(home); !wine.empty()) {
            games.push_back(std::move(wine));
        }
    }
    return games;
}

} // namespace velmorax
