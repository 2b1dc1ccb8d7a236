#include "platform/text_file.h"

#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <unordered_map>

#include <thread>

#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace velmorax {

std::filesystem::path pathFromUtf8(const std::string& utf8) {
#ifdef _WIN32
    // The conversion to UTF-16 throws on malformed UTF-8 (a corrupt file can hold some); such
    // bytes become U+FFFD instead, which names no existing file.
    const std::string valid = decodeText(utf8, CodePage::Utf8);
    return std::filesystem::path(std::u8string(valid.begin(), valid.end()));
#else
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
#endif
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::FILE* openFile(const std::filesystem::path& path, const char* mode) {
#ifdef _WIN32
    const std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

namespace {

template <class Buffer>
std::optional<Buffer> readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    // A folder opens like a file on some systems; it is not a text file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > maxBytes) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Buffer bytes;
    constexpr std::size_t kChunk = 1 << 16;
    // One read of the whole file, its size known; the loop still takes what a file that grows
    // meanwhile adds.
    std::size_t chunk = static_cast<std::size_t>(std::min<std::uintmax_t>(size, 1u << 30)) + 1;
    std::size_t used = 0;
    for (;;) {
        bytes.resize(used + chunk);
        chunk = kChunk;
        in.read(bytes.data() + used, static_cast<std::streamsize>(bytes.size() - used));
        used += static_cast<std::size_t>(in.gcount());
        if (!in || used > maxBytes) {
            break;
        }
    }
    if (in.bad() || used > maxBytes) {
        return std::nullopt;
    }
    bytes.resize(used);
    return bytes;
}

} // namespace

std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::uintmax_t maxBytes) {
    return readWholeFile<std::string>(path, maxBytes);
}

std::optional<FileBuffer> readFileBuffer(const std::filesystem::path& path,
                                         std::uintmax_t maxBytes) {
    return readWholeFile<FileBuffer>(path, maxBytes);
}

std::optional<std::string> readTextFile(const std::filesystem::path& path) {
    auto bytes = readFileBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return decodeText(*bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    forEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kCrLf;
    }
    return text;
}

namespace {

std::string describeErrno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The errno of a call that just failed; EIO when the call left none.
int lastError() {
    return errno != 0 ? errno : EIO;
}

// Writes all bytes to an open C stream and flushes them to the disk. Returns 0, or the errno of
// the failure.
int writeAll(std::FILE* file, std::string_view bytes) {
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        return lastError();
    }
    if (std::fflush(file) != 0) {
        return lastError();
    }
#ifdef _WIN32
    const bool synced = _commit(_fileno(file)) == 0;
#else
    const bool synced = ::fsync(fileno(file)) == 0;
#endif
    return synced ? 0 : lastError();
}

// Writes the bytes and closes the file. Returns 0, or the errno of the first failure.
int writeAndClose(std::FILE* file, std::string_view bytes) {
    const int error = writeAll(file, bytes);
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    return error != 0 ? error : (closed ? 0 : lastError());
}

// A failed write: past the file-size limit it says so, in words the windows know.
IoResult writeFailure(const char* what, int error) {
    if (error == EFBIG) {
        return IoResult::failure(std::string(kFileTooLarge));
    }
    return IoResult::failure(std::string(what) + ": " + std::strerror(error));
}

// A file without the owner's write permission stays protected, also from a privileged user.
bool isReadOnly(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && std::filesystem::exists(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) ==
               std::filesystem::perms::none;
}

std::filesystem::path lockFilePath(const std::filesystem::path& file) {
    return file.parent_path() / pathFromUtf8("." + pathToUtf8(file.filename()) + ".lock");
}

// Lock files and temporary files land in the file's folder; a bare name has the current one.
std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

constexpr std::chrono::milliseconds kLockPoll{5};

} // namespace

bool isLockFile(const std::filesystem::path& path) {
    const std::string name = pathToUtf8(path.filename());
    return name.size() > 6 && name.front() == '.' && name.ends_with(".lock");
}

std::filesystem::path resolveLinks(const std::filesystem::path& path) {
    std::filesystem::path current = path;
    std::error_code ec;
    // A loop of links ends after as many steps as the system allows.
    for (int step = 0; step < 40 && std::filesystem::is_symlink(current, ec); ++step) {
        const std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) {
            break;
        }
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

FileLock::~FileLock() {
    release();
}

#ifdef _WIN32

IoResult FileLock::acquire(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    release();
    constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    HANDLE handle = CreateFileW(lockFilePath(file).c_str(), GENERIC_READ | GENERIC_WRITE, kShare,
                                nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder that takes no new file: lock the file itself.
        handle = CreateFileW(file.c_str(), GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            return IoResult::success(); // nothing there to write to, nothing to guard
        }
    }
    // The locked byte lies far past the end, so that reading the file itself is never blocked.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED where{};
        where.OffsetHigh = 0x7FFFFFFF;
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &where)) {
            m_handle = handle;
            return IoResult::success();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            CloseHandle(handle);
            return IoResult::failure(std::string(kLockTimedOut));
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

void FileLock::release() {
    if (m_handle != nullptr) {
        OVERLAPPED where{};
        where.OffsetHigh = 0x7FFFFFFF;
        UnlockFileEx(m_handle, 0, 1, 0, &where);
        CloseHandle(m_handle);
        m_handle = nullptr;
    }
}

#else

IoResult FileLock::acquire(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    release();
    // The lock file is never removed: a waiter could otherwise lock a file that is gone.
    int fd = ::open(lockFilePath(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        // A folder that takes no new file: lock the file itself, which is then only ever
        // rewritten in place, never renamed over.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return IoResult::success(); // nothing there to write to, nothing to guard
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return IoResult::success();
        }
        const int error = errno;
        const bool busy = error == EWOULDBLOCK || error == EINTR;
        if (!busy || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return busy ? IoResult::failure(std::string(kLockTimedOut))
                        : IoResult::failure("lock: " + std::string(std::strerror(error)));
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

void FileLock::release() {
    if (m_fd >= 0) {
        ::close(m_fd); // closing the descriptor lets go of the lock
        m_fd = -1;
    }
}

#endif

namespace {

std::uintmax_t sizeOfOpenFile(std::FILE* file) {
#ifdef _WIN32
    struct _stat64 status {};
    return _fstat64(_fileno(file), &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
#else
    struct stat status {};
    return ::fstat(fileno(file), &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
#endif
}

// Takes on the replaced file's mode, and its owner where the process may set it, so that a
// private file stays private.
void keepModeAndOwner(std::FILE* temporary, const std::filesystem::path& target) {
#ifdef _WIN32
    (void)temporary;
    (void)target;
#else
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) {
        return;
    }
    const int fd = fileno(temporary);
    if (::fchown(fd, status.st_uid, status.st_gid) != 0) {
        // Not allowed for another user's file; the mode below still holds.
    }
    ::fchmod(fd, status.st_mode & 07777);
#endif
}

// Makes a rename in the folder last through a crash.
void syncFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
    (void)folder;
#else
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#endif
}

// The last resort in a folder that takes no new file: rewrite the file itself. Its old bytes
// are kept first and put back should the write fail.
IoResult rewriteInPlace(const std::filesystem::path& target, std::string_view bytes) {
    const auto old = readFileBytes(target);
    if (!old) {
        return IoResult::failure("read before rewriting in place");
    }
    std::FILE* file = openFile(target, "r+b");
    if (file == nullptr) {
        return IoResult::failure(describeErrno("open for rewriting in place"));
    }
    std::fclose(file);
    file = openFile(target, "wb");
    const int error = file != nullptr ? writeAndClose(file, bytes) : lastError();
    if (error == 0) {
        return IoResult::success();
    }
    if (std::FILE* restore = openFile(target, "wb"); restore != nullptr) {
        writeAndClose(restore, *old);
    }
    return writeFailure("rewrite in place", error);
}

IoResult replaceUnderLock(const std::filesystem::path& target, const std::string& bytes) {
    // A read-only file stays protected: renaming over it would silently defeat that.
    if (isReadOnly(target)) {
        return IoResult::failure("file is read-only");
    }
    std::error_code ec;
    const bool exists = std::filesystem::exists(target, ec);
    std::random_device random;
    const std::filesystem::path folder = folderOf(target);
    const std::filesystem::path temporary =
        folder /
        pathFromUtf8("." + pathToUtf8(target.filename()) + "." + std::to_string(random()) + ".tmp");
    std::FILE* file = openFile(temporary, "wb");
    if (file == nullptr) {
        if ((errno == EACCES || errno == EPERM) && exists) {
            return rewriteInPlace(target, bytes);
        }
        return IoResult::failure(describeErrno("create temporary file"));
    }
    if (exists) {
        keepModeAndOwner(file, target);
    }
    if (const int error = writeAndClose(file, bytes); error != 0) {
        std::filesystem::remove(temporary, ec);
        return writeFailure("write temporary file", error);
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        const std::string detail = "rename: " + ec.message();
        std::filesystem::remove(temporary, ec);
        return IoResult::failure(detail);
    }
    syncFolder(folder);
    return IoResult::success();
}

} // namespace

IoResult appendText(const std::filesystem::path& path, std::string_view utf8,
                    const BeforeAppend& before) {
    return appendBytes(path, encodeText(utf8), before);
}

IoResult appendBytes(const std::filesystem::path& path, std::string_view bytes,
                     const BeforeAppend& before) {
    const std::filesystem::path target = resolveLinks(path);
    FileLock lock;
    if (IoResult locked = lock.acquire(target); !locked) {
        return locked;
    }
    if (isReadOnly(target)) {
        return IoResult::failure("file is read-only");
    }
    if (before) {
        std::error_code ec;
        const bool exists = std::filesystem::exists(target, ec);
        const std::uintmax_t size = exists ? std::filesystem::file_size(target, ec) : 0;
        if (ec) {
            return IoResult::failure("size before append: " + ec.message());
        }
        if (IoResult ready = before(exists ? std::optional(size) : std::nullopt); !ready) {
            return ready;
        }
    }
    std::FILE* file = openFile(target, "ab");
    if (file == nullptr) {
        return IoResult::failure(describeErrno("open for append"));
    }
    // Measured under the lock, so that a rollback takes back this write's bytes and nothing
    // another writer added before.
    const std::uintmax_t oldSize = sizeOfOpenFile(file);
    const int error = writeAndClose(file, bytes);
    if (error == 0) {
        return IoResult::success();
    }
    std::error_code ec;
    std::filesystem::resize_file(target, oldSize, ec);
    return writeFailure("append", error);
}

IoResult replaceFile(const std::filesystem::path& path, std::string_view utf8, CodePage codePage) {
    const std::filesystem::path target = resolveLinks(path);
    FileLock lock;
    if (IoResult locked = lock.acquire(target); !locked) {
        return locked;
    }
    return replaceUnderLock(target, encodeText(utf8, codePage));
}

IoResult replaceFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path target = resolveLinks(path);
    FileLock lock;
    if (IoResult locked = lock.acquire(target); !locked) {
        return locked;
    }
    return replaceUnderLock(target, std::string(bytes));
}

IoResult editFileBytes(const std::filesystem::path& path,
                       const std::function<bool(std::optional<std::string>& bytes)>& edit) {
    const std::filesystem::path target = resolveLinks(path);
    FileLock lock;
    if (IoResult locked = lock.acquire(target); !locked) {
        return locked;
    }
    std::optional<std::string> bytes;
    std::error_code ec;
    const bool existed = std::filesystem::exists(target, ec);
    if (existed) {
        bytes = readFileBytes(target);
        if (!bytes) {
            return IoResult::failure("read");
        }
    }
    if (!edit(bytes)) {
        return IoResult::success();
    }
    if (bytes) {
        return replaceUnderLock(target, *bytes);
    }
    if (existed && !std::filesystem::remove(target, ec) && ec) {
        return IoResult::failure("remove: " + ec.message());
    }
    return IoResult::success();
}

namespace {

// A stored line and the end that followed it: CR LF, CR, LF, or nothing after the last line.
struct EndedLine {
    std::string_view text;
    std::string_view end;
};

std::vector<EndedLine> splitEndedLines(std::string_view bytes) {
    std::vector<EndedLine> lines;
    forEachLine(bytes, [&](std::string_view line) {
        const auto start = static_cast<std::size_t>(line.data() - bytes.data()) + line.size();
        std::size_t end = start;
        if (end < bytes.size() && bytes[end] == '\r') {
            ++end;
        }
        if (end < bytes.size() && bytes[end] == '\n') {
            ++end;
        }
        lines.push_back({line, bytes.substr(start, end - start)});
    });
    return lines;
}

// The edited lines joined again. A line the edit kept takes the end it had, found in order among
// the old lines; a new line, and a kept last line that is no longer last, take the file's style.
std::string joinEditedLines(const std::vector<EndedLine>& old, const StoredLines& lines) {
    std::string_view style = kCrLf;
    for (const EndedLine& line : old) {
        if (!line.end.empty()) {
            style = line.end;
            break;
        }
    }
    std::unordered_map<std::string_view, std::vector<std::size_t>> positions;
    for (std::size_t i = 0; i < old.size(); ++i) {
        positions[old[i].text].push_back(i);
    }
    std::string text;
    std::size_t next = 0; // the first old line not yet matched
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view end = style;
        if (const auto found = positions.find(lines[i]); found != positions.end()) {
            const auto& at = found->second;
            const auto match = std::lower_bound(at.begin(), at.end(), next);
            if (match != at.end()) {
                next = *match + 1;
                const bool last = i + 1 == lines.size();
                end = old[*match].end.empty() && !last ? style : old[*match].end;
            }
        }
        text += lines[i];
        text += end;
    }
    return text;
}

} // namespace

void ignoreFileSizeSignal() {
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

IoResult editFileLines(const std::filesystem::path& path,
                       const std::function<bool(StoredLines&)>& edit) {
    const std::filesystem::path target = resolveLinks(path);
    FileLock lock;
    if (IoResult locked = lock.acquire(target); !locked) {
        return locked;
    }
    std::string bytes;
    std::error_code ec;
    if (std::filesystem::exists(target, ec)) {
        auto read = readFileBytes(target);
        if (!read) {
            return IoResult::failure("read");
        }
        bytes = std::move(*read);
    }
    const std::vector<EndedLine> old = splitEndedLines(bytes);
    StoredLines lines;
    lines.reserve(old.size());
    for (const EndedLine& line : old) {
        lines.emplace_back(line.text);
    }
    if (!edit(lines)) {
        return IoResult::success();
    }
    return replaceUnderLock(target, joinEditedLines(old, lines));
}

} // namespace velmorax
