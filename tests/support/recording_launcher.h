#pragma once

#include "platform/launcher.h"

#include <string>
#include <vector>

namespace velmorax::test {

// Records every start instead of starting anything.
class RecordingLauncher final : public Launcher {
public:
    struct Call {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingDirectory;
    };

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory) override {
        calls.push_back({program, arguments, workingDirectory});
        return startSucceeds;
    }

    std::vector<Call> calls;
    bool startSucceeds = true;
};

} // namespace velmorax::test
