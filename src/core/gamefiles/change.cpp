/*
 * Records one change to files of the game directory as a journal entry. Before a file is first
 * replaced, edited or removed, keepBefore copies it into the change's snapshot folder. For an
 * append, only the old length and the hash of the old bytes are kept; a whole copy is made later
 * if the same file is then rewritten. finish stores each file's hash after the write, or drops a
 * record made for a write that failed. commit, run by the destructor if not called before, forgets
 * files that ended as they began and appends the entry to the journal. m_snapshotFailed and
 * m_diskFull are cleared by keepBefore and append, and set by failures.
 */
#include "core/gamefiles/change.h"

#include "core/gamefiles/before_state.h"
#include "core/gamefiles/messages.h"
#include "core/gamefiles/tracked_binds.h"
#include "core/platform/file_copy.h"
#include "core/platform/game_files.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

namespace velmorax::history {

namespace {

std::tm localTime(std::time_t time) {
    std::tm parts{};
#ifdef _WIN32
    // localtime_s and localtime_r take their arguments in opposite order; both fill the caller's
    // tm.
    localtime_s(&parts, &time);
#else
    localtime_r(&time, &parts);
#endif
    return parts;
}

std::string formatTime(const char* format) {
    const std::tm parts = localTime(std::time(nullptr));
    char text[32] = {};
    std::strftime(text, sizeof text, format, &parts);
    return text;
}

IoResult checkedName(std::string_view name) {
    return isPlainFileName(name) ? IoResult::success()
                                 : IoResult::failure("not a file of the game directory");
}

// A failed snapshot says so; a full disk is said as it is.
IoResult snapshotResult(IoResult result) {
    // For example, a detail "permission denied" becomes "snapshot: permission denied", while
    // kDiskFull is passed on unchanged.
    if (!result && result.detail != kDiskFull) {
        result.detail = "snapshot: " + result.detail;
    }
    return result;
}

// Writes a snapshot from bytes; fails leaving no partial copy.
IoResult writeSnapshot(const std::filesystem::path& target, std::string_view bytes) {
    return snapshotResult(writeFileDirectly(target, bytes));
}

} // namespace

std::string currentTime() {
    return formatTime("%Y-%m-%d %H:%M:%S");
}

std::string newChangeId() {
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    // The id is 16 characters of local time in the form YYYYmmdd-HHMMSS- followed by 8 random hex
    // digits, 24 in all.
    std::string id = formatTime("%Y%m%d-%H%M%S-");
    for (int i = 0; i < 8; ++i) {
        id += kHex[random() % 16];
    }
    return id;
}

std::string changeIdFromEnvironment() {
    const char* value = std::getenv(kChangeIdVariable);
    // A set but invalid value is ignored and a fresh id is made. A valid one lets a later piece
    // record under the same change, which earlierPiece then finds.
    return value != nullptr && isValidId(value) ? std::string(value) : newChangeId();
}

IoResult keepSnapshot(const std::filesystem::path& source, const std::filesystem::path& target) {
    return snapshotResult(copyToNewFile(source, target));
}

// Tries the text against each known change text, then against kChangeWithDetails whose first part
// is a known text, and otherwise returns one piece holding the whole text.
std::vector<TextPiece> changeTextPieces(const std::string& text) {
    for (const char* change : kChangeTexts) {
        if (auto parts = partsOf(change, text)) {
            return {{change, std::move(*parts)}};
        }
    }
    if (const auto parts = partsOf(kChangeWithDetails, text)) {
        for (const char* change : kChangeTexts) {
            if ((*parts)[0] == change) {
                // The text after the length of the known part goes into %1.
                return {{change}, {"%1", {text.substr(parts->front().size())}}};
            }
        }
    }
    return {{"%1", {text}}};
}

Change::Change(std::string gameDir, std::string what, std::string id)
    : m_gameDir(std::move(gameDir))
    , m_what(std::move(what))
    , m_id(isValidId(id) ? std::move(id) : newChangeId()) {}

Change::~Change() {
    // Leaving scope without commit still writes the journal, but the destructor drops commit's
    // result.
    if (!m_committed) {
        commit();
    }
}

FileRecord* Change::record(std::string_view name) {
    const auto it = std::find_if(m_files.begin(), m_files.end(),
                                 [&](const FileRecord& r) { return r.name == name; });
    return it == m_files.end() ? nullptr : &*it;
}

IoResult Change::makeFolders(bool forCopies) {
    std::error_code ec;
    if (!std::filesystem::is_directory(pathFromUtf8(m_gameDir), ec)) {
        return IoResult::failure("the game directory does not exist");
    }
    // The game directory itself is never created here. The history folder is made before an
    // append too, so that a change that cannot be recorded writes nothing.
    IoResult made = forCopies ? makeSnapshotFolder(m_gameDir, m_id) : makeBackupDir(m_gameDir);
    if (!made) {
        m_snapshotFailed = true;
        m_diskFull = made.detail == kDiskFull;
    }
    return made;
}

std::optional<FileRecord> Change::earlierPiece(std::string_view name) const {
    // A piece of the same change that ran earlier (the window's, before its helper's) kept the
    // state before the change, which stays.
    if (const auto entry = readEntry(m_gameDir, m_id)) {
        if (const FileRecord* file = entry->file(name)) {
            // The after hash is left empty here; finish fills it for this piece.
            return FileRecord{file->name, file->existedBefore, {}, file->prefix};
        }
    }
    std::error_code ec;
    // A snapshot without a journal entry means the file existed before the change.
    if (std::filesystem::exists(snapshotPath(m_gameDir, m_id, name), ec)) {
        return FileRecord{std::string(name), true, {}, {}};
    }
    return std::nullopt;
}

IoResult Change::keepBefore(std::string_view name, bool& added) {
    added = false;
    m_snapshotFailed = false;
    m_diskFull = false;
    // A name that is not a plain file name is refused before anything on disk is touched.
    if (IoResult valid = checkedName(name); !valid) {
        return valid;
    }
    if (FileRecord* known = record(name)) {
        // A recorded file keeps its first snapshot. Only an append-only record must become a whole
        // copy, because the coming write is not an append.
        return known->prefix ? keepWholeCopy(*known) : IoResult::success();
    }
    if (IoResult made = makeFolders(true); !made) {
        return made;
    }
    std::optional<FileRecord> file = earlierPiece(name);
    // The earlier piece only appended, so its kept bytes are turned into a whole copy now.
    if (file && file->prefix) {
        if (IoResult kept = keepWholeCopy(*file); !kept) {
            return kept;
        }
    } else if (!file) {
        const auto source = pathFromUtf8(gameFile(name));
        std::error_code ec;
        // An error while checking counts as the file not existing.
        const bool existed = std::filesystem::exists(source, ec);
        if (existed) {
            if (IoResult kept = keepSnapshot(source, snapshotPath(m_gameDir, m_id, name)); !kept) {
                return snapshotFailure(kept);
            }
            // m_copied holds only the snapshots this object wrote, so forget never deletes one
            // made by an earlier piece.
            m_copied.emplace_back(name);
        }
        // A file that did not exist gets no snapshot; dropUnchanged later drops it if it is still
        // absent.
        file = FileRecord{std::string(name), existed, {}, {}};
    }
    m_files.push_back(std::move(*file));
    added = true;
    return IoResult::success();
}

IoResult Change::keepPrefix(std::string_view name, std::optional<std::uintmax_t> oldSize) {
    if (!oldSize) {
        // No old size means the file did not exist before the append.
        m_files.push_back({std::string(name), false, {}, {}});
        return IoResult::success();
    }
    // Read under the append's lock, so no other writer's bytes are among them.
    const auto bytes = readFileBytes(pathFromUtf8(gameFile(name)));
    // Fewer bytes than the old size means the read failed or the file shrank.
    if (!bytes || bytes->size() < *oldSize) {
        m_snapshotFailed = true;
        return IoResult::failure("snapshot: read the file before appending");
    }
    const std::string_view before = std::string_view(*bytes).substr(0, *oldSize);
    // Only the length and a hash are kept, with no copy. For example, appending to a 1000-byte
    // file stores 1000 and the hash of those 1000 bytes.
    m_files.push_back({std::string(name), true, {}, KeptPrefix{*oldSize, contentHash(before)}});
    return IoResult::success();
}

IoResult Change::keepWholeCopy(FileRecord& file) {
    if (IoResult made = makeFolders(true); !made) {
        return made;
    }
    const auto target = snapshotPath(m_gameDir, m_id, file.name);
    std::error_code ec;
    // A snapshot that already exists is left as it is.
    if (!std::filesystem::exists(target, ec)) {
        auto bytes = readFileBytes(pathFromUtf8(gameFile(file.name)));
        // The file must still begin with the kept bytes; cutting it to the kept size then restores
        // the state before. For example, with 1000 kept bytes, the first 1000 of a 1200-byte file
        // are written.
        if (!bytes || !startsWithKept(*bytes, *file.prefix)) {
            m_snapshotFailed = true;
            return IoResult::failure("snapshot: the file changed since it was appended to");
        }
        bytes->resize(static_cast<std::size_t>(file.prefix->size));
        if (IoResult kept = writeSnapshot(target, *bytes); !kept) {
            return snapshotFailure(kept);
        }
        m_copied.push_back(file.name);
    }
    // Without its prefix, the record is treated as a whole-copy record from now on.
    file.prefix.reset();
    return IoResult::success();
}

IoResult Change::snapshotFailure(IoResult failed) {
    m_snapshotFailed = true;
    m_diskFull = failed.detail == kDiskFull;
    // A change folder that got no snapshot goes again.
    removeEmptySnapshotFolder(m_gameDir, m_id);
    return failed;
}

IoResult Change::finish(std::string_view name, bool added, IoResult written) {
    // A record made for this write is removed, with its snapshot, when the write failed; a record
    // from an earlier write stays.
    if (!written && added) {
        forget(name);
        return written;
    }
    const auto it = std::find_if(m_files.begin(), m_files.end(),
                                 [&](const FileRecord& r) { return r.name == name; });
    if (it != m_files.end()) {
        const auto bytes = readFileBytes(pathFromUtf8(gameFile(name)));
        // A missing or unreadable file, as after remove, gets an empty hash.
        it->afterHash = bytes ? contentHash(*bytes) : std::string{};
    }
    return written;
}

void Change::forget(std::string_view name) {
    std::erase_if(m_files, [&](const FileRecord& r) { return r.name == name; });
    std::error_code ec;
    const auto snapshot = snapshotPath(m_gameDir, m_id, name);
    // The snapshot is deleted only if this object wrote it.
    if (std::erase(m_copied, name) != 0) {
        std::filesystem::remove(snapshot, ec);
    }
    removeEmptySnapshotFolder(m_gameDir, m_id);
}

void Change::dropUnchanged() {
    std::vector<std::string> unchanged;
    for (const auto& file : m_files) {
        const auto now = pathFromUtf8(gameFile(file.name));
        std::error_code ec;
        // A file that was absent before counts as unchanged only if it is still absent.
        if (!file.existedBefore) {
            if (!std::filesystem::exists(now, ec)) {
                unchanged.push_back(file.name);
            }
            continue;
        }
        if (file.prefix) {
            // The after hash equals the kept prefix's hash when the file ends up holding just its
            // old bytes.
            if (file.afterHash == file.prefix->hash) {
                unchanged.push_back(file.name);
            }
            continue;
        }
        const auto snapshot = snapshotPath(m_gameDir, m_id, file.name);
        // The sizes tell most changes apart without reading the bytes.
        if (std::filesystem::file_size(snapshot, ec) != std::filesystem::file_size(now, ec) || ec) {
            continue;
        }
        const auto before = readFileBytes(snapshot);
        // afterHash is the one taken in finish, so a write to the file after that point is not
        // seen here.
        if (before && contentHash(*before) == file.afterHash) {
            unchanged.push_back(file.name);
        }
    }
    // Forgetting only after the loop keeps m_files unchanged while it is iterated.
    for (const auto& name : unchanged) {
        forget(name);
    }
}

IoResult Change::append(std::string_view name, std::string_view utf8) {
    m_snapshotFailed = false;
    m_diskFull = false;
    if (IoResult valid = checkedName(name); !valid) {
        return valid;
    }
    bool added = false;
    // On the first append to this file in this change, the history folder is made and any record
    // from an earlier piece is taken over before anything is written.
    if (record(name) == nullptr) {
        if (IoResult made = makeFolders(false); !made) {
            return made;
        }
        if (auto file = earlierPiece(name)) {
            m_files.push_back(std::move(*file));
            added = true;
        }
    }
    const IoResult written =
        appendText(pathFromUtf8(gameFile(name)), utf8, [&](std::optional<std::uintmax_t> size) {
            if (record(name) != nullptr) {
                return IoResult::success();
            }
            added = true;
            return keepPrefix(name, size);
        });
    return finish(name, added, written);
}

IoResult Change::replace(std::string_view name, std::string_view utf8, CodePage codePage) {
    bool added = false;
    IoResult result = keepBefore(name, added);
    if (!result) {
        return result;
    }
    result = finish(name, added, replaceFile(pathFromUtf8(gameFile(name)), utf8, codePage));
    // Once a successful replace of kConfigFileName sets this flag, it stays set; commit uses it.
    m_replacedConfig = m_replacedConfig || (result && name == kConfigFileName);
    return result;
}

IoResult Change::replaceBytes(std::string_view name, std::string_view bytes) {
    bool added = false;
    IoResult result = keepBefore(name, added);
    return result ? finish(name, added, replaceFileBytes(pathFromUtf8(gameFile(name)), bytes))
                  : result;
}

IoResult Change::editLines(std::string_view name, const std::function<bool(StoredLines&)>& edit) {
    bool added = false;
    IoResult result = keepBefore(name, added);
    return result ? finish(name, added, editFileLines(pathFromUtf8(gameFile(name)), edit)) : result;
}

IoResult Change::editBytes(std::string_view name,
                           const std::function<bool(std::optional<std::string>&)>& edit) {
    bool added = false;
    IoResult result = keepBefore(name, added);
    return result ? finish(name, added, editFileBytes(pathFromUtf8(gameFile(name)), edit)) : result;
}

IoResult Change::remove(std::string_view name) {
    bool added = false;
    IoResult result = keepBefore(name, added);
    if (!result) {
        return result;
    }
    std::error_code ec;
    std::filesystem::remove(pathFromUtf8(gameFile(name)), ec);
    // Removing a file that does not exist sets no error, so it succeeds.
    return finish(name, added,
                  ec ? IoResult::failure("remove: " + ec.message()) : IoResult::success());
}

void Change::noteBind(std::string key, std::string command) {
    m_binds.push_back({std::move(key), std::move(command)});
}

std::string Change::description() const {
    if (!m_text.empty()) {
        return m_text;
    }
    std::string list;
    for (const auto& bind : m_binds) {
        // Notes of binds are listed first; file names are listed only when there are none.
        list += (list.empty() ? "" : ", ") + bindText(bind);
    }
    if (list.empty()) {
        for (const auto& file : m_files) {
            list += (list.empty() ? "" : ", ") + file.name;
        }
    }
    return fillParts(kChangeWithDetails, {m_what, list});
}

IoResult Change::commit() {
    // Marked first, so the destructor does not commit again even when this commit fails.
    m_committed = true;
    dropUnchanged();
    // A change that left every file as it was writes no journal entry.
    if (m_files.empty()) {
        return IoResult::success();
    }
    Entry entry;
    // A set target marks the entry as an undo.
    entry.kind = m_target.empty() ? EntryKind::Change : EntryKind::Undo;
    entry.id = m_id;
    entry.time = currentTime();
    entry.text = description();
    entry.files = m_files;
    entry.binds = m_binds;
    entry.target = m_target;
    if (m_replacedConfig && entry.kind == EntryKind::Change) {
        // A hand edit of config.cfg that took out a bind Velmorax wrote meant to do so; that
        // bind is no longer one to bring back.
        entry.drops = bindsMissingFrom(readJournal(m_gameDir), FileBindReader(m_gameDir));
    }
    IoResult result = appendEntry(m_gameDir, entry);
    if (result) {
        // The journal is pruned only after the entry was appended.
        result = pruneJournal(m_gameDir);
    }
    return result;
}

} // namespace velmorax::history
