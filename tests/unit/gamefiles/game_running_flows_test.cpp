/*
 * Checks that every window which writes game files asks about the running game and respects the
 * answer. Each parameter row queues Yes for the window's own questions, then queues the given
 * answer to the running-game question, then clicks. A No must leave every file byte for byte as it
 * was and start no helper. A Yes must either change a file or make exactly one launch. A final
 * test shows that a window refusing its own input never checks for the game at all.
 */
#include "core/editor/editor.h"
#include "core/editor/messages.h"
#include "core/generators/buy_script.h"
#include "core/generators/chat_script.h"
#include "core/generators/other_script.h"
#include "core/generators/radio_script.h"
#include "core/platform/messages.h"
#include "core/scripts/messages.h"
#include "core/scripts/movement.h"
#include "core/scripts/name_script.h"
#include "core/scripts/volume.h"
#include "support/fake_running_game.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace velmorax {
namespace {

using test::FakeRunningGame;
using test::RecordingLauncher;
using test::ScriptedPrompts;
using test::TempDir;

// A game directory with every file a window writes, and the seams, while the game runs.
struct RunningGameDir {
    // Creates each file the windows touch, so a write shows up as changed bytes and not only as a
    // new file.
    RunningGameDir() {
        state.workingDir = dir.dirText();
        state.gameDir = dir.dirText() + "cstrike" + kSeparator;
        dir.write("cstrike/config.cfg", "bind \"w\" \"+forward\"\r\n");
        dir.write("cstrike/autoexec.cfg", "echo hallo\r\n");
        dir.write("cstrike/velmnam.cfg", "alias nametg \"name1\"\r\n");
        dir.write("cstrike/velmnam1.cfg", "name \"Alt\"\r\n");
        // With the fake game running, every click that gets past its own checks reaches the
        // running-game question.
        game.running = true;
    }

    // Every file below the folder with its bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        // A full recursive snapshot from relative path to content; comparing two snapshots also
        // catches files that were added.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            if (entry.is_regular_file()) {
                const std::string name =
                    pathToUtf8(std::filesystem::relative(entry.path(), dir.path()));
                found[name] = dir.read(name);
            }
        }
        return found;
    }

    ScriptServices services() { return {state, prompts, game, launcher}; }

    TempDir dir;
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    FakeRunningGame game;
};

// One writing click: the questions before the running-game check, all answered Yes, and the
// click itself, which says whether it wrote (or started its helper).
struct WritingClick {
    const char* name;
    std::vector<Message> askedBefore;
    std::function<bool(RunningGameDir&)> click;
};

// gtest prints this for a parameter row, so failures name the row instead of dumping its bytes.
void PrintTo(const WritingClick& row, std::ostream* out) {
    *out << row.name;
}

// Five name slots with two filled, matching the count of 2 in the name-script click below.
const std::array<std::string, kMaxNames> kNames{"Alpha", "Beta", "", "", ""};

class WhileTheGameRuns : public testing::TestWithParam<WritingClick> {
protected:
    // The window's own questions are queued first and the running-game answer last, matching the
    // order in which the window asks.
    bool clickAnswering(Answer answer) {
        for (const Message& message : GetParam().askedBefore) {
            run.prompts.expect(message, Answer::Yes);
        }
        run.prompts.expect(messages::kGameRunning, answer);
        return GetParam().click(run);
    }
    RunningGameDir run;
};

TEST_P(WhileTheGameRuns, noLeavesEveryFileByteForByteAndStartsNothing) {
    const auto before = run.files();
    // A No must make the click report nothing done.
    EXPECT_FALSE(clickAnswering(Answer::No));
    EXPECT_EQ(run.files(), before);
    EXPECT_TRUE(run.launcher.calls.empty());
}

TEST_P(WhileTheGameRuns, yesWritesAnyway) {
    const auto before = run.files();
    EXPECT_TRUE(clickAnswering(Answer::Yes));
    // Direct writers change files; the chat, radio, buy and other windows start a helper instead.
    // Either one counts as going ahead.
    EXPECT_TRUE(run.files() != before || run.launcher.calls.size() == 1u);
}

const Message& kAsk = messages::kConfirmGenerate;

// The editor rows ask the editor's save question where the others ask the generate question. Rows
// that return Started are the ones that launch a helper.
INSTANTIATE_TEST_SUITE_P(
    EveryWritingWindow, WhileTheGameRuns,
    testing::Values(
        WritingClick{"volumePair",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateVolumePair(run.services(), {"KP_PLUS", "KP_MINUS"}) ==
                                Outcome::Generated;
                     }},
        WritingClick{"quietAttack",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateQuietAttack(run.services(), "MOUSE1") == Outcome::Generated;
                     }},
        WritingClick{"movement",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateMovement(run.services(), {"f", Movement::ToggleDuck}) ==
                                Outcome::Generated;
                     }},
        WritingClick{"nameScript",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateNameScript(run.services(), {kNames, 2, "F5", "F6"}) ==
                                Outcome::Generated;
                     }},
        WritingClick{"editorConfig",
                     {messages::kEditorSaveQuestion},
                     [](RunningGameDir& run) {
                         // A fresh editor per click, sharing the run's state, prompts and fake
                         // game, so its save reaches the running-game check.
                         ConfigEditor editor(run.state, run.prompts, run.game);
                         editor.load(EditorFile::Config);
                         return editor.save(editorCaption(EditorFile::Config),
                                            "bind \"f\" \"x\"") == SaveOutcome::Saved;
                     }},
        WritingClick{"editorAutoexec",
                     {messages::kEditorSaveQuestion},
                     [](RunningGameDir& run) {
                         ConfigEditor editor(run.state, run.prompts, run.game);
                         editor.load(EditorFile::Autoexec);
                         return editor.save(editorCaption(EditorFile::Autoexec), "echo neu") ==
                                SaveOutcome::Saved;
                     }},
        WritingClick{"chat",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateChatScript({"gg", "gg", "F5", true}, run.services()) ==
                                Outcome::Started;
                     }},
        WritingClick{"radio",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateRadioScript({13, "F5"}, run.services()) == Outcome::Started;
                     }},
        WritingClick{
            "buy",
            {kAsk},
            [](RunningGameDir& run) {
                return generateBuyScript({{"m249"}, "F5"}, run.services()) == Outcome::Started;
            }},
        WritingClick{"other",
                     {kAsk},
                     [](RunningGameDir& run) {
                         return generateOtherScript({6, "F5"}, run.services()) == Outcome::Started;
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// The check comes after the window's own checks: a refused entry asks nothing about the game.
TEST(WhileTheGameRunsRefused, aFailedCheckDoesNotLookForTheGame) {
    // "nichts" counts as no key, so movement is refused with the missing-key message before any
    // game check.
    RunningGameDir run;
    run.prompts.expect(messages::kKeyMissing);
    EXPECT_EQ(generateMovement(run.services(), {"nichts", Movement::DuckJump}), Outcome::Refused);
    // checks counts each running-game lookup, so zero shows the check sits after the input checks.
    EXPECT_EQ(run.game.checks, 0);
}

} // namespace
} // namespace velmorax
