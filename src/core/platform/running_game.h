#pragma once

#include "core/platform/prompts.h"

#include <string_view>

namespace velmorax {

// Whether the game runs right now. The game rewrites config.cfg when it quits, so whatever is
// written into the game directory meanwhile is lost.
class RunningGame {
public:
    virtual ~RunningGame() = default;
    virtual bool isRunning() = 0;
};

// Looks through the process list: hl_linux natively, hl.exe or cstrike.exe under Wine or
// Proton on Linux, and hl.exe or cstrike.exe on Windows. A scan takes a few milliseconds.
class ProcessRunningGame final : public RunningGame {
public:
    bool isRunning() override;
};

// True for the name of a game process: the base name of a program path, compared without
// regard to case for the Windows names.
bool isGameProcessName(std::string_view name);

// The one check before anything is written into the game directory. While the game runs, it
// asks whether to write anyway, with No as the default. Returns true when writing may go on.
bool mayWriteGameFiles(RunningGame& runningGame, Prompts& prompts);

} // namespace velmorax
