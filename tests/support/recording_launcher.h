#pragma once

#include "core/platform/launcher.h"

#include <optional>
#include <string>
#include <vector>

namespace velmorax::test {

// Records every start instead of starting anything. A started program ends at once with
// `exitAtOnce`, or, when that is empty, whenever the test calls the recorded `finished`.
class RecordingLauncher final : public Launcher {
public:
    struct Call {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingDirectory;
        Environment environment;
        ProgramFinished finished;
    };

    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory, const Environment& environment,
               ProgramFinished finished) override {
        calls.push_back({program, arguments, workingDirectory, environment, finished});
        if (startSucceeds && exitAtOnce && finished) {
            finished(*exitAtOnce);
        }
        return startSucceeds;
    }

    std::vector<Call> calls;
    bool startSucceeds = true;
    std::optional<ProgramExit> exitAtOnce = ProgramExit{};
};

} // namespace velmorax::test
