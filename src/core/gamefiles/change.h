#pragma once

#include "core/gamefiles/journal.h"
#include "core/platform/code_page.h"
#include "core/platform/prompts.h"
#include "core/platform/text_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::history {

// The environment variable through which a window hands its change to a helper program, so
// that what the helper writes is recorded as part of the same user action.
inline constexpr const char* kChangeIdVariable = "VELMORAX_CHANGE";

// The local time as the journal writes it: "2026-12-13 04:30:12".
std::string currentTime();
// A new, unique change id: the time and a random part.
std::string newChangeId();
// The change id the environment holds; a new one when it holds none or an invalid one.
std::string changeIdFromEnvironment();

// Copies a file's bytes into a snapshot. Fails, leaving no partial copy, when it cannot.
IoResult keepSnapshot(const std::filesystem::path& source, const std::filesystem::path& target);

// A change's text from the journal as pieces for the translation: its name translatable, what
// it bound or touched as it is. A text of no known form is one piece shown as it is. (An undo's
// text holds another change's text; the history window translates those one level at a time.)
std::vector<TextPiece> changeTextPieces(const std::string& text);

// One user action's writes to the game directory. Before a file is first touched, its
// previous bytes (or that it did not exist) are kept in the change's snapshot folder; when that
// cannot be done, the file is not touched. An append keeps no copy: the file's size and the
// hash of its bytes before, as long as the change only appends to it; a copy of those bytes is
// cut from the file before it is changed in another way. commit() writes the journal line.
class Change {
public:
    // `what` names the action ("Bewegungsscript"); the binds noted complete the description.
    Change(std::string gameDir, std::string what, std::string id = newChangeId());
    // A change given up half-way still enters what it wrote into the history.
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

    const std::string& id() const { return m_id; }
    const std::string& gameDir() const { return m_gameDir; }
    std::string gameFile(std::string_view name) const { return m_gameDir + std::string(name); }

    // The writes, each with the same rules as the text-file module.
    IoResult append(std::string_view name, std::string_view utf8);
    IoResult replace(std::string_view name, std::string_view utf8,
                     CodePage codePage = systemCodePage());
    IoResult replaceBytes(std::string_view name, std::string_view bytes);
    IoResult remove(std::string_view name);
    // A read-modify-write of the file's lines under its lock (editFileLines).
    IoResult editLines(std::string_view name, const std::function<bool(StoredLines&)>& edit);
    // A read-modify-write of the file's bytes under its lock (editFileBytes).
    IoResult editBytes(std::string_view name,
                       const std::function<bool(std::optional<std::string>&)>& edit);

    // A bind appended to config.cfg, for the description and the lost-bind check.
    void noteBind(std::string key, std::string command);
    // The whole description, in place of the one made of `what` and the binds.
    void setText(std::string text) { m_text = std::move(text); }
    // Makes this the undo of everything from the target on.
    void setUndoTarget(std::string target) { m_target = std::move(target); }

    // True when the last failure was the snapshot: the file was left as it was.
    bool snapshotFailed() const { return m_snapshotFailed; }
    // True when that snapshot failed because the disk is full.
    bool diskFull() const { return m_diskFull; }
    bool touchedAnything() const { return !m_files.empty(); }
    std::string description() const;

    // Writes the journal line and prunes old changes. A change that wrote nothing writes none.
    IoResult commit();

private:
    FileRecord* record(std::string_view name);
    // The game directory must exist; the history folder and, for copies, the change's own
    // folder are made.
    IoResult makeFolders(bool forCopies);
    // The record an earlier piece of the same change made of the file, if one did.
    std::optional<FileRecord> earlierPiece(std::string_view name) const;
    // Keeps the file's previous state once per change; `added` tells whether this call did.
    IoResult keepBefore(std::string_view name, bool& added);
    // Before an append, under the file's lock: its size and the hash of its bytes.
    IoResult keepPrefix(std::string_view name, std::optional<std::uintmax_t> oldSize);
    // Before a write that is no append to a file kept as a prefix: the copy, cut from the file.
    IoResult keepWholeCopy(FileRecord& file);
    // Notes a snapshot that could not be kept, and removes the change folder it left empty.
    IoResult snapshotFailure(IoResult failed);
    // After a write: records the file's state, or forgets a snapshot that a failed first write
    // (which leaves the file as it was) made for nothing.
    IoResult finish(std::string_view name, bool added, IoResult written);
    void forget(std::string_view name);
    // Forgets the files whose bytes the change left as they were.
    void dropUnchanged();

    std::string m_gameDir;
    std::string m_what;
    std::string m_id;
    std::string m_text;
    std::string m_target;
    std::vector<FileRecord> m_files;
    std::vector<BindRecord> m_binds;
    std::vector<std::string> m_copied; // snapshots this object wrote, not an earlier piece's
    bool m_replacedConfig = false;
    bool m_snapshotFailed = false;
    bool m_diskFull = false;
    bool m_committed = false;
};

} // namespace velmorax::history
