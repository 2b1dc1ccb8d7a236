#pragma once

#include "core/platform/prompts.h"
#include "core/platform/run_state.h"

#include <initializer_list>
#include <string_view>

namespace velmorax {

// The checks every script window makes before it writes: the key check, the question before
// generating and the refusal of double quotes, which the game cannot escape.

// True when a key box holds a key: anything but exactly "nichts".
inline bool hasKey(std::string_view keyBox) {
    return keyBox != kNothing;
}

// Asks whether to generate. After No it shows the cancel notice. Returns true after Yes.
bool confirmGenerate(Prompts& prompts);

// Warns when the key box holds no key. Returns true when it holds one.
bool requireKey(Prompts& prompts, std::string_view keyBox);

// Refuses texts that hold a double quote: inside a bind or alias the quote would end the text
// and the rest would run as commands. Returns true when none holds one.
bool refuseQuotes(Prompts& prompts, std::initializer_list<std::string_view> texts);

// Refuses key boxes that hold a double quote or are longer than any key name of the game.
// Returns true when all are fine.
bool refuseBadKeys(Prompts& prompts, std::initializer_list<std::string_view> keys);

} // namespace velmorax
