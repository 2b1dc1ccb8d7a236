/*
 * Tests undoing the newest journal change when config.cfg changes between planning and writing.
 * UndoFlow commits one Change that appends kScript to a config.cfg holding kConfig, and keeps that
 * change's id. question() plans anew on every call, so its text reflects the journal and files at
 * that moment. The parameterised test lets another writer act from inside the first prompt and
 * expects a second question. The plain tests check that a stale or unrestorable plan writes
 * nothing.
 */
#include "history/change.h"
#include "history/journal.h"
#include "history/messages.h"
#include "history/undo.h"
#include "support/fake_running_game.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace velmorax::history {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

const std::string kConfig = "bind \"w\" \"+forward\"\r\n";
// Expected file contents below are plain concatenations of these constants, e.g. kConfig + kScript
// + kLateBind when nothing was undone.
const std::string kScript = "\r\nbind \"f\" \"ducking\"\r\n";
const std::string kLateBind = "\r\nbind \"F5\" \"enemyspot\"\r\n";

// A game directory whose newest change appended a bind to config.cfg.
class UndoFlow {
public:
    UndoFlow() {
        game.write("config.cfg", kConfig);
        state.gameDir = game.dirText();
        Change change(state.gameDir, "Bewegungsscript");
        EXPECT_TRUE(change.append("config.cfg", kScript));
        change.noteBind("f", "ducking");
        EXPECT_TRUE(change.commit());
        id = change.id();
    }

    // Dereferences the plan directly, so it assumes planUndo finds the change with this id.
    Message question() const {
        return undoQuestion(*planUndo(readJournal(state.gameDir), state.gameDir, id));
    }

    TempDir game;
    RunState state;
    test::FakeRunningGame noGame;
    ScriptedPrompts prompts;
    std::string id;
};

struct WhileOpenCase {
    const char* name;
    // What another writer does while the question is open.
    std::function<void(UndoFlow&)> write;
    Answer secondAnswer;
    const char* secondQuestionSays;
    UndoOutcome outcome;
    std::string config;
};

void PrintTo(const WhileOpenCase& c, std::ostream* out) {
    *out << c.name;
}

class UndoWhileTheQuestionIsOpen : public testing::TestWithParam<WhileOpenCase> {};

TEST_P(UndoWhileTheQuestionIsOpen, asksAgainAboutWhatIsThereNow) {
    const WhileOpenCase& c = GetParam();
    UndoFlow flow;
    // Runs while the first question is open: the other write happens first, and only then is the
    // second expectation built, from a plan that already sees that write.
    flow.prompts.expect(flow.question(), Answer::Yes, [&] {
        c.write(flow);
        flow.prompts.expect(flow.question(), c.secondAnswer);
    });
    EXPECT_EQ(undoNewest(flow.state, flow.prompts, flow.noGame), c.outcome);
    // undoNewest asks once more after noticing the write, instead of writing or failing at once.
    ASSERT_EQ(flow.prompts.shown().size(), 2u);
    EXPECT_NE(flow.prompts.shown()[1].text.find(c.secondQuestionSays), std::string::npos)
        << flow.prompts.shown()[1].text;
    EXPECT_EQ(flow.game.read("config.cfg"), c.config);
}

void appendOutside(UndoFlow& flow) {
    ASSERT_TRUE(appendText(flow.game.file("config.cfg"), kLateBind));
}

void appendByAHelper(UndoFlow& flow) {
    Change helper(flow.state.gameDir, "Funkscript");
    ASSERT_TRUE(helper.append("config.cfg", kLateBind));
    // helper is not committed, yet the cases expect the second question to name its script and
    // bind.
    helper.noteBind("F5", "enemyspot");
}

const WhileOpenCase kWhileOpenCases[] = {
    {"outsideWriteDeclined", appendOutside, Answer::No,
     "config.cfg wurde seitdem außerhalb von Velmorax geändert", UndoOutcome::Declined,
     kConfig + kScript + kLateBind},
    {"outsideWriteAccepted", appendOutside, Answer::Yes,
     "config.cfg wurde seitdem außerhalb von Velmorax geändert", UndoOutcome::Undone, kConfig},
    {"helperChangeDeclined", appendByAHelper, Answer::No, "Funkscript: F5 → enemyspot",
     UndoOutcome::Declined, kConfig + kScript + kLateBind},
    {"helperChangeAccepted", appendByAHelper, Answer::Yes, "Funkscript: F5 → enemyspot",
     UndoOutcome::Undone, kConfig},
};

INSTANTIATE_TEST_SUITE_P(History, UndoWhileTheQuestionIsOpen, testing::ValuesIn(kWhileOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The plan is made before the outside append, so applyUndo works from a stale plan. It fails with
// kChangedSincePlanned, leaves all three pieces in the file and keeps the change as the newest
// entry.
TEST(Undo, writesNoFileThatChangedAfterThePlan) {
    UndoFlow flow;
    const auto plan = planUndo(readJournal(flow.state.gameDir), flow.state.gameDir, flow.id);
    ASSERT_TRUE(plan);
    appendOutside(flow);
    const IoResult result = applyUndo(flow.state.gameDir, *plan);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.detail, kChangedSincePlanned);
    EXPECT_EQ(flow.game.read("config.cfg"), kConfig + kScript + kLateBind);
    EXPECT_EQ(readJournal(flow.state.gameDir).newestChange()->id, flow.id);
}

TEST(Undo, ofAnAppendWhoseFirstBytesChangedTouchesNothing) {
    UndoFlow flow;
    flow.game.write("config.cfg", "unbindall\r\n"); // the game rewrote it on quitting
    // The file no longer holds kConfig + kScript, so the append can't be taken back. Only this
    // message is shown, the result is Failed, and the single journal entry stays.
    flow.prompts.expect(messages::unrestorableMessage("config.cfg"));
    EXPECT_EQ(undoNewest(flow.state, flow.prompts, flow.noGame), UndoOutcome::Failed);
    EXPECT_EQ(flow.game.read("config.cfg"), "unbindall\r\n");
    EXPECT_EQ(readJournal(flow.state.gameDir).entries.size(), 1u);
}

} // namespace
} // namespace velmorax::history
