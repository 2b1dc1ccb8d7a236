// Times the drive walk against GNU find on a synthetic tree. Both run as child processes, in
// alternating order; the median of the per-pair ratios (walk / find) is printed.
//   bench_walk_driver RUNS TREE      builds TREE (must not exist), times, removes it
//   bench_walk_driver --walk ROOT    one walk of ROOT, as the product runs it
#include "core/gamedir/drive_walk.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// Handed to posix_spawnp so that both children run with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Counts every directory and file made under the tree, the root not included; printed with the
// results.
int entries = 0;

// Each std::ofstream temporary makes an empty file and closes it at once; with prefix "file" and
// count 3 the names are file0.dat, file1.dat and file2.dat.
void makeFiles(const fs::path& dir, int count, const char* prefix) {
    for (int i = 0; i < count; ++i) {
        std::ofstream(dir / (prefix + std::to_string(i) + ".dat"));
        ++entries;
    }
}

// Hands back the path so that calls can nest, as in makeFiles(makeDir(...)).
fs::path makeDir(const fs::path& dir) {
    fs::create_directory(dir);
    ++entries;
    return dir;
}

// About 250,000 entries down to depth 5 (and some below), no folder "cstrike" at depths 2 to 5
// but look-alikes, and hidden subtrees that both sides skip.
void buildTree(const fs::path& root) {
    // Per level-3 folder: 1 + 150 + 4 × (1 + 18 + 2 × 3) = 251 entries, plus 21 for ".git". That
    // gives 10 × (1 + 10 × (1 + 10 × 251 + 21)) + 2001 = 255,211.
    fs::create_directory(root);
    for (int a = 0; a < 10; ++a) {
        const fs::path d1 = makeDir(root / ("Ordner" + std::to_string(a)));
        for (int b = 0; b < 10; ++b) {
            const fs::path d2 = makeDir(d1 / ("Spiele" + std::to_string(b)));
            for (int c = 0; c < 10; ++c) {
                // "Cstrike" at depth 3 differs from "cstrike" only in case, and find's -name
                // compares case-sensitively.
                const fs::path d3 = makeDir(d2 / (c == 0 ? "Cstrike" : "dir" + std::to_string(c)));
                makeFiles(d3, 150, "file");
                if (c == 1) {
                    makeFiles(makeDir(d3 / ".git"), 20, "object"); // hidden
                }
                for (int d = 0; d < 4; ++d) {
                    const fs::path d4 = makeDir(d3 / ("sub" + std::to_string(d)));
                    makeFiles(d4, 18, "data");
                    for (int e = 0; e < 2; ++e) {
                        const fs::path d5 = makeDir(d4 / (e == 0 ? "CSTRIKE" : "leaf"));
                        makeFiles(d5, 1, "deep");
                        makeDir(d5 / "cstrike"); // depth 6: below what both look at
                    }
                }
            }
        }
    }
    // At depth 1 and hidden, so find's -name ".*" -prune skips all 2000 files.
    makeFiles(makeDir(root / ".cache"), 2000, "cached");
}

// Wall time from just before the spawn to just after waitpid, with stdout sent to /dev/null. A
// failed start or a nonzero exit ends the whole program. The argv pointers point into command's
// strings, so these must outlive the call.
double runMillis(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Takes a copy to sort; for an even count it averages the middle pair, so {3, 1, 4, 2} gives (2 +
// 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    // The child side of the timing: one searchDrives over ROOT, printing the path it found or an
    // empty line.
    if (argc == 3 && std::string(argv[1]) == "--walk") {
        velmorax::WalkControl control;
        const auto found = velmorax::searchDrives({{argv[2]}}, control);
        std::printf("%s\n", found ? found->c_str() : "");
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RUNS TREE\n", argv[0]);
        return 2;
    }
    // atoi gives 0 for text that is not a number, and max then still makes one run, so the medians
    // never see an empty list.
    const int runs = std::max(1, std::atoi(argv[1]));
    const fs::path tree = argv[2];
    buildTree(tree);
    const std::string root = tree.string() + "/";
    const std::vector<std::string> walk{argv[0], "--walk", root};
    // No directory in the tree matches, so find visits everything to depth 5 except the hidden
    // subtrees, as the walk should.
    const std::vector<std::string> find{
        "find", root,     "-mindepth", "1",      "-maxdepth", "5",         "(", "-name",
        ".*",   "-prune", ")",         "-o",     "(",         "-mindepth", "2", "-type",
        "d",    "-name",  "cstrike",   "-print", "-quit",     ")"};
    runMillis(walk); // warm the caches for both
    runMillis(find);
    std::vector<double> walkTimes, findTimes, ratios;
    for (int i = 0; i < runs; ++i) {
        // Even runs start with the walk and odd runs with find, so any gain from going second
        // falls on both sides equally.
        const bool walkFirst = i % 2 == 0;
        const double first = runMillis(walkFirst ? walk : find);
        const double second = runMillis(walkFirst ? find : walk);
        walkTimes.push_back(walkFirst ? first : second);
        findTimes.push_back(walkFirst ? second : first);
        ratios.push_back(walkTimes.back() / findTimes.back());
    }
    fs::remove_all(tree);
    std::printf("tree: %d entries; runs: %d\n", entries, runs);
    std::printf("walk median: %.1f ms; find median: %.1f ms\n", median(walkTimes),
                median(findTimes));
    std::printf("walk/find median ratio: %.3f (target <= 1.0)\n", median(ratios));
    return 0;
}
