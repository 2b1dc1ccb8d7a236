#pragma once

#include "core/gamedir/locate_game_dir.h"

namespace velmorax {

class DriveList;

// Shows the windows "suche", "verzeichnis" and "spielverzeichnisse" modally for the first-run
// discovery.
class QtGameDirWindows final : public GameDirWindows {
public:
    QtGameDirWindows(RunState& state, Prompts& prompts, DriveList& driveList)
        : m_state(state)
        , m_prompts(prompts)
        , m_driveList(driveList) {}

    void showDriveSearch() override;
    void showDirectoryChoice() override;
    void showInstallChoice(const std::vector<std::string>& gameDirs) override;

private:
    RunState& m_state;
    Prompts& m_prompts;
    DriveList& m_driveList;
};

} // namespace velmorax
