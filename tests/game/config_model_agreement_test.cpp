#include "config/config_model.h"
#include "helper_programs.h"
#include "scripts/movement.h"
#include "scripts/name_script.h"
#include "scripts/volume.h"
#include "support/game_console.h"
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
    for (const auto& [key, bind] : buildConfigModel(gameDir).binds) {
        binds[key] = bind.command;
    }
    return binds;
}

// The binds the console emulator holds after the game's start: config.cfg (which runs
// userconfig.cfg), then autoexec.cfg. A key bound to nothing counts as free.
Binds emulatorBinds(const std::filesystem::path& gameDir) {
    test::GameConsole console(gameDir);
    console.start();
    console.run("exec autoexec.cfg");
    Binds binds;
    for (const auto& [key, command] : console.bindings()) {
        if (!command.empty()) {
            binds[key] = command;
        }
    }
    return binds;
}

// A copy of the sample game directory with one step applied: a helper program run, or a window
// of Velmorax writing its own binds.
class ModelAndEmulator : public testing::TestWithParam<
                             std::pair<const char*, std::function<void(RunState&, Prompts&)>>> {
protected:
    ModelAndEmulator() {
        std::filesystem::copy(std::filesystem::path(VELMORAX_EXAMPLES_DIR) / "cstrike",
                              dir.file("cstrike"), std::filesystem::copy_options::recursive);
        state.workingDir = dir.dirText();
        state.gameDir = dir.dirText() + "cstrike" + kSeparator;
        dir.write("velmorax.cfg", state.gameDir + "\r\n");
    }

    test::TempDir dir;
    RunState state;
};

void run(const HelperBody& body, const Arguments& arguments, const RunState& state) {
    std::ostringstream errors;
    ASSERT_EQ(runHelper("Test.sub", body, arguments, state.workingDir, errors), 0) << errors.str();
}

// A window's generation, answered Yes.
void confirmed(Prompts& prompts) {
    static_cast<test::ScriptedPrompts&>(prompts).expect(messages::kConfirmGenerate, Answer::Yes);
}

TEST_P(ModelAndEmulator, agreeOnTheEffectiveBinds) {
    test::ScriptedPrompts prompts;
    GetParam().second(state, prompts);
    const std::filesystem::path gameDir = dir.file("cstrike");
    const Binds model = modelBinds(gameDir);
    EXPECT_EQ(model, emulatorBinds(gameDir));
    EXPECT_FALSE(model.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryGameDirectory, ModelAndEmulator,
    testing::Values(
        std::pair{"sampleDirectory", [](RunState&, Prompts&) {}},
        std::pair{"setup", [](RunState& s, Prompts&) { run(setupProgram, {}, s); }},
        std::pair{"chat",
                  [](RunState& s, Prompts&) {
                      run(setupProgram, {}, s);
                      run(chatProgram, {"1", "F7", "Hallo \"Team\"; quit", "gruss"}, s);
                      run(chatProgram, {"2", "MOUSE4", "gg", ""}, s);
                  }},
        std::pair{"radio",
                  [](RunState& s, Prompts&) {
                      run(radioProgram, {"13", "F5", "3", "2"}, s);
                  }},
        std::pair{"buy",
                  [](RunState& s, Prompts&) {
                      run(buyProgram,
                          {"KP_END", "3", "0", "0", "1", "0", "2", "3", "4", "0", "6", "0"}, s);
                  }},
        std::pair{
            "other",
            [](RunState& s, Prompts&) {
                for (int action = 1; action <= 6; ++action) {
                    run(otherProgram, {std::to_string(action), "F" + std::to_string(action)}, s);
                }
            }},
        std::pair{"windows",
                  [](RunState& s, Prompts& p) {
                      run(setupProgram, {}, s);
                      confirmed(p);
                      generateMovement(s, p, {"SPACE", Movement::DuckJump});
                      confirmed(p);
                      generateMovement(s, p, {"c", Movement::ToggleDuck});
                      confirmed(p);
                      generateVolumePair(s, p, {"KP_PLUS", "KP_MINUS"});
                      confirmed(p);
                      generateQuietAttack(s, p, "MOUSE1");
                  }},
        std::pair{
            "nameCycle",
            [](RunState& s, Prompts& p) {
                run(setupProgram, {}, s);
                const std::array<std::string, kMaxNames> names{"Alpha", "Beta; quit", "", "", ""};
                confirmed(p);
                generateNameScript(s, p, {names, 2, "F9", "F10"});
            }}),
    [](const auto& info) { return std::string(info.param.first); });

} // namespace
} // namespace velmorax::helpers
