#pragma once

#include "core/platform/language.h"

#include <string>
#include <string_view>

namespace velmorax {

// The text that stands for "no key yet" and "no game directory yet".
inline constexpr std::string_view kNothing = "nichts";

// The values that live for the whole run. Windows receive it by reference.
struct RunState {
    // The process's working directory at start, ending in the separator. The PathStore and the
    // helper programs are found relative to it.
    std::string workingDir;
    // The game's mod directory, ending in the separator, or "nichts" until it is known.
    std::string gameDir{kNothing};
    // The key name the key window accepted last; empty until it is first shown.
    std::string capturedKey;
    // The language of the user interface, and of the texts written for the game to show.
    Language language = Language::German;

    // A file of the game directory: GameDir followed directly by the name.
    std::string gameFile(std::string_view name) const { return gameDir + std::string(name); }
};

} // namespace velmorax
