#pragma once

#include "core/gamefiles/game_writes.h"
#include "core/generators/helper_call.h"
#include "core/platform/launcher.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmorax {

// What a generator window's OK click led to.
enum class GeneratorOutcome {
    Stopped,          // a check failed, the player said No, or the helper did not start
    Launched,         // the helper was started: the key box goes back to "nichts"
    OpenVolumeWindow, // the other-scripts window hands over to the volume window
};

// What a generator flow is given.
struct GeneratorServices {
    const RunState& state;
    Prompts& prompts;
    Launcher& launcher;
    RunningGame& runningGame;
    // Told what the helper saved once it has ended well.
    SavedNotice saved = {};
    // Told when the helper has ended with an error, after the player has seen it.
    std::function<void()> failed = {};
};

// The key check of a generator window: the key warning for "nichts", then the refusal of a
// double quote, which would end the key inside the helper's bind line, and of an overlong key.
bool checkKeyBox(Prompts& prompts, std::string_view keyBox);

// What a helper saved, for the notice after it has ended well: the key, what the key does and
// the files it wrote.
struct HelperWork {
    std::string key;
    std::string what;
    std::string files = std::string(kConfigFileName);
};

// Asks first while the game runs, then starts the helper from the working directory. When it
// cannot be started, says so and leaves the window as it is; a failure of the helper is shown
// when it has ended, and its success through services.saved.
GeneratorOutcome launchGenerator(const GeneratorServices& services, const HelperCall& call,
                                 const HelperWork& work);

} // namespace velmorax
