#pragma once

#include "platform/launcher.h"

namespace velmorax {

// Starts programs detached through QProcess: no shell, no waiting.
class QtLauncher final : public Launcher {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& workingDirectory) override;
};

} // namespace velmorax
