#pragma once

// Runs a piece of a test in a child process under a resource limit, so that a fault that would
// exhaust the test process (its memory, the file size) ends only the child. POSIX only.
#ifndef _WIN32

#include <fstream>
#include <functional>
#include <optional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORAX_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORAX_TEST_ADDRESS_SANITIZER 1
#endif
#endif

namespace velmorax::test {

struct ChildLimit {
    int resource; // RLIMIT_AS, RLIMIT_FSIZE ...
    rlim_t value;
};

// The exit code of body run in a forked child with the limit set; 124 when it threw, and the
// signal's number, negated, when a signal ended the child.
inline int runInChild(const std::function<int()>& body, std::optional<ChildLimit> limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (limit) {
            const rlimit value{limit->value, limit->value};
            if (::setrlimit(limit->resource, &value) != 0) {
                ::_exit(125);
            }
        }
        // Nothing may leave the child: an exception would run the rest of the tests in it.
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(124);
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) {
        return 126;
    }
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

// A limit on the address space: what the process maps now and `more` bytes. None where it
// cannot be measured, or under AddressSanitizer, which maps far more than it uses.
inline std::optional<ChildLimit> addressSpaceLimit(rlim_t more) {
#if defined(__linux__) && !defined(VELMORAX_TEST_ADDRESS_SANITIZER)
    rlim_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    if (pages == 0) {
        return std::nullopt;
    }
    return ChildLimit{RLIMIT_AS, pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + more};
#else
    (void)more;
    return std::nullopt;
#endif
}

} // namespace velmorax::test

#endif
