/*
 * Runs the helper programs and the windows' generators on a copy of the sample game directory,
 * starts the console emulator on the result, and checks what keys do in the game. The cases cover
 * buy order, per-team rifles, volume steps, movement toggles, chat and radio keys, name cycles,
 * surviving a config rewrite, colliding script names and typed text that tries to run commands.
 * Outside Windows they also cover many helper processes writing at once. The fixture copies the
 * directory, writes velmorax.cfg and runs Setup. A test first changes the folder with helper and
 * window, and only then calls startGame, which reads the files at start. Calling startGame again
 * replaces the console, which models a restart.
 */
#include "core/scripts/messages.h"
#include "core/scripts/movement.h"
#include "core/scripts/name_script.h"
#include "core/scripts/volume.h"
#include "helper_programs.h"
#include "support/fake_running_game.h"
#include "support/game_console.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace velmorax::helpers {
namespace {

using Lines = std::vector<std::string>;

// The sample game directory after Setup, the generators and the windows' own binds, then the
// game started on it.
class GameScenario : public testing::Test {
protected:
    GameScenario() {
        std::filesystem::copy(std::filesystem::path(VELMORAX_EXAMPLES_DIR) / "cstrike",
                              dir.file("cstrike"), std::filesystem::copy_options::recursive);
        state.workingDir = dir.dirText();
        state.gameDir = dir.dirText() + "cstrike" + kSeparator;
        dir.write("velmorax.cfg", state.gameDir + "\r\n");
        // Setup runs in the constructor, so every test starts from a directory that has already
        // been set up.
        helper(setupProgram, {});
    }

    void helper(const HelperBody& body, const Arguments& arguments) {
        std::ostringstream errors;
        // Runs in-process with the temp folder as working directory. A failed ASSERT leaves only
        // this function, and the helper's error text goes into the failure message.
        ASSERT_EQ(runHelper("Test.sub", body, arguments, dir.dirText(), errors), 0) << errors.str();
    }

    // A window's own generation, answered Yes.
    template <class Flow> void window(Flow flow) {
        // Fresh prompts are made on each call, holding exactly one queued Yes for the confirm
        // question, and the flow must report Generated.
        test::ScriptedPrompts prompts;
        prompts.expect(messages::kConfirmGenerate, Answer::Yes);
        test::FakeRunningGame noGame;
        test::RecordingLauncher launcher;
        EXPECT_EQ(flow(ScriptServices{state, prompts, noGame, launcher}), Outcome::Generated);
    }

    test::GameConsole& startGame() {
        // emplace destroys any earlier console first, so a second call starts the game anew on
        // whatever the files now hold.
        game.emplace(dir.file("cstrike"));
        game->start();
        // The alias file's marker line is no command; the game says so and goes on.
        EXPECT_EQ(game->errors(), Lines{"Unknown command: #18"});
        // Clears the commands run at start, so tests see only what their own key taps cause.
        game->takeCommands();
        return *game;
    }

    test::TempDir dir;
    RunState state;
    // Kept optional so the console is built only when a test starts the game, after its files are
    // written.
    std::optional<test::GameConsole> game;
};

TEST_F(GameScenario, buyKeyBuysInOrder) {
    helper(buyProgram, {"F5", "3", "0", "0", "1", "0", "2", "3", "4", "0", "6", "0"});
    // One tap of F5 must issue each purchase in the order chosen in the arguments.
    startGame().tap("F5");
    EXPECT_EQ(game->commands(), (Lines{"ak47", "deagle", "vesthelm", "flash", "hegren", "defuser",
                                       "primammo", "secammo"}));
}

TEST_F(GameScenario, oneKeyForBothTeamsBuysEachSidesRifle) {
    helper(buyProgram, {"F6", "5", "0", "0", "1", "0", "2", "0", "4", "0", "6", "0", "0", "1"});
    // Each round restarts the game and joins one team. The same key buys ak47 and elites as a
    // terrorist, but m4a1 and fiveseven plus a defuser as a counter-terrorist.
    const std::pair<test::GameConsole::Team, Lines> players[] = {
        {test::GameConsole::Team::Terrorist,
         {"ak47", "elites", "vesthelm", "hegren", "primammo", "secammo"}},
        {test::GameConsole::Team::CounterTerrorist,
         {"m4a1", "fiveseven", "vesthelm", "hegren", "defuser", "primammo", "secammo"}},
    };
    for (const auto& [team, bought] : players) {
        startGame().joinTeam(team);
        game->tap("F6");
        EXPECT_EQ(game->purchases(), bought);
    }
}

TEST_F(GameScenario, twoFlashbangsReachTheGameAsTwoFlashCommands) {
    helper(buyProgram, {"F7", "0", "0", "0", "0", "0", "1", "3", "0", "0", "0", "0", "2", "0"});
    // A count of two flashbangs becomes two separate flash commands, not one command with a
    // number.
    startGame().tap("F7");
    EXPECT_EQ(game->commands(), (Lines{"vest", "flash", "flash"}));
}

TEST_F(GameScenario, volumeKeysStepThroughTenthsAndStopAtTheEnds) {
    // Traced: the first up tap gives 0.9, so the level at start is 0.8. Three ups reach 1.0 and
    // stay there. Twelve downs go through ten steps to 0.0 and then stay twice. One more up gives
    // 0.1.
    window([&](const ScriptServices& s) { return generateVolumePair(s, {"KP_PLUS", "KP_MINUS"}); });
    auto& console = startGame();
    Lines levels;
    const auto step = [&](const char* key, int times) {
        for (int k = 0; k < times; ++k) {
            console.tap(key);
            levels.push_back(console.setting("volume").value_or("?"));
        }
    };
    step("KP_PLUS", 3);
    step("KP_MINUS", 12);
    EXPECT_EQ(levels, (Lines{"0.9", "1.0", "1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3",
                             "0.2", "0.1", "0.0", "0.0", "0.0"}));
    step("KP_PLUS", 1);
    EXPECT_EQ(levels.back(), "0.1");
    // The volume steps change the setting without recording any command.
    EXPECT_TRUE(console.commands().empty());
}

TEST_F(GameScenario, shootingLowersTheVolumeAndReleaseRestoresIt) {
    window([&](const ScriptServices& s) { return generateVolumePair(s, {"KP_PLUS", "KP_MINUS"}); });
    // Fire halves the volume and release restores it: 0.8 becomes 0.4 and then 0.8 again. After
    // two down taps reach 0.6, fire gives 0.3 and release gives 0.6.
    window([&](const ScriptServices& s) { return generateQuietAttack(s, "MOUSE1"); });
    auto& console = startGame();

    console.press("MOUSE1");
    EXPECT_TRUE(console.held("attack"));
    EXPECT_EQ(console.setting("volume"), "0.4");
    console.release("MOUSE1");
    EXPECT_FALSE(console.held("attack"));
    EXPECT_EQ(console.setting("volume"), "0.8");

    console.tap("KP_MINUS");
    console.tap("KP_MINUS");
    console.press("MOUSE1");
    EXPECT_EQ(console.setting("volume"), "0.3");
    console.release("MOUSE1");
    EXPECT_EQ(console.setting("volume"), "0.6");
    EXPECT_EQ(console.commands(), (Lines{"+attack", "-attack", "+attack", "-attack"}));
}

TEST_F(GameScenario, duckJumpHoldsJumpAndDuckWhilePressed) {
    window([&](const ScriptServices& s) {
        // The + bind holds both jump and duck while the key is down and releases both together.
        return generateMovement(s, {"SPACE", Movement::DuckJump});
    });
    auto& console = startGame();
    console.press("SPACE");
    EXPECT_TRUE(console.held("jump"));
    EXPECT_TRUE(console.held("duck"));
    console.release("SPACE");
    EXPECT_FALSE(console.held("jump"));
    EXPECT_FALSE(console.held("duck"));
    EXPECT_EQ(console.commands(), (Lines{"+jump", "+duck", "-jump", "-duck"}));
}

TEST_F(GameScenario, duckingAndWalkingToggle) {
    window([&](const ScriptServices& s) {
        return generateMovement(s, {"c", Movement::ToggleDuck});
    });
    window([&](const ScriptServices& s) {
        return generateMovement(s, {"v", Movement::ToggleWalk});
    });
    auto& console = startGame();
    // c and v each flip their own button independently. The fifth tap starts ducking again, so
    // each toggle keeps its own state across taps.
    console.tap("c");
    console.tap("v");
    EXPECT_TRUE(console.held("duck"));
    EXPECT_TRUE(console.held("speed"));
    console.tap("c");
    EXPECT_FALSE(console.held("duck"));
    EXPECT_TRUE(console.held("speed"));
    console.tap("v");
    console.tap("c");
    EXPECT_EQ(console.commands(), (Lines{"+duck", "+speed", "-duck", "-speed", "+duck"}));
}

TEST_F(GameScenario, chatKeysSayTheSanitisedTextToTheirAudience) {
    helper(chatProgram, {"1", "F7", "Hallo \"Team\"; quit", "gruss"});
    helper(chatProgram, {"2", "F8", "gg; kill", "say"});
    // The third call reuses the script name gruss, so F7 says the new text. In F8's text the
    // semicolon became a comma, and the one error is the marker line.
    helper(chatProgram, {"2", "F7", "Bis gleich", "gruss"}); // replaces the first script
    auto& console = startGame();
    console.tap("F7");
    console.tap("F8");
    EXPECT_EQ(console.commands(), (Lines{"say Bis gleich", "say gg, kill"}));
    EXPECT_EQ(console.errors().size(), 1u);
}

TEST_F(GameScenario, aQuoteOrSemicolonInAChatTextBreaksNothing) {
    // Quotes become apostrophes and semicolons commas, so quit and echo stay inside the say_team
    // text. No echo of b ever runs.
    helper(chatProgram, {"1", "t", "a\"; quit; echo \"b", "x\"; quit"});
    auto& console = startGame();
    console.tap("t");
    EXPECT_EQ(console.commands(), Lines{"say_team a', quit, echo 'b"});
    EXPECT_EQ(console.errors().size(), 1u);
    EXPECT_EQ(std::count(console.output().begin(), console.output().end(), "b"), 0);
}

TEST_F(GameScenario, radioAndOtherKeysIssueTheirCommands) {
    // Traced: F6 issues enemyspot, F9 go, F10 primammo and secammo, and F11 weapon_hegrenade.
    helper(radioProgram, {"13", "F6", "3", "2"});
    helper(radioProgram, {"6", "F9", "2", "1"});
    helper(otherProgram, {"1", "F10"});
    helper(otherProgram, {"4", "F11"});
    auto& console = startGame();
    for (const char* key : {"F6", "F9", "F10", "F11"}) {
        console.tap(key);
    }
    EXPECT_EQ(console.commands(),
              (Lines{"enemyspot", "go", "primammo", "secammo", "weapon_hegrenade"}));
}

TEST_F(GameScenario, nameCycleRunsThroughTheAliasFile) {
    NameScriptEntries names;
    names.names = {"Alpha", "Beta", "Gamma", "Name 4", "Name 5"};
    // With count 3 only Alpha, Beta and Gamma cycle. Two F9 taps show Alpha, then Beta, and F10
    // applies Beta, the name shown last.
    names.count = 3;
    names.switchKey = "F9";
    names.applyKey = "F10";
    window([&](const ScriptServices& s) { return generateNameScript(s, names); });
    auto& console = startGame();
    console.tap("F9");
    console.tap("F9");
    EXPECT_EQ(console.takeScreen(),
              (Lines{"Moechtest du zu Alpha wechseln?", "Moechtest du zu Beta wechseln?"}));
    console.tap("F10");
    EXPECT_EQ(console.commands(), Lines{"name \"Beta\""});
    EXPECT_EQ(console.setting("name"), "Beta");
}

TEST_F(GameScenario, scriptsSurviveTheGameRewritingItsConfig) {
    window([&](const ScriptServices& s) {
        return generateMovement(s, {"c", Movement::ToggleDuck});
    });
    helper(chatProgram, {"2", "F7", "hi", "gruss"});
    // After quit, config.cfg no longer names velmalias. On the restart below, c and F7 still work,
    // so the scripts are reached without config.cfg naming the alias file.
    startGame().quit();
    EXPECT_EQ(dir.read("cstrike/config.cfg").find("velmalias"), std::string::npos);

    auto& console = startGame();
    console.tap("c");
    console.tap("F7");
    EXPECT_TRUE(console.held("duck"));
    EXPECT_EQ(console.commands(), (Lines{"+duck", "say hi"}));
}

// Scripts whose aliases would agree in the game each keep their own text; only the same script
// name replaces its earlier text.
TEST_F(GameScenario, collidingChatScriptsEachSayTheirOwnText) {
    // The names cover space versus underscore, a case difference, an empty name, a digit, and two
    // names that agree in their first 40 characters. Only the repeated name gruss replaces, so
    // both F8 and F9 say neu.
    const std::string longName(40, 'n');
    const struct {
        const char* key;
        const char* text;
        std::string name;
    } scripts[] = {
        {"F1", "eins", "a b"},
        {"F2", "zwei", "a_b"},
        {"F3", "drei", "A_B"},
        {"F4", "vier", ""},
        {"F5", "fuenf", "1"},
        {"F6", "sechs", longName},
        {"F7", "sieben", longName + "x"},
        {"F8", "alt", "gruss"},
        {"F9", "neu", "gruss"},
    };
    for (const auto& script : scripts) {
        helper(chatProgram, {"2", script.key, script.text, script.name});
    }
    auto& console = startGame();
    for (const auto& script : scripts) {
        console.tap(script.key);
    }
    EXPECT_EQ(console.commands(),
              (Lines{"say eins", "say zwei", "say drei", "say vier", "say fuenf", "say sechs",
                     "say sieben", "say neu", "say neu"}));
    EXPECT_EQ(console.errors().size(), 1u); // the marker line only
}

// Text typed or pasted into the windows and the helpers' arguments runs no command of its own:
// a line feed becomes a blank, "//" is no comment, and nothing grows past the console's line.
TEST_F(GameScenario, typedTextRunsNoCommandOfItsOwn) {
    // A line feed and "//" inside the text, plus 2000-character texts and names. The expected
    // results below show each one defused: the line feed becomes a blank, "//" becomes "/ /", and
    // the text is cut to 120 characters.
    helper(chatProgram, {"2", "F7", "gg // kill\nunbindall", "gg"});
    helper(chatProgram, {"2", "F8", std::string(2000, 'x'), std::string(2000, 'y')});
    NameScriptEntries names;
    names.names = {"Alpha\nunbindall", "Be//ta" + std::string(40, 'b'), "Name 3", "Name 4",
                   "Name 5"};
    names.switchKey = "F9";
    names.applyKey = "F10";
    window([&](const ScriptServices& s) { return generateNameScript(s, names); });
    window([&](const ScriptServices& s) {
        return generateMovement(s, {"c\rquit", Movement::ToggleDuck});
    });

    auto& console = startGame();
    console.tap("F7");
    console.tap("F8");
    console.tap("F9");
    console.tap("F10");
    console.tap("F9");
    // The taps are F9, then F10, then F9, so the screen holds the first name and then the second.
    // The second name's 40 extra b's are cut to 25.
    EXPECT_EQ(console.takeScreen(),
              (Lines{"Moechtest du zu Alpha unbindall wechseln?",
                     "Moechtest du zu Be/ /ta" + std::string(25, 'b') + " wechseln?"}));
    EXPECT_EQ(console.commands(),
              (Lines{"say gg / / kill unbindall", "say " + std::string(120, 'x'),
                     "name \"Alpha unbindall\""}));
    // The \r in the key name became a blank, so the bind went to a key named "c quit" and no quit
    // ran.
    EXPECT_EQ(console.binding("c quit"), "ducking");
    EXPECT_EQ(console.errors().size(), 1u); // the marker line only: no line was cut
}

#ifndef _WIN32

// Many helper processes write into one game folder at once. Each waits for the others, so that
// every key calls an alias that exists and says its own text. Pairs of names that would share
// an alias make the scripts collide as well.
TEST_F(GameScenario, helpersRunningAtOnceLoseNoScript) {
    // 100 children form 50 pairs whose names differ only in space versus underscore. For example,
    // i=0 gives "s0 x" and i=1 gives "s0_x", so each pair collides.
    constexpr int kPairs = 50;
    const std::string program = std::string(VELMORAX_HELPER_DIR) + "/Chatscript.sub";
    std::vector<pid_t> children;
    for (int i = 0; i < 2 * kPairs; ++i) {
        const std::string number = std::to_string(i / 2);
        const std::string key = "k" + std::to_string(i);
        const std::string text = "t" + std::to_string(i);
        const std::string name = "s" + number + (i % 2 == 0 ? " x" : "_x");
        const pid_t child = ::fork();
        if (child == 0) {
            // The child moves into the temp folder and replaces itself with the real
            // Chatscript.sub. _exit(127) is reached only if chdir or execl fails, and it keeps the
            // child from running the rest of the test.
            if (::chdir(dir.path().c_str()) == 0) {
                ::execl(program.c_str(), program.c_str(), "2", key.c_str(), text.c_str(),
                        name.c_str(), static_cast<char*>(nullptr));
            }
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    // Every child is reaped before the game starts, so all writes are finished, and each must exit
    // with status 0.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    auto& console = startGame();
    for (int i = 0; i < 2 * kPairs; ++i) {
        const std::string key = "k" + std::to_string(i);
        // Checking the bind, and then the alias it calls, before tapping reports a lost script
        // under its own key.
        const auto command = console.binding(key);
        ASSERT_TRUE(command.has_value()) << key;
        EXPECT_TRUE(console.alias(*command).has_value()) << key << " calls " << *command;
        console.tap(key);
        EXPECT_EQ(console.takeCommands(), Lines{"say t" + std::to_string(i)}) << key;
    }
}

#endif

} // namespace
} // namespace velmorax::helpers
