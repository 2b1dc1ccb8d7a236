/*
 * Sets GameDir only when the selected file's name is exactly config.cfg; the folder "D:\x" becomes
 * "D:\x\".
 */
#include "core/gamedir/directory_choice.h"

#include "core/platform/game_files.h"
#include "core/platform/paths.h"

namespace velmorax {

bool acceptConfigFile(RunState& state, const std::string& folder, const std::string& selectedFile) {
    if (selectedFile != kConfigFileName) {
        return false;
    }
    state.gameDir = folder + kSeparator;
    return true;
}

} // namespace velmorax
