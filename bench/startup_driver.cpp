// Measures how long a program takes from its start to its first mapped top-level window, and
// its peak memory, alternating two programs. Prints the medians and their ratios.
//
// startup_driver <runs> <dir-A> <program-A> <dir-B> <program-B>
// Each program is started in its directory; A is measured against the baseline B. Run it on an
// X server without a window manager, so that top-level windows map directly on the root.
#include <X11/Xlib.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
    double seconds = 0;
    long peakKilobytes = 0;
};

Sample measure(Display* display, const std::string& dir, const std::string& program) {
    // Drop events left over from the previous run.
    XSync(display, True);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(dir.c_str()) != 0) {
            _exit(127);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    XEvent event;
    for (;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
            !event.xmap.override_redirect) {
            break;
        }
    }
    const auto mapped = std::chrono::steady_clock::now();
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return {std::chrono::duration<double>(mapped - start).count(), usage.ru_maxrss};
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <runs> <dir-A> <program-A> <dir-B> <program-B>\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    std::vector<double> timesA, timesB;
    std::vector<long> memoryA, memoryB;
    measure(display, argv[2], argv[3]); // warm the file cache for both
    measure(display, argv[4], argv[5]);
    for (int run = 0; run < runs; ++run) {
        const Sample a = measure(display, argv[2], argv[3]);
        const Sample b = measure(display, argv[4], argv[5]);
        timesA.push_back(a.seconds);
        timesB.push_back(b.seconds);
        memoryA.push_back(a.peakKilobytes);
        memoryB.push_back(b.peakKilobytes);
    }
    const double timeA = median(timesA), timeB = median(timesB);
    const long peakA = median(memoryA), peakB = median(memoryB);
    std::printf("runs: %d (alternating)\n", runs);
    std::printf("start-up to mapped window: %.1f ms against %.1f ms, ratio %.3f\n", timeA * 1000,
                timeB * 1000, timeA / timeB);
    std::printf("peak memory: %ld KiB against %ld KiB, ratio %.3f\n", peakA, peakB,
                static_cast<double>(peakA) / static_cast<double>(peakB));
    XCloseDisplay(display);
    return 0;
}
