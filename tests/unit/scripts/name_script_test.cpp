/*
 * Tests the generator of the name-switch script. Generated runs generateNameScript in a fresh game
 * directory with one Yes to the confirmation and expects Outcome::Generated. The tests then read
 * back the cycle in velmnam.cfg, one velmnamN.cfg per used name, and the two binds appended to
 * config.cfg. They cover the exact bytes, the English text against the default German one, each
 * allowed name count, how names are cleaned, a second generation over the first, and a read-only
 * name file that stops the run early.
 */
#include "core/gamefiles/messages.h"
#include "core/scripts/messages.h"
#include "core/scripts/name_script.h"
#include "support/fake_running_game.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

// Every one of the kMaxNames slots is filled; the count given with the entries decides how many of
// them are used.
const std::array<std::string, kMaxNames> kNames{"Alpha", "Beta", "Gamma", "Delta", "Epsilon"};

// Constructing it runs one complete, successful generation. dir owns the files and state points
// the generator at them.
struct Generated {
    TempDir dir;
    RunState state;
    explicit Generated(const NameScriptEntries& entries) {
        state.gameDir = dir.dirText();
        ScriptedPrompts prompts;
        // Left at its default, the fake reports that no game is running, so no question about a
        // running game is scripted.
        test::FakeRunningGame noGame;
        test::RecordingLauncher launcher;
        // The only message scripted is the confirmation, answered Yes.
        prompts.expect(messages::kConfirmGenerate, Answer::Yes);
        EXPECT_EQ(generateNameScript({state, prompts, noGame, launcher}, entries),
                  Outcome::Generated);
    }
};

// Each nameN alias sets nametg to the next name, shows the question between developer 1 and
// developer 0, and points OK at its own name file. The last alias points back to name1, and nametg
// starts at name1.
TEST(NameScript, threeNamesMatchTheExampleByteForByte) {
    Generated game({kNames, 3, "F5", "F6"});
    EXPECT_EQ(game.dir.read("velmnam.cfg"),
              "alias name1 \"alias nametg name2; developer 1; echo Moechtest du zu Alpha "
              "wechseln?; developer 0; alias OK exec velmnam1.cfg\"\r\n"
              "alias name2 \"alias nametg name3; developer 1; echo Moechtest du zu Beta "
              "wechseln?; developer 0; alias OK exec velmnam2.cfg\"\r\n"
              "alias name3 \"alias nametg name1; developer 1; echo Moechtest du zu Gamma "
              "wechseln?; developer 0; alias OK exec velmnam3.cfg\"\r\n"
              "alias nametg \"name1\"\r\n");
    EXPECT_EQ(game.dir.read("velmnam1.cfg"), "name \"Alpha\"\r\n");
    EXPECT_EQ(game.dir.read("velmnam2.cfg"), "name \"Beta\"\r\n");
    EXPECT_EQ(game.dir.read("velmnam3.cfg"), "name \"Gamma\"\r\n");
    // With a count of 3, no fourth name file is written even though kNames holds five names.
    EXPECT_FALSE(game.dir.exists("velmnam4.cfg"));
    // config.cfg did not exist before, so it begins with the empty line, followed by the two
    // binds, each ending in \r\n.
    EXPECT_EQ(game.dir.read("config.cfg"), "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n");
}

// nameCycleLines returns the lines without line ends.
TEST(NameScript, writtenInEnglishTheCycleAsksInEnglish) {
    NameScriptEntries entries{kNames, 2, "F5", "F6"};
    EXPECT_EQ(nameCycleLines(entries, Language::English),
              (std::vector<std::string>{
                  "alias name1 \"alias nametg name2; developer 1; echo Switch to Alpha?; "
                  "developer 0; alias OK exec velmnam1.cfg\"",
                  "alias name2 \"alias nametg name1; developer 1; echo Switch to Beta?; "
                  "developer 0; alias OK exec velmnam2.cfg\"",
                  "alias nametg \"name1\""}));
    // Leaving out the language gives the same lines as German.
    EXPECT_EQ(nameCycleLines(entries), nameCycleLines(entries, Language::German));
}

class NameCount : public testing::TestWithParam<int> {};

TEST_P(NameCount, eachNamePointsToTheNextAndTheLastBackToTheFirst) {
    const int count = GetParam();
    Generated game({kNames, count, "F5", "F6"});
    std::string expected;
    for (int k = 1; k <= count; ++k) {
        // Each name points to the next, and the last wraps to the first. With a count of 4, name3
        // goes to name4 and name4 back to name1.
        const int next = k == count ? 1 : k + 1;
        const std::string file = "velmnam" + std::to_string(k) + ".cfg";
        expected += "alias name" + std::to_string(k) + " \"alias nametg name" +
                    std::to_string(next) + "; developer 1; echo Moechtest du zu " + kNames[k - 1] +
                    " wechseln?; developer 0; alias OK exec " + file + "\"\r\n";
        EXPECT_EQ(game.dir.read(file), "name \"" + kNames[k - 1] + "\"\r\n");
    }
    expected += "alias nametg \"name1\"\r\n";
    EXPECT_EQ(game.dir.read("velmnam.cfg"), expected);
    // The first slot past the count gets no file; with a count of 5 that is velmnam6.cfg.
    EXPECT_FALSE(game.dir.exists("velmnam" + std::to_string(count + 1) + ".cfg"));
    // velmnam.cfg, the name files, config.cfg and the history; no temporary file is left.
    EXPECT_EQ(game.dir.entryCount(), count + 3);
}

// Range leaves out its end, so kMaxNames + 1 makes kMaxNames the last count tested.
INSTANTIATE_TEST_SUITE_P(TwoToFive, NameCount, testing::Range(kMinNames, kMaxNames + 1));

// Inside its quotes a name needs no change; it is cut where the game cuts it, and a pasted line
// end becomes a blank.
TEST(NameScript, namesAreWrittenAsTheGameTakesThem) {
    // 32 characters in all. The file below keeps only the first 31 a's, so the Z is cut off.
    const std::string longName = std::string(31, 'a') + "Z";
    // The fifth name is empty but unused, since the count is 4.
    Generated game({{" Spass ; x", "B//c", "Zeile\nquit", longName, ""}, 4, "F5", "F6"});
    // A leading blank and a semicolon stay as they are inside the quotes.
    EXPECT_EQ(game.dir.read("velmnam1.cfg"), "name \" Spass ; x\"\r\n");
    EXPECT_EQ(game.dir.read("velmnam2.cfg"), "name \"B//c\"\r\n");
    // The line end in the middle of the name becomes a single blank.
    EXPECT_EQ(game.dir.read("velmnam3.cfg"), "name \"Zeile quit\"\r\n");
    EXPECT_EQ(game.dir.read("velmnam4.cfg"), "name \"" + std::string(31, 'a') + "\"\r\n");
}

// Generates again on the same state, with fewer names and other keys, after a full five-name run.
TEST(NameScript, aSecondGenerationReplacesTheFilesAndAppendsAgain) {
    Generated game({kNames, 5, "F5", "F6"});
    ScriptedPrompts prompts;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    ASSERT_EQ(generateNameScript({game.state, prompts, noGame, launcher},
                                 {{"Eins", "Zwei", "", "", ""}, 2, "F7", "F8"}),
              Outcome::Generated);
    EXPECT_EQ(game.dir.read("velmnam1.cfg"), "name \"Eins\"\r\n");
    // Three lines: two name aliases and the nametg line.
    EXPECT_EQ(splitLines(game.dir.read("velmnam.cfg")).size(), 3u);
    // Files of the earlier, longer cycle stay; the new cycle no longer refers to them.
    EXPECT_EQ(game.dir.read("velmnam5.cfg"), "name \"Epsilon\"\r\n");
    // The second pair of binds is appended after the first; config.cfg is not rewritten.
    EXPECT_EQ(game.dir.read("config.cfg"), "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n"
                                           "\r\nbind \"F7\" \"nametg\"\r\nbind \"F8\" \"OK\"\r\n");
}

TEST(NameScript, aReadOnlyNameFileStopsBeforeTheCycleAndConfigCfg) {
    TempDir dir;
    RunState state;
    state.gameDir = dir.dirText();
    dir.write("velmnam2.cfg", "name \"Alt\"\r\n");
    // Only the owner may read velmnam2.cfg, so writing it fails.
    std::filesystem::permissions(dir.file("velmnam2.cfg"), std::filesystem::perms::owner_read);
    ScriptedPrompts prompts;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
    // After the Yes, the failure message names that file's full path, as state.gameFile gives it.
    prompts.expect(messages::kConfirmGenerate, Answer::Yes)
        .expect(messages::writeFailedMessage(state.gameFile("velmnam2.cfg")));
    EXPECT_EQ(generateNameScript({state, prompts, noGame, launcher}, {kNames, 2, "F5", "F6"}),
              Outcome::WriteFailed);
    // The read-only file keeps its old name.
    EXPECT_EQ(dir.read("velmnam2.cfg"), "name \"Alt\"\r\n");
    // Neither the cycle file nor config.cfg exists afterwards, so both are written only after the
    // name files.
    EXPECT_FALSE(dir.exists("velmnam.cfg"));
    EXPECT_FALSE(dir.exists("config.cfg"));
}

} // namespace
} // namespace velmorax
