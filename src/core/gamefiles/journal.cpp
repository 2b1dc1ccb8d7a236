#include "core/gamefiles/journal.h"

#include "core/platform/paths.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <set>

namespace velmorax::history {

namespace {

// A snapshot folder that no journal line names belongs to a change that is still being written
// or that broke off; only one this old is taken for the latter.
constexpr std::chrono::hours kOrphanAge{1};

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

std::filesystem::path backupDir(const std::string& gameDir) {
    return pathFromUtf8(gameDir) / pathFromUtf8(std::string(kBackupFolder));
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

Journal parseJournal(std::string_view text) {
    Journal journal;
    forEachLine(text, [&journal](std::string_view line) {
        if (line.empty()) {
            return;
        }
        Entry entry;
        if (!parseEntry(line, entry)) {
            ++journal.skippedLines;
            return;
        }
        for (auto& earlier : journal.entries) {
            if (earlier.id == entry.id && earlier.kind == entry.kind) {
                mergeInto(earlier, std::move(entry));
                return;
            }
        }
        journal.entries.push_back(std::move(entry));
    });
    return journal;
}

Journal readJournal(const std::string& gameDir) {
    const auto text = readAll(journalPath(gameDir));
    return text ? parseJournal(*text) : Journal{};
}

namespace {

// Every writer of the journal holds this lock for its whole read-modify-write. It is taken for
// a name of its own, as the journal file's own lock is taken by each single write.
IoResult lockJournal(const std::string& gameDir, FileLock& lock) {
    std::error_code ec;
    std::filesystem::create_directory(backupDir(gameDir), ec);
    if (ec) {
        return IoResult::failure("create backup folder: " + ec.message());
    }
    return lock.acquire(backupDir(gameDir) / pathFromUtf8(std::string(kLockName)), kLockWait);
}

} // namespace

IoResult appendEntry(const std::string& gameDir, const Entry& entry) {
    FileLock lock;
    if (IoResult locked = lockJournal(gameDir, lock); !locked) {
        return locked;
    }
    const auto path = journalPath(gameDir);
    std::string block;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const auto text = readAll(path);
        if (text && !text->empty() && text->back() != '\n') {
            block += kLineEnd; // closes a torn last line, which stays a broken line of its own
        }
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
    struct Line {
        std::string_view text;
        Entry entry;
    };
    std::vector<Line> lines;
    forEachLine(*text, [&lines](std::string_view line) {
        Entry entry;
        if (parseEntry(line, entry)) {
            lines.push_back({line, std::move(entry)});
        }
    });
    const Journal journal = parseJournal(*text);
    std::vector<std::string> changeIds;
    for (const auto& entry : journal.entries) {
        if (entry.isChange()) {
            changeIds.push_back(entry.id);
        }
    }
    if (changeIds.size() <= keep) {
        return IoResult::success();
    }
    // The oldest kept entry; a kept undo pulls its target and everything after it back in,
    // because the state before the target is where undoing the undo has to start from.
    std::size_t oldest = journal.indexOf(changeIds[changeIds.size() - keep]);
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t i = oldest; i < journal.entries.size(); ++i) {
            const auto& entry = journal.entries[i];
            if (entry.kind == EntryKind::Undo) {
                const std::size_t target = journal.indexOf(entry.target);
                if (target < oldest) {
                    oldest = target;
                    moved = true;
                }
            }
        }
    }
    std::set<std::string> kept;
    std::set<std::string> pruned;
    for (std::size_t i = 0; i < journal.entries.size(); ++i) {
        (i >= oldest ? kept : pruned).insert(journal.entries[i].id);
    }
    std::string rewritten;
    for (const auto& line : lines) {
        if (kept.count(line.entry.id) != 0) {
            rewritten.append(line.text).append(kLineEnd);
        }
    }
    const IoResult written = replaceFileBytes(journalPath(gameDir), rewritten);
    if (!written) {
        return written;
    }
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& item : std::filesystem::directory_iterator(backupDir(gameDir), ec)) {
        const std::string name = pathToUtf8(item.path().filename());
        if (!item.is_directory(ec) || !isValidId(name) || kept.count(name) != 0) {
            continue;
        }
        const bool orphan = pruned.count(name) == 0;
        if (orphan && now - item.last_write_time(ec) < kOrphanAge) {
            continue;
        }
        std::filesystem::remove_all(item.path(), ec);
    }
    return IoResult::success();
}

} // namespace velmorax::history
