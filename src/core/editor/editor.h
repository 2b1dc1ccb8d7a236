#pragma once

#include "core/platform/code_page.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "core/platform/running_game.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmorax {

// The two files of the game directory that the editor shows.
enum class EditorFile { Config, Autoexec };

inline constexpr std::string_view kEditorTitle = "Ravizevuda";

std::string_view editorFileName(EditorFile file);
// The caption that names the shown file, for example "Ravizevuda - config.cfg".
std::string editorCaption(EditorFile file);
// The file a caption names; nothing for any other caption.
std::optional<EditorFile> editorFileOfCaption(std::string_view caption);

// The text shown for a file's text: its non-empty lines, joined by LF. A line ends at CR LF,
// CR or LF; a line of blanks is not empty.
std::string editorTextOfFile(std::string_view fileText);

// The file text saved for the editor's text: every line end becomes CR LF, and CR LF follows
// the last line.
std::string fileTextOfEditor(std::string_view editorText);

enum class SaveOutcome {
    Saved,
    NotSaved, // the player said No; nothing was written
    Failed,   // the file could not be written and is as it was
};

// The editor's load and save rules. Remembers what the shown file held on disk when it was
// loaded, so that a save notices changes made meanwhile (binds appended by a script window).
class ConfigEditor {
public:
    ConfigEditor(const RunState& state, Prompts& prompts, RunningGame& runningGame)
        : m_state(state)
        , m_prompts(prompts)
        , m_runningGame(runningGame) {}

    // The text to show for a file of the game directory. A missing or unreadable file shows
    // an empty text, so that saving creates it. A file that is not valid UTF-8 on a UTF-8
    // system is read as Windows-1252, and saved back that way.
    std::string load(EditorFile file);

    // Saves the text to the file the caption names, after the player's Yes, and while the game
    // runs after a second Yes. A line the game would cut (over 1023 characters) is refused with
    // a message naming it.
    SaveOutcome save(std::string_view caption, std::string_view editorText);

private:
    bool changedOnDisk(EditorFile file, const std::string& path) const;

    const RunState& m_state;
    Prompts& m_prompts;
    RunningGame& m_runningGame;
    std::optional<EditorFile> m_loadedFile;
    std::optional<std::string> m_loadedBytes; // nothing when the file could not be read
    CodePage m_loadedCodePage = systemCodePage();
};

} // namespace velmorax
