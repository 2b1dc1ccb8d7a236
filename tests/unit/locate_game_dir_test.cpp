/*
 * Drives locateGameDir through scripted runs and checks what each run leaves behind. Each row sets
 * three things: what the install source reports, the exact sequence of prompts with the answer
 * given to each, and what the drive-search and directory-choice windows yield. ScriptedWindows
 * writes into the same RunState the fixture passes to locateGameDir, so a window's scripted result
 * becomes the game directory the function sees. A run that goes on must write velmorax.cfg and
 * launch Setup.sub once, and a fresh RunState reading the store back must get the same directory.
 * The edge tests cover several installs, an unwritable store, a helper that cannot start,
 * directories needing quotes, and ending the run through runStartup.
 */
#include "app/startup.h"
#include "gamedir/locate_game_dir.h"
#include "gamedir/messages.h"
#include "generators/messages.h"
#include "platform/paths.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::RecordingLauncher;
using test::ScriptedPrompts;
using test::TempDir;

// Built from kSeparator so every expected path uses the platform's own separator rather than a
// fixed slash or backslash.
const std::string kSep(1, kSeparator);

using messages::kNoDirectory;
using messages::kNotFound;
using messages::kSearchQuestion;
// Built with the same helper the code under test uses, so these tests check that the message
// appears; messages_test pins its wording.
const Message kSetupMissing = messages::helperNotStartedMessage("Setup.sub");

// offered is the full game directory (install path plus cstrike and a trailing separator), not the
// raw install path from InstallInfo.
Message pathQuestion(const std::string& offered, const std::string& version) {
    return messages::installPathQuestion(offered, version);
}

// Every read returns whatever info the test assigned last, so a test sets it before calling
// locateGameDir.
class FixedInstallSource final : public InstallSource {
public:
    InstallInfo info;
    InstallInfo read() override { return info; }
};

// Each window sets GameDir as scripted (empty: leaves it as it was) and records its showing.
class ScriptedWindows final : public GameDirWindows {
public:
    // Holds a reference, so the RunState must outlive the windows; the fixture declares state
    // before windows for that reason.
    explicit ScriptedWindows(RunState& state)
        : m_state(state) {}
    void showDriveSearch() override { show("suche", searchFinds); }
    void showDirectoryChoice() override { show("verzeichnis", choiceGives); }
    // Keeps the offered list so the SeveralInstalls tests can check which directories were offered
    // and in what order.
    void showInstallChoice(const std::vector<std::string>& gameDirs) override {
        offered = gameDirs;
        show("spielverzeichnisse", installPicked);
    }

    // An empty string makes the window leave gameDir untouched, which the flow treats as a
    // cancelled window; the same applies to choiceGives and installPicked.
    std::string searchFinds;
    std::string choiceGives;
    std::string installPicked;
    std::vector<std::string> offered;
    // Window names in showing order, compared whole against FlowCase::windowsShown.
    std::vector<std::string> shown;

private:
    void show(const char* name, const std::string& result) {
        shown.emplace_back(name);
        if (!result.empty()) {
            m_state.gameDir = result;
        }
    }
    RunState& m_state;
};

// One prompt the run must show next, paired with the answer the script returns for it.
struct Step {
    Message message;
    Answer answer;
};

// A whole run: the install info read, the prompts in order, the two window results, the window
// names expected in order, and the final gameDir.
struct FlowCase {
    const char* name;
    InstallInfo install;
    std::vector<Step> steps;
    std::string searchFinds;
    std::string choiceGives;
    std::vector<std::string> windowsShown;
    std::string gameDir; // "nichts" when the run ends
};

// Expected result for install path "/spiele/Half-Life" (with the platform separator): the path,
// then "cstrike", then a trailing separator.
const std::string kGame = kSep + "spiele" + kSep + "Half-Life" + kSep + "cstrike" + kSep;
const std::string kChosen = kSep + "anders" + kSep + "cstrike" + kSep;

// The second row shows that the separator is appended without checking the path's end: "/hl/"
// becomes "/hl//cstrike/", and that doubled form is what gets stored.
const FlowCase kFlowCases[] = {
    {"pathConfirmed",
     {kSep + "spiele" + kSep + "Half-Life", "1.1.2.7"},
     {{pathQuestion(kGame, "1.1.2.7"), Answer::Yes}},
     "",
     "",
     {},
     kGame},
    {"pathEndingInSeparatorKeepsBoth",
     {kSep + "hl" + kSep, "1"},
     {{pathQuestion(kSep + "hl" + kSep + kSep + "cstrike" + kSep, "1"), Answer::Yes}},
     "",
     "",
     {},
     kSep + "hl" + kSep + kSep + "cstrike" + kSep},
    {"versionMissingLeavesTitleBare",
     {kSep + "hl", ""},
     {{pathQuestion(kSep + "hl" + kSep + "cstrike" + kSep, ""), Answer::Yes}},
     "",
     "",
     {},
     kSep + "hl" + kSep + "cstrike" + kSep},
    {"pathTurnedDownSearchDeclinedChoiceAccepted",
     {kSep + "hl", "1"},
     {{pathQuestion(kSep + "hl" + kSep + "cstrike" + kSep, "1"), Answer::No},
      {kSearchQuestion, Answer::No}},
     "",
     kChosen,
     {"verzeichnis"},
     kChosen},
    {"pathTurnedDownSearchSucceeds",
     {kSep + "hl", "1"},
     {{pathQuestion(kSep + "hl" + kSep + "cstrike" + kSep, "1"), Answer::No},
      {kSearchQuestion, Answer::Yes}},
     kGame,
     "",
     {"suche"},
     kGame},
    {"noPathSearchSucceedsWithoutNotice",
     {"", "1.1.2.7"},
     {{kSearchQuestion, Answer::Yes}},
     kGame,
     "",
     {"suche"},
     kGame},
    {"noPathSearchFailsThenChoiceAccepted",
     {},
     {{kSearchQuestion, Answer::Yes}, {kNotFound, Answer::Ok}},
     "",
     kChosen,
     {"suche", "verzeichnis"},
     kChosen},
    {"searchFailsAndChoiceCancelledEndsTheRun",
     {},
     {{kSearchQuestion, Answer::Yes}, {kNotFound, Answer::Ok}, {kNoDirectory, Answer::Ok}},
     "",
     "",
     {"suche", "verzeichnis"},
     "nichts"},
    {"searchDeclinedAndChoiceCancelledEndsTheRun",
     {},
     {{kSearchQuestion, Answer::No}, {kNoDirectory, Answer::Ok}},
     "",
     "",
     {"verzeichnis"},
     "nichts"},
    {"pathTurnedDownEverythingCancelledEndsTheRun",
     {kSep + "hl", "1"},
     {{pathQuestion(kSep + "hl" + kSep + "cstrike" + kSep, "1"), Answer::No},
      {kSearchQuestion, Answer::No},
      {kNoDirectory, Answer::Ok}},
     "",
     "",
     {"verzeichnis"},
     "nichts"},
};

// The embedded quote makes this directory one the path store refuses to write, which forces the
// flow back to the directory choice.
const std::string kQuoted = kSep + "a\"b" + kSep + "cstrike" + kSep;

// velmorax.cfg cannot hold a quote: the player is told and picks the folder again.
const FlowCase kUnstorableCases[] = {
    {"quotedInstallPathConfirmedThenChoiceAccepted",
     {kSep + "a\"b", "1"},
     {{pathQuestion(kQuoted, "1"), Answer::Yes},
      {messages::pathNotStorableMessage(kQuoted), Answer::Ok}},
     "",
     kChosen,
     {"verzeichnis"},
     kChosen},
    {"quotedSearchResultThenChoiceCancelledEndsTheRun",
     {},
     {{kSearchQuestion, Answer::Yes},
      {messages::pathNotStorableMessage(kQuoted), Answer::Ok},
      {kNoDirectory, Answer::Ok}},
     kQuoted,
     "",
     {"suche", "verzeichnis"},
     "nichts"},
};

// Member order matters: work exists before state.workingDir is pointed at it, and windows binds to
// state after state is built.
class LocateGameDirFlow : public testing::TestWithParam<FlowCase> {
protected:
    LocateGameDirFlow() { state.workingDir = work.dirText(); }

    TempDir work;
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    FixedInstallSource installSource;
    ScriptedWindows windows{state};
};

TEST_P(LocateGameDirFlow, followsTheAnswers) {
    const FlowCase& row = GetParam();
    installSource.info = row.install;
    for (const Step& step : row.steps) {
        prompts.expect(step.message, step.answer);
    }
    windows.searchFinds = row.searchFinds;
    windows.choiceGives = row.choiceGives;
    // A stale value that every row must replace, so no row can pass by leaving gameDir as it was.
    state.gameDir = "left over";

    const bool goesOn = locateGameDir(state, prompts, launcher, installSource, windows);

    EXPECT_EQ(windows.shown, row.windowsShown);
    EXPECT_EQ(state.gameDir, row.gameDir);
    // Rows that end the run must return false, write no velmorax.cfg and launch nothing.
    if (row.gameDir == kNothing) {
        EXPECT_FALSE(goesOn);
        EXPECT_FALSE(work.exists("velmorax.cfg"));
        EXPECT_TRUE(launcher.calls.empty());
        return;
    }
    EXPECT_TRUE(goesOn);
    // The store holds the directory followed by CRLF and nothing else.
    EXPECT_EQ(work.read("velmorax.cfg"), row.gameDir + "\r\n");
    ASSERT_EQ(launcher.calls.size(), 1u);
    // Exactly one launch, of Setup.sub found through binPath under the working directory.
    EXPECT_EQ(launcher.calls[0].program, binPath(work.dirText(), "Setup.sub"));
    // What was stored is what the next start reads.
    RunState next;
    next.workingDir = work.dirText();
    ASSERT_TRUE(readPathStore(next));
    EXPECT_EQ(next.gameDir, row.gameDir);
}

// Names each case after FlowCase::name, so a failure reads as
// Paths/LocateGameDirFlow.followsTheAnswers/pathConfirmed.
INSTANTIATE_TEST_SUITE_P(Paths, LocateGameDirFlow, testing::ValuesIn(kFlowCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Unstorable, LocateGameDirFlow, testing::ValuesIn(kUnstorableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Reuses the fixture for plain TEST_F tests; none of them calls GetParam.
class LocateGameDirEdges : public LocateGameDirFlow {};

// Two installs found (two libraries, or Steam and its Flatpak): the choice replaces the question.
struct SeveralInstalls : LocateGameDirFlow {
    SeveralInstalls() {
        // Two install paths with no version. Each is offered as path plus cstrike plus separator,
        // in the order steamDir, flatpakDir.
        installSource.info = {.installPath = kSep + "steam" + kSep + "Half-Life",
                              .installedVersion = "",
                              .moreInstallPaths = {kSep + "flatpak" + kSep + "Half-Life"}};
    }
    const std::string steamDir = kSep + "steam" + kSep + "Half-Life" + kSep + "cstrike" + kSep;
    const std::string flatpakDir = kSep + "flatpak" + kSep + "Half-Life" + kSep + "cstrike" + kSep;
};

// No prompt is expected: picking an entry in the list stores it directly and skips the path
// question.
TEST_F(SeveralInstalls, thePickedOneIsStoredWithoutAQuestion) {
    windows.installPicked = flatpakDir;
    EXPECT_TRUE(locateGameDir(state, prompts, launcher, installSource, windows));
    EXPECT_EQ(windows.offered, (std::vector{steamDir, flatpakDir}));
    EXPECT_EQ(windows.shown, std::vector<std::string>{"spielverzeichnisse"});
    EXPECT_EQ(work.read("velmorax.cfg"), flatpakDir + "\r\n");
}

// installPicked stays empty, so the list counts as cancelled and the run moves on to the
// drive-search question.
TEST_F(SeveralInstalls, abbruchGoesOnToTheDriveSearchQuestion) {
    windows.searchFinds = kGame;
    prompts.expect(kSearchQuestion, Answer::Yes);
    EXPECT_TRUE(locateGameDir(state, prompts, launcher, installSource, windows));
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"spielverzeichnisse", "suche"}));
    EXPECT_EQ(work.read("velmorax.cfg"), kGame + "\r\n");
}

TEST_F(SeveralInstalls, abbruchAndEverythingDeclinedEndsTheRun) {
    prompts.expect(kSearchQuestion, Answer::No).expect(kNoDirectory);
    EXPECT_FALSE(locateGameDir(state, prompts, launcher, installSource, windows));
    EXPECT_EQ(windows.shown, (std::vector<std::string>{"spielverzeichnisse", "verzeichnis"}));
    EXPECT_FALSE(work.exists("velmorax.cfg"));
}

TEST_F(LocateGameDirEdges, pathStoreThatCannotBeWrittenStillRunsSetup) {
    // Points the store at a folder that does not exist, so writing velmorax.cfg fails; the run
    // still returns true, keeps gameDir and launches Setup.sub.
    state.workingDir = work.dirText() + "missing" + kSep;
    installSource.info = {kSep + "hl", "1"};
    prompts.expect(pathQuestion(kSep + "hl" + kSep + "cstrike" + kSep, "1"), Answer::Yes);
    EXPECT_TRUE(locateGameDir(state, prompts, launcher, installSource, windows));
    EXPECT_EQ(state.gameDir, kSep + "hl" + kSep + "cstrike" + kSep);
    EXPECT_EQ(launcher.calls.size(), 1u);
}

// With the launch failing, kSetupMissing is expected after the search question; the directory is
// still stored and the run goes on.
TEST_F(LocateGameDirEdges, setupThatCannotStartIsReportedAndTheRunGoesOn) {
    launcher.startSucceeds = false;
    windows.choiceGives = kChosen;
    prompts.expect(kSearchQuestion, Answer::No).expect(kSetupMissing);
    EXPECT_TRUE(locateGameDir(state, prompts, launcher, installSource, windows));
    EXPECT_EQ(work.read("velmorax.cfg"), kChosen + "\r\n");
}

// A comma or a leading space would be cut by the field reader, so these directories must survive
// the write–read round trip by being stored in quotes.
TEST_F(LocateGameDirEdges, directoryThatTheFieldReaderWouldCutIsStoredInQuotes) {
    for (const std::string& dir : {kSep + "a,b" + kSep + "cstrike" + kSep, " lead" + kSep}) {
        // Empties the store each pass, so what the second read sees can only come from that pass's
        // write.
        work.write("velmorax.cfg", "");
        windows.choiceGives = dir;
        prompts.expect(kSearchQuestion, Answer::No);
        ASSERT_TRUE(locateGameDir(state, prompts, launcher, installSource, windows));
        RunState next;
        next.workingDir = work.dirText();
        ASSERT_TRUE(readPathStore(next)) << dir;
        EXPECT_EQ(next.gameDir, dir);
    }
}

// Runs the flow as runStartup's callback; a false result from it must keep the main window hidden.
TEST_F(LocateGameDirEdges, endingTheRunThroughStartupShowsNoMainWindow) {
    prompts.expect(kSearchQuestion, Answer::No).expect(kNoDirectory);
    const StartupResult result = runStartup(state, prompts, launcher, [&] {
        return locateGameDir(state, prompts, launcher, installSource, windows);
    });
    EXPECT_FALSE(result.showMainWindow);
    EXPECT_EQ(state.gameDir, "nichts");
}

} // namespace
} // namespace velmorax
