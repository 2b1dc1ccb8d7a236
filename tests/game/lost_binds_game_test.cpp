#include "core/history/lost_binds.h"
#include "core/history/undo.h"
#include "core/scripts/messages.h"
#include "core/scripts/movement.h"
#include "support/fake_running_game.h"
#include "support/game_console.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::GameConsole;
using test::ScriptedPrompts;
using test::TempDir;

// A bind written while the game ran is gone after the game quits and rewrites config.cfg from
// the binds it holds. The next start offers it back, and Yes makes the key work again.
TEST(LostBindsInTheGame, aBindWrittenWhileTheGameRanComesBack) {
    TempDir dir;
    RunState state;
    state.gameDir = dir.dirText();
    dir.write("config.cfg", "unbindall\r\nbind \"w\" \"+forward\"\r\nbind \"SPACE\" \"+jump\"\r\n"
                            "exec userconfig.cfg\r\n");
    dir.write("velmalias.cfg", "alias ducking \"+duck\"\r\n");
    dir.write("userconfig.cfg", "exec velmalias.cfg\r\n");

    test::FakeRunningGame runningGame;
    test::RecordingLauncher launcher;
    GameConsole running(dir.path());
    running.start();
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    ASSERT_EQ(
        generateMovement({state, prompts, runningGame, launcher}, {"f", Movement::ToggleDuck}),
        Outcome::Generated);
    running.quit();
    EXPECT_EQ(dir.read("config.cfg").find("\"f\""), std::string::npos);

    prompts.expect(history::lostBindsQuestion({{"f", "ducking"}}), Answer::Yes);
    EXPECT_EQ(history::offerLostBinds(state, prompts, runningGame),
              history::LostBindsOutcome::Restored);

    GameConsole next(dir.path());
    next.start();
    EXPECT_EQ(next.binding("f"), "ducking");
    EXPECT_EQ(next.binding("w"), "+forward");
    next.takeCommands();
    next.press("f");
    EXPECT_TRUE(next.held("duck"));
    // Quitting again keeps it, and the start after that asks nothing.
    next.quit();
    EXPECT_EQ(history::offerLostBinds(state, prompts, runningGame),
              history::LostBindsOutcome::NoneLost);
}

} // namespace
} // namespace velmorax
