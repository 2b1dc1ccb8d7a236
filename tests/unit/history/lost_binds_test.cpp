/*
 * Checks which binds recorded in the journal findLostBinds reports as lost, by comparing each
 * key's newest recorded command against the bind the game ends up with after running config.cfg
 * and userconfig.cfg. Later changes matter: a newer record for the key replaces an older one, an
 * undone record counts for nothing, and an edit that takes the bind out of config.cfg stops it
 * being reported. The last test walks offerLostBinds through asking, a remembered No, a new change
 * that brings the question back, and a restore that appends the binds and journals its own change.
 */
#include "core/gamefiles/change.h"
#include "core/gamefiles/tracked_binds.h"
#include "core/history/lost_binds.h"
#include "core/history/undo.h"
#include "support/fake_running_game.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax::history {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

// Records binds in the journal as a script window does, without touching config.cfg.
void recordBinds(const std::string& gameDir, const std::vector<BindRecord>& binds) {
    // The append gives the change a file edit besides its noted binds; config.cfg stays exactly as
    // each test wrote it, so any mismatch against it is what gets reported.
    Change change(gameDir, "Test");
    ASSERT_TRUE(change.append("velmnam.cfg", "x\r\n"));
    for (const auto& bind : binds) {
        change.noteBind(bind.key, bind.command);
    }
}

// Only keys are compared, in the order findLostBinds returns them; the expected lists put KP_ENTER
// before f although f is recorded first, so this is not record order.
std::vector<std::string> lostKeys(const std::string& gameDir) {
    std::vector<std::string> keys;
    for (const auto& bind : findLostBinds(readJournal(gameDir), FileBindReader(gameDir))) {
        keys.push_back(bind.key);
    }
    return keys;
}

// userConfig is written to userconfig.cfg only when non-empty, and lost holds the keys expected
// back.
struct LostCase {
    const char* name;
    std::string config;
    std::string userConfig;
    std::vector<std::string> lost;
};

class LostBinds : public testing::TestWithParam<LostCase> {};

// Every case records the same two binds, f → ducking and KP_ENTER → "+duck; +jump", so the config
// text alone decides which are lost. For example, reboundInTheMenu binds f to +use, so f is lost
// and KP_ENTER is not.
TEST_P(LostBinds, comparesKeyToCommandAsTheGameRunsThem) {
    TempDir game;
    game.write("config.cfg", GetParam().config);
    if (!GetParam().userConfig.empty()) {
        game.write("userconfig.cfg", GetParam().userConfig);
    }
    recordBinds(game.dirText(), {{"f", "ducking"}, {"KP_ENTER", "+duck; +jump"}});
    EXPECT_EQ(lostKeys(game.dirText()), GetParam().lost);
}

// Together the cases fix the matching rules. BIND and kp_enter match despite their case, and
// spacing around ';' is ignored, but "F" is not "f". An unbind or unbindall run later loses the
// bind, while commands separated by ';' on one line all run. A line starting with // does not
// bind. A key that userconfig.cfg binds is not reported even with a different command, and even
// though config.cfg has no exec line.
const LostCase kLostCases[] = {
    {"bothAsWritten", "bind \"f\" \"ducking\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\n", "", {}},
    {"gameFormattingAndCase",
     "unbindall\nbind f ducking\nBIND \"kp_enter\" \"+Duck ;  +jump\"\nexec userconfig.cfg\n",
     "",
     {}},
    {"rewrittenWithoutThem", "unbindall\r\nbind \"w\" \"+forward\"\r\n", "", {"KP_ENTER", "f"}},
    {"reboundInTheMenu",
     "bind \"f\" \"+use\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\n",
     "",
     {"f"}},
    {"upperCaseLetterIsAnotherKey",
     "bind \"F\" \"ducking\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\n",
     "",
     {"f"}},
    {"unboundLater",
     "bind \"f\" \"ducking\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\nunbind f\r\n",
     "",
     {"f"}},
    {"unbindallAfter",
     "bind \"f\" \"ducking\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\nunbindall\r\n",
     "",
     {"KP_ENTER", "f"}},
    {"inACommandLineWithOthers",
     "echo hi; bind \"f\" \"ducking\"; bind \"KP_ENTER\" \"+duck; +jump\"\r\n",
     "",
     {}},
    {"commentedOut",
     "// bind \"f\" \"ducking\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\n",
     "",
     {"f"}},
    {"laterFileBindsTheKey",
     "unbindall\r\n",
     "bind \"f\" \"+use\"\r\nbind \"KP_ENTER\" \"+duck; +jump\"\r\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Config, LostBinds, testing::ValuesIn(kLostCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Recording f → walking after f → ducking makes only walking count, which the config holds, so
// nothing is lost.
TEST(LostBinds, onlyTheNewestBindOfAKeyCountsAndUndoneOnesNone) {
    TempDir game;
    game.write("config.cfg", "bind \"f\" \"walking\"\r\n");
    recordBinds(game.dirText(), {{"f", "ducking"}});
    recordBinds(game.dirText(), {{"f", "walking"}});
    EXPECT_TRUE(lostKeys(game.dirText()).empty());

    recordBinds(game.dirText(), {{"g", "ducking"}});
    EXPECT_EQ(lostKeys(game.dirText()), std::vector<std::string>{"g"});
    const Journal journal = readJournal(game.dirText());
    // entries.back() is the newest entry, the g record; undoing it leaves no record of g.
    const auto plan = planUndo(journal, game.dirText(), journal.entries.back().id);
    ASSERT_TRUE(plan && applyUndo(game.dirText(), *plan));
    EXPECT_TRUE(lostKeys(game.dirText()).empty());
}

// The editor's change comes after the record and removes f's bind, so f is not offered back.
TEST(LostBinds, aBindTheEditorTookOutIsNotBroughtBack) {
    TempDir game;
    game.write("config.cfg", "bind \"f\" \"ducking\"\r\n");
    recordBinds(game.dirText(), {{"f", "ducking"}});
    Change editor(game.dirText(), "Editor");
    ASSERT_TRUE(editor.replace("config.cfg", "bind \"w\" \"+forward\"\r\n"));
    ASSERT_TRUE(editor.commit());
    EXPECT_TRUE(lostKeys(game.dirText()).empty());
}

TEST(LostBinds, noIsRememberedUntilTheNextChange) {
    TempDir game;
    RunState state;
    state.gameDir = game.dirText();
    test::FakeRunningGame runningGame;
    game.write("config.cfg", "unbindall\r\n");
    recordBinds(game.dirText(), {{"f", "ducking"}, {"g", "walking"}});
    // The question lists the binds in the order given, each as "key → command" on its own
    // \r-separated line.
    const Message question = lostBindsQuestion({{"f", "ducking"}, {"g", "walking"}});
    EXPECT_EQ(question.text,
              "Diese von Velmorax geschriebenen Binds fehlen in der config.cfg (vermutlich hat "
              "das Spiel die Datei beim Beenden überschrieben):\rf → ducking\rg → walking\r"
              "Wieder eintragen?");
    EXPECT_EQ(question.title, "Binds verloren");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    {
        ScriptedPrompts prompts;
        prompts.expect(question, Answer::No);
        // Only one prompt is scripted, so the second call must return NotAsked without asking: the
        // No holds while the journal has no newer change.
        EXPECT_EQ(offerLostBinds(state, prompts, runningGame), LostBindsOutcome::Declined);
        EXPECT_EQ(offerLostBinds(state, prompts, runningGame), LostBindsOutcome::NotAsked);
    }
    // Declining leaves config.cfg byte for byte as it was.
    EXPECT_EQ(game.read("config.cfg"), "unbindall\r\n");
    // This new record ends the remembered No, and the next question lists all three lost binds.
    recordBinds(game.dirText(), {{"h", "+duckjump"}});
    ScriptedPrompts prompts;
    prompts.expect(lostBindsQuestion({{"f", "ducking"}, {"g", "walking"}, {"h", "+duckjump"}}),
                   Answer::Yes);
    EXPECT_EQ(offerLostBinds(state, prompts, runningGame), LostBindsOutcome::Restored);
    // Restoring adds a line break and then one bind line per key, in quoted form with CRLF
    // endings.
    EXPECT_EQ(game.read("config.cfg"), "unbindall\r\n\r\nbind \"f\" \"ducking\"\r\n"
                                       "bind \"g\" \"walking\"\r\nbind \"h\" \"+duckjump\"\r\n");
    // Once the binds are back in config.cfg, nothing is lost and no question is asked.
    EXPECT_EQ(offerLostBinds(state, prompts, runningGame), LostBindsOutcome::NoneLost);
    // The restore is itself journalled, listing the binds comma-separated.
    EXPECT_EQ(readJournal(game.dirText()).newestChange()->text,
              "Binds wieder eingetragen: f → ducking, g → walking, h → +duckjump");
}

} // namespace
} // namespace velmorax::history
