/*
 * Checks that the binds the config model reads from a game directory equal the binds the console
 * emulator holds once the game has started on that same directory. Each parameter pairs a case
 * name with a step that changes a fresh copy of the sample directory, by running helper programs
 * or window generators. The fixture builds that copy and writes velmorax.cfg before the step runs.
 * The test then builds both key-to-command maps from the changed files, compares them, and also
 * requires them to be non-empty.
 */
#include "core/keymap/config_model.h"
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

#include <functional>
#include <map>
#include <sstream>

namespace velmorax::helpers {
namespace {

using Binds = std::map<std::string, std::string>;

// The effective binds the model finds.
Binds modelBinds(const std::filesystem::path& gameDir) {
    Binds binds;
    // Only the command text of each bind is kept, so the result has the same shape as the
    // emulator's key-to-command map and the two compare with one EXPECT_EQ.
    for (const auto& [key, bind] : buildConfigModel(gameDir).binds) {
        binds[key] = bind.command;
    }
    return binds;
}

// The binds the console emulator holds after the game's start: config.cfg (which runs
// userconfig.cfg), then autoexec.cfg. A key bound to nothing counts as free.
Binds emulatorBinds(const std::filesystem::path& gameDir) {
    test::GameConsole console(gameDir);
    // start runs the game's own start files; autoexec.cfg is executed only after that, so for a
    // key bound in both, its bind overrides the one from config.cfg.
    console.start();
    console.run("exec autoexec.cfg");
    Binds binds;
    for (const auto& [key, command] : console.bindings()) {
        // Dropping empty commands makes a key bound to "" look the same as a key never bound, so
        // the two maps differ only on keys that actually do something.
        if (!command.empty()) {
            binds[key] = command;
        }
    }
    return binds;
}

// A copy of the sample game directory with one step applied: a helper program run, or a window
// of Velmorax writing its own binds.
class ModelAndEmulator : public testing::TestWithParam<
                             std::pair<const char*, std::function<void(const ScriptServices&)>>> {
protected:
    ModelAndEmulator() {
        // A recursive copy gives each parameter its own directory to write into, so no case
        // changes the examples folder or sees another case's files.
        std::filesystem::copy(std::filesystem::path(VELMORAX_EXAMPLES_DIR) / "cstrike",
                              dir.file("cstrike"), std::filesystem::copy_options::recursive);
        // workingDir is the temp folder, where helpers run and velmorax.cfg lies; gameDir is its
        // cstrike subfolder with a trailing separator, and velmorax.cfg holds that path ended by
        // CRLF.
        state.workingDir = dir.dirText();
        state.gameDir = dir.dirText() + "cstrike" + kSeparator;
        dir.write("velmorax.cfg", state.gameDir + "\r\n");
    }

    test::TempDir dir;
    RunState state;
};

// Runs a helper body in-process under the name Test.sub. A failed ASSERT_EQ returns only from this
// function, so the calling lambda goes on with its next step; the helper's collected error text is
// attached to the failure message.
void run(const HelperBody& body, const Arguments& arguments, const RunState& state) {
    std::ostringstream errors;
    ASSERT_EQ(runHelper("Test.sub", body, arguments, state.workingDir, errors), 0) << errors.str();
}

// A window's generation, answered Yes.
void confirmed(const ScriptServices& services) {
    // The cast holds because the test body passes a test::ScriptedPrompts as services.prompts.
    // Each call queues one Yes, so every generator call below must be preceded by one call of
    // this.
    static_cast<test::ScriptedPrompts&>(services.prompts)
        .expect(messages::kConfirmGenerate, Answer::Yes);
}

TEST_P(ModelAndEmulator, agreeOnTheEffectiveBinds) {
    // Each case runs with prompts that answer only what the case itself queues, plus a
    // FakeRunningGame and a RecordingLauncher instead of a real game and real program starts.
    test::ScriptedPrompts prompts;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
    GetParam().second(ScriptServices{state, prompts, noGame, launcher});
    const std::filesystem::path gameDir = dir.file("cstrike");
    const Binds model = modelBinds(gameDir);
    EXPECT_EQ(model, emulatorBinds(gameDir));
    // Without this check, both sides could agree simply because neither found any binds.
    EXPECT_FALSE(model.empty());
}

// Each case name comes from the pair's first member, for example
// EveryGameDirectory/ModelAndEmulator.agreeOnTheEffectiveBinds/chat. sampleDirectory checks the
// unchanged copy.
INSTANTIATE_TEST_SUITE_P(
    EveryGameDirectory, ModelAndEmulator,
    testing::Values(
        std::pair{"sampleDirectory", [](const ScriptServices&) {}},
        std::pair{"setup",
                  [](const ScriptServices& w) {
                      const RunState& s = w.state;
                      run(setupProgram, {}, s);
                  }},
        std::pair{"chat",
                  [](const ScriptServices& w) {
                      const RunState& s = w.state;
                      run(setupProgram, {}, s);
                      // The text carries a quote and a semicolon, so both sides must also agree on
                      // how the chat script writes them out. The second call passes an empty
                      // fourth argument.
                      run(chatProgram, {"1", "F7", "Hallo \"Team\"; quit", "gruss"}, s);
                      run(chatProgram, {"2", "MOUSE4", "gg", ""}, s);
                  }},
        std::pair{"radio",
                  [](const ScriptServices& w) {
                      const RunState& s = w.state;
                      run(radioProgram, {"13", "F5", "3", "2"}, s);
                  }},
        std::pair{"buy",
                  [](const ScriptServices& w) {
                      const RunState& s = w.state;
                      run(buyProgram,
                          {"KP_END", "3", "0", "0", "1", "0", "2", "3", "4", "0", "6", "0"}, s);
                  }},
        std::pair{
            "other",
            [](const ScriptServices& w) {
                const RunState& s = w.state;
                // Runs actions 1 through 6, each bound to the function key with the same number,
                // F1 to F6.
                for (int action = 1; action <= 6; ++action) {
                    run(otherProgram, {std::to_string(action), "F" + std::to_string(action)}, s);
                }
            }},
        std::pair{"windows",
                  [](const ScriptServices& w) {
                      const RunState& s = w.state;
                      run(setupProgram, {}, s);
                      // Each generator below uses up one queued Yes, which is why confirmed comes
                      // before every one of them.
                      confirmed(w);
                      generateMovement(w, {"SPACE", Movement::DuckJump});
                      confirmed(w);
                      generateMovement(w, {"c", Movement::ToggleDuck});
                      confirmed(w);
                      generateVolumePair(w, {"KP_PLUS", "KP_MINUS"});
                      confirmed(w);
                      generateQuietAttack(w, "MOUSE1");
                  }},
        std::pair{
            "nameCycle",
            [](const ScriptServices& w) {
                const RunState& s = w.state;
                run(setupProgram, {}, s);
                // The count passed below is 2, so only Alpha and "Beta; quit" are used; the
                // semicolon tests that the name cannot split into a second command.
                const std::array<std::string, kMaxNames> names{"Alpha", "Beta; quit", "", "", ""};
                confirmed(w);
                generateNameScript(w, {names, 2, "F9", "F10"});
            }}),
    [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace velmorax::helpers
