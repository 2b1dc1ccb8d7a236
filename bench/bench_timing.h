#pragma once

// What the benchmarks share: the median of a series and the time a program takes to run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velmorax::bench {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs a program found on PATH with its output thrown away, and returns the wall time from
// start to exit. Ends the benchmark when it cannot be run or exits with another code.
inline double timeProgram(char* const argv[], int expectedExit) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != expectedExit) {
        std::fprintf(stderr, "%s did not run as expected\n", argv[0]);
        std::exit(1);
    }
    const auto took = Clock::now() - start;
    posix_spawn_file_actions_destroy(&actions);
    return seconds(took);
}

} // namespace velmorax::bench
