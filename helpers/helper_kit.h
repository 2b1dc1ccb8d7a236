#pragma once

#include "history/change.h"
#include "platform/game_files.h"
#include "platform/run_state.h"
#include "platform/text_file.h"

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::helpers {

using velmorax::kScriptFileName;

// What every helper program shares: its arguments, the game directory from the PathStore, text
// made safe for the game's quotes, and the files it writes.

// A text of a helper in its two languages: German, which its command lines have always meant,
// and English. %1, %2 … stand for the parts.
struct Wording {
    const char* german;
    const char* english;
};

// The wording in the language the program passed in the environment (kLanguageVariable), German
// without it, with its parts filled in.
std::string worded(const Wording& wording, const std::vector<std::string>& parts = {});

// A message as one line: parts quoted in it may hold line ends and other control characters,
// which would break the line or act on a terminal, and a NUL, which would end it early. Each
// becomes '?'.
std::string oneLine(std::string_view text);

// A run that has to stop: bad arguments, no game directory, a file that cannot be written.
// Its text is the one line printed on standard error.
class HelperError : public std::runtime_error {
public:
    explicit HelperError(const Wording& wording, const std::vector<std::string>& parts = {})
        : std::runtime_error(oneLine(worded(wording, parts))) {}
};

using Arguments = std::vector<std::string>;
// A helper's work: its arguments and the working directory (ending in the separator). It checks
// every argument before it reads the PathStore, and both before it writes anything.
using HelperBody = std::function<void(const Arguments&, const std::string& workingDir)>;

void requireCount(const Arguments& arguments, std::size_t count);
// A decimal number from min to max, digits only.
// `what` names the field ("Die Aktion").
int parseNumber(std::string_view text, int min, int max, const Wording& what);
// A key name for a bind: not empty, no double quote and no control character, which would end
// the quoted key and let the rest run as commands, and no longer than any key name of the game.
std::string checkedKey(std::string_view key);

// The language of the texts a helper writes for the game, from the value of kLanguageVariable
// that the program sets: German when it is unset (a helper started by hand) or unknown.
Language helperLanguage(const char* variable);

// Reads GameDir from the PathStore in the working directory and checks that the directory
// exists. The language comes from the environment the program started the helper with.
RunState readGameDir(const std::string& workingDir);

// The name a line alias "<name>" ... defines; empty for any other line.
std::string definedAlias(std::string_view line);

// alias "<name>" "<body>"
std::string aliasLine(std::string_view name, std::string_view body);

// A helper's writes are one change of the game directory's history: the one whose id the
// window passed in the environment, so that the window and the helper record one user action,
// or a new one when the helper runs on its own. `what` names the action ("Chatscript"):
//   history::Change change(state.gameDir, what, history::changeIdFromEnvironment());
// The functions below write through it; commitChange enters it into the history.

// Replaces a game file with the lines, each ended by CR LF, through a temporary file.
void replaceGameFile(history::Change& change, std::string_view name,
                     const std::vector<std::string>& lines);
// Stops the run when a line is longer than the console takes.
void refuseOverlongLines(const history::Change& change, std::string_view name,
                         const std::vector<std::string>& lines);
// Changes a game file's stored lines under its lock (editFileLines); edit returns false to
// leave the file as it is. The lines edit adds are to be checked with refuseOverlongLines.
void editGameFile(history::Change& change, std::string_view name,
                  const std::function<bool(StoredLines&)>& edit);
// Appends an empty line and bind "<key>" "<command>" to config.cfg.
void appendBind(history::Change& change, std::string_view key, std::string_view command);

// Runs a helper in a working directory: 0 when it did its work; otherwise the one line on
// the error stream and a non-zero result.
// Enters the change into the history.
void commitChange(history::Change& change);

int runHelper(std::string_view program, const HelperBody& body, const Arguments& arguments,
              const std::string& workingDir, std::ostream& errors);
// The whole main of a helper program: the process's arguments and working directory.
int helperMain(std::string_view program, const HelperBody& body, int argc, char** argv);

} // namespace velmorax::helpers
