/*
 * Implements the config editor. It maps files to window captions and converts between file text
 * and editor text. ConfigEditor::load records which file was read, its raw bytes and its code
 * page. ConfigEditor::save uses that record to warn about changes on disk and to keep the code
 * page. A save runs in a fixed order: the player's Yes, the caption lookup, the line-length check,
 * the disk-change check, the running-game check, then a history change that replaces the file and
 * is committed.
 */
#include "core/editor/editor.h"

#include "core/console/game_text.h"
#include "core/editor/messages.h"
#include "core/gamefiles/change.h"
#include "core/gamefiles/messages.h"
#include "core/platform/code_page.h"
#include "core/platform/game_files.h"
#include "core/platform/text_file.h"

namespace velmorax {

namespace {

constexpr std::string_view kCaptionSeparator = " - ";

} // namespace

std::string_view editorFileName(EditorFile file) {
    return file == EditorFile::Config ? kConfigFileName : kAutoexecFileName;
}

std::string editorCaption(EditorFile file) {
    std::string caption(kEditorTitle);
    caption += kCaptionSeparator;
    caption += editorFileName(file);
    return caption;
}

std::optional<EditorFile> editorFileOfCaption(std::string_view caption) {
    for (const EditorFile file : {EditorFile::Config, EditorFile::Autoexec}) {
        // The caption must match exactly; a caption edited by hand names no file.
        if (caption == editorCaption(file)) {
            return file;
        }
    }
    return std::nullopt;
}

std::string editorTextOfFile(std::string_view fileText) {
    std::string text;
    text.reserve(fileText.size());
    // Blank lines are dropped: "a\r\n\r\nb" becomes "a\nb".
    forEachLine(fileText, [&text](std::string_view line) {
        if (line.empty()) {
            return;
        }
        if (!text.empty()) {
            text += '\n';
        }
        text += line;
    });
    return text;
}

std::string fileTextOfEditor(std::string_view editorText) {
    std::string text;
    // The reserve allows for each LF growing to CR LF, estimated at one extra byte per 32, plus
    // the final CR LF.
    text.reserve(editorText.size() + editorText.size() / 32 + kCrLf.size());
    forEachLine(editorText, [&text](std::string_view line) {
        text += line;
        text += kCrLf;
    });
    // A text that ends in a line end has an empty last line, which is saved as well.
    if (editorText.empty() || editorText.back() == '\r' || editorText.back() == '\n') {
        text += kCrLf;
    }
    return text;
}

std::string ConfigEditor::load(EditorFile file) {
    const std::string path = m_state.gameFile(editorFileName(file));
    m_loadedFile = file;
    m_loadedBytes = readFileBytes(pathFromUtf8(path));
    // The system code page is set first, so a file that could not be read is saved in it.
    m_loadedCodePage = systemCodePage();
    if (!m_loadedBytes) {
        return {};
    }
    // The code page comes from the bytes themselves.
    m_loadedCodePage = codePageOfBytes(*m_loadedBytes);
    return editorTextOfFile(decodeText(*m_loadedBytes, m_loadedCodePage));
}

SaveOutcome ConfigEditor::save(std::string_view caption, std::string_view editorText) {
    // The Yes to save comes before anything is checked; a No is reported, then nothing happens.
    if (m_prompts.show(messages::kEditorSaveQuestion) != Answer::Yes) {
        m_prompts.show(messages::kEditorNotSaved);
        return SaveOutcome::NotSaved;
    }
    const auto file = editorFileOfCaption(caption);
    if (!file) {
        // The caption names no file: there is nowhere to save to.
        return SaveOutcome::NotSaved;
    }
    const std::string fileText = fileTextOfEditor(editorText);
    if (const auto line = firstOverlongLine(splitLines(fileText))) {
        // The index is zero-based, so one is added to name the line as the player counts it.
        m_prompts.show(messages::editorLineTooLong(*line + 1));
        return SaveOutcome::NotSaved;
    }
    const std::string path = m_state.gameFile(editorFileName(*file));
    // The player is asked only when this same file was loaded and its bytes on disk now differ.
    if (changedOnDisk(*file, path) &&
        m_prompts.show(messages::kEditorChangedQuestion) != Answer::Yes) {
        m_prompts.show(messages::kEditorNotSaved);
        return SaveOutcome::NotSaved;
    }
    if (!mayWriteGameFiles(m_runningGame, m_prompts)) {
        return SaveOutcome::NotSaved;
    }
    // The file keeps the code page it was loaded in; another file is written in the system's.
    const CodePage codePage = m_loadedFile == file ? m_loadedCodePage : systemCodePage();
    const std::string name(editorFileName(*file));
    history::Change change(m_state.gameDir, {});
    change.setText(fillParts(history::kEditorChange, {name}));
    // The text and the code page go to the history change, which writes the file. On failure the
    // message tells apart a failed snapshot, possibly from a full disk, an oversized file, and any
    // other error.
    if (const IoResult written = change.replace(name, fileText, codePage); !written) {
        if (change.snapshotFailed()) {
            m_prompts.show(messages::snapshotFailedMessage(path, change.diskFull()));
        } else {
            m_prompts.show(written.detail == kFileTooLarge ? messages::fileTooLargeMessage(path)
                                                           : messages::kEditorSaveFailed);
        }
        return SaveOutcome::Failed;
    }
    // A failed commit only shows a message; the file is already written, so the result stays
    // Saved.
    if (!change.commit()) {
        m_prompts.show(messages::journalFailedMessage());
    }
    // What is on disk now is what the editor holds; only later changes count.
    m_loadedFile = file;
    // The bytes are read back so that the next save compares against this save's own output.
    m_loadedBytes = readFileBytes(pathFromUtf8(path));
    return SaveOutcome::Saved;
}

bool ConfigEditor::changedOnDisk(EditorFile file, const std::string& path) const {
    if (m_loadedFile != file) {
        return false;
    }
    // A file that is gone or cannot be read holds nothing that a save could overwrite.
    const auto current = readFileBytes(pathFromUtf8(path));
    // A file missing at load but readable now also counts as changed, because an empty optional
    // differs from any contents.
    return current && current != m_loadedBytes;
}

} // namespace velmorax
