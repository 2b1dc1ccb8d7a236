// How the history behaves when the file system works against it: links in and out of its
// folder, a game directory the player may not add a folder to, a full disk. POSIX only.
#ifndef _WIN32

#include "core/gamefiles/change.h"
#include "core/gamefiles/game_writes.h"
#include "core/gamefiles/journal.h"
#include "core/gamefiles/messages.h"
#include "core/history/undo.h"
#include "support/environment.h"
#include "support/file_system_faults.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmorax::history {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

const std::string kConfig = "bind \"w\" \"+forward\"\r\n";

// A game directory in cstrike/ of a temporary folder, which also holds what lies outside it.
struct Game {
    Game() { dir.write("cstrike/config.cfg", kConfig); }
    std::string gameDir() const { return withTrailingSeparator(pathToUtf8(dir.file("cstrike"))); }

    // A change that rewrites config.cfg with a bind added, so that it keeps a copy of the
    // file; its id, or nothing when it failed.
    std::string change(const std::string& key) const {
        Change change(gameDir(), "Test");
        const std::string config = dir.read("cstrike/config.cfg");
        if (!change.replaceBytes("config.cfg", config + "bind \"" + key + "\" \"ducking\"\r\n") ||
            !change.commit()) {
            return {};
        }
        return change.id();
    }

    bool undo(const std::string& id) const {
        const auto plan = planUndo(readJournal(gameDir()), gameDir(), id);
        return plan && applyUndo(gameDir(), *plan);
    }

    TempDir dir;
};

struct LinkCase {
    const char* name;
    std::function<void(Game&)> prepare;
    std::function<void(Game&)> check;
};

void PrintTo(const LinkCase& row, std::ostream* out) {
    *out << row.name;
}

class HistoryLinks : public testing::TestWithParam<LinkCase> {};

TEST_P(HistoryLinks, nothingOutsideWhatTheHistoryOwnsIsRemoved) {
    Game game;
    GetParam().prepare(game);
    GetParam().check(game);
}

// What lies outside the game directory, reached through links, that must survive.
void writeOutside(const Game& game) {
    game.dir.write("elsewhere/Documents/letter.txt", "Dear");
    game.dir.write("elsewhere/Music/song.ogg", "la");
    game.dir.write("elsewhere/config.cfg", "precious");
    game.dir.backdate("elsewhere/Documents", std::chrono::hours(2));
    game.dir.backdate("elsewhere/Music", std::chrono::hours(2));
}

void expectOutsideIntact(const Game& game) {
    EXPECT_EQ(game.dir.read("elsewhere/Documents/letter.txt"), "Dear");
    EXPECT_EQ(game.dir.read("elsewhere/Music/song.ogg"), "la");
    EXPECT_EQ(game.dir.read("elsewhere/config.cfg"), "precious");
}

INSTANTIATE_TEST_SUITE_P(
    History, HistoryLinks,
    testing::Values(
        // A player who keeps the history on another disk: the link is used as the folder, and
        // more changes than are kept prune only what the journal owns.
        LinkCase{"backupFolderIsALink",
                 [](Game& game) {
                     writeOutside(game);
                     fs::create_directory_symlink("../elsewhere",
                                                  game.dir.file("cstrike/velmorax-backup"));
                     const std::string first = game.change("a");
                     for (std::size_t i = 0; i < kKeptChanges; ++i) {
                         ASSERT_FALSE(game.change("k" + std::to_string(i)).empty());
                     }
                     EXPECT_FALSE(fs::exists(game.dir.file("elsewhere/" + first)));
                 },
                 [](Game& game) {
                     expectOutsideIntact(game);
                     EXPECT_TRUE(fs::is_symlink(game.dir.file("cstrike/velmorax-backup")));
                     const Journal journal = readJournal(game.gameDir());
                     ASSERT_EQ(journal.entries.size(), kKeptChanges);
                     EXPECT_TRUE(game.undo(journal.entries.front().id));
                     EXPECT_EQ(game.dir.read("cstrike/config.cfg"),
                               kConfig + "bind \"a\" \"ducking\"\r\n");
                 }},
        LinkCase{"snapshotFolderSwappedForALink",
                 [](Game& game) {
                     writeOutside(game);
                     const std::string first = game.change("a");
                     game.change("b");
                     const fs::path folder = game.dir.file("cstrike/velmorax-backup/" + first);
                     // Marked as the change's own, so that only the link stops the removal.
                     game.dir.write("elsewhere/" + std::string(kSnapshotMarker), first);
                     fs::remove_all(folder);
                     fs::create_directory_symlink("../../elsewhere", folder);
                     ASSERT_TRUE(pruneJournal(game.gameDir(), 1));
                 },
                 [](Game& game) {
                     expectOutsideIntact(game);
                     EXPECT_EQ(readJournal(game.gameDir()).entries.size(), 1u);
                 }}),
    [](const auto& info) { return info.param.name; });

// A game directory that takes no new folder, holding a config.cfg the player may write: the
// history goes to the user's data folder, and undo finds it there.
TEST(HistoryFaults, readOnlyGameDirectoryKeepsItsHistoryInTheUsersDataFolder) {
    Game game;
    fs::create_directory(game.dir.file("data"));
    const test::ScopedEnvironment data("XDG_DATA_HOME", pathToUtf8(game.dir.file("data")));
    const fs::path cstrike = game.dir.file("cstrike");
    const std::vector<fs::path> owned{game.dir.path(), cstrike, cstrike / "config.cfg",
                                      game.dir.file("data")};
    fs::permissions(cstrike, fs::perms(0555));

    // A script's append, then a rewrite, which keeps a copy.
    ASSERT_TRUE(test::runUnprivileged(owned, [&] {
        Change script(game.gameDir(), "Test");
        return script.append("config.cfg", "bind \"f\" \"ducking\"\r\n") && script.commit() &&
               !game.change("g").empty();
    }));
    EXPECT_EQ(game.dir.read("cstrike/config.cfg"),
              kConfig + "bind \"f\" \"ducking\"\r\nbind \"g\" \"ducking\"\r\n");
    EXPECT_FALSE(fs::exists(cstrike / "velmorax-backup"));
    const fs::path outside = outsideBackupDir(game.gameDir());
    EXPECT_EQ(pathToUtf8(outside.parent_path()), pathToUtf8(game.dir.file("data/velmorax")));
    EXPECT_EQ(pathToUtf8(backupDir(game.gameDir())), pathToUtf8(outside));
    // The player is told once.
    const auto note = takeOutsideNote(game.gameDir());
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(pathToUtf8(*note), pathToUtf8(outside));
    EXPECT_FALSE(takeOutsideNote(game.gameDir()).has_value());

    const Journal journal = readJournal(game.gameDir());
    ASSERT_EQ(journal.entries.size(), 2u);
    const std::string first = journal.entries[0].id;
    ASSERT_TRUE(test::runUnprivileged(owned, [&] { return game.undo(first); }));
    EXPECT_EQ(game.dir.read("cstrike/config.cfg"), kConfig);
    EXPECT_EQ(readJournal(game.gameDir()).entries.size(), 3u);
    fs::permissions(cstrike, fs::perms(0755));
}

// A disk that fills up while the snapshot is copied: the player reads that the disk is full,
// the file stays as it was and no empty change folder is left behind. (Without the small
// tmpfs, the file-size limit stops the copy, which is no full disk.)
TEST(HistoryFaults, fullDiskDuringASnapshotIsSaidAndLeavesNoChangeFolder) {
    TempDir dir;
    test::FullDisk disk(dir.file("disk"));
    const std::string gameDir = withTrailingSeparator(pathToUtf8(dir.file("disk")));
    const std::string config(8 * 1024, '#');
    ASSERT_TRUE(replaceFileBytes(dir.file("disk/config.cfg"), config));
    disk.fill(4 * 1024);

    test::ScriptedPrompts prompts;
    Change change(gameDir, "Test");
    prompts.expect(messages::snapshotFailedMessage(gameDir + "config.cfg", disk.mounted()));
    EXPECT_FALSE(replaceGameFileOrReport(change, prompts, "config.cfg", {"bind \"f\" \"x\""}));
    EXPECT_TRUE(change.snapshotFailed());
    disk.endLimit();

    EXPECT_EQ(dir.read("disk/config.cfg"), config);
    EXPECT_EQ(dir.entryCount("disk/velmorax-backup"), 0u);
}

} // namespace
} // namespace velmorax::history

#endif
