#pragma once

#include <string_view>

namespace velmorax {

// The files of the game directory that the program and its helpers read or write. The alias
// file and its marker live with the settings file in gamedir/path_store.h.
inline constexpr std::string_view kConfigFileName = "config.cfg";
inline constexpr std::string_view kAutoexecFileName = "autoexec.cfg";
// The game runs it after config.cfg at every start; setup adds the exec of the alias file.
inline constexpr std::string_view kUserConfigName = "userconfig.cfg";
// The generators' aliases; the alias file executes it at every start.
inline constexpr std::string_view kScriptFileName = "velmscripts.cfg";
// The name cycle; the alias file executes it at every start, before it first exists.
inline constexpr std::string_view kNameCycleFileName = "velmnam.cfg";

} // namespace velmorax
