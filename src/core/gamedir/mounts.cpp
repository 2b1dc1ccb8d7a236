/*
 * Turns the text of a mountinfo file into a list of local mount points. Each line is read as
 * whitespace-separated fields, the optional fields up to the "-" separator are skipped, and the
 * file system type after it decides whether the line is kept. A kept mount point has its octal
 * escapes undone, must be absolute, and is taken once, at its first line. Finally "/" is moved to
 * the front while the other points keep their order.
 */
#include "core/gamedir/mounts.h"

#include "core/platform/text_file.h"

#include <algorithm>
#include <sstream>

namespace velmorax {

namespace {

bool isLocalStorage(std::string_view type) {
    static constexpr std::string_view kLeftOut[] = {
        "proc",      "sysfs",     "devtmpfs",    "devpts",   "cgroup",     "cgroup2",  "securityfs",
        "debugfs",   "tracefs",   "mqueue",      "pstore",   "bpf",        "configfs", "fusectl",
        "hugetlbfs", "autofs",    "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs",     "ramfs",
        "tmpfs",     "selinuxfs", "squashfs",    "fuse",     "nfs",        "nfs4",     "cifs",
        "smb3",      "smbfs",     "ncpfs",       "afs",      "ceph",       "glusterfs"};
    if (type.starts_with("fuse.")) {
        return false; // sshfs, gvfs, portals and the like; disks through FUSE are "fuseblk"
    }
    // Any type not in the list counts as local storage, so disk file systems such as ext4, btrfs
    // or "fuseblk" are kept.
    return std::ranges::find(kLeftOut, type) == std::end(kLeftOut);
}

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// Mount points escape blanks, tabs, line feeds and backslashes as a backslash and three octal
// digits.
std::string unescape(std::string_view field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // All three digits must be present and octal; a backslash without them is copied as it
        // stands.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            // For example, "\040" gives 0*64 + 4*8 + 0 = 32, a blank, so "/mnt/my\040disk" becomes
            // "/mnt/my disk".
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        text += field[i];
    }
    return text;
}

} // namespace

std::vector<std::string> localMountPoints(std::string_view mountInfo) {
    std::vector<std::string> points;
    for (const std::string& line : splitLines(mountInfo)) {
        // id parent major:minor root mount-point options [optional fields] - type source ...
        std::istringstream fields(line);
        std::string id, parent, device, root, mountPoint, word;
        if (!(fields >> id >> parent >> device >> root >> mountPoint)) {
            continue;
        }
        // After this loop, word is "-" only if the separator was found; a line that ends without
        // one is dropped by the next check.
        while (fields >> word && word != "-") {
        }
        std::string type;
        if (word != "-" || !(fields >> type) || !isLocalStorage(type)) {
            continue;
        }
        std::string point = unescape(mountPoint);
        // Several lines can mount the same point; only the first is listed.
        if (!point.starts_with('/') || std::ranges::find(points, point) != points.end()) {
            continue;
        }
        points.push_back(std::move(point));
    }
    const auto root = std::ranges::find(points, std::string("/"));
    if (root != points.end()) {
        // rotate shifts the points before "/" one place back, so {"/boot", "/", "/home"} becomes
        // {"/", "/boot", "/home"}.
        std::rotate(points.begin(), root, root + 1);
    }
    return points;
}

} // namespace velmorax
