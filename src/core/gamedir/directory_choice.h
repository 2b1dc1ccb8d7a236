#pragma once

#include "core/platform/run_state.h"

#include <string>

namespace velmorax {

// OK in the window "verzeichnis": the game directory is the folder of the selected file when
// that file is exactly "config.cfg". The folder gets the separator added even when it already
// ends in one (a drive root). Returns whether GameDir was set.
bool acceptConfigFile(RunState& state, const std::string& folder, const std::string& selectedFile);

} // namespace velmorax
