#pragma once

#include "platform/launcher.h"
#include "platform/prompts.h"
#include "platform/run_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmorax {

// The settings file in the working directory: one line, the game directory.
inline constexpr std::string_view kPathStoreName = "velmorax.cfg";
// The language the player chose in the menu: "de" or "en" on one line. It has a file of its own,
// so that the PathStore stays the one line that the helper programs read.
inline constexpr std::string_view kLanguageStoreName = "velmorax-sprache.cfg";
// The alias file that setup writes into the game directory, and the marker of its current
// version on its first line.
inline constexpr std::string_view kAliasFileName = "velmalias.cfg";
inline constexpr std::string_view kAliasMarker = "#18";
// The line in userconfig.cfg (kUserConfigName) that makes the game run the alias file at every
// start; setup adds it, and the alias file is of no use without it.
inline constexpr std::string_view kAliasExecLine = "exec velmalias.cfg";
// A PathStore (or language store) larger than this is broken: one path is far shorter.
inline constexpr std::uintmax_t kMaxPathStoreBytes = 64 * 1024;

// True when the line runs the alias file: kAliasExecLine, whatever the case, quotes or blanks
// around it.
bool isAliasExecLine(std::string_view line);

// Reads the game directory from the PathStore into the run state, ending in the separator. The
// program and the helper programs both read it here. A UTF-8 byte-order mark before the path is
// passed over. Returns false when the PathStore is missing, unreadable, too large, holds no
// directory or a broken one (with a NUL byte, which no path holds).
bool readPathStore(RunState& state);

// True when the PathStore's field can hold the directory: no double quote or line end, which
// would end the field early, and no NUL.
bool canStorePath(std::string_view gameDir);

// The PathStore's one line for a game directory. A directory holding a comma or beginning with
// a blank is put in quotes, so that reading the first field gives it back whole. Nothing for a
// directory the field cannot hold (canStorePath).
std::optional<std::string> pathStoreText(const std::string& gameDir);

// Writes the PathStore into the working directory. Returns false when it could not be written,
// or the directory cannot be stored.
bool writePathStore(const RunState& state);

// The language chosen in the menu; none when the player has not chosen one (or the file cannot
// be read), and the program follows the system.
std::optional<Language> readLanguageStore(const RunState& state);
// Stores the language chosen in the menu. Returns false when it could not be written.
bool writeLanguageStore(const RunState& state, Language language);

// Starts bin/Setup.sub without waiting. A failure to start it is reported at once, a failure of
// the program itself when it has ended.
void runSetup(const RunState& state, Prompts& prompts, Launcher& launcher);

} // namespace velmorax
