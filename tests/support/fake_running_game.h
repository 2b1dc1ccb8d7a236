#pragma once

#include "core/platform/running_game.h"

namespace velmorax::test {

// A game that runs or not, as the test says; counts how often it was asked.
class FakeRunningGame final : public RunningGame {
public:
    bool isRunning() override {
        ++checks;
        return running;
    }

    bool running = false;
    int checks = 0;
};

} // namespace velmorax::test
