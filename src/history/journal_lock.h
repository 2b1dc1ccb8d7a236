#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

namespace velmorax::history {

// An exclusive lock on a lock file, held while the object lives. Every process that appends to
// or rewrites the journal holds it, so that lines of two writers never mix.
class JournalLock {
public:
    // Waits at most `wait` for the lock; nothing when it could not be had.
    static std::optional<JournalLock> acquire(const std::filesystem::path& lockFile,
                                              std::chrono::milliseconds wait);
    JournalLock(JournalLock&& other) noexcept;
    JournalLock& operator=(JournalLock&&) = delete;
    JournalLock(const JournalLock&) = delete;
    JournalLock& operator=(const JournalLock&) = delete;
    ~JournalLock();

private:
    explicit JournalLock(void* handle)
        : m_handle(handle) {}
    void* m_handle = nullptr;
};

} // namespace velmorax::history
