/*
 * Tests each script window's OK click from end to end: volume pair, quiet attack, movement and
 * name script. A FlowCase wraps one generator call in a lambda that receives ScriptServices built
 * from a GameDir's state, scripted prompts, a fake game that is not running and a recording
 * launcher. The Flow test scripts the expected messages in order, checks the Outcome and compares
 * config.cfg with its old line plus whatever the case appends. Further tests cover a config.cfg
 * that did not exist yet, two generations in a row, write failures for every window, and the
 * notice callback that a fifth ScriptServices member receives after a successful write.
 */
#include "core/gamefiles/messages.h"
#include "core/scripts/messages.h"
#include "core/scripts/movement.h"
#include "core/scripts/name_script.h"
#include "core/scripts/volume.h"
#include "support/fake_running_game.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace velmorax {
namespace {

using test::FakeRunningGame;
using test::RecordingLauncher;
using test::ScriptedPrompts;
using test::TempDir;

// Every GameDir's config.cfg starts with this line, and each flow's result is compared with it
// plus the appended text.
const std::string kOldConfig = "bind \"w\" \"+forward\"\r\n";

// A game directory whose config.cfg already holds a line.
struct GameDir {
    TempDir dir;
    RunState state;
    GameDir() {
        // gameDir is set before config.cfg is written, so state and dir name the same directory.
        state.gameDir = dir.dirText();
        dir.write("config.cfg", kOldConfig);
    }
    std::string config() const { return dir.read("config.cfg"); }
};

// Points at the message constants, which other files initialise.
struct Step {
    const Message* message;
    // Plain notices offer no choice, so Ok is the default answer.
    Answer answer = Answer::Ok;
};

// kYes and kNo script the same confirmation; only the answer differs.
const Step kYes{&messages::kConfirmGenerate, Answer::Yes};
const Step kNo{&messages::kConfirmGenerate, Answer::No};
const Step kCancelled{&messages::kGenerationCancelled};
const Step kQuote{&messages::kQuoteRefused};
const Step kKeyTooLong{&messages::kKeyTooLong};
// No key name of the game is this long; one character less is still taken.
const std::string kLongestKey(32, 'k');
// 33 characters, one more than kLongestKey, which is still taken.
const std::string kOverlongKey(33, 'k');

// The switch key is the one bound to nametg and the apply key the one bound to OK, as the expected
// binds below show.
NameScriptEntries names(std::array<std::string, kMaxNames> texts, int count, std::string switchKey,
                        std::string applyKey) {
    return {std::move(texts), count, std::move(switchKey), std::move(applyKey)};
}

// With a count of 3, the unused slots 4 and 5 keep their "Name N" texts, which are never checked.
const std::array<std::string, kMaxNames> kThreeNames{"Alpha", "Beta", "Gamma", "Name 4", "Name 5"};

// One click on an OK button: the entries, the messages in order with their answers, and what
// config.cfg gains (nothing when it must stay untouched).
struct FlowCase {
    const char* name;
    std::function<Outcome(const ScriptServices&)> click;
    std::vector<Step> steps;
    Outcome outcome;
    // Empty when config.cfg must stay exactly kOldConfig.
    std::optional<std::string> appended;
};

void PrintTo(const FlowCase& flowCase, std::ostream* out) {
    *out << flowCase.name;
}

auto volumePair(std::string louder, std::string quieter) {
    // The keys are captured by value, so the lambda stays valid after it is stored in a test
    // parameter.
    return [=](const ScriptServices& services) {
        return generateVolumePair(services, {louder, quieter});
    };
}

auto quietAttack(std::string key) {
    return [=](const ScriptServices& services) { return generateQuietAttack(services, key); };
}

auto movement(std::string key, Movement choice) {
    return [=](const ScriptServices& services) {
        return generateMovement(services, {key, choice});
    };
}

auto nameScript(NameScriptEntries entries) {
    return [=](const ScriptServices& services) { return generateNameScript(services, entries); };
}

class Flow : public testing::TestWithParam<FlowCase> {};

TEST_P(Flow, checksAsksAndAppendsInItsOrder) {
    const FlowCase& flowCase = GetParam();
    GameDir game;
    ScriptedPrompts prompts;
    // The steps are scripted in the order the flow must show them.
    for (const Step& step : flowCase.steps) {
        prompts.expect(*step.message, step.answer);
    }
    FakeRunningGame noGame;
    RecordingLauncher launcher;
    // Every run gets its own game directory, prompts, fake game and launcher.
    EXPECT_EQ(flowCase.click({game.state, prompts, noGame, launcher}), flowCase.outcome);
    // With no appended text given, config.cfg must equal kOldConfig exactly.
    EXPECT_EQ(game.config(), kOldConfig + flowCase.appended.value_or(""));
    // A flow that is refused or cancelled must not leave the cycle file or the first name file
    // behind.
    if (flowCase.outcome != Outcome::Generated) {
        EXPECT_FALSE(game.dir.exists("velmnam.cfg"));
        EXPECT_FALSE(game.dir.exists("velmnam1.cfg"));
    }
}

// The volume pair shows this single message when either key is missing. Both ("KP_PLUS", "nichts")
// and ("a\"", "nichts") get it.
const Step kBothMissing{&messages::kBothVolumeKeysMissing};
const Step kOneMissing{&messages::kAttackKeyMissing};
const Step kKeyMissing{&messages::kKeyMissing};
const Step kNamesMissing{&messages::kNamesMissing};
const Step kNameKeysMissing{&messages::kNameKeysMissing};

// For the volume pair and the quiet attack, the confirmation comes first; after a Yes come the key
// check, then the quote check, then the length check.
INSTANTIATE_TEST_SUITE_P(
    Volume, Flow,
    testing::Values(
        FlowCase{"pairAppendsOneEmptyLineAndBothBinds",
                 volumePair("KP_PLUS", "KP_MINUS"),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"KP_PLUS\" \"volup\"\r\nbind \"KP_MINUS\" \"voldown\"\r\n"},
        FlowCase{"pairWithTheSameKeyTwice",
                 volumePair("v", "v"),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"v\" \"volup\"\r\nbind \"v\" \"voldown\"\r\n"},
        FlowCase{"pairNo", volumePair("a", "b"), {kNo, kCancelled}, Outcome::Cancelled, {}},
        FlowCase{"pairAsksBeforeTheKeyCheck",
                 volumePair("KP_PLUS", "nichts"),
                 {kYes, kBothMissing},
                 Outcome::Refused,
                 {}},
        FlowCase{"pairNoBeforeTheKeyCheck",
                 volumePair("nichts", "nichts"),
                 {kNo, kCancelled},
                 Outcome::Cancelled,
                 {}},
        FlowCase{"pairQuoteAfterTheKeyCheck",
                 volumePair("a\"; quit", "b"),
                 {kYes, kQuote},
                 Outcome::Refused,
                 {}},
        FlowCase{"pairKeyMissingBeforeQuote",
                 volumePair("a\"", "nichts"),
                 {kYes, kBothMissing},
                 Outcome::Refused,
                 {}},
        FlowCase{"attackAppendsItsBind",
                 quietAttack("MOUSE1"),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"MOUSE1\" \"+schuss\"\r\n"},
        FlowCase{"attackNo", quietAttack("MOUSE1"), {kNo, kCancelled}, Outcome::Cancelled, {}},
        FlowCase{"attackAsksBeforeTheKeyCheck",
                 quietAttack("nichts"),
                 {kYes, kOneMissing},
                 Outcome::Refused,
                 {}},
        FlowCase{"attackQuote", quietAttack("\""), {kYes, kQuote}, Outcome::Refused, {}},
        FlowCase{"pairOverlongKey",
                 volumePair("a", kOverlongKey),
                 {kYes, kKeyTooLong},
                 Outcome::Refused,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Movement checks its key, quotes and length before asking, so a refusal here shows no
// confirmation.
INSTANTIATE_TEST_SUITE_P(
    Movement, Flow,
    testing::Values(
        FlowCase{"duckjump",
                 movement("SPACE", Movement::DuckJump),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"SPACE\" \"+duckjump\"\r\n"},
        FlowCase{"toggleduck",
                 movement("f", Movement::ToggleDuck),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"f\" \"ducking\"\r\n"},
        FlowCase{"togglewalk",
                 movement("SHIFT", Movement::ToggleWalk),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"SHIFT\" \"walking\"\r\n"},
        FlowCase{"keyCheckedBeforeTheQuestion",
                 movement("nichts", Movement::DuckJump),
                 {kKeyMissing},
                 Outcome::Refused,
                 {}},
        FlowCase{"quoteCheckedBeforeTheQuestion",
                 movement("f\" \"quit", Movement::DuckJump),
                 {kQuote},
                 Outcome::Refused,
                 {}},
        FlowCase{
            "no", movement("f", Movement::DuckJump), {kNo, kCancelled}, Outcome::Cancelled, {}},
        FlowCase{"anyOtherCaseIsAKey",
                 movement("Nichts", Movement::ToggleDuck),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"Nichts\" \"ducking\"\r\n"},
        FlowCase{"longestKeyIsTaken",
                 movement(kLongestKey, Movement::ToggleDuck),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"" + kLongestKey + "\" \"ducking\"\r\n"},
        FlowCase{"overlongKeyRefusedBeforeTheQuestion",
                 movement(kOverlongKey, Movement::ToggleDuck),
                 {kKeyTooLong},
                 Outcome::Refused,
                 {}},
        FlowCase{"controlCharactersInTheKeyBecomeBlanks",
                 movement("f\nquit", Movement::ToggleDuck),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"f quit\" \"ducking\"\r\n"},
        FlowCase{"emptyKeyBoxIsWrittenEmpty",
                 movement("", Movement::ToggleDuck),
                 {kYes},
                 Outcome::Generated,
                 "\r\nbind \"\" \"ducking\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name script checks the used names first, then the two keys, then quotes and length, and asks
// only after all of these pass. A name is missing when it is empty or still equals its own box's
// initial text, such as "Name 4" in slot 4 with a count of 5.
INSTANTIATE_TEST_SUITE_P(
    NameScript, Flow,
    testing::Values(FlowCase{"appendsBothBinds",
                             nameScript(names(kThreeNames, 3, "F5", "F6")),
                             {kYes},
                             Outcome::Generated,
                             "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n"},
                    FlowCase{"namesCheckedFirst",
                             nameScript(names({"A", "Name 2", "", "", ""}, 2, "nichts", "nichts")),
                             {kNamesMissing},
                             Outcome::Refused,
                             {}},
                    FlowCase{"emptyNameIsMissing",
                             nameScript(names({"A", "", "", "", ""}, 2, "a", "b")),
                             {kNamesMissing},
                             Outcome::Refused,
                             {}},
                    FlowCase{"usedNameLeftAtItsInitialText",
                             nameScript(names({"A", "B", "C", "Name 4", "E"}, 5, "a", "b")),
                             {kNamesMissing},
                             Outcome::Refused,
                             {}},
                    FlowCase{"keysCheckedAfterNames",
                             nameScript(names({"A", "B", "", "", ""}, 2, "F5", "nichts")),
                             {kNameKeysMissing},
                             Outcome::Refused,
                             {}},
                    FlowCase{"quoteInAUsedName",
                             nameScript(names({"A", "B\"; quit", "", "", ""}, 2, "F5", "F6")),
                             {kQuote},
                             Outcome::Refused,
                             {}},
                    FlowCase{"quoteInAKey",
                             nameScript(names({"A", "B", "", "", ""}, 2, "F5", "\"")),
                             {kQuote},
                             Outcome::Refused,
                             {}},
                    FlowCase{"overlongKey",
                             nameScript(names({"A", "B", "", "", ""}, 2, "F5", kOverlongKey)),
                             {kKeyTooLong},
                             Outcome::Refused,
                             {}},
                    FlowCase{"keysCheckedBeforeQuotes",
                             nameScript(names({"A\"", "B", "", "", ""}, 2, "nichts", "F6")),
                             {kNameKeysMissing},
                             Outcome::Refused,
                             {}},
                    FlowCase{"unusedNamesAreNotChecked",
                             nameScript(names({"A", "B", "Name 3", "", "\""}, 2, "F5", "F6")),
                             {kYes},
                             Outcome::Generated,
                             "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n"},
                    FlowCase{"aBoxIsComparedWithItsOwnInitialText",
                             nameScript(names({"Name 2", "Name 1", "", "", ""}, 2, "F5", "F6")),
                             {kYes},
                             Outcome::Generated,
                             "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n"},
                    FlowCase{"no",
                             nameScript(names(kThreeNames, 3, "F5", "F6")),
                             {kNo, kCancelled},
                             Outcome::Cancelled,
                             {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a config.cfg the generator creates it, and the bind block still begins with the empty
// line.
TEST(ScriptFlows, configCfgThatDidNotExistBeginsWithTheEmptyLine) {
    TempDir dir;
    RunState state;
    state.gameDir = dir.dirText();
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    FakeRunningGame noGame;
    RecordingLauncher launcher;
    ASSERT_EQ(generateMovement({state, prompts, noGame, launcher}, {"SPACE", Movement::DuckJump}),
              Outcome::Generated);
    EXPECT_EQ(dir.read("config.cfg"), "\r\nbind \"SPACE\" \"+duckjump\"\r\n");
}

TEST(ScriptFlows, generatingTwiceAppendsTwice) {
    GameDir game;
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes)
        .expect(messages::kConfirmGenerate, Answer::Yes);
    FakeRunningGame noGame;
    RecordingLauncher launcher;
    // Each call uses up one of the two scripted Yes answers; the outcomes are not checked here.
    generateQuietAttack({game.state, prompts, noGame, launcher}, "MOUSE1");
    generateQuietAttack({game.state, prompts, noGame, launcher}, "MOUSE1");
    // Each generation adds its own empty line and bind, so the block appears twice.
    EXPECT_EQ(game.config(),
              kOldConfig +
                  "\r\nbind \"MOUSE1\" \"+schuss\"\r\n\r\nbind \"MOUSE1\" \"+schuss\"\r\n");
}

// Every flow that writes, against a file that cannot be written: the failure is shown with
// the file's path, nothing is half-written, and the outcome keeps the window's entries.
struct WriteFailureCase {
    const char* name;
    std::function<Outcome(const ScriptServices&)> click;
    // Which path the failure message names when the game directory does not exist: velmnam1.cfg
    // for the name script, since it writes that file first, and config.cfg for the other windows.
    const char* failingFile; // the file named when GameDir is gone
};

void PrintTo(const WriteFailureCase& failureCase, std::ostream* out) {
    *out << failureCase.name;
}

class WriteFailure : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(WriteFailure, readOnlyConfigCfgIsReportedAndKeptAsItWas) {
    GameDir game;
    // Only the owner may read config.cfg, so appending to it fails.
    std::filesystem::permissions(game.dir.file("config.cfg"), std::filesystem::perms::owner_read);
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes)
        .expect(messages::writeFailedMessage(game.state.gameFile("config.cfg")));
    FakeRunningGame noGame;
    RecordingLauncher launcher;
    EXPECT_EQ(GetParam().click({game.state, prompts, noGame, launcher}), Outcome::WriteFailed);
    // config.cfg keeps exactly its old line.
    EXPECT_EQ(game.config(), kOldConfig);
}

TEST_P(WriteFailure, missingGameDirIsReported) {
    TempDir dir;
    RunState state;
    // A subfolder that is never created.
    state.gameDir = dir.dirText() + "cstrike" + kSeparator;
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes)
        .expect(messages::writeFailedMessage(state.gameFile(GetParam().failingFile)));
    FakeRunningGame noGame;
    RecordingLauncher launcher;
    EXPECT_EQ(GetParam().click({state, prompts, noGame, launcher}), Outcome::WriteFailed);
    // The failed run creates nothing, not even the missing folder.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

INSTANTIATE_TEST_SUITE_P(
    AllWindows, WriteFailure,
    testing::Values(WriteFailureCase{"volumePair", volumePair("a", "b"), "config.cfg"},
                    WriteFailureCase{"quietAttack", quietAttack("MOUSE1"), "config.cfg"},
                    WriteFailureCase{"movement", movement("f", Movement::ToggleDuck), "config.cfg"},
                    WriteFailureCase{"nameScript", nameScript(names(kThreeNames, 3, "F5", "F6")),
                                     "velmnam1.cfg"}),
    [](const auto& info) { return std::string(info.param.name); });

// After a write that succeeded, the window is told what was saved: the keys, what they do now,
// and the files written.
TEST(ScriptFlows, savedWritesTellTheWindowWhatWasSaved) {
    const struct {
        std::function<Outcome(const ScriptServices&)> click;
        const char* notice;
    } rows[] = {
        {movement("F", Movement::ToggleDuck), "Gespeichert: F → ducking (config.cfg)"},
        {volumePair("KP_PLUS", "KP_MINUS"),
         "Gespeichert: KP_PLUS → volup, KP_MINUS → voldown (config.cfg)"},
        {quietAttack("MOUSE1"), "Gespeichert: MOUSE1 → +schuss (config.cfg)"},
        {nameScript(names(kThreeNames, 3, "F5", "F6")),
         "Gespeichert: F5 → nametg, F6 → OK (config.cfg, velmnam.cfg)"},
    };
    for (const auto& row : rows) {
        GameDir game;
        ScriptedPrompts prompts;
        FakeRunningGame noGame;
        RecordingLauncher launcher;
        std::vector<std::string> notices;
        prompts.expect(messages::kConfirmGenerate, Answer::Yes);
        // The fifth member receives each notice text; here they are collected.
        EXPECT_EQ(row.click({game.state, prompts, noGame, launcher,
                             [&notices](const std::string& text) { notices.push_back(text); }}),
                  Outcome::Generated);
        // Exactly one notice for each successful generation. The name script's notice lists both
        // files it names, config.cfg and velmnam.cfg.
        EXPECT_EQ(notices, std::vector<std::string>{row.notice});
    }
}

TEST(ScriptFlows, aFailedWriteTellsNothing) {
    TempDir dir;
    RunState state;
    // A game folder that does not exist, so writing config.cfg fails.
    state.gameDir = dir.dirText() + "fehlt" + kSeparator;
    ScriptedPrompts prompts;
    FakeRunningGame noGame;
    RecordingLauncher launcher;
    bool told = false;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes)
        .expect(messages::writeFailedMessage(state.gameFile("config.cfg")));
    EXPECT_EQ(generateMovement(
                  {state, prompts, noGame, launcher, [&told](const std::string&) { told = true; }},
                  {"f", Movement::ToggleDuck}),
              Outcome::WriteFailed);
    // The notice callback is never called when the write fails.
    EXPECT_FALSE(told);
}

} // namespace
} // namespace velmorax
