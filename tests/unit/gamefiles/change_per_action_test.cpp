/*
 * Checks that each user action is written to the game directory's change journal as a single entry
 * listing every file it touched. The fixture sets up a working directory whose velmorax.cfg points
 * at a cstrike game folder holding only config.cfg. Generators and the editor write to the journal
 * directly. Helper programs run in-process and take their change id from an environment variable,
 * which a launching window sets fresh for each launch.
 */
#include "core/editor/editor.h"
#include "core/editor/messages.h"
#include "core/gamefiles/change.h"
#include "core/gamefiles/journal.h"
#include "core/generators/generator_flow.h"
#include "core/scripts/messages.h"
#include "core/scripts/name_script.h"
#include "helper_programs.h"
#include "support/environment.h"
#include "support/fake_running_game.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace velmorax {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

// Gives the file names of a journal entry in recorded order, so tests can compare both the set and
// the order.
std::vector<std::string> fileNames(const history::Entry& entry) {
    std::vector<std::string> names;
    for (const auto& file : entry.files) {
        names.push_back(file.name);
    }
    return names;
}

// Setting the variable to an empty string stands for "no id passed", which is how the tests reset
// it.
void setChangeId(const char* id) {
    test::setEnvironment(history::kChangeIdVariable, id);
}

// A working directory with its PathStore and the game directory below it.
class OneChangePerAction : public testing::Test {
protected:
    OneChangePerAction() {
        // velmorax.cfg holds the game folder path with a trailing separator and a CRLF ending.
        // config.cfg exists beforehand, which the existedBefore checks depend on.
        work.write("velmorax.cfg", work.dirText() + "cstrike" + kSeparator + "\r\n");
        work.write("cstrike/config.cfg", "bind \"w\" \"+forward\"\r\n");
        state.workingDir = work.dirText();
        state.gameDir = work.dirText() + "cstrike" + kSeparator;
    }
    // Clears the change id so that a later test in the same process does not record under this
    // test's id.
    ~OneChangePerAction() override { setChangeId(""); }

    // Runs the helper body under the name Test.sub in the working directory. A nonzero exit fails
    // the test and prints what the helper wrote to errors.
    void runHelper(const helpers::HelperBody& body, const helpers::Arguments& arguments) {
        std::ostringstream errors;
        ASSERT_EQ(helpers::runHelper("Test.sub", body, arguments, work.dirText(), errors), 0)
            << errors.str();
    }

    // Reads the journal again from disk each time, so each call sees the entries written so far.
    history::Journal journal() const { return history::readJournal(state.gameDir); }

    TempDir work;
    RunState state;
    test::FakeRunningGame noGame;
    test::RecordingLauncher launcher;
};

TEST_F(OneChangePerAction, theNameScriptsSixFilesAreOneChange) {
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    ASSERT_EQ(
        generateNameScript({state, prompts, noGame, launcher}, {{"Alpha", "Beta"}, 2, "F5", "F6"}),
        Outcome::Generated);
    // The name script writes several files but must add exactly one entry. Its files are listed in
    // the order shown, with config.cfg last.
    const auto entries = journal().entries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(fileNames(entries[0]), (std::vector<std::string>{"velmnam1.cfg", "velmnam2.cfg",
                                                               "velmnam.cfg", "config.cfg"}));
    EXPECT_EQ(entries[0].text, "Namenswechselscript: F5 → nametg, F6 → OK");
}

TEST_F(OneChangePerAction, aHelperRecordsUnderTheIdTheWindowPassed) {
    setChangeId("20261213-050000-window");
    // With an id in the environment, the chat helper's entry takes that id as it is instead of
    // making its own.
    runHelper(helpers::chatProgram, {"2", "F5", "Hallo", "gruss"});
    const auto entries = journal().entries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, "20261213-050000-window");
    EXPECT_EQ(fileNames(entries[0]), (std::vector<std::string>{"velmscripts.cfg", "config.cfg"}));
    EXPECT_EQ(entries[0].text, "Chatscript: F5 → chat_gruss");

    // With the id cleared, the setup helper adds a second entry of its own rather than joining the
    // first.
    setChangeId("");
    runHelper(helpers::setupProgram, {});
    ASSERT_EQ(journal().entries.size(), 2u);
    EXPECT_EQ(fileNames(journal().entries[1]),
              (std::vector<std::string>{"userconfig.cfg", "velmalias.cfg"}));
}

TEST_F(OneChangePerAction, aGeneratorWindowHandsItsHelperANewChangeEachClick) {
    ScriptedPrompts prompts;
    const ScriptServices services{state, prompts, noGame, launcher};
    // Two clicks on the same generator must each hand over a change id. Each launch carries
    // exactly one environment variable.
    ASSERT_EQ(launchGenerator(services, otherCall(2, "F6"), {"F6", "adjust_crosshair"}),
              Outcome::Started);
    ASSERT_EQ(launchGenerator(services, otherCall(2, "F7"), {"F7", "adjust_crosshair"}),
              Outcome::Started);
    ASSERT_EQ(launcher.calls.size(), 2u);
    std::vector<std::string> ids;
    for (const auto& call : launcher.calls) {
        ASSERT_EQ(call.environment.size(), 1u);
        EXPECT_EQ(call.environment[0].first, history::kChangeIdVariable);
        EXPECT_TRUE(history::isValidId(call.environment[0].second));
        ids.push_back(call.environment[0].second);
    }
    // The two ids differ, so the two clicks become two journal entries rather than one.
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(OneChangePerAction, theEditorsSaveIsOneChange) {
    ScriptedPrompts prompts;
    ConfigEditor editor(state, prompts, noGame);
    editor.load(EditorFile::Autoexec);
    prompts.expect(messages::kEditorSaveQuestion, Answer::Yes);
    ASSERT_EQ(editor.save(editorCaption(EditorFile::Autoexec), "echo hi"), SaveOutcome::Saved);
    const auto entries = journal().entries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text, "Editor: autoexec.cfg gespeichert");
    // The fixture writes config.cfg but not autoexec.cfg, so the saved file is recorded as new.
    EXPECT_FALSE(entries[0].files.at(0).existedBefore);
}

} // namespace
} // namespace velmorax
