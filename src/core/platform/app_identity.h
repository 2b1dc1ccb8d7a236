#pragma once

#include "core/platform/version.h"

#include <string>
#include <string_view>

namespace velmorax {

inline constexpr std::string_view kAppTitle = "Velmorax";

// "<major>.<minor>.<revision>", as in project(VERSION)
inline std::string versionNumber() {
    return std::to_string(kVersionMajor) + '.' + std::to_string(kVersionMinor) + '.' +
           std::to_string(kVersionRevision);
}

// The main window's caption once the game directory checks out: "Velmorax V<version>".
inline std::string versionedCaption() {
    return std::string(kAppTitle) + " V" + versionNumber();
}

} // namespace velmorax
