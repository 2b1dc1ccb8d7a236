#pragma once

#include "core/platform/launcher.h"

namespace velmorax {

// Starts programs through QProcess: no shell, no waiting. The process reports its end through
// the event loop, so the window stays usable while it runs.
class QtLauncher final : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory, const Environment& environment,
               ProgramFinished finished) override;
};

} // namespace velmorax
