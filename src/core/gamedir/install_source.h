#pragma once

#include <string>
#include <vector>

namespace velmorax {

// Where the game says it is installed. Both texts are empty when nothing is known.
struct InstallInfo {
    std::string installPath;      // the game's installation folder, without a final separator
    std::string installedVersion; // only shown in a title
    // Further installation folders found beside installPath (two Steam libraries, or Steam and
    // its Flatpak). When there are any, the player picks one of all of them.
    std::vector<std::string> moreInstallPaths{};
};

// The source of the install path: the registry on Windows, the Steam libraries elsewhere.
class InstallSource {
public:
    virtual ~InstallSource() = default;
    virtual InstallInfo read() = 0;
};

} // namespace velmorax
