#pragma once

#include "core/gamedir/drive_list.h"

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// Shared between the walk on its worker thread and the window that shows it.
struct WalkControl {
    // The progress bar's value: one step per entry dealt with, back to 0 at 1000.
    std::atomic<int> progress{0};
    // The index of the drive being searched, or -1 before the first.
    std::atomic<int> drive{-1};
    // Set to end the walk early, for example when its window goes away.
    std::atomic<bool> stop{false};

    void step() {
        const int next = progress.load(std::memory_order_relaxed) + 1;
        progress.store(next == kProgressWrap ? 0 : next, std::memory_order_relaxed);
    }

    static constexpr int kProgressWrap = 1000;
};

// What the walk does with a folder it meets at a given depth (1 = the root's own entries).
enum class FolderVerdict { Match, Open, Pass };

inline FolderVerdict judgeFolder(std::string_view name, int depth) {
    constexpr std::string_view kGameFolder = "cstrike";
    constexpr int kDeepest = 5;
    if (depth >= 2 && name == kGameFolder) {
        return FolderVerdict::Match;
    }
    return depth < kDeepest ? FolderVerdict::Open : FolderVerdict::Pass;
}

// Walks one drive depth-first for a folder named exactly "cstrike" at depths 2 to 5. Hidden
// entries are left out, symbolic links are never followed and the walk stays on the root's
// file system. A folder that cannot be listed is passed over. Returns the folder found,
// ending in the separator. root ends in the separator.
std::optional<std::string> walkDrive(const std::string& root, WalkControl& control);

// Walks every ready drive in order until one holds the game folder.
std::optional<std::string> searchDrives(const std::vector<Drive>& drives, WalkControl& control);

} // namespace velmorax
