#pragma once

#include "core/platform/code_page.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmorax {

// The outcome of a file operation. Errors come back as values; the window decides which
// message to show.
struct IoResult {
    bool ok = true;
    std::string detail; // a short English description of what failed, for diagnostics

    static IoResult success() { return {}; }
    static IoResult failure(std::string detail) { return {false, std::move(detail)}; }
    explicit operator bool() const { return ok; }
};

inline constexpr std::string_view kCrLf = "\r\n";

// A path from UTF-8 text, on every platform.
std::filesystem::path pathFromUtf8(const std::string& utf8);
std::string pathToUtf8(const std::filesystem::path& path);

// fopen() for a path of any characters, on every platform; null when it cannot be opened.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);

// Reads the raw bytes of a file; nothing when it cannot be opened or read, or when it is larger
// than maxBytes.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::uintmax_t maxBytes = UINTMAX_MAX);

// Leaves the elements a vector grows by uninitialised, so that a buffer read into is written
// once rather than cleared first.
template <class T> struct UninitialisedAllocator : std::allocator<T> {
    template <class U> struct rebind { using other = UninitialisedAllocator<U>; };
    UninitialisedAllocator() = default;
    template <class U> UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
    template <class U> void construct(U* place) noexcept { ::new (static_cast<void*>(place)) U; }
    template <class U, class... Args> void construct(U* place, Args&&... args) {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};
using FileBuffer = std::vector<char, UninitialisedAllocator<char>>;

// readFileBytes() into a buffer that is not cleared before the read: for large files that are
// scanned once.
std::optional<FileBuffer> readFileBuffer(const std::filesystem::path& path,
                                         std::uintmax_t maxBytes = UINTMAX_MAX);

// Reads a text file in the system code page into UTF-8.
std::optional<std::string> readTextFile(const std::filesystem::path& path);

// Calls visit(std::string_view line) for each line of the text, by the rules of splitLines,
// without copying.
template <class Visit> void forEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            visit(text.substr(start));
            return;
        }
        visit(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

// Splits text into lines. A line ends at CR LF, at CR or at LF; the line ends are not part of
// the lines. Text after the last line end is a line of its own; nothing after it gives none.
std::vector<std::string> splitLines(std::string_view text);

// Joins lines, each followed by CR LF.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// How long a writer waits for another one to finish with a file, and the detail of a failure
// when that was not long enough.
inline constexpr std::chrono::milliseconds kLockWait{10000};
inline constexpr std::string_view kLockTimedOut =
    "timed out waiting for another program to finish writing";
// The detail of a write that failed because the disk (or the player's quota) has no room left.
inline constexpr std::string_view kDiskFull = "the disk is full";
// The detail of a write that the system refused because the file would pass the process's
// file-size limit (EFBIG).
inline constexpr std::string_view kFileTooLarge = "file size limit reached";

// Makes a write past the file-size limit fail with EFBIG instead of ending the process by
// SIGXFSZ, so that the writer can take its bytes back. Called at the start of every program.
void ignoreFileSizeSignal();

// An exclusive lock on a file, held by every writer of it (the windows and the helper programs)
// for each read-modify-write, replace and append. It is taken on a lock file beside the file,
// ".<name>.lock", because a replace renames a new file over the old one; in a folder where no
// lock file can be made, on the file itself. Released when the object goes.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock for the file, waiting at most `wait` for another holder to let go. A
    // timeout is a failure.
    IoResult acquire(const std::filesystem::path& file, std::chrono::milliseconds wait = kLockWait);
    void release();

private:
#ifdef _WIN32
    void* m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// True for the lock file FileLock leaves beside a file.
bool isLockFile(const std::filesystem::path& path);

// The file a path names once symbolic links are followed: a replace writes the link's target and
// keeps the link.
std::filesystem::path resolveLinks(const std::filesystem::path& path);

// Called under the file's lock before an append writes, with the file's size then (nothing when
// it does not exist yet). A failure stops the append before it writes or creates anything.
using BeforeAppend = std::function<IoResult(std::optional<std::uintmax_t> oldSize)>;

// Appends UTF-8 text to a file in the system code page with one write, under the file's lock.
// The file is created when missing. Either the whole text is added or the file is left as it
// was: a failed write takes back only its own bytes.
IoResult appendText(const std::filesystem::path& path, std::string_view utf8,
                    const BeforeAppend& before = {});

// Replaces a file with UTF-8 text in the system code page, under the file's lock. The text goes
// to a temporary file in the same folder, which takes the old file's mode (and owner where the
// process may set it) and is then renamed over it, so a failure never leaves half a file
// behind. A symbolic link keeps pointing at the replaced file. In a folder where no temporary
// file can be made, a writable file is rewritten in place, its old bytes kept to put back
// should that fail.
// The text is written in the given code page, the system's unless told.
IoResult replaceFile(const std::filesystem::path& path, std::string_view utf8,
                     CodePage codePage = systemCodePage());

// The same two for bytes that are written as they are, without a code page.
IoResult appendBytes(const std::filesystem::path& path, std::string_view bytes,
                     const BeforeAppend& before = {});
IoResult replaceFileBytes(const std::filesystem::path& path, std::string_view bytes);

// A read-modify-write of a file's bytes under its lock. edit gets the bytes (nothing when the
// file does not exist; an unreadable file is a failure) and changes them to what the file is to
// hold, or to nothing to remove it; unless it returns false, the file is replaced (as
// replaceFileBytes does) or removed.
IoResult editFileBytes(const std::filesystem::path& path,
                       const std::function<bool(std::optional<std::string>& bytes)>& edit);

// The lines of a file as stored: its bytes, in whatever code page it is written, without line
// ends.
using StoredLines = std::vector<std::string>;

// A read-modify-write of a file's lines under its lock. Reads the lines (none when the file does
// not exist; an unreadable file is a failure), lets edit change them and, unless it returns
// false, replaces the file with them. Lines that edit leaves alone keep their bytes and their
// line end; new lines are stored text (encodeText) and end as the file's first line ends, with
// CR LF in a file that has no line end yet.
IoResult editFileLines(const std::filesystem::path& path,
                       const std::function<bool(StoredLines&)>& edit);

} // namespace velmorax
