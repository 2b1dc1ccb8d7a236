#pragma once

#include "core/gamefiles/game_writes.h"
#include "core/generators/helper_call.h"
#include "core/platform/prompts.h"

#include <string>
#include <string_view>

namespace velmorax {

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

// Asks first while the game runs, then starts the helper from the working directory and returns
// Started. When it cannot be started, says so and returns LaunchFailed; a failure of the helper
// is shown when it has ended and then told to services.helperFailed, its success through
// services.saved.
Outcome launchGenerator(const ScriptServices& services, const HelperCall& call,
                        const HelperWork& work);

} // namespace velmorax
