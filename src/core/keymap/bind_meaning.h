#pragma once

#include "core/keymap/config_model.h"
#include "core/platform/prompts.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// What a bound command means to the player.
struct BindMeaning {
    std::string text;        // German where Velmorax knows the meaning, else the command itself
    bool byVelmorax = false; // the command is one Velmorax's scripts bind keys to
    // The text as the pieces it is made of (German templates marked for translation, and the
    // parts: a chat line, a radio message), so that the user interface can show it translated.
    // Empty when the text is the command itself, which is shown as it is.
    std::vector<TextPiece> pieces{};
};

BindMeaning describeBind(std::string_view command, const ConfigModel& model);

// The aliases a command calls, followed a few levels deep: one line per alias, "name: body",
// indented by two blanks per level. Each alias is shown once.
std::vector<std::string> aliasChain(std::string_view command, const ConfigModel& model,
                                    int levels = 3);

} // namespace velmorax
