// The bind scan of a 20 MB config.cfg whose only matching bind stands on its last line, against
// `grep -m1 -F` for the same search text on the same file. Prints the median ratio of the two
// times over alternating runs; the target is at most 2.0.
#include "core/keys/bind_scan.h"
#include "ratio_support.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace velmorax::bench;

constexpr std::size_t kFileSize = 20u * 1024 * 1024;
constexpr int kRuns = 21;

// A config.cfg as the game writes it, repeated to the size wanted, with the bind searched for
// only on its last line.
void writeConfig(const std::filesystem::path& path) {
    const std::string block = "unbindall\r\n"
                              "bind \"TAB\" \"+showscores\"\r\n"
                              "bind \"ENTER\" \"+attack\"\r\n"
                              "bind \"ESCAPE\" \"cancelselect\"\r\n"
                              "bind \"SPACE\" \"+jump\"\r\n"
                              "bind \"'\" \"+moveup\"\r\n"
                              "bind \"a\" \"+moveleft\"\r\n"
                              "bind \"d\" \"+moveright\"\r\n"
                              "bind \"e\" \"+use\"\r\n"
                              "bind \"F5\" \"snapshot\"\r\n"
                              "bind \"MOUSE1\" \"+attack\"\r\n"
                              "bind \"MOUSE2\" \"+attack2\"\r\n"
                              "bind \"y\" \"messagemode\"\r\n"
                              "_cl_autowepswitch \"1\"\r\n"
                              "cl_crosshair_color \"50 250 50\"\r\n"
                              "hud_centerid \"1\"\r\n"
                              "name \"Spieler, der Erste\"\r\n"
                              "sensitivity \"3.200000\"\r\n"
                              "volume \"0.800000\"\r\n";
    std::string text;
    text.reserve(kFileSize + block.size());
    while (text.size() < kFileSize) {
        text += block;
    }
    text += "bind \"f\" \"+duckjump\"\r\n";
    std::ofstream(path, std::ios::binary) << text;
}

double timeScan(const std::filesystem::path& path, const std::string& search) {
    const auto start = Clock::now();
    const auto field = velmorax::findBindField(path, search);
    const auto took = Clock::now() - start;
    if (!field) {
        std::fprintf(stderr, "the scan did not find the bind\n");
        std::exit(1);
    }
    return seconds(took);
}

double timeGrep(const std::filesystem::path& path, const std::string& search) {
    return timeProgram({"grep", "-m1", "-F", "--", search, path.string()});
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("velmorax-bind-scan-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto path = dir / "config.cfg";
    writeConfig(path);
    const std::string search = velmorax::bindSearchText("f");

    // Both read the file from the page cache.
    timeScan(path, search);
    timeGrep(path, search);
    std::vector<double> scans, greps, ratios;
    for (int i = 0; i < kRuns; ++i) {
        const double scan = timeScan(path, search);
        const double grep = timeGrep(path, search);
        scans.push_back(scan);
        greps.push_back(grep);
        ratios.push_back(scan / grep);
    }
    std::filesystem::remove_all(dir);

    const double ratio = median(ratios);
    std::printf("bind_scan: %zu MB config.cfg, scan %.2f ms, grep -m1 -F %.2f ms (medians of %d)\n",
                kFileSize >> 20, median(scans) * 1e3, median(greps) * 1e3, kRuns);
#ifndef NDEBUG
    std::printf(
        "bind_scan: built without optimisation; bench/bind_scan measures a Release build\n");
#endif
    std::printf("bind_scan: median ratio %.2f (target <= 2.0): %s\n", ratio,
                ratio <= 2.0 ? "met" : "NOT met");
    return 0;
}
