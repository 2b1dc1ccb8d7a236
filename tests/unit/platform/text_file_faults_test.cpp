// How the text-file module behaves when the file system works against it. POSIX only: links,
// modes, owners, mounts and a second user are what is tested.
#ifndef _WIN32

#include "core/platform/text_file.h"
#include "support/child_process.h"
#include "support/file_system_faults.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace velmorax {
namespace {

namespace fs = std::filesystem;
using test::FullDisk;
using test::runUnprivileged;
using test::TempDir;

// One row of the parameterised suite. prepare lays out files in a fresh TempDir, write does the
// single write under test and returns its IoResult, and check asserts on what is on disk
// afterwards. All three get the same TempDir within one test.
struct FaultCase {
    const char* name;
    std::function<void(const TempDir&)> prepare;
    std::function<IoResult(const TempDir&)> write;
    std::function<void(const TempDir&)> check;
};

// Lets gtest print a row by its name alone, instead of dumping the std::function members, when it
// reports a failing parameter.
void PrintTo(const FaultCase& row, std::ostream* out) {
    *out << row.name;
}

class FileFaults : public testing::TestWithParam<FaultCase> {};

// The order is fixed: prepare, then the write, then check, all against one TempDir that starts
// empty for each row, so nothing carries over from one row to the next.
TEST_P(FileFaults, writeKeepsWhatItShould) {
    TempDir dir;
    GetParam().prepare(dir);
    ASSERT_TRUE(GetParam().write(dir)) << GetParam().write(dir).detail;
    GetParam().check(dir);
}

// Masking with 07777 drops the file-type bits and keeps the permission bits along with setuid,
// setgid and sticky, so a file at rw------- gives 0600. A failed stat records a test failure and
// returns 0 from the zeroed struct.
mode_t modeOf(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 07777;
}

// cstrike/config.cfg is a relative symlink to ../dotfiles/config.cfg, which holds "old\r\n". A
// write through the link passes only if it lands in that target.
void linkConfig(const TempDir& dir) {
    dir.write("dotfiles/config.cfg", "old\r\n");
    fs::create_directory(dir.file("cstrike"));
    fs::create_symlink("../dotfiles/config.cfg", dir.file("cstrike/config.cfg"));
}

// Lines in Windows-1252 on a UTF-8 system, as a file from a Windows machine holds them.
const std::string kForeignLines = "// Gr\xFC\xDF"
                                  "e\r\nname \"J\xF6rg\"\r\n";

// The last argument names each generated test after its row, so row names must be unique and valid
// as test names.
INSTANTIATE_TEST_SUITE_P(
    TextFile, FileFaults,
    testing::Values(
        FaultCase{"replaceThroughALinkWritesItsTarget", linkConfig,
                  [](const TempDir& dir) {
                      return replaceFile(dir.file("cstrike/config.cfg"), "new\r\n");
                  },
                  [](const TempDir& dir) {
                      // The link must still be a link, not a regular file put in its place.
                      EXPECT_TRUE(fs::is_symlink(dir.file("cstrike/config.cfg")));
                      EXPECT_EQ(dir.read("dotfiles/config.cfg"), "new\r\n");
                      // A single entry in dotfiles means no temporary file was left beside the
                      // target.
                      EXPECT_EQ(dir.entryCount("dotfiles"), 1u);
                  }},
        FaultCase{"appendThroughALinkWritesItsTarget", linkConfig,
                  [](const TempDir& dir) {
                      return appendText(dir.file("cstrike/config.cfg"), "more\r\n");
                  },
                  [](const TempDir& dir) {
                      EXPECT_TRUE(fs::is_symlink(dir.file("cstrike/config.cfg")));
                      // The appended bytes follow the target's old content directly, with nothing
                      // lost from before.
                      EXPECT_EQ(dir.read("dotfiles/config.cfg"), "old\r\nmore\r\n");
                  }},
        FaultCase{"privateFileStaysPrivate",
                  [](const TempDir& dir) {
                      dir.write("config.cfg", "old\r\n");
                      // Only the owner may read and write, which is mode 0600.
                      fs::permissions(dir.file("config.cfg"),
                                      fs::perms::owner_read | fs::perms::owner_write);
                  },
                  [](const TempDir& dir) { return replaceFile(dir.file("config.cfg"), "new"); },
                  [](const TempDir& dir) {
                      // The replaced file keeps 0600 instead of taking whatever mode a newly made
                      // file would get.
                      EXPECT_EQ(modeOf(dir.file("config.cfg")), 0600u);
                      EXPECT_EQ(dir.read("config.cfg"), "new");
                  }},
        FaultCase{"untouchedLinesKeepTheirBytes",
                  [](const TempDir& dir) { dir.write("userconfig.cfg", kForeignLines); },
                  [](const TempDir& dir) {
                      // Returning true asks editFileLines to write the changed lines back.
                      return editFileLines(dir.file("userconfig.cfg"), [](StoredLines& lines) {
                          lines.emplace_back("exec velmalias.cfg");
                          return true;
                      });
                  },
                  [](const TempDir& dir) {
                      // The Windows-1252 bytes come back unchanged. The added line ends in \r\n,
                      // as the existing lines do.
                      EXPECT_EQ(dir.read("userconfig.cfg"),
                                kForeignLines + "exec velmalias.cfg\r\n");
                  }},
        FaultCase{"editThatChangesNothingWritesNothing",
                  [](const TempDir& dir) { dir.write("userconfig.cfg", "a\nb"); },
                  [](const TempDir& dir) {
                      // Returning false means nothing changed, so the file must stay byte for byte
                      // "a\nb", including its missing final line end.
                      return editFileLines(dir.file("userconfig.cfg"),
                                           [](StoredLines&) { return false; });
                  },
                  [](const TempDir& dir) { EXPECT_EQ(dir.read("userconfig.cfg"), "a\nb"); }}),
    [](const auto& info) { return info.param.name; });

TEST(FileFaults, replaceKeepsTheOwnerWhereItMay) {
    // Only a privileged process may chown a file to another owner, so the test needs root.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only a privileged process may give a file away";
    }
    TempDir dir;
    dir.write("config.cfg", "old");
    // Gives the file an owner and group other than the test's own, so the checks below can see
    // whether replaceFile keeps them.
    ASSERT_EQ(::chown(dir.file("config.cfg").c_str(), 4321, 4321), 0);
    ASSERT_TRUE(replaceFile(dir.file("config.cfg"), "new"));
    struct stat status {};
    ASSERT_EQ(::stat(dir.file("config.cfg").c_str(), &status), 0);
    // The replaced file carries the owner and group set above, not those of the process that wrote
    // it.
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4321u);
}

// A folder the player may not write to, holding a file he may: the temporary file cannot be
// made, so the file is rewritten in place.
TEST(FileFaults, writableFileInAReadOnlyFolderIsRewrittenInPlace) {
    TempDir dir;
    fs::create_directory(dir.file("cstrike"));
    dir.write("cstrike/config.cfg", "old line\r\n");
    const fs::path folder = dir.file("cstrike");
    // Runs all three kinds of write in turn and reports true only when each of them succeeded.
    const auto rewrite = [&] {
        const bool replaced = replaceFile(folder / "config.cfg", "new\r\n").ok;
        const bool edited = editFileLines(folder / "config.cfg", [](StoredLines& lines) {
                                lines.emplace_back("added");
                                return true;
                            }).ok;
        const bool appended = appendText(folder / "config.cfg", "more\r\n").ok;
        return replaced && edited && appended;
    };
    // 0555 takes away write access to the folder while the file itself stays writable. The writes
    // run through runUnprivileged, which receives the paths along with the lambda.
    fs::permissions(folder, fs::perms(0555));
    EXPECT_TRUE(runUnprivileged({dir.path(), folder, folder / "config.cfg"}, rewrite));
    // Gives the folder its write access back before the checks and the TempDir cleanup.
    fs::permissions(folder, fs::perms(0755));
    // All three writes took effect in order: the replace, then the edit's added line with \r\n,
    // then the append.
    EXPECT_EQ(dir.read("cstrike/config.cfg"), "new\r\nadded\r\nmore\r\n");
    // A single entry means no temporary file was left in the folder.
    EXPECT_EQ(dir.entryCount("cstrike"), 1u);
}

// 64 * 1024 = 65536 bytes, four times the 16 * 1024 file-size limit used below.
const std::string kBig(64 * 1024, 'x');

// A failed read yields "<unreadable>", so the comparison fails visibly instead of throwing from an
// empty optional.
std::string readAll(const fs::path& path) {
    return readFileBytes(path).value_or("<unreadable>");
}

TEST(FileFaults, fullDiskLeavesEveryFileAsItWas) {
    TempDir dir;
    // From fill() until endLimit(), no further bytes fit in the folder disk.
    FullDisk disk(dir.file("disk"));
    const fs::path config = dir.file("disk/config.cfg");
    // The first write happens before the disk is filled and must succeed.
    ASSERT_TRUE(replaceFile(config, "bind \"a\" \"b\"\r\n"));
    disk.fill();
    // Replace, append and edit must each fail once the disk is full.
    EXPECT_FALSE(replaceFile(config, kBig));
    EXPECT_FALSE(appendText(config, kBig));
    EXPECT_FALSE(editFileLines(config, [](StoredLines& lines) {
        lines.push_back(kBig);
        return true;
    }));
    disk.endLimit();
    // After the limit is lifted, the file still holds exactly the line written before the disk
    // filled.
    EXPECT_EQ(readAll(config), "bind \"a\" \"b\"\r\n");
    // Only config.cfg is left, so none of the failed writes left a temporary file behind.
    EXPECT_EQ(dir.entryCount("disk"), 1u);
}

// Past the file-size limit every kind of write fails with EFBIG, says so, and leaves the file as
// it was; without ignoreFileSizeSignal() the first one would end the process by SIGXFSZ.
TEST(FileFaults, fileSizeLimitFailsEachWriteAndSaysSo) {
    TempDir dir;
    const std::string old = "bind \"a\" \"b\"\r\n";
    dir.write("config.cfg", old);
    const fs::path config = dir.file("config.cfg");
    // Each write is kept as a separate callable so that the loop can run every one of them in its
    // own child process under the limit.
    const std::function<IoResult()> writes[] = {
        [&] { return appendText(config, kBig); },
        [&] { return replaceFile(config, kBig); },
        [&] {
            return editFileLines(config, [](StoredLines& lines) {
                lines.push_back(kBig);
                return true;
            });
        },
    };
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        // The child runs with RLIMIT_FSIZE at 16384 bytes, and kBig at 65536 exceeds it. The child
        // exits 0 only when the write failed and its detail is kFileTooLarge.
        const int result = test::runInChild(
            [&] {
                // With the signal ignored, crossing the limit makes the write fail with an error
                // instead of killing the child.
                ignoreFileSizeSignal();
                const IoResult written = writes[i]();
                return !written && written.detail == kFileTooLarge ? 0 : 1;
            },
            test::ChildLimit{RLIMIT_FSIZE, 16 * 1024});
        EXPECT_EQ(result, 0) << "write " << i;
        // The parent reads the file after the child has ended, so it checks what is left on disk.
        EXPECT_EQ(readAll(config), old) << "write " << i;
        EXPECT_EQ(dir.entryCount(), 1u) << "write " << i;
    }
}

// A failed append takes back its own bytes only, not a line another writer added while it
// waited for the lock.
TEST(FileFaults, failedAppendKeepsWhatAnotherWriterAddedMeanwhile) {
    TempDir dir;
    FullDisk disk(dir.file("disk"));
    const fs::path config = dir.file("disk/config.cfg");
    ASSERT_TRUE(replaceFile(config, "first\r\n"));
    disk.fill();

    // While the test holds this lock, the writer thread's appendText blocks until release().
    FileLock other;
    ASSERT_TRUE(other.acquire(config));
    IoResult appended;
    std::thread writer([&] { appended = appendText(config, kBig); });
    // The writer now waits for the lock; the other writer adds its line meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // This stands in for the other writer: it adds its line directly, while the lock is still
    // held.
    std::ofstream(config, std::ios::app | std::ios::binary) << "other\r\n";
    // Releasing the lock lets the blocked append go on, and on the full disk it fails.
    other.release();
    writer.join();
    disk.endLimit();

    EXPECT_FALSE(appended);
    // The failed append took back only its own bytes. The other writer's line is still there after
    // "first".
    EXPECT_EQ(readAll(config), "first\r\nother\r\n");
}

} // namespace
} // namespace velmorax

#endif
