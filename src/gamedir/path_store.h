#pragma once

#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/run_state.h"

#include <string>
#include <string_view>

namespace velmorax {

// The settings file in the working directory: one line, the game directory.
inline constexpr std::string_view kPathStoreName = "velmorax.cfg";
// The alias file that setup writes into the game directory, and the marker of its current
// version on its first line.
inline constexpr std::string_view kAliasFileName = "velmalias.cfg";
inline constexpr std::string_view kAliasMarker = "#18";

// Reads the game directory from the PathStore into the run state. Returns false when the
// PathStore is missing, unreadable or holds no directory.
bool readPathStore(RunState& state);

// The PathStore's one line for a game directory. A directory holding a comma or beginning with
// a blank is put in quotes, so that reading the first field gives it back whole.
std::string pathStoreText(const std::string& gameDir);

// Writes the PathStore into the working directory. Returns false when it could not be written.
bool writePathStore(const RunState& state);

// Starts bin/Setup.sub without waiting. A failure to start it is reported at once, a failure of
// the program itself when it has ended.
void runSetup(const RunState& state, Prompts& prompts, Launcher& launcher);

} // namespace velmorax
