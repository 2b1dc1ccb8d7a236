#pragma once

// A file system that works against the program: a disk that fills up and a user without
// privileges. POSIX only.
#ifndef _WIN32

#include <csignal>
#include <filesystem>
#include <functional>
#include <vector>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmorax::test {

// A folder where writing stops after a few kilobytes: a small tmpfs where this process may
// mount one, else a file-size limit on the process, which fails the write the same way.
class FullDisk {
public:
    explicit FullDisk(const std::filesystem::path& where)
        : m_where(where) {
        std::filesystem::create_directory(m_where);
        m_mounted = ::mount("tmpfs", m_where.c_str(), "tmpfs", 0, "size=16k") == 0;
    }
    ~FullDisk() {
        endLimit();
        if (m_mounted) {
            ::umount2(m_where.c_str(), MNT_DETACH);
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // True when the folder is the small tmpfs, which runs out of room as a disk does.
    bool mounted() const { return m_mounted; }

    // From here on, a write of more than the disk holds fails; without the tmpfs, a file
    // stops growing at `limit` bytes.
    void fill(rlim_t limit = 16 * 1024) {
        if (m_mounted) {
            return; // 16 KiB hold the small files; the big writes do not fit
        }
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
        m_limited = true;
    }
    void endLimit() {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, SIG_DFL);
            m_limited = false;
        }
    }

private:
    std::filesystem::path m_where;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_saved{};
};

// Runs `body` as a user without privileges and tells whether it returned true. When the test
// runs as root, which may write anywhere, the paths are given to the user nobody and the body
// runs in a child process that has become nobody; otherwise it runs here, as the user the test
// already is.
inline bool runUnprivileged(const std::vector<std::filesystem::path>& owned,
                            const std::function<bool()>& body) {
    if (::geteuid() != 0) {
        return body();
    }
    constexpr uid_t kNobody = 65534;
    for (const auto& path : owned) {
        if (::chown(path.c_str(), kNobody, kNobody) != 0) {
            return false;
        }
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        ::_exit(dropped && body() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

} // namespace velmorax::test

#endif
