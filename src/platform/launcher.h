#pragma once

#include <string>
#include <vector>

namespace velmorax {

// Starts a program with an argument list, without a shell and without waiting.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Returns whether the process started.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory) = 0;
};

} // namespace velmorax
