#include "core/gamefiles/journal.h"

#include "core/platform/paths.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <unordered_map>

namespace velmorax::history {

namespace {

// A snapshot folder that no journal line names belongs to a change that is still being written
// or that broke off; only one this old is taken for the latter.
constexpr std::chrono::hours kOrphanAge{1};
// However long a chain of undos is, the journal keeps at most this many times the changes it
// is told to keep.
constexpr std::size_t kPullLimit = 4;

constexpr char kFieldSeparator = '\t';
constexpr char kItemSeparator = '|';
constexpr char kPartSeparator = '=';
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::string_view kindName(EntryKind kind) {
    switch (kind) {
    case EntryKind::Change:
        return "change";
    case EntryKind::Undo:
        return "undo";
    case EntryKind::Declined:
        return "declined";
    }
    return {};
}

bool kindOfName(std::string_view name, EntryKind& kind) {
    for (const EntryKind candidate : {EntryKind::Change, EntryKind::Undo, EntryKind::Declined}) {
        if (name == kindName(candidate)) {
            kind = candidate;
            return true;
        }
    }
    return false;
}

// Percent escapes keep every field on one line and free of the separators.
bool needsEscape(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '%' || c == kItemSeparator ||
           c == kPartSeparator;
}

std::string escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (needsEscape(c)) {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const int high = i + 1 < text.size() ? hexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? hexValue(text[i + 2]) : -1;
        if (high < 0 || low < 0) {
            return false;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Items separated by '|', each of `parts` escaped parts separated by '='.
bool parseItems(std::string_view field, std::size_t parts,
                std::vector<std::vector<std::string>>& items) {
    items.clear();
    if (field.empty()) {
        return true;
    }
    for (const std::string_view item : split(field, kItemSeparator)) {
        const auto pieces = split(item, kPartSeparator);
        if (pieces.size() != parts) {
            return false;
        }
        std::vector<std::string> decoded(parts);
        for (std::size_t i = 0; i < parts; ++i) {
            if (!unescape(pieces[i], decoded[i])) {
                return false;
            }
        }
        items.push_back(std::move(decoded));
    }
    return true;
}

// The state before in a file record: "s" (a snapshot), "n" (no file) or, for an append,
// "a<size>:<hash>". Journals from before appends kept no copy hold only the first two.
std::string beforeField(const FileRecord& file) {
    if (file.prefix) {
        return "a" + std::to_string(file.prefix->size) + ":" + escape(file.prefix->hash);
    }
    return file.existedBefore ? "s" : "n";
}

bool parseBeforeField(std::string_view field, FileRecord& file) {
    file.existedBefore = field != "n";
    if (field == "s" || field == "n") {
        return true;
    }
    const std::size_t colon = field.find(':');
    if (!field.starts_with('a') || colon == std::string_view::npos) {
        return false;
    }
    KeptPrefix prefix;
    const char* first = field.data() + 1;
    const char* last = field.data() + colon;
    const auto [end, error] = std::from_chars(first, last, prefix.size);
    if (first == last || end != last || error != std::errc{} ||
        !unescape(field.substr(colon + 1), prefix.hash) || prefix.hash.empty()) {
        return false;
    }
    file.prefix = std::move(prefix);
    return true;
}

std::string checkSum(std::string_view text) {
    return contentHash(text).substr(8);
}

void mergeInto(Entry& first, Entry piece) {
    for (auto& file : piece.files) {
        const auto it = std::find_if(first.files.begin(), first.files.end(),
                                     [&](const FileRecord& r) { return r.name == file.name; });
        if (it == first.files.end()) {
            first.files.push_back(std::move(file));
        } else {
            it->afterHash = file.afterHash; // the earlier piece's state before stands
            if (it->prefix && !file.prefix && file.existedBefore) {
                // A later piece that rewrote the file kept a copy of that same state.
                it->prefix.reset();
            }
        }
    }
    first.binds.insert(first.binds.end(), piece.binds.begin(), piece.binds.end());
    first.drops.insert(first.drops.end(), piece.drops.begin(), piece.drops.end());
    if (first.text.empty()) {
        first.text = std::move(piece.text);
    }
}

std::optional<std::string> readAll(const std::filesystem::path& path) {
    return readFileBytes(path);
}

} // namespace

const FileRecord* Entry::file(std::string_view name) const {
    const auto it = std::find_if(files.begin(), files.end(),
                                 [&](const FileRecord& r) { return r.name == name; });
    return it == files.end() ? nullptr : &*it;
}

const Entry* Journal::find(std::string_view id) const {
    const std::size_t index = indexOf(id);
    return index < entries.size() ? &entries[index] : nullptr;
}

std::size_t Journal::indexOf(std::string_view id) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id) {
            return i;
        }
    }
    return entries.size();
}

const Entry* Journal::newestChange() const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->isChange()) {
            return &*it;
        }
    }
    return nullptr;
}

std::filesystem::path journalPath(const std::string& gameDir) {
    return backupDir(gameDir) / pathFromUtf8(std::string(kJournalName));
}

std::filesystem::path snapshotPath(const std::string& gameDir, std::string_view id,
                                   std::string_view fileName) {
    return backupDir(gameDir) / pathFromUtf8(std::string(id)) / pathFromUtf8(std::string(fileName));
}

std::string contentHash(std::string_view bytes) {
    // Eight bytes a step with a multiply and a shift: fast enough for a 20 MB config.cfg and
    // plenty to tell an outside edit from the bytes Velmorax wrote.
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    std::uint64_t hash = 0xCBF29CE484222325ull ^ (bytes.size() * kMultiplier);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, 8);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    hash = (hash ^ tail) * kMultiplier;
    hash ^= hash >> 32;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int digit = 15; digit >= 0; --digit) {
        out[static_cast<std::size_t>(digit)] = kHex[hash & 0xF];
        hash >>= 4;
    }
    return out;
}

bool isValidId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-';
    });
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::string formatEntry(const Entry& entry) {
    std::string line(kindName(entry.kind));
    const auto field = [&line](std::string_view text) {
        line += kFieldSeparator;
        line += text;
    };
    field(escape(entry.id));
    field(escape(entry.time));
    field(escape(entry.text));
    std::string items;
    for (const auto& file : entry.files) {
        if (!items.empty()) {
            items += kItemSeparator;
        }
        items += escape(file.name) + kPartSeparator + beforeField(file) + kPartSeparator +
                 (file.afterHash.empty() ? "-" : escape(file.afterHash));
    }
    field(items);
    items.clear();
    for (const auto& bind : entry.binds) {
        if (!items.empty()) {
            items += kItemSeparator;
        }
        items += escape(bind.key) + kPartSeparator + escape(bind.command);
    }
    field(items);
    items.clear();
    for (const auto& key : entry.drops) {
        if (!items.empty()) {
            items += kItemSeparator;
        }
        items += escape(key);
    }
    field(items);
    field(escape(entry.target));
    field(checkSum(line));
    return line;
}

bool parseEntry(std::string_view line, Entry& entry) {
    const std::size_t lastField = line.rfind(kFieldSeparator);
    if (lastField == std::string_view::npos ||
        line.substr(lastField + 1) != checkSum(line.substr(0, lastField))) {
        return false;
    }
    const auto fields = split(line.substr(0, lastField), kFieldSeparator);
    if (fields.size() != 8 || !kindOfName(fields[0], entry.kind)) {
        return false;
    }
    std::vector<std::vector<std::string>> items;
    if (!unescape(fields[1], entry.id) || !isValidId(entry.id) ||
        !unescape(fields[2], entry.time) || !unescape(fields[3], entry.text) ||
        !unescape(fields[7], entry.target) || (!entry.target.empty() && !isValidId(entry.target))) {
        return false;
    }
    if (!parseItems(fields[4], 3, items)) {
        return false;
    }
    entry.files.clear();
    for (auto& item : items) {
        FileRecord file{std::move(item[0]), true, item[2] == "-" ? std::string{} : item[2], {}};
        if (!isPlainFileName(file.name) || !parseBeforeField(item[1], file)) {
            return false;
        }
        entry.files.push_back(std::move(file));
    }
    if (!parseItems(fields[5], 2, items)) {
        return false;
    }
    entry.binds.clear();
    for (auto& item : items) {
        entry.binds.push_back({std::move(item[0]), std::move(item[1])});
    }
    if (!parseItems(fields[6], 1, items)) {
        return false;
    }
    entry.drops.clear();
    for (auto& item : items) {
        entry.drops.push_back(std::move(item[0]));
    }
    return true;
}

namespace {

// Where each entry of a journal being read stands, by kind and id: pieces written under one id
// are merged into the first, without searching every earlier entry.
class EntryIndex {
public:
    // Room for the entries of a journal text, one a line at most.
    explicit EntryIndex(std::string_view text) {
        m_entries.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    }

    // The index of the entry of this kind and id, and whether it is a new one; a new one gets
    // the index `next`.
    std::pair<std::size_t, bool> place(EntryKind kind, std::string_view id, std::size_t next) {
        std::string key(kindName(kind));
        key += kFieldSeparator;
        key += id;
        const auto [it, added] = m_entries.try_emplace(std::move(key), next);
        return {it->second, added};
    }

private:
    std::unordered_map<std::string, std::size_t> m_entries;
};

} // namespace

Journal parseJournal(std::string_view text) {
    Journal journal;
    EntryIndex index(text);
    forEachLine(text, [&](std::string_view line) {
        if (line.empty()) {
            return;
        }
        Entry entry;
        if (!parseEntry(line, entry)) {
            ++journal.skippedLines;
            return;
        }
        const auto [at, added] = index.place(entry.kind, entry.id, journal.entries.size());
        if (added) {
            journal.entries.push_back(std::move(entry));
        } else {
            mergeInto(journal.entries[at], std::move(entry));
        }
    });
    return journal;
}

Journal readJournal(const std::string& gameDir) {
    const auto text = readAll(journalPath(gameDir));
    return text ? parseJournal(*text) : Journal{};
}

std::optional<Entry> readEntry(const std::string& gameDir, std::string_view id) {
    const auto text = readAll(journalPath(gameDir));
    if (!text || id.empty()) {
        return std::nullopt;
    }
    // An id is written as it is, never escaped: only lines that hold it can be its pieces.
    std::string lines;
    forEachLine(*text, [&](std::string_view line) {
        if (line.find(id) != std::string_view::npos) {
            lines.append(line).append(kLineEnd);
        }
    });
    Journal journal = parseJournal(lines);
    const std::size_t at = journal.indexOf(id);
    return at < journal.entries.size() ? std::optional(std::move(journal.entries[at]))
                                       : std::nullopt;
}

namespace {

// Every writer of the journal holds this lock for its whole read-modify-write. It is taken for
// a name of its own, as the journal file's own lock is taken by each single write.
IoResult lockJournal(const std::string& gameDir, FileLock& lock) {
    if (IoResult made = makeBackupDir(gameDir); !made) {
        return made;
    }
    return lock.acquire(backupDir(gameDir) / pathFromUtf8(std::string(kLockName)), kLockWait);
}

// Whether the file ends in the middle of a line; only its last byte is read.
bool endsInTornLine(const std::filesystem::path& path) {
    std::FILE* file = openFile(path, "rb");
    if (file == nullptr) {
        return false;
    }
    const bool torn = std::fseek(file, -1, SEEK_END) == 0 && std::fgetc(file) != '\n';
    std::fclose(file);
    return torn;
}

// What pruning needs of an entry: its kind, id and undo target.
struct EntryHead {
    EntryKind kind = EntryKind::Change;
    std::string id;
    std::string target;
    bool isChange() const { return kind != EntryKind::Declined; }
};

// The head of a journal line, without decoding the rest. Takes every line parseEntry() takes.
bool parseHead(std::string_view line, EntryHead& head) {
    const std::size_t lastField = line.rfind(kFieldSeparator);
    if (lastField == std::string_view::npos ||
        line.substr(lastField + 1) != checkSum(line.substr(0, lastField))) {
        return false;
    }
    std::array<std::string_view, 8> fields;
    std::string_view rest = line.substr(0, lastField);
    for (std::size_t count = 0;; ++count) {
        const std::size_t end = rest.find(kFieldSeparator);
        if (count == fields.size()) {
            return false;
        }
        fields[count] = rest.substr(0, end);
        if (end == std::string_view::npos) {
            if (count + 1 != fields.size()) {
                return false;
            }
            break;
        }
        rest.remove_prefix(end + 1);
    }
    return kindOfName(fields[0], head.kind) && unescape(fields[1], head.id) && isValidId(head.id) &&
           unescape(fields[7], head.target) && (head.target.empty() || isValidId(head.target));
}

// The index of the oldest entry that pruning keeps: the newest `keep` changes, and the target
// of a kept undo with everything after it, because the state before the target is where
// undoing the undo has to start from. A chain of undos pulls in at most kPullLimit times
// `keep` changes.
std::size_t oldestKept(const std::vector<EntryHead>& entries, std::size_t keep) {
    std::vector<std::size_t> changes;
    std::unordered_map<std::string_view, std::size_t> changeAt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isChange()) {
            changes.push_back(i);
            changeAt.try_emplace(entries[i].id, i);
        }
    }
    if (changes.size() <= keep) {
        return 0;
    }
    std::size_t oldest = changes[changes.size() - keep];
    const std::size_t limit =
        changes.size() > keep * kPullLimit ? changes[changes.size() - keep * kPullLimit] : 0;
    // From the newest back: a target is always older than its undo, so an entry left behind
    // once the scan passes the oldest kept one is never pulled in later.
    for (std::size_t i = entries.size(); i-- > oldest;) {
        const EntryHead& entry = entries[i];
        if (entry.kind != EntryKind::Undo) {
            continue;
        }
        const auto target = changeAt.find(entry.target);
        if (target != changeAt.end() && target->second < oldest) {
            oldest = std::max(target->second, limit);
        }
    }
    return oldest;
}

// Removes the snapshot folders of the pruned changes, and those no journal line names that
// are old enough to belong to a change that broke off. Only a folder with its marker goes.
void removeOldSnapshots(const std::string& gameDir, const std::set<std::string>& kept,
                        const std::set<std::string>& pruned) {
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& item : std::filesystem::directory_iterator(backupDir(gameDir), ec)) {
        const std::string name = pathToUtf8(item.path().filename());
        if (!isValidId(name) || kept.count(name) != 0 || !item.is_directory(ec) ||
            item.is_symlink(ec)) {
            continue;
        }
        if (pruned.count(name) == 0) {
            // Not named by the journal: gone only when old enough, and its age must be known.
            std::error_code timeError;
            const auto written = item.last_write_time(timeError);
            if (timeError || now - written < kOrphanAge) {
                continue;
            }
        }
        removeSnapshotFolder(item.path(), name);
    }
}

} // namespace

IoResult appendEntry(const std::string& gameDir, const Entry& entry) {
    FileLock lock;
    if (IoResult locked = lockJournal(gameDir, lock); !locked) {
        return locked;
    }
    const auto path = journalPath(gameDir);
    std::string block;
    if (endsInTornLine(path)) {
        block += kLineEnd; // closes a torn last line, which stays a broken line of its own
    }
    block += formatEntry(entry);
    block += kLineEnd;
    return appendBytes(path, block);
}

IoResult pruneJournal(const std::string& gameDir, std::size_t keep) {
    FileLock lock;
    if (IoResult locked = lockJournal(gameDir, lock); !locked) {
        return locked;
    }
    const auto text = readAll(journalPath(gameDir));
    if (!text) {
        return IoResult::success();
    }
    // Each line with the entry it belongs to; a broken line belongs to none.
    constexpr std::size_t kBroken = SIZE_MAX;
    std::vector<std::pair<std::string_view, std::size_t>> lines;
    std::vector<EntryHead> entries;
    EntryIndex index(*text);
    forEachLine(*text, [&](std::string_view line) {
        EntryHead head;
        if (!parseHead(line, head)) {
            lines.emplace_back(line, kBroken);
            return;
        }
        const auto [at, added] = index.place(head.kind, head.id, entries.size());
        if (added) {
            entries.push_back(std::move(head));
        }
        lines.emplace_back(line, at);
    });
    // A declined answer counts only while no change came after it: only the last entry can be
    // one that is kept.
    const std::size_t oldest = oldestKept(entries, keep);
    const auto isKept = [&](std::size_t i) {
        return i != kBroken && i >= oldest && (entries[i].isChange() || i + 1 == entries.size());
    };
    std::string rewritten;
    bool dropped = false;
    for (const auto& [line, entry] : lines) {
        if (isKept(entry)) {
            rewritten.append(line).append(kLineEnd);
        } else {
            dropped = true;
        }
    }
    if (dropped) {
        if (IoResult written = replaceFileBytes(journalPath(gameDir), rewritten); !written) {
            return written;
        }
    }
    std::set<std::string> kept;
    std::set<std::string> pruned;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isChange()) {
            (isKept(i) ? kept : pruned).insert(entries[i].id);
        }
    }
    removeOldSnapshots(gameDir, kept, pruned);
    return IoResult::success();
}

} // namespace velmorax::history
