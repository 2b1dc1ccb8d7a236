#pragma once

#include <string>

namespace velmorax {

// Where the game says it is installed. Both texts are empty when nothing is known.
struct InstallInfo {
    std::string installPath;      // the game's installation folder, without a final separator
    std::string installedVersion; // only shown in a title
};

// The source of the install path: the registry on Windows, the Steam library elsewhere.
class InstallSource {
public:
    virtual ~InstallSource() = default;
    virtual InstallInfo read() = 0;
};

} // namespace velmorax
