#pragma once

#include "core/gamefiles/history_folder.h"
#include "core/platform/text_file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax::history {

// The journal and the snapshot folders lie in the history folder, backupDir().
inline constexpr std::string_view kJournalName = "journal.txt";
inline constexpr std::string_view kLockName = "journal";
// How many changes are kept; older ones are pruned unless a kept one needs them.
inline constexpr std::size_t kKeptChanges = 100;

enum class EntryKind {
    Change,   // a write by a window, a helper program or the editor
    Undo,     // a return to the state before an earlier change; a change of its own
    Declined, // the player did not want lost binds back; not a change
};

// What a change that only appended to a file keeps in place of a copy: the file's size before
// and contentHash() of those bytes, with which the file goes on to begin.
struct KeptPrefix {
    std::uintmax_t size = 0;
    std::string hash;
    bool operator==(const KeptPrefix&) const = default;
};

// One file a change touched.
struct FileRecord {
    std::string name;          // a plain file name in the game directory
    bool existedBefore = true; // false: the file did not exist; the change kept no bytes of it
    std::string afterHash;     // contentHash() of the file after the change; empty: removed
    std::optional<KeptPrefix> prefix; // set: no snapshot; the bytes before are a later state's
                                      // first prefix->size bytes
    bool operator==(const FileRecord&) const = default;
};

struct BindRecord {
    std::string key;
    std::string command;
    bool operator==(const BindRecord&) const = default;
};

struct Entry {
    EntryKind kind = EntryKind::Change;
    std::string id; // also the name of the change's snapshot folder
    std::string time;
    std::string text;               // what was done, in German words
    std::vector<FileRecord> files;  // in the order they were first touched
    std::vector<BindRecord> binds;  // binds appended to config.cfg; the declined set
    std::vector<std::string> drops; // keys whose earlier binds a hand edit of config.cfg removed
    std::string target;             // Undo: the change whose state before it was restored

    bool isChange() const { return kind != EntryKind::Declined; }
    const FileRecord* file(std::string_view name) const;
};

struct Journal {
    std::vector<Entry> entries; // oldest first; pieces written under one id form one entry
    int skippedLines = 0;       // broken or half-written lines that were passed over

    const Entry* find(std::string_view id) const;
    // The index of the entry with the id, or entries.size().
    std::size_t indexOf(std::string_view id) const;
    // The newest entry that is a change (or an undo); null when there is none.
    const Entry* newestChange() const;
};

std::filesystem::path journalPath(const std::string& gameDir);
std::filesystem::path snapshotPath(const std::string& gameDir, std::string_view id,
                                   std::string_view fileName);

// A short fingerprint of a file's bytes, as 16 hexadecimal digits.
std::string contentHash(std::string_view bytes);

// A change id as folder names allow it: letters, digits and '-', 1 to 64 characters.
bool isValidId(std::string_view id);
// A file name in the game directory: no folder part, not "." or "..".
bool isPlainFileName(std::string_view name);

// One journal line, without its line end, and back. A line whose check sum does not match (a
// torn or edited line) gives nothing.
std::string formatEntry(const Entry& entry);
bool parseEntry(std::string_view line, Entry& entry);

// The journal's entries from its text. Broken lines are skipped and counted, never fatal.
Journal parseJournal(std::string_view text);
// The journal of a game directory; an empty one when there is none yet.
Journal readJournal(const std::string& gameDir);
// The entry with the id, its pieces merged, without decoding the journal's other lines;
// nothing when there is none.
std::optional<Entry> readEntry(const std::string& gameDir, std::string_view id);

// Appends an entry as one line, under the journal's lock. A torn last line is closed first,
// so that it stays a broken line of its own.
IoResult appendEntry(const std::string& gameDir, const Entry& entry);

// Keeps the newest `keep` changes, and every older entry that a kept one still needs (the
// target of a kept undo and what lies between). Rewrites the journal under its lock and removes
// the snapshot folders of the pruned changes.
IoResult pruneJournal(const std::string& gameDir, std::size_t keep = kKeptChanges);

} // namespace velmorax::history
