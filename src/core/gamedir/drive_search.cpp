#include "core/gamedir/drive_walk.h"

namespace velmorax {

std::optional<std::string> searchDrives(const std::vector<Drive>& drives, WalkControl& control) {
    for (std::size_t i = 0; i < drives.size(); ++i) {
        // Every ready drive is searched, the first one too: today it is the system drive,
        // where the game usually is.
        if (!drives[i].ready) {
            continue;
        }
        if (control.stop.load(std::memory_order_relaxed)) {
            break;
        }
        control.drive.store(static_cast<int>(i), std::memory_order_relaxed);
        if (auto found = walkDrive(drives[i].root, control)) {
            return found;
        }
    }
    return std::nullopt;
}

} // namespace velmorax
