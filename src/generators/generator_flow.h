#pragma once

#include "generators/helper_call.h"
#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/run_state.h"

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
};

// The key check of a generator window: the key warning for "nichts", then the refusal of a
// double quote, which would end the key inside the helper's bind line, and of an overlong key.
bool checkKeyBox(Prompts& prompts, std::string_view keyBox);

// Starts the helper from the working directory. When it cannot be started, says so and leaves
// the window as it is.
GeneratorOutcome launchGenerator(const GeneratorServices& services, const HelperCall& call);

} // namespace velmorax
