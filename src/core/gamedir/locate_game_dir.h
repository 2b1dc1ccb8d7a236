#pragma once

#include "core/gamedir/install_source.h"
#include "core/platform/launcher.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"

#include <string>
#include <vector>

namespace velmorax {

// The windows of the first run, each shown modally. They report through GameDir only.
class GameDirWindows {
public:
    virtual ~GameDirWindows() = default;
    virtual void showDriveSearch() = 0;     // the window "suche"
    virtual void showDirectoryChoice() = 0; // the window "verzeichnis"
    // The choice among several game directories found (each ending in the separator).
    // Abbruch leaves GameDir as it is.
    virtual void showInstallChoice(const std::vector<std::string>& gameDirs) = 0;
};

// Finds the game directory on a first run: the install path (or a choice among several), a search
// of the drives or a manual choice. Stores it in the PathStore and runs setup. Returns false, after
// telling the player, when no directory was found and the run has to end.
bool locateGameDir(RunState& state, Prompts& prompts, Launcher& launcher,
                   InstallSource& installSource, GameDirWindows& windows);

} // namespace velmorax
