/*
 * Opens the drive search and the directory choice as modal dialogs on the shared run state,
 * returning once each is closed.
 */
#include "gamedir/game_dir_windows.h"

#include "gamedir/directory_window.h"
#include "gamedir/search_window.h"

namespace velmorax {

void QtGameDirWindows::showDriveSearch() {
    SearchWindow window(m_state, m_prompts, m_driveList);
    window.exec();
}

void QtGameDirWindows::showDirectoryChoice() {
    DirectoryWindow window(m_state, m_driveList);
    window.exec();
}

} // namespace velmorax
