/*
 * Generates a name-switch script, starts the console emulator on the folder, and plays the switch
 * and apply keys to check both the question on screen and the name that gets set. The
 * parameterized test runs once for each count from kMinNames to kMaxNames. Two fixed tests cover
 * semicolons in names and the English question. Each test queues one Yes for the generator's
 * confirm question before calling it, and writes a userconfig.cfg that runs velmnam.cfg.
 */
#include "core/scripts/messages.h"
#include "core/scripts/name_script.h"
#include "support/fake_running_game.h"
#include "support/game_console.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmorax {
namespace {

using test::GameConsole;
using test::ScriptedPrompts;
using test::TempDir;

using Lines = std::vector<std::string>;

// Five names; a run with count n uses only the first n.
const std::array<std::string, kMaxNames> kNames{"Alpha", "Beta Zwei", "Gamma", "Delta", "Epsilon"};

class NameScriptInTheGame : public testing::TestWithParam<int> {};

// Wechsel walks through the names on screen and wraps around; ausführen takes the name shown.
TEST_P(NameScriptInTheGame, switchShowsTheNextNameAndApplyTakesIt) {
    const int count = GetParam();
    TempDir dir;
    RunState state;
    state.gameDir = dir.dirText();
    dir.write("config.cfg", "unbindall\r\nbind \"w\" \"+forward\"\r\nexec userconfig.cfg\r\n");
    // The alias file of the setup program runs velmnam.cfg at every start.
    dir.write("userconfig.cfg", "exec velmnam.cfg\r\n");
    ScriptedPrompts prompts;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    ASSERT_EQ(
        generateNameScript({state, prompts, noGame, launcher}, {kNames, count, "F5", "KP_ENTER"}),
        Outcome::Generated);

    GameConsole game(dir.path());
    game.start();
    ASSERT_EQ(game.binding("F5"), "nametg");
    game.takeCommands();
    // 2*count+1 presses go around twice and start once more, so the wrap is seen. For example,
    // count 2 shows Alpha, Beta Zwei, Alpha, Beta Zwei, Alpha, and each apply sets exactly the
    // name just shown.
    for (int press = 0; press < 2 * count + 1; ++press) {
        const std::string& shown = kNames[press % count];
        game.tap("F5");
        EXPECT_EQ(game.takeScreen(), Lines{"Moechtest du zu " + shown + " wechseln?"})
            << "press " << press;
        game.tap("KP_ENTER");
        EXPECT_EQ(game.takeCommands(), Lines{"name \"" + shown + "\""}) << "press " << press;
        EXPECT_EQ(game.setting("name"), shown);
    }
    // developer must be 0 again after every question, so later echoes stay off the screen.
    EXPECT_EQ(game.setting("developer"), "0");
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

// A semicolon in a name is shown as a comma (which the console sets apart) and runs nothing;
// the name itself is taken whole.
TEST(NameScriptInTheGame, semicolonInANameRunsNoCommand) {
    TempDir dir;
    RunState state;
    state.gameDir = dir.dirText();
    dir.write("userconfig.cfg", "exec velmnam.cfg\r\n");
    ScriptedPrompts prompts;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    // Only two names count. On screen ';' shows as " , ", but apply sets the name whole, semicolon
    // included, inside quotes.
    const std::array<std::string, kMaxNames> names{"x; quit", "y;kill", "", "", ""};
    ASSERT_EQ(generateNameScript({state, prompts, noGame, launcher}, {names, 2, "F5", "F6"}),
              Outcome::Generated);

    GameConsole game(dir.path());
    game.start();
    game.takeCommands();
    game.tap("F5");
    EXPECT_EQ(game.takeScreen(), Lines{"Moechtest du zu x , quit wechseln?"});
    // The switch key shows its question without recording any command.
    EXPECT_EQ(game.takeCommands(), Lines{});
    game.tap("F6");
    EXPECT_EQ(game.takeCommands(), Lines{"name \"x; quit\""});
    game.tap("F5");
    EXPECT_EQ(game.takeScreen(), Lines{"Moechtest du zu y , kill wechseln?"});
    EXPECT_EQ(game.takeCommands(), Lines{});
}

// Written while the user interface speaks English, the cycle asks in plain ASCII English and
// works the same.
TEST(NameScriptInTheGame, englishQuestionWhenWrittenInEnglish) {
    TempDir dir;
    RunState state;
    state.gameDir = dir.dirText();
    state.language = Language::English;
    dir.write("userconfig.cfg", "exec velmnam.cfg\r\n");
    ScriptedPrompts prompts;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    ASSERT_EQ(generateNameScript({state, prompts, noGame, launcher}, {kNames, 3, "F5", "F6"}),
              Outcome::Generated);
    const std::string cycle = dir.read("velmnam.cfg");
    // Every byte of the written cycle file must be below 0x80, so the file holds only ASCII.
    EXPECT_TRUE(std::all_of(cycle.begin(), cycle.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
    })) << cycle;

    GameConsole game(dir.path());
    game.start();
    game.takeCommands();
    // With count 3, the fourth press wraps back to Alpha.
    for (const std::string shown : {"Alpha", "Beta Zwei", "Gamma", "Alpha"}) {
        game.tap("F5");
        EXPECT_EQ(game.takeScreen(), Lines{"Switch to " + shown + "?"});
        game.tap("F6");
        EXPECT_EQ(game.takeCommands(), Lines{"name \"" + shown + "\""});
    }
    EXPECT_EQ(game.setting("developer"), "0");
    EXPECT_TRUE(game.errors().empty()) << game.errors().front();
}

// The range end is exclusive, so adding 1 makes kMaxNames the last count tested.
INSTANTIATE_TEST_SUITE_P(TwoToFive, NameScriptInTheGame, testing::Range(kMinNames, kMaxNames + 1));

} // namespace
} // namespace velmorax
