/*
 * Gives a process exclusive hold of a lock file, trying repeatedly until a deadline. acquire opens
 * the file, creating it if needed, and retries a non-blocking exclusive lock every kRetry until
 * `wait` runs out. It then wraps the handle in a JournalLock, whose destructor releases the lock
 * by closing the file. The move constructor nulls the source's handle, so only one object closes
 * it. On Windows the handle is a file HANDLE locked on its first byte; elsewhere it carries a
 * descriptor locked with flock.
 */
#include "history/journal_lock.h"

#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace velmorax::history {

namespace {

constexpr std::chrono::milliseconds kRetry{10};

#ifdef _WIN32
void* openLockFile(const std::filesystem::path& path) {
    // The share flags let other processes open the file while it is locked; OPEN_ALWAYS creates it
    // if it is missing.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}
bool tryLock(void* handle) {
    OVERLAPPED overlapped{};
    // Locks one byte at offset 0. Failing at once leaves the waiting to acquire's loop.
    return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                      &overlapped) != 0;
}
void closeLockFile(void* handle) {
    OVERLAPPED overlapped{};
    UnlockFileEx(handle, 0, 1, 0, &overlapped);
    CloseHandle(handle);
}
#else
// The descriptor is kept in the pointer, offset by one so that descriptor 0 is not null.
void* openLockFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Descriptor 0 becomes pointer value 1, so only a failed open yields null.
    return fd < 0 ? nullptr : reinterpret_cast<void*>(static_cast<std::intptr_t>(fd) + 1);
}
int descriptor(void* handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle) - 1);
}
bool tryLock(void* handle) {
    // LOCK_NB makes a held lock fail at once instead of blocking.
    return ::flock(descriptor(handle), LOCK_EX | LOCK_NB) == 0;
}
void closeLockFile(void* handle) {
    ::close(descriptor(handle)); // closing releases the lock
}
#endif

} // namespace

std::optional<JournalLock> JournalLock::acquire(const std::filesystem::path& lockFile,
                                                std::chrono::milliseconds wait) {
    void* handle = openLockFile(lockFile);
    if (handle == nullptr) {
        return std::nullopt;
    }
    // steady_clock is unaffected by changes to the wall clock. A wait of zero still makes one
    // attempt.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!tryLock(handle)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            // The file is closed on timeout, so a failed acquire keeps no handle open.
            closeLockFile(handle);
            return std::nullopt;
        }
        std::this_thread::sleep_for(kRetry);
    }
    return JournalLock(handle);
}

JournalLock::JournalLock(JournalLock&& other) noexcept
    : m_handle(other.m_handle) {
    // The moved-from object's destructor then closes nothing.
    other.m_handle = nullptr;
}

JournalLock::~JournalLock() {
    if (m_handle != nullptr) {
        closeLockFile(m_handle);
    }
}

} // namespace velmorax::history
