#include "core/gamedir/drive_walk.h"

#include "core/platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmorax {

namespace {

// Walks with one open directory per level and the current path as the only other memory.
// Folders are opened relative to their parent, so no full path is resolved again.
class Walker {
public:
    Walker(std::string root, dev_t device, WalkControl& control)
        : m_path(std::move(root))
        , m_device(device)
        , m_control(control) {}

    // Lists the folder open as fd, whose entries lie at the given depth. Takes the fd.
    bool walk(int fd, int depth) {
        DIR* dir = fdopendir(fd);
        if (dir == nullptr) {
            close(fd);
            return false;
        }
        // The entries "." and ".." of every listed folder.
        m_control.step();
        m_control.step();
        bool found = false;
        while (const dirent* entry = readdir(dir)) {
            if (m_control.stop.load(std::memory_order_relaxed)) {
                break;
            }
            const char* name = entry->d_name;
            // Hidden entries, and "." and "..", which were counted above.
            if (name[0] == '.') {
                continue;
            }
            if (isFolder(dirfd(dir), *entry) && visitFolder(dirfd(dir), name, depth)) {
                found = true;
                break;
            }
            m_control.step();
        }
        closedir(dir);
        return found;
    }

    std::string takeResult() { return std::move(m_path); }

private:
    static bool isFolder(int parent, const dirent& entry) {
        if (entry.d_type != DT_UNKNOWN) {
            return entry.d_type == DT_DIR;
        }
        struct stat info {};
        return fstatat(parent, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISDIR(info.st_mode);
    }

    // Returns true when the folder is the game folder or holds it; m_path then names it.
    bool visitFolder(int parent, const char* name, int depth) {
        const FolderVerdict verdict = judgeFolder(name, depth);
        if (verdict == FolderVerdict::Pass) {
            return false;
        }
        const std::size_t length = m_path.size();
        m_path += name;
        m_path += kSeparator;
        if (verdict == FolderVerdict::Match) {
            return true;
        }
        // A folder that cannot be opened (no permission) is passed over.
        const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            struct stat info {};
            if (fstat(fd, &info) == 0 && info.st_dev == m_device) {
                if (walk(fd, depth + 1)) {
                    return true;
                }
            } else {
                close(fd); // another file system, or a folder that cannot be read
            }
        }
        m_path.resize(length);
        return false;
    }

    std::string m_path;
    dev_t m_device;
    WalkControl& m_control;
};

} // namespace

std::optional<std::string> walkDrive(const std::string& root, WalkControl& control) {
    const int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt; // a drive that cannot be listed is passed over
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        close(fd);
        return std::nullopt;
    }
    Walker walker(withTrailingSeparator(root), info.st_dev, control);
    if (!walker.walk(fd, 1)) {
        return std::nullopt;
    }
    return walker.takeResult();
}

} // namespace velmorax
