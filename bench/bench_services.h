/*
 * Implements the platform services a window needs with fixed answers: every prompt gets No, every
 * launch fails, the game never counts as running, and each key capture yields "a", so benchmarked
 * windows open without dialogs, child programs or waiting for input.
 */
#pragma once

// Stand-ins for the world outside a window, for benchmarks that open windows.
#include "core/platform/key_capture.h"
#include "core/platform/launcher.h"
#include "core/platform/prompts.h"
#include "core/platform/running_game.h"

#include <string>
#include <vector>

namespace velmorax::bench {

class NoPrompts final : public Prompts {
public:
    Answer show(const Message&) override { return Answer::No; }
};
class NoLauncher final : public Launcher {
public:
    bool start(const std::string&, const std::vector<std::string>&, const std::string&,
               const Environment&, ProgramFinished) override {
        return false;
    }
};
class NoGame final : public RunningGame {
public:
    bool isRunning() override { return false; }
};
class NoKeys final : public KeyCapture {
public:
    std::string captureKey() override { return "a"; }
};

} // namespace velmorax::bench
