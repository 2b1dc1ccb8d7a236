// The history's costs, each against a command-line tool on the same file, in alternating
// runs; prints the median ratios:
// - a snapshot of a 5 MB config.cfg before a change, against `cp` of it (target <= 1.5);
// - the lost-bind check at start on a 20 MB config.cfg, against `grep -c bind` (target <= 2.0);
// - a change on a game directory whose journal grew to 40,000 lines (3 MB) before pruning
//   bounded it, against a change on one with a full history of 100 changes: the first one, which
//   prunes the journal (target <= 10.0), and the one after it (target <= 1.5).
// And what 30 scripts appended to a 5 MB config.cfg leave in velmorax-backup, against the
// file's size (target <= 11 MB); an undo of all 30 must give back the exact bytes.
#include "core/gamefiles/change.h"
#include "core/gamefiles/tracked_binds.h"
#include "core/history/lost_binds.h"
#include "core/history/undo.h"
#include "ratio_support.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace velmorax;
using namespace velmorax::bench;

constexpr std::size_t kSnapshotSize = 5u * 1024 * 1024;
constexpr std::size_t kCheckSize = 20u * 1024 * 1024;
constexpr int kRuns = 21;
constexpr std::size_t kLongJournalLines = 40000;

// A config.cfg as the game writes it: unbindall, a bind per line, the settings, and the last
// line exec userconfig.cfg; the binds go on until the size is reached.
void writeConfig(const std::filesystem::path& path, std::size_t size) {
    const char* keys[] = {"TAB",    "ENTER",  "ESCAPE", "SPACE",  "a", "d",       "e",  "F5",
                          "MOUSE1", "MOUSE2", "y",      "KP_END", "r", "UPARROW", "F1", "'"};
    const char* commands[] = {"+showscores", "+attack",   "cancelselect",
                              "+jump",       "+moveleft", "+moveright",
                              "+use",        "snapshot",  "buy; menuselect 4"};
    std::string text = "unbindall\r\n";
    text.reserve(size + 256);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += "bind \"";
        text += keys[i % std::size(keys)];
        text += "\" \"";
        text += commands[i % std::size(commands)];
        text += "\"\r\n";
        if (i % 7 == 0) {
            text += "sensitivity \"3.200000\"\r\n";
        }
    }
    text += "bind \"f\" \"ducking\"\r\nbind \"MOUSE1\" \"+attack\"\r\nvolume \"0.800000\"\r\nexec "
            "userconfig.cfg\r\n";
    std::ofstream(path, std::ios::binary) << text;
}

double timeSnapshot(const std::filesystem::path& source, const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    const auto start = Clock::now();
    std::filesystem::create_directory(folder);
    const IoResult kept = history::keepSnapshot(source, folder / "config.cfg");
    const auto took = Clock::now() - start;
    if (!kept) {
        std::fprintf(stderr, "the snapshot failed: %s\n", kept.detail.c_str());
        std::exit(1);
    }
    return seconds(took);
}

double timeCopy(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::filesystem::remove(target);
    return timeProgram({"cp", source.string(), target.string()});
}

double timeCheck(const std::string& gameDir) {
    const auto start = Clock::now();
    const auto lost =
        history::findLostBinds(history::readJournal(gameDir), history::FileBindReader(gameDir));
    const auto took = Clock::now() - start;
    if (lost.size() != 2) {
        std::fprintf(stderr, "the check found %zu lost binds, not 2\n", lost.size());
        std::exit(1);
    }
    return seconds(took);
}

// The kept changes; returned with answers to the lost-bind question after them, 40,000 lines
// in all, as a journal grew where nothing pruned those.
std::string longJournal(const std::string& gameDir) {
    for (std::size_t i = 0; i < history::kKeptChanges; ++i) {
        history::Change change(gameDir, "Bench");
        change.append("velmnam.cfg", "x\r\n");
    }
    std::string text = readFileBytes(history::journalPath(gameDir)).value_or("");
    for (std::size_t i = history::kKeptChanges; i < kLongJournalLines; ++i) {
        history::Entry declined;
        declined.kind = history::EntryKind::Declined;
        declined.id = history::newChangeId();
        declined.time = history::currentTime();
        declined.binds = {{"f", "ducking"}};
        text += history::formatEntry(declined) + "\r\n";
    }
    return text;
}

// What a helper program's run does with the history: one change, its journal line and the
// pruning.
double timeChange(const std::string& gameDir) {
    const auto start = Clock::now();
    {
        history::Change change(gameDir, "Bench");
        change.append("velmnam.cfg", "x\r\n");
    }
    return seconds(Clock::now() - start);
}

std::uintmax_t folderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        bytes += item.is_regular_file() ? item.file_size() : 0;
    }
    return bytes;
}

// Thirty scripts, each one change appending its binds; then one undo back before the first.
void reportAppends(const std::filesystem::path& game, const std::string& gameDir) {
    constexpr int kScripts = 30;
    constexpr std::uintmax_t kTarget = 11u * 1024 * 1024;
    std::filesystem::remove_all(history::backupDir(gameDir));
    const auto before = readFileBytes(game / "config.cfg");
    std::string first;
    for (int i = 0; i < kScripts; ++i) {
        history::Change change(gameDir, "Bench");
        const std::string key = "F" + std::to_string(i % 12 + 1);
        if (!change.append("config.cfg", "\r\nbind \"" + key + "\" \"ducking\"\r\n")) {
            std::fprintf(stderr, "append %d failed\n", i);
            std::exit(1);
        }
        change.noteBind(key, "ducking");
        change.commit();
        first = first.empty() ? change.id() : first;
    }
    const std::uintmax_t kept = folderBytes(history::backupDir(gameDir));
    const double ratio = static_cast<double>(kept) / static_cast<double>(before->size());
    std::printf("history: %d appends on a 5 MB config.cfg keep %ju bytes in velmorax-backup, "
                "%.4f of the file's size (target <= %ju bytes): %s\n",
                kScripts, kept, ratio, kTarget, kept <= kTarget ? "met" : "NOT met");
    const auto plan = history::planUndo(history::readJournal(gameDir), gameDir, first);
    if (!plan || !history::applyUndo(gameDir, *plan) ||
        readFileBytes(game / "config.cfg") != before) {
        std::fprintf(stderr, "the undo of the %d appends did not give back the bytes\n", kScripts);
        std::exit(1);
    }
}

template <class First, class Second>
void report(const char* what, const char* baseline, double target, First first, Second second) {
    first();
    second();
    std::vector<double> ours, theirs, ratios;
    for (int i = 0; i < kRuns; ++i) {
        const double a = first();
        const double b = second();
        ours.push_back(a);
        theirs.push_back(b);
        ratios.push_back(a / b);
    }
    const double ratio = median(ratios);
    std::printf("history: %s %.2f ms, %s %.2f ms (medians of %d)\n", what, median(ours) * 1e3,
                baseline, median(theirs) * 1e3, kRuns);
    std::printf("history: %s median ratio %.2f (target <= %.1f): %s\n", what, ratio, target,
                ratio <= target ? "met" : "NOT met");
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("velmorax-history-bench-" + std::to_string(::getpid()));
    const auto game = dir / "cstrike";
    std::filesystem::create_directories(game);
    const std::string gameDir = pathToUtf8(game) + "/";

    writeConfig(game / "config.cfg", kSnapshotSize);
    report(
        "snapshot of a 5 MB config.cfg", "cp", 1.5,
        [&] { return timeSnapshot(game / "config.cfg", dir / "snapshot"); },
        [&] { return timeCopy(game / "config.cfg", dir / "copy.cfg"); });

    reportAppends(game, gameDir);
    std::filesystem::remove_all(history::backupDir(gameDir));

    // Four binds Velmorax wrote: two still there, two the game threw away.
    {
        history::Change change(gameDir, "Bench");
        change.append("velmnam.cfg", "x\r\n");
        change.noteBind("f", "ducking");
        change.noteBind("MOUSE1", "+attack");
        change.noteBind("g", "walking");
        change.noteBind("KP_ENTER", "+duckjump");
    }
    writeConfig(game / "config.cfg", kCheckSize);
    const std::string config = pathToUtf8(game / "config.cfg");
    report(
        "lost-bind check on a 20 MB config.cfg", "grep -c bind", 2.0,
        [&] { return timeCheck(gameDir); },
        [&] {
            return timeProgram({"grep", "-c", "bind", config}, pathToUtf8(dir / "count"));
        });
    // A game directory with a full history of kept changes, as every one has after a while,
    // and one whose journal grew long before pruning bounded it.
    const auto steadyGame = dir / "steady" / "cstrike";
    const auto longGame = dir / "long" / "cstrike";
    std::filesystem::create_directories(steadyGame);
    std::filesystem::create_directories(longGame);
    const std::string steadyGameDir = pathToUtf8(steadyGame) + "/";
    const std::string longGameDir = pathToUtf8(longGame) + "/";
    longJournal(steadyGameDir);
    const std::string journal = longJournal(longGameDir);
    const auto writeJournal = [&] {
        std::ofstream(history::journalPath(longGameDir), std::ios::binary) << journal;
    };
    std::printf("history: a long journal of %zu lines, %.1f MB\n", kLongJournalLines,
                static_cast<double>(journal.size()) / (1024 * 1024));
    report(
        "first change after a long journal", "a change after 100 changes", 10.0,
        [&] {
            writeJournal();
            return timeChange(longGameDir);
        },
        [&] { return timeChange(steadyGameDir); });
    report(
        "second change after a long journal", "a change after 100 changes", 1.5,
        [&] {
            writeJournal();
            timeChange(longGameDir);
            return timeChange(longGameDir);
        },
        [&] { return timeChange(steadyGameDir); });
#ifndef NDEBUG
    std::printf("history: built without optimisation; bench/history measures a Release build\n");
#endif
    std::filesystem::remove_all(dir);
    return 0;
}
