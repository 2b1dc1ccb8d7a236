#pragma once

#include "core/gamefiles/change.h"
#include "core/platform/game_files.h"
#include "core/platform/launcher.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"
#include "core/platform/text_file.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The write layer for the game directory: every feature writes its files through a history
// change, and reports failures and what it saved in the same words.

// bind "<key>" "<command>", control characters turned into blanks.
std::string bindLine(std::string_view key, std::string_view command);

// Hands a window the notice of what was saved.
using SavedNotice = std::function<void(const std::string&)>;

// What the flow of every script window is given.
struct ScriptServices {
    const RunState& state;
    Prompts& prompts;
    RunningGame& runningGame;
    // Starts the helper programs of the generator windows.
    Launcher& launcher;
    // Told what was saved after a write that succeeded, or once a helper has ended well.
    SavedNotice saved = {};
    // Told when a helper has ended with an error, after the player has seen it.
    std::function<void()> helperFailed = {};
};

// How a click on a script window's OK button ended. Only Generated and Started set the key
// boxes that the flow used back to "nichts"; every other outcome leaves the window's entries
// as they are.
enum class Outcome {
    Refused,          // a check failed, and its message was shown
    Cancelled,        // the player said No
    WriteFailed,      // a write failed, and its message was shown
    LaunchFailed,     // the helper did not start, and its message was shown
    Generated,        // the script was written
    Started,          // the helper was started; it reports its end itself
    OpenVolumeWindow, // the other-scripts window hands over to the volume window
};

// True when the flow used the window's keys: it wrote them or handed them to a helper.
inline bool usedKeys(Outcome outcome) {
    return outcome == Outcome::Generated || outcome == Outcome::Started;
}

// One bind: a key and the command it runs.
struct KeyCommand {
    std::string_view key;
    std::string_view command;
};

// Every write of a script window's click goes through one change of the history, which keeps
// the previous bytes of each file before it is touched (see gamefiles/change.h).

// Appends one empty line and the binds' lines to config.cfg in the game directory, in one
// write, and notes the binds in the change. A line longer than the console takes is refused
// and nothing is written.
IoResult appendBinds(history::Change& change, const std::vector<KeyCommand>& binds);

// The last step of a click: appends the binds to config.cfg and enters the change into the
// history. When the write fails, shows the failure message and returns WriteFailed; otherwise
// hands the notice of what was saved, naming `files`, to `saved` and returns Generated.
Outcome appendBindsAndTell(Prompts& prompts, const SavedNotice& saved, history::Change& change,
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
