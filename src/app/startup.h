#pragma once

#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/run_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmorax {

inline constexpr std::string_view kPathStoreName = "velmorax.cfg";
inline constexpr std::string_view kAliasFileName = "velmalias.cfg";
inline constexpr std::string_view kAliasMarker = "#18";

// Finds the game directory on a first run. Returns false when the run has to end.
using LocateGameDir = std::function<bool()>;

struct StartupResult {
    bool showMainWindow = true;
    std::string caption; // the main window's caption
};

// Reads the game directory from the PathStore into the run state. Returns false when the
// PathStore is missing, unreadable or holds no directory.
bool readPathStore(RunState& state);

// Settles the game directory before the main window is shown: reads the PathStore (or runs
// the first-run discovery), checks the alias file's marker and runs setup when needed.
StartupResult runStartup(RunState& state, Prompts& prompts, Launcher& launcher,
                         const LocateGameDir& locateGameDir);

// Starts bin/Setup.sub and reports a failure to start it.
void runSetup(const RunState& state, Prompts& prompts, Launcher& launcher);

// Asks before ending the run. Returns true when the player said Yes.
bool confirmQuit(Prompts& prompts);

} // namespace velmorax
