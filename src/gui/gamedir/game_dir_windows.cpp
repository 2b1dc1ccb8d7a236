/*
 * Runs each first-run discovery window modally on the stack. The exec() result is ignored, so
 * whatever a window decides must reach the caller through the shared RunState, which is read after
 * the call returns.
 */
#include "gui/gamedir/game_dir_windows.h"

#include "gui/gamedir/directory_window.h"
#include "gui/gamedir/install_choice_window.h"
#include "gui/gamedir/search_window.h"

namespace velmorax {

void QtGameDirWindows::showDriveSearch() {
    SearchWindow window(m_state, m_prompts, m_driveList);
    window.exec();
}

void QtGameDirWindows::showDirectoryChoice() {
    DirectoryWindow window(m_state, m_driveList);
    window.exec();
}

void QtGameDirWindows::showInstallChoice(const std::vector<std::string>& gameDirs) {
    InstallChoiceWindow window(m_state, gameDirs);
    window.exec();
}

} // namespace velmorax
