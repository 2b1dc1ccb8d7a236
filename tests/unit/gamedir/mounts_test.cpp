/*
 * Checks how localMountPoints turns mountinfo text into a list of mount points. The list starts
 * with the root, then gives the other block-device file systems in input order, each once. Kernel,
 * memory, network and image file systems are dropped, and so are lines that do not parse.
 */
#include "core/gamedir/mounts.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

TEST(LocalMountPoints, rootFirstThenRealFileSystemsInMountOrder) {
    // The root line comes after /boot/efi here, so the test shows that root is moved to the front.
    // The \040 escape must come back as a space, and the two identical /home lines must give one
    // entry.
    const std::string mountInfo =
        "22 28 0:21 / /proc rw,nosuid - proc proc rw\n"
        "23 28 0:22 / /sys rw,nosuid shared:7 - sysfs sysfs rw\n"
        "24 28 0:5 / /dev rw - devtmpfs udev rw\n"
        "30 28 259:3 / /boot/efi rw,relatime shared:2 - vfat /dev/nvme0n1p1 rw\n"
        "28 1 259:2 / / rw,relatime shared:1 - ext4 /dev/nvme0n1p2 rw\n"
        "31 24 0:25 / /dev/pts rw - devpts devpts rw\n"
        "32 23 0:26 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
        "33 28 0:27 / /run rw - tmpfs tmpfs rw\n"
        "40 28 8:17 / /media/p/Spiele\\040Platte rw shared:9 - ntfs3 /dev/sdb1 rw\n"
        "41 28 8:33 / /mnt/win rw master:3 shared:10 - fuseblk /dev/sdc1 rw\n"
        "42 28 0:50 / /home/p/remote rw - fuse.sshfs host:/ rw\n"
        "43 28 0:51 / /mnt/nas rw - nfs4 nas:/share rw\n"
        "44 28 7:0 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
        "45 28 259:2 /home /home rw - ext4 /dev/nvme0n1p2 rw\n"
        "46 28 259:2 /home /home rw - ext4 /dev/nvme0n1p2 rw\n"
        "broken line\n";
    // The fuseblk entry is kept but fuse.sshfs is not, so the fuse type is judged by its full
    // name. proc, sysfs, devtmpfs, devpts, cgroup2, tmpfs, nfs4 and squashfs never appear in the
    // result.
    const std::vector<std::string> expected{"/", "/boot/efi", "/media/p/Spiele Platte", "/mnt/win",
                                            "/home"};
    EXPECT_EQ(localMountPoints(mountInfo), expected);
}

TEST(LocalMountPoints, nothingReadableGivesNothing) {
    EXPECT_TRUE(localMountPoints("").empty());
    // Five fields with no " - " separator do not count as a mount line, so the result stays empty
    // instead of guessing the fields.
    EXPECT_TRUE(localMountPoints("1 2 3 4 5 no separator\n").empty());
}

} // namespace
} // namespace velmorax
