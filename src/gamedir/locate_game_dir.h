#pragma once

#include "gamedir/install_source.h"
#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/run_state.h"

#include <string>

namespace velmorax {

// The two windows of the first run, each shown modally. They report through GameDir only.
class GameDirWindows {
public:
    virtual ~GameDirWindows() = default;
    virtual void showDriveSearch() = 0;     // the window "suche"
    virtual void showDirectoryChoice() = 0; // the window "verzeichnis"
};

// Finds the game directory on a first run: the install path, a search of the drives or a
// manual choice. Stores it in the PathStore and runs setup. Returns false, after telling the
// player, when no directory was found and the run has to end.
bool locateGameDir(RunState& state, Prompts& prompts, Launcher& launcher,
                   InstallSource& installSource, GameDirWindows& windows);

} // namespace velmorax
