#pragma once

#include <string>

namespace velmorax {

// The directory separator of this platform, which ends GameDir and the working directory.
#ifdef _WIN32
inline constexpr char kSeparator = '\\';
#else
inline constexpr char kSeparator = '/';
#endif

// The path of a file in the working directory's bin folder.
inline std::string binPath(const std::string& workingDir, const std::string& program) {
    return workingDir + "bin" + kSeparator + program;
}

// Text with the separator added unless it already ends in one.
inline std::string withTrailingSeparator(std::string dir) {
    if (dir.empty() || dir.back() != kSeparator) {
        dir += kSeparator;
    }
    return dir;
}

} // namespace velmorax
