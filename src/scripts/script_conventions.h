#pragma once

#include "history/change.h"
#include "platform/game_files.h"
#include "platform/prompts.h"
#include "platform/run_state.h"
#include "platform/running_game.h"
#include "platform/text_file.h"
#include "scripts/messages.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The shared steps of every script window: bind lines, the question before generating, the
// key check and the refusal of double quotes, which the game cannot escape.

// bind "<key>" "<command>", control characters turned into blanks.
std::string bindLine(std::string_view key, std::string_view command);

// True when a key box holds a key: anything but exactly "nichts".
inline bool hasKey(std::string_view keyBox) {
    return keyBox != kNothing;
}

// Asks whether to generate. After No it shows the cancel notice. Returns true after Yes.
bool confirmGenerate(Prompts& prompts);

// Warns when the key box holds no key. Returns true when it holds one.
bool requireKey(Prompts& prompts, std::string_view keyBox);

// Refuses texts that hold a double quote: inside a bind or alias the quote would end the text
// and the rest would run as commands. Returns true when none holds one.
bool refuseQuotes(Prompts& prompts, std::initializer_list<std::string_view> texts);

// Refuses key boxes that hold a double quote or are longer than any key name of the game.
// Returns true when all are fine.
bool refuseBadKeys(Prompts& prompts, std::initializer_list<std::string_view> keys);

// Hands a window the notice of what was saved.
using SavedNotice = std::function<void(const std::string&)>;

// What the flows of the script windows are given.
struct ScriptServices {
    const RunState& state;
    Prompts& prompts;
    RunningGame& runningGame;
    // Told what was saved after a write that succeeded.
    SavedNotice saved = {};
};

// How a click on a script window's OK button ended. Only Generated sets the key boxes that the
// generation used back to "nichts"; every other outcome leaves the window's entries as they are.
enum class Outcome { Refused, Cancelled, WriteFailed, Generated };

// One bind: a key and the command it runs.
struct KeyCommand {
    std::string_view key;
    std::string_view command;
};

// Every write of a script window's click goes through one change of the history, which keeps
// the previous bytes of each file before it is touched (see history/change.h).

// Appends one empty line and the binds' lines to config.cfg in the game directory, in one
// write, and notes the binds in the change. A line longer than the console takes is refused
// and nothing is written.
IoResult appendBinds(history::Change& change, const std::vector<KeyCommand>& binds);

// The last step of a click: appends the binds to config.cfg and enters the change into the
// history. When the write fails, shows the failure message and returns WriteFailed; otherwise
// hands the notice of what was saved, naming `files`, to services.saved and returns Generated.
Outcome appendBindsAndTell(const ScriptServices& services, history::Change& change,
                           const std::vector<KeyCommand>& binds,
                           std::string_view files = kConfigFileName);

// Replaces a file of the game directory with the lines, each ended by CR LF; when that fails,
// shows the failure message and returns false. A line longer than the console takes is
// refused like a failed write.
bool replaceGameFileOrReport(history::Change& change, Prompts& prompts, std::string_view name,
                             const std::vector<std::string>& lines);

// Enters the change into the history. The files are written either way; a journal that cannot
// be written is only reported.
void commitOrReport(history::Change& change, Prompts& prompts);

} // namespace velmorax
