/*
 * Tests walkDrive and searchDrives, which look below a root for a folder named exactly "cstrike"
 * at depth two to five. They skip hidden entries and never follow links. WalkControl carries the
 * shared state: progress counts visited entries, dots included, modulo 1000 and across calls;
 * drive holds the index of the drive being searched; setting stop ends the search. searchDrives
 * passes over drives that are not ready or cannot be read and stops at the first drive with a
 * match.
 */
#include "core/gamedir/drive_walk.h"
#include "core/platform/paths.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>

namespace velmorax {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Builds a tree from entries such as "a/b/" (folder), "a/f" (file) and "a/l->target" (link).
void build(const TempDir& root, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        // An arrow marks a link; the text after it becomes the link's target as written, so
        // targets like "../a" resolve from the link's own folder.
        const auto arrow = entry.find("->");
        if (arrow != std::string::npos) {
            // The parent folder is made first because create_directory_symlink does not create it.
            fs::create_directories(root.file(entry.substr(0, arrow)).parent_path());
            fs::create_directory_symlink(entry.substr(arrow + 2),
                                         root.file(entry.substr(0, arrow)));
        } else if (entry.ends_with('/')) {
            fs::create_directories(root.file(entry));
        } else {
            root.write(entry, "x");
        }
    }
}

// Builds the expected result: the root's text, which ends in a separator, plus the relative path
// with '/' turned into kSeparator, so found folders also end in a separator.
std::string inside(const TempDir& root, const std::string& relative) {
    std::string path = root.dirText() + relative;
    std::ranges::replace(path, '/', kSeparator);
    return path;
}

struct WalkCase {
    const char* name;
    std::vector<std::string> entries;
    const char* found; // relative to the root, or null
};

// The cases cover three limits. A cstrike at depth one is entered but not taken, while one inside
// it at depth two is. Depth five is the deepest match. In linksAreNotFollowed the only real
// cstrike sits under the hidden .store, reachable otherwise only through links, one of them a loop
// back to its parent.
const WalkCase kWalkCases[] = {
    {"depthTwoIsFound", {"Spiele/cstrike/"}, "Spiele/cstrike/"},
    {"exampleAtDepthThree", {"Spiele/Half-Life/cstrike/", "Spiele/x"}, "Spiele/Half-Life/cstrike/"},
    {"depthOneIsOpenedNotMatched", {"cstrike/readme.txt"}, nullptr},
    {"depthOneLeadsToDepthTwo", {"cstrike/cstrike/"}, "cstrike/cstrike/"},
    {"otherCaseIsNoMatch", {"a/Cstrike/", "a/CSTRIKE/", "a/cstrike2/", "a/cstrik/"}, nullptr},
    {"depthFiveIsFound", {"a/b/c/d/cstrike/"}, "a/b/c/d/cstrike/"},
    {"depthSixIsNotFound", {"a/b/c/d/e/cstrike/"}, nullptr},
    {"fileNamedCstrikeIsNoMatch", {"a/cstrike", "a/b/cstrike"}, nullptr},
    {"hiddenFoldersAreSkipped", {".steam/cstrike/", "a/.h/cstrike/", "a/.cstrike/"}, nullptr},
    {"linksAreNotFollowed",
     {".store/cstrike/", "a/link->../.store", "a/loop->..", "b/c->../a"},
     nullptr},
    {"emptyRoot", {}, nullptr},
};

class Walk : public testing::TestWithParam<WalkCase> {};

TEST_P(Walk, findsOnlyTheGameFolder) {
    const WalkCase& row = GetParam();
#ifdef _WIN32
    // Rows with links are skipped on Windows; the others still run there.
    if (std::ranges::any_of(row.entries, [](const std::string& entry) {
            return entry.find("->") != std::string::npos;
        })) {
        GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine has none";
    }
#endif
    TempDir root;
    build(root, row.entries);
    WalkControl control;
    const auto found = walkDrive(root.dirText(), control);
    if (row.found == nullptr) {
        EXPECT_EQ(found, std::nullopt);
    } else {
        EXPECT_EQ(found, inside(root, row.found));
    }
}

INSTANTIATE_TEST_SUITE_P(Trees, Walk, testing::ValuesIn(kWalkCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WalkProgress, countsDotsFilesAndFoldersButNotHiddenEntries) {
    TempDir root;
    // root: . .. f1 f2 a (5); a: . .. g (3); .h and what it holds are not counted.
    build(root, {"f1", "f2", "a/g", ".h/x/y/", ".h/z"});
    WalkControl control;
    EXPECT_EQ(walkDrive(root.dirText(), control), std::nullopt);
    // Five entries in the root plus three in "a" give 8.
    EXPECT_EQ(control.progress.load(), 8);
}

TEST(WalkProgress, wrapsToZeroAtOneThousand) {
    TempDir root;
    for (int i = 0; i < 998; ++i) {
        std::string name = "f";
        name += std::to_string(i);
        root.write(name, "");
    }
    WalkControl control;
    walkDrive(root.dirText(), control);
    // 998 files plus the two dots make 1000, which wraps the count to 0.
    EXPECT_EQ(control.progress.load(), 0); // 998 files and the two dots
    root.write("one more", "");
    walkDrive(root.dirText(), control);
    // This walk sees 999 files and the two dots, 1001 entries.
    EXPECT_EQ(control.progress.load(), 1); // the count goes on from where it was
}

#ifndef _WIN32
// Searches as an unprivileged user, so that permissions hold when the tests run as root.
std::optional<std::string> searchUnprivileged(const std::vector<Drive>& drives) {
    if (geteuid() != 0) {
        WalkControl control;
        return searchDrives(drives, control);
    }
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe";
        return std::nullopt;
    }
    const pid_t child = fork();
    // The child drops its group before its user, since after setuid it could no longer change its
    // group; exit code 2 or 3 marks a failed drop or a short write.
    if (child == 0) {
        close(channel[0]);
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(2);
        }
        WalkControl control;
        const auto found = searchDrives(drives, control);
        // The result crosses the pipe as "+" followed by the path, or "-" for nothing found.
        const std::string text = found ? "+" + *found : "-";
        const bool written =
            write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        _exit(written ? 0 : 3);
    }
    // The parent closes its write end so that read returns end of file once the child has written
    // and exited.
    close(channel[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "walk as nobody failed";
    if (text.starts_with('+')) {
        return text.substr(1);
    }
    return std::nullopt;
}

TEST(WalkFailures, unreadableFolderIsSkippedAndTheSearchGoesOn) {
    TempDir first;
    TempDir second;
    build(first, {"a/locked/cstrike/", "b/c/cstrike/"});
    build(second, {"locked/", "d/cstrike/"});
    for (const TempDir* root : {&first, &second}) {
        // The temporary roots are opened to everyone so that the unprivileged child can enter
        // them; only the folders marked "locked" get no rights.
        fs::permissions(root->path(), fs::perms::all);
    }
    fs::permissions(first.file("a/locked"), fs::perms::none);
    fs::permissions(second.file("locked"), fs::perms::none);
    // Within one drive, whichever order the folders come in.
    EXPECT_EQ(searchUnprivileged({{first.dirText()}}), inside(first, "b/c/cstrike/"));
    // On to the next drive after a drive with an unreadable folder and no game.
    fs::remove_all(first.file("b"));
    EXPECT_EQ(searchUnprivileged({{first.dirText()}, {second.dirText()}}),
              inside(second, "d/cstrike/"));
}
#endif // POSIX users and permissions

TEST(WalkFailures, missingRootFindsNothing) {
    WalkControl control;
    // A root that does not exist finds nothing and does not throw.
    EXPECT_EQ(walkDrive("/no/such/drive/", control), std::nullopt);
}

struct TwoDrives : testing::Test {
    TwoDrives() {
        build(first, {"x/cstrike/"});
        build(second, {"y/cstrike/"});
    }
    TempDir first;
    TempDir second;
    WalkControl control;
};

TEST_F(TwoDrives, theFirstDriveInTheListWinsAndTheLaterIsNotSearched) {
    EXPECT_EQ(searchDrives({{first.dirText()}, {second.dirText()}}, control),
              inside(first, "x/cstrike/"));
    // Both drives hold a game, yet drive stays at index 0 because the search ends at the first
    // match.
    EXPECT_EQ(control.drive.load(), 0);
    EXPECT_EQ(searchDrives({{second.dirText()}, {first.dirText()}}, control),
              inside(second, "y/cstrike/"));
    EXPECT_EQ(control.drive.load(), 0);
}

TEST_F(TwoDrives, aSingleDriveIsSearched) {
    EXPECT_EQ(searchDrives({{first.dirText()}}, control), inside(first, "x/cstrike/"));
}

TEST_F(TwoDrives, drivesNotReadyOrUnreadableArePassedOver) {
    const std::vector<Drive> drives{
        {first.dirText(), false}, {"/no/such/drive/", true}, {second.dirText(), true}};
    EXPECT_EQ(searchDrives(drives, control), inside(second, "y/cstrike/"));
    // The game is found on the third drive, so drive holds index 2.
    EXPECT_EQ(control.drive.load(), 2);
}

TEST_F(TwoDrives, nothingFoundAfterTheLastDrive) {
    TempDir empty;
    EXPECT_EQ(searchDrives({{empty.dirText()}, {empty.dirText()}}, control), std::nullopt);
    // Each empty root gives only its two dots, and progress adds up over both drives to 4.
    EXPECT_EQ(control.progress.load(), 4);
    // An empty drive list finds nothing.
    EXPECT_EQ(searchDrives({}, control), std::nullopt);
}

TEST_F(TwoDrives, stopEndsTheSearch) {
    // With stop set before the call, nothing is found although the drive holds a game.
    control.stop = true;
    EXPECT_EQ(searchDrives({{first.dirText()}}, control), std::nullopt);
}

} // namespace
} // namespace velmorax
