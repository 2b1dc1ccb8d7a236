#pragma once

#include "core/gamedir/path_store.h"
#include "core/platform/launcher.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"

#include <functional>
#include <string>
#include <string_view>

namespace velmorax {

// Finds the game directory on a first run. Returns false when the run has to end.
using LocateGameDir = std::function<bool()>;

struct StartupResult {
    bool showMainWindow = true;
    std::string caption; // the main window's caption
};

// Settles the game directory before the main window is shown: reads the PathStore (or runs
// the first-run discovery), checks the alias file's marker and runs setup when needed.
StartupResult runStartup(RunState& state, Prompts& prompts, Launcher& launcher,
                         const LocateGameDir& locateGameDir);

// Takes the language chosen in the menu into the run state and stores it for the next starts.
// When it cannot be stored, the player learns that it holds for this run only.
void setLanguage(RunState& state, Prompts& prompts, Language language);

// Asks before ending the run. Returns true when the player said Yes.
bool confirmQuit(Prompts& prompts);

} // namespace velmorax
