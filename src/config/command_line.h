#pragma once

#include "platform/prompts.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// Exit codes of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;

// Whether the program's arguments ask for the command line instead of the window: any argument
// but Qt's own options, which begin with a single '-'.
bool wantsCommandLine(const std::vector<std::string>& arguments);

// Puts a text of the command line (its German template and parts) into the language it is to
// be printed in.
using TextTranslation = std::function<std::string(const TextPiece&)>;

// The German text: the template with its parts filled in.
std::string germanText(const TextPiece& piece);

// A field of an output line as the terminal may show it: control characters (C0, DEL and
// C1) and the backslash written as escapes (\t, \n, \r, \\, \x1b, \u0085), so that no field
// holds a tab or a line end and nothing reaches the terminal as a command.
std::string printableField(std::string_view text);

// Runs --help, --version, --binds [GAMEDIR] or --check [GAMEDIR] and returns the exit code.
// Output goes to `out`, messages about bad arguments or an unusable folder to `err`; the help,
// the messages and the findings go through `translate`. The binds are printed as the game has
// them. Without GAMEDIR, the folder named in velmorax.cfg in `workingDir` (ending in the
// separator) is used.
int runCommandLine(const std::vector<std::string>& arguments, const std::string& workingDir,
                   std::ostream& out, std::ostream& err,
                   const TextTranslation& translate = germanText);

} // namespace velmorax
