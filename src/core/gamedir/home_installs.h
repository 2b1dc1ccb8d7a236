#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmorax {

// The folders where Steam may live below a home folder, in the order they are tried: the
// usual install and its links, the Flatpak and the Snap. Each folder is given once, compared
// with links resolved, and only when it exists.
std::vector<std::filesystem::path> steamRootsBelow(const std::filesystem::path& home);

// The game installed without Steam in the default Wine prefix: a "cstrike" folder below
// drive_c's "Program Files" or "Program Files (x86)", as deep as the drive search looks.
// Gives the installation folder that holds cstrike, or nothing.
std::string findGameInWine(const std::filesystem::path& home);

// Every installation folder of the game below a home folder: those of the Steam libraries,
// or, when Steam holds none, the one in the Wine prefix.
std::vector<std::string> findGamesBelowHome(const std::filesystem::path& home);

} // namespace velmorax
