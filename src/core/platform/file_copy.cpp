/*
 * Creates files, reporting failures as IoResult details and removing what a failed attempt left.
 * On Windows copyToNewFile uses CopyFileW. Elsewhere it opens the source, creates the target
 * exclusively and lets copyRest move the bytes, first with copy_file_range on Linux, then by
 * reading and writing. Failures arrive as errno values or a Windows error code and become messages
 * through errnoFailure or copyFailure, which map a full disk or quota to kDiskFull. A failure
 * after the target was created removes it again.
 */
#include "core/platform/file_copy.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velmorax {

namespace {

// A full quota counts as a full disk where the system defines EDQUOT.
bool isDiskFull(int error) {
#ifdef EDQUOT
    if (error == EDQUOT) {
        return true;
    }
#endif
    return error == ENOSPC;
}

IoResult errnoFailure(const char* what, int error) {
    if (isDiskFull(error)) {
        return IoResult::failure(std::string(kDiskFull));
    }
    if (error == EFBIG) {
        return IoResult::failure(std::string(kFileTooLarge));
    }
    return IoResult::failure(std::string(what) + ": " + std::strerror(error));
}

#ifdef _WIN32

IoResult copyFailure(DWORD error) {
    if (error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL) {
        return IoResult::failure(std::string(kDiskFull));
    }
    return IoResult::failure("copy: system error " + std::to_string(error));
}

#else

// Loops because write may take fewer bytes than asked; a write of zero bytes is given errno ENOSPC
// so the caller still gets a reason.
bool writeAll(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies what is left of `in` to `out`; 0 or the errno of the failure.
int copyRest(int in, int out) {
#ifdef __linux__
    // The kernel copies without the bytes passing through this process; a file system that
    // cannot do so falls back to reading and writing.
    bool copiedAny = false;
    for (;;) {
        // Asks for up to 1 GiB (1 << 30 bytes) per call and repeats until the kernel reports end
        // of file with 0.
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, 1u << 30, 0);
        if (copied == 0) {
            return 0;
        }
        if (copied > 0) {
            copiedAny = true;
            continue;
        }
        if (errno == EINTR) {
            continue;
        }
        // Falls back only while nothing has been copied and the error says these file systems
        // cannot copy this way; once bytes have moved, any error is the result.
        if (copiedAny ||
            (errno != ENOSYS && errno != EXDEV && errno != EINVAL && errno != EOPNOTSUPP)) {
            return errno;
        }
        break;
    }
#endif
    // Reads 256 KiB (1 << 18 bytes) at a time until read returns 0 at end of file.
    constexpr std::size_t kChunk = 1u << 18;
    std::string buffer(kChunk, '\0');
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), kChunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        if (!writeAll(out, buffer.data(), static_cast<std::size_t>(got))) {
            return errno;
        }
    }
}

#endif

} // namespace

IoResult copyToNewFile(const std::filesystem::path& source, const std::filesystem::path& target) {
#ifdef _WIN32
    if (CopyFileW(source.c_str(), target.c_str(), TRUE)) {
        return IoResult::success();
    }
    const DWORD error = GetLastError();
    // With TRUE, CopyFileW fails on an existing target; that file is not the copy's and stays,
    // while any other failure removes a partial copy.
    if (error != ERROR_FILE_EXISTS) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
    }
    return copyFailure(error);
#else
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return errnoFailure("open", errno);
    }
    struct stat status {};
    if (::fstat(in, &status) != 0) {
        const int error = errno;
        ::close(in);
        return errnoFailure("stat", error);
    }
    const int out =
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0777);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return errnoFailure("create", error);
    }
    int error = copyRest(in, out);
    ::close(in);
    // A network file system may report a full disk only when the file is closed.
    if (::close(out) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(target.c_str());
        return errnoFailure("copy", error);
    }
    return IoResult::success();
#endif
}

IoResult writeFileDirectly(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = openFile(path, "wb");
    if (file == nullptr) {
        return errnoFailure("create", errno);
    }
    int error = 0;
    // Nothing is written for empty bytes, which leaves an empty file.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        error = errno;
    }
    // fclose flushes buffered data, so a full disk may first show here; an error from fwrite is
    // kept over it.
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    if (error != 0) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return errnoFailure("write", error);
    }
    return IoResult::success();
}

} // namespace velmorax
