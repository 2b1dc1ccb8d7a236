#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmorax {

// How a started program ended.
struct ProgramExit {
    bool succeeded = true;   // it ended by itself with exit code 0
    std::string errorOutput; // what it wrote to its standard error
};

// Variables added to the started program's environment: name and value.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Called once, on the user-interface thread, when a started program has ended.
using ProgramFinished = std::function<void(const ProgramExit&)>;

// Starts a program with an argument list, without a shell and without waiting.
class Launcher {
public:
    virtual ~Launcher() = default;
    // Returns whether the process started. Only then is `finished` called, later, when it ends.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& workingDirectory, const Environment& environment,
                       ProgramFinished finished) = 0;
};

} // namespace velmorax
