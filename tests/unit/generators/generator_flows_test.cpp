/*
 * Runs one OK click of the chat, radio, buy and other generator windows against scripted prompts
 * and a recording launcher. It checks which messages appear, in order, when a click stops, and the
 * program, argument list and command-line text when it launches. It also covers failed launches,
 * the volume action of the other window, the radio and buy code tables, and what happens once a
 * helper ends. GeneratorRun holds one fresh set of services per click. Rows are gtest parameters,
 * named through PrintTo and the name field.
 */
#include "core/gamefiles/game_writes.h"
#include "core/generators/buy_script.h"
#include "core/generators/chat_script.h"
#include "core/generators/other_script.h"
#include "core/generators/radio_script.h"
#include "core/platform/paths.h"
#include "core/scripts/messages.h"
#include "support/fake_running_game.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmorax {
namespace {

using test::RecordingLauncher;
using test::ScriptedPrompts;
using Strings = std::vector<std::string>;

// One OK click of a generator window against scripted answers.
struct GeneratorRun {
    // workingDir decides where the helper is looked for and where it runs. capturedKey differs
    // from every key typed in the rows, so the tests show the key box wins.
    RunState state{.workingDir = "/tool/", .gameDir = "/game/cstrike/", .capturedKey = "MOUSE5"};
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    test::FakeRunningGame runningGame;
    // Declared last so that the members it refers to are built before it.
    ScriptServices services{state, prompts, runningGame, launcher};

    // Answers the question with Yes.
    void confirmYes() { prompts.expect(messages::kConfirmGenerate, Answer::Yes); }
    // Answers the question with No and takes the cancel notice.
    void confirmNo() {
        // The chained expect queues the No answer and then the cancel notice the window shows
        // after it.
        prompts.expect(messages::kConfirmGenerate, Answer::No)
            .expect(messages::kGenerationCancelled);
    }
    void expectLaunch(const std::string& program, const Strings& arguments) const {
        ASSERT_EQ(launcher.calls.size(), 1u);
        // The helper path is the working directory plus bin and the native separator, so the same
        // test holds on both platforms.
        EXPECT_EQ(launcher.calls[0].program, "/tool/bin" + std::string(1, kSeparator) + program);
        EXPECT_EQ(launcher.calls[0].arguments, arguments);
        EXPECT_EQ(launcher.calls[0].workingDirectory, "/tool/");
    }
};

// A click that ends before the launch: which messages in which order. A No cancels; every
// other stop is a refusal.
struct StopCase {
    const char* name;
    std::function<Outcome(const ScriptServices&)> click;
    std::vector<Message> messages; // shown in this order
    Answer questionAnswer = Answer::Yes;
};

void PrintTo(const StopCase& row, std::ostream* out) {
    *out << row.name;
}

class GeneratorStops : public testing::TestWithParam<StopCase> {};

TEST_P(GeneratorStops, showOnlyTheirMessagesAndStartNothing) {
    GeneratorRun run;
    for (const Message& message : GetParam().messages) {
        // Every message gets Ok except the generate question, which gets the row's answer; a
        // queued Ok for a question the window never asks makes the row fail.
        run.prompts.expect(message, message == messages::kConfirmGenerate
                                        ? GetParam().questionAnswer
                                        : Answer::Ok);
    }
    // A No means Cancelled and any other stop means Refused; either way no launch may happen.
    EXPECT_EQ(GetParam().click(run.services),
              GetParam().questionAnswer == Answer::No ? Outcome::Cancelled : Outcome::Refused);
    EXPECT_TRUE(run.launcher.calls.empty());
}

// The fourth field is true here, which the launch cases below turn into mode 2; teamChat sets it
// false and gets mode 1.
ChatEntries chat(std::string text, std::string name, std::string key) {
    return {std::move(text), std::move(name), std::move(key), true};
}
// Entries are captured by copy, so the click can run after the caller's value is gone.
auto chatClick(ChatEntries entries) {
    return [entries](const ScriptServices& s) { return generateChatScript(entries, s); };
}
// nullopt stands for no radio message selected.
auto radioClick(std::optional<int> position, std::string key) {
    return [=](const ScriptServices& s) { return generateRadioScript({position, key}, s); };
}
// Defaults are one flashbang and one side only, as in most buy rows.
auto buyClick(Strings chosen, std::string key, int flashbangs = 1, bool bothTeams = false) {
    return [=](const ScriptServices& s) {
        return generateBuyScript({chosen, key, flashbangs, bothTeams}, s);
    };
}
auto otherClick(int action, std::string key) {
    return [=](const ScriptServices& s) { return generateOtherScript({action, key}, s); };
}

const Message& kName = messages::kChatNameMissing;
const Message& kText = messages::kChatTextMissing;
const Message& kKey = messages::kKeyMissing;
const Message& kQuote = messages::kQuoteRefused;
const Message& kKeyTooLong = messages::kKeyTooLong;
const Message& kAsk = messages::kConfirmGenerate;
const Message& kCancelled = messages::kGenerationCancelled;
const Message& kNoRadio = messages::kRadioNothingSelected;
const Message& kNothingBought = messages::kBuyNothingChosen;
// The three kein names pick the empty choice in each of the buy window's frames, so nothing is
// bought.
const Strings kNothingChosen{"kein1", "kein2", "kein3"};

// Check order per window, as the rows show it. Chat checks name, text, key, then quote, so an
// empty name hides all else. Radio checks key and quote before the selection, and buy checks the
// choice before the key. The other window asks its question first, so a missing key, quote or
// overlong key is reported after it. A No cancels even without a key. A 33-character key is too
// long.
INSTANTIATE_TEST_SUITE_P(
    Checks, GeneratorStops,
    testing::Values(
        StopCase{"chatBothEmptyOnlyName", chatClick(chat("", "", "nichts")), {kName}},
        StopCase{"chatTextEmpty", chatClick(chat("", "gruss", "F5")), {kText}},
        StopCase{"chatNoKey", chatClick(chat("hallo", "gruss", "nichts")), {kKey}},
        StopCase{"chatQuoteInKey", chatClick(chat("hallo", "gruss", "a\"b")), {kQuote}},
        StopCase{"chatNo", chatClick(chat("hallo", "gruss", "F5")), {kAsk, kCancelled}, Answer::No},
        StopCase{"radioNoKeyNoSelectionOnlyKey", radioClick(std::nullopt, "nichts"), {kKey}},
        StopCase{"radioQuoteInKeyBeforeSelection", radioClick(std::nullopt, "\""), {kQuote}},
        StopCase{"radioNoSelection", radioClick(std::nullopt, "F5"), {kNoRadio}},
        StopCase{"radioNo", radioClick(3, "F5"), {kAsk, kCancelled}, Answer::No},
        StopCase{
            "buyNothingChosenWithoutKey", buyClick(kNothingChosen, "nichts"), {kNothingBought}},
        StopCase{"buyNothingChosenWithKey", buyClick(kNothingChosen, "F5"), {kNothingBought}},
        StopCase{"buyNoKey", buyClick({"kein1", "kein2", "weste"}, "nichts"), {kKey}},
        StopCase{"buyQuoteInKey", buyClick({"m249"}, "F\"5"), {kQuote}},
        StopCase{"buyNo", buyClick({"m249"}, "F5"), {kAsk, kCancelled}, Answer::No},
        StopCase{"otherAsksBeforeKeyCheck", otherClick(2, "nichts"), {kAsk, kKey}},
        StopCase{"otherNoWithoutKeyGivesCancelNotice",
                 otherClick(2, "nichts"),
                 {kAsk, kCancelled},
                 Answer::No},
        StopCase{"otherQuoteInKeyAfterQuestion", otherClick(6, "\"x"), {kAsk, kQuote}},
        StopCase{"chatOverlongKey",
                 chatClick(chat("hallo", "gruss", std::string(33, 'k'))),
                 {kKeyTooLong}},
        StopCase{"otherOverlongKeyAfterQuestion",
                 otherClick(6, std::string(33, 'k')),
                 {kAsk, kKeyTooLong}}),
    [](const auto& info) { return info.param.name; });

// Clicks that reach the launch: the arguments handed over and the command-line text.
struct LaunchCase {
    const char* name;
    std::function<Outcome(const ScriptServices&)> click;
    HelperCall call; // what the window describes
    std::string program;
    Strings arguments;
    std::string commandLine;
};

void PrintTo(const LaunchCase& row, std::ostream* out) {
    *out << row.name;
}

class GeneratorLaunches : public testing::TestWithParam<LaunchCase> {};

// The call built by the window's own describing function must match what the launcher received,
// both as a list and as command-line text.
TEST_P(GeneratorLaunches, passTheKeyBoxAndTheirArgumentsAsAList) {
    GeneratorRun run;
    run.confirmYes();
    EXPECT_EQ(GetParam().click(run.services), Outcome::Started);
    run.expectLaunch(GetParam().program, GetParam().arguments);
    EXPECT_EQ(GetParam().call.commandLine(), GetParam().commandLine);
    EXPECT_EQ(GetParam().call.argumentList(), GetParam().arguments);
}

ChatEntries teamChat{"Hallo Team", "gruss", "F5", false};
ChatEntries blankChat{"   ", " ", "F5", true};
ChatEntries quoteChat{"sag \"hi\"; quit", "mein name", "KP_ENTER", true};
// The key typed by hand is handed over, not the captured MOUSE5.
ChatEntries typedKeyChat{"gg", "gg", "j", true}; // typed by hand; CapturedKey is MOUSE5
ChatEntries emptyKeyChat{"gg", "gg", "", true};

// The command line is the bin path, two spaces, then the arguments. Chat quotes text and name but
// not its inner quotes; an empty key leaves two spaces together. Radio quotes the position and
// adds menu and item. Buy gives the key and thirteen codes. In buyExample, deagle's 3 comes first,
// kalashni's rifle 1 fourth, then armour 2, flash 3 and he 4, with the flashbang count 1 and
// both-teams 0 last.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, GeneratorLaunches,
    testing::Values(
        LaunchCase{"chatTeamIsMode1", chatClick(teamChat), chatScriptCall(teamChat),
                   "Chatscript.sub", Strings{"1", "F5", "Hallo Team", "gruss"},
                   R"(bin\Chatscript.sub  1 F5 "Hallo Team" "gruss")"},
        LaunchCase{"chatAllIsMode2AndBlanksCount", chatClick(blankChat), chatScriptCall(blankChat),
                   "Chatscript.sub", Strings{"2", "F5", "   ", " "},
                   R"(bin\Chatscript.sub  2 F5 "   " " ")"},
        LaunchCase{"chatQuoteStaysInsideItsArgument", chatClick(quoteChat),
                   chatScriptCall(quoteChat), "Chatscript.sub",
                   Strings{"2", "KP_ENTER", "sag \"hi\"; quit", "mein name"},
                   R"(bin\Chatscript.sub  2 KP_ENTER "sag "hi"; quit" "mein name")"},
        LaunchCase{"chatKeyTypedByHand", chatClick(typedKeyChat), chatScriptCall(typedKeyChat),
                   "Chatscript.sub", Strings{"2", "j", "gg", "gg"},
                   R"(bin\Chatscript.sub  2 j "gg" "gg")"},
        LaunchCase{"chatEmptiedKeyBox", chatClick(emptyKeyChat), chatScriptCall(emptyKeyChat),
                   "Chatscript.sub", Strings{"2", "", "gg", "gg"},
                   R"(bin\Chatscript.sub  2  "gg" "gg")"},
        LaunchCase{"radioEnemySpotted", radioClick(13, "F5"), radioScriptCall(13, "F5"),
                   "Radioscript.sub", Strings{"13", "F5", "3", "2"},
                   R"(bin\Radioscript.sub  "13" F5 3 2)"},
        LaunchCase{"radioKeyTypedByHand", radioClick(0, "Nichts"), radioScriptCall(0, "Nichts"),
                   "Radioscript.sub", Strings{"0", "Nichts", "1", "1"},
                   R"(bin\Radioscript.sub  "0" Nichts 1 1)"},
        LaunchCase{"buyExample", buyClick({"kalashni", "deagle", "westehelm", "flash", "he"}, "F5"),
                   buyCall("F5", buyCodes({"kalashni", "deagle", "westehelm", "flash", "he"})),
                   "Kaufscript.sub",
                   Strings{"F5", "3", "0", "0", "1", "0", "2", "3", "4", "0", "0", "0", "1", "0"},
                   R"(bin\Kaufscript.sub  F5 3 0 0 1 0 2 3 4 0 0 0 1 0)"},
        LaunchCase{"buyTwoFlashbangsForBothTeams", buyClick({"galil", "flash"}, "F5", 2, true),
                   buyCall("F5", buyCodes({"galil", "flash"}, 2, true)), "Kaufscript.sub",
                   Strings{"F5", "0", "0", "0", "9", "0", "0", "3", "0", "0", "0", "0", "2", "1"},
                   R"(bin\Kaufscript.sub  F5 0 0 0 9 0 0 3 0 0 0 0 2 1)"},
        LaunchCase{
            "buyArmourOnly", buyClick({"kein1", "kein2", "weste"}, "MOUSE3"),
            buyCall("MOUSE3", buyCodes({"kein1", "kein2", "weste"})), "Kaufscript.sub",
            Strings{"MOUSE3", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0", "0"},
            R"(bin\Kaufscript.sub  MOUSE3 0 0 0 0 0 1 0 0 0 0 0 0 0)"},
        LaunchCase{"buyOneTickBoxOnly", buyClick({"kein1", "kein2", "kein3", "nvision"}, "n"),
                   buyCall("n", buyCodes({"kein1", "kein2", "kein3", "nvision"})), "Kaufscript.sub",
                   Strings{"n", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "7", "0", "0"},
                   R"(bin\Kaufscript.sub  n 0 0 0 0 0 0 0 0 0 0 7 0 0)"},
        LaunchCase{"otherKnife", otherClick(6, "F5"), otherCall(6, "F5"), "Anderescript.sub",
                   Strings{"6", "F5"}, R"(bin\Anderescript.sub  6 F5)"},
        LaunchCase{"otherAmmunition", otherClick(1, "KP_DEL"), otherCall(1, "KP_DEL"),
                   "Anderescript.sub", Strings{"1", "KP_DEL"},
                   R"(bin\Anderescript.sub  1 KP_DEL)"}),
    [](const auto& info) { return info.param.name; });

TEST(GeneratorLaunch, failureSaysWhichProgramAndLeavesTheWindowAsItWas) {
    const struct {
        std::function<Outcome(const ScriptServices&)> click;
        const char* program;
    } rows[] = {
        {chatClick(teamChat), "Chatscript.sub"},
        {radioClick(20, "F5"), "Radioscript.sub"},
        {buyClick({"m249"}, "F5"), "Kaufscript.sub"},
        {otherClick(3, "F5"), "Anderescript.sub"},
    };
    for (const auto& row : rows) {
        GeneratorRun run;
        // A start that fails must still be recorded as one call, followed by a message naming the
        // program.
        run.launcher.startSucceeds = false;
        run.confirmYes();
        run.prompts.expect(messages::helperNotStartedMessage(row.program));
        EXPECT_EQ(row.click(run.services), Outcome::LaunchFailed) << row.program;
        EXPECT_EQ(run.launcher.calls.size(), 1u);
    }
}

// The volume action opens its window before any check, so even a missing key or a quote key gets
// no question, no message and no launch.
TEST(OtherScript, volumeOpensItsWindowWithoutQuestionOrKeyCheck) {
    for (const char* key : {"nichts", "F5", "\""}) {
        GeneratorRun run;
        EXPECT_EQ(generateOtherScript({kVolumeAction, key}, run.services),
                  Outcome::OpenVolumeWindow);
        EXPECT_TRUE(run.launcher.calls.empty());
    }
}

TEST(OtherScript, optionsCarryActionsOneToSixThenVolume) {
    const char* names[] = {"munition", "zielkreuz", "flashbang", "hegranate",
                           "smoke",    "messer",    "volume"};
    // Seven options: positions 0 to 5 carry actions 1 to 6 and the last carries kVolumeAction.
    for (std::size_t i = 0; i < kOtherScriptOptions.size(); ++i) {
        EXPECT_EQ(kOtherScriptOptions[i].name, names[i]);
        EXPECT_EQ(kOtherScriptOptions[i].action, i < 6 ? static_cast<int>(i) + 1 : kVolumeAction);
    }
}

// One radio list position with its menu, item and the item data derived from them.
struct RadioRow {
    int position;
    const char* entry;
    int menu;
    int item;
    int itemData;
};

// Every message of the list with its menu, item and item data.
constexpr RadioRow kRadioRows[] = {
    {0, "Coverme", 1, 1, 11},
    {1, "You take the point", 1, 2, 12},
    {2, "Hold this position", 1, 3, 13},
    {3, "Regroup Team", 1, 4, 14},
    {4, "Follow me", 1, 5, 15},
    {5, "Taking fire  need Assistance", 1, 6, 16},
    {6, "GoGoGo", 2, 1, 21},
    {7, "Team fall back", 2, 2, 22},
    {8, "Stick together Team", 2, 3, 23},
    {9, "Get in position and wait for my go", 2, 4, 24},
    {10, "Storm the front", 2, 5, 25},
    {11, "Report in  team", 2, 6, 26},
    {12, "Affirmative-Roger that", 3, 1, 31},
    {13, "Enemy spotted", 3, 2, 32},
    {14, "Need backup", 3, 3, 33},
    {15, "Sector clear", 3, 4, 34},
    {16, "I'm in position", 3, 5, 35},
    {17, "Reporting in", 3, 6, 36},
    {18, "Get out of there  it's gonna blow", 3, 7, 37},
    {19, "Negative", 3, 8, 38},
    {20, "Enemy down", 3, 9, 39},
};

TEST(RadioMessages, everyPositionHasItsEntryMenuItemAndItemData) {
    ASSERT_EQ(kRadioMessages.size(), std::size(kRadioRows));
    for (const RadioRow& row : kRadioRows) {
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(kRadioMessages[static_cast<std::size_t>(row.position)], row.entry);
        // Item data is menu times ten plus item, so position 13 in menu 3, item 2, gives 32.
        const RadioMenuItem menuItem = radioMenuItem(row.position);
        EXPECT_EQ(menuItem, (RadioMenuItem{row.menu, row.item}));
        EXPECT_EQ(menuItem.itemData(), row.itemData);
        // The helper gets position, key, menu and item as four separate arguments.
        EXPECT_EQ(radioScriptCall(row.position, "F5").argumentList(),
                  (Strings{std::to_string(row.position), "F5", std::to_string(row.menu),
                           std::to_string(row.item)}));
    }
}

// A control's name and the BuyCodes it alone produces.
struct BuyRow {
    const char* name;
    BuyCodes codes;
};

// Every control of the buy window alone, and the numbers it gives.
const BuyRow kBuyRows[] = {
    {"kein1", {}},
    {"m3super90", {.shotgun = 1}},
    {"xm10144", {.shotgun = 2}},
    {"mp5", {.submachineGun = 1}},
    {"tmp", {.submachineGun = 2}},
    {"p90", {.submachineGun = 3}},
    {"mac10", {.submachineGun = 4}},
    {"ump45", {.submachineGun = 5}},
    {"galil", {.rifle = 9}},
    {"famas", {.rifle = 10}},
    {"kalashni", {.rifle = 1}},
    {"sg552", {.rifle = 2}},
    {"m4a1", {.rifle = 3}},
    {"steyraug", {.rifle = 4}},
    {"steyrscout", {.rifle = 5}},
    {"awm", {.rifle = 6}},
    {"g3", {.rifle = 7}},
    {"sig550", {.rifle = 8}},
    {"m249", {.machineGun = 1}},
    {"kein2", {}},
    {"usp", {.pistol = 1}},
    {"glock18", {.pistol = 2}},
    {"deagle", {.pistol = 3}},
    {"p228", {.pistol = 4}},
    {"elites", {.pistol = 5}},
    {"fiveseven", {.pistol = 6}},
    {"kein3", {}},
    {"weste", {.armour = 1}},
    {"westehelm", {.armour = 2}},
    {"flash", {.flashbang = 3, .flashbangCount = 1}},
    {"he", {.heGrenade = 4}},
    {"smoke", {.smokeGrenade = 5}},
    {"defuse", {.defuseKit = 6}},
    {"nvision", {.nightVision = 7}},
};

// The rows follow kBuyControls position by position, so the control order is checked too. Flash
// sets its code 3 and a count of 1.
TEST(BuyControls, eachControlSetsItsOwnFieldAndCode) {
    ASSERT_EQ(kBuyControls.size(), std::size(kBuyRows));
    for (std::size_t i = 0; i < kBuyControls.size(); ++i) {
        SCOPED_TRACE(kBuyRows[i].name);
        EXPECT_EQ(kBuyControls[i].name, kBuyRows[i].name);
        EXPECT_EQ(buyCodes({kBuyRows[i].name}), kBuyRows[i].codes);
    }
}

// One choice from each frame plus every tick box land in separate fields of a single value without
// clearing each other.
TEST(BuyControls, choicesOfAllThreeFramesAndEveryTickBoxAddUp) {
    EXPECT_EQ(
        buyCodes({"sig550", "fiveseven", "westehelm", "flash", "he", "smoke", "defuse", "nvision"}),
        (BuyCodes{.pistol = 6,
                  .rifle = 8,
                  .armour = 2,
                  .flashbang = 3,
                  .heGrenade = 4,
                  .smokeGrenade = 5,
                  .defuseKit = 6,
                  .nightVision = 7,
                  .flashbangCount = 1}));
    // Choosing only the empty entries gives all-zero codes.
    EXPECT_EQ(buyCodes(kNothingChosen), BuyCodes{});
}

} // namespace
} // namespace velmorax

namespace velmorax {
namespace {

// How the helper ended decides what the window hears: a failure shows the helper's own line
// in an error box, a success hands the notice of what was saved to the window.
struct HelperEndCase {
    const char* name;
    std::function<Outcome(const ScriptServices&)> click;
    bool succeeded;
    const char* errorOutput; // what the helper wrote to its standard error
    std::string errorText;   // the error box's text; empty when none is shown
    std::string notice;      // what the window is told; empty when nothing
};

void PrintTo(const HelperEndCase& row, std::ostream* out) {
    *out << row.name;
}

class HelperEnd : public testing::TestWithParam<HelperEndCase> {};

// exitAtOnce is reset so the helper stays running after the start, and the test ends it by hand
// through finished.
TEST_P(HelperEnd, failureIsShownAndSuccessIsTold) {
    GeneratorRun run;
    run.launcher.exitAtOnce.reset();
    std::vector<std::string> notices;
    // A fifth service collects the notices the window is told, so the test can see both when and
    // what it hears.
    const ScriptServices services{run.state, run.prompts, run.runningGame, run.launcher,
                                  [&notices](const std::string& text) { notices.push_back(text); }};
    run.confirmYes();
    EXPECT_EQ(GetParam().click(services), Outcome::Started);
    // Nothing is said before the helper has ended.
    EXPECT_TRUE(notices.empty());
    ASSERT_EQ(run.launcher.calls.size(), 1u);
    // An error box is expected only when the row has error text, with the fixed title, an Ok
    // button and the error icon.
    if (!GetParam().errorText.empty()) {
        run.prompts.expect(
            {GetParam().errorText, "Fehler beim ausführen einer Datei", Buttons::Ok, Icon::Error});
    }
    // Ending the helper with its success flag and error output triggers either the box or the
    // notice.
    run.launcher.calls[0].finished({GetParam().succeeded, GetParam().errorOutput});
    EXPECT_EQ(notices, GetParam().notice.empty() ? Strings{} : Strings{GetParam().notice});
}

// A success names the key, what was bound and the files saved. A failure shows the first non-blank
// line of the helper's error output, without its line ending, and gives no notice. An empty error
// output gives a text naming the program's bin path instead.
const HelperEndCase kHelperEndCases[] = {
    HelperEndCase{"chatSaved", chatClick(teamChat), true, "", "",
                  "Gespeichert: F5 → gruss (config.cfg, velmscripts.cfg)"},
    HelperEndCase{"radioSaved", radioClick(13, "F5"), true, "", "",
                  "Gespeichert: F5 → Enemy spotted (config.cfg)"},
    HelperEndCase{"buySaved", buyClick({"m249"}, "MOUSE4"), true, "", "",
                  "Gespeichert: MOUSE4 → Kaufscript (config.cfg)"},
    HelperEndCase{"otherSaved", otherClick(6, "q"), true, "", "",
                  "Gespeichert: q → Messer ziehen (config.cfg)"},
    HelperEndCase{"chatFailureShowsItsLine", chatClick(teamChat), false,
                  "Chatscript.sub: Konnte Datei /spiel/velmscripts.cfg nicht "
                  "schreiben.\n",
                  "Chatscript.sub: Konnte Datei /spiel/velmscripts.cfg nicht schreiben.", ""},
    HelperEndCase{"failureShowsOnlyTheFirstLineThatSaysSomething", buyClick({"m249"}, "F5"), false,
                  "\r\n  \nKaufscript.sub: Es ist nichts zum Kaufen ausgewählt.\r\n"
                  "zweite Zeile\n",
                  "Kaufscript.sub: Es ist nichts zum Kaufen ausgewählt.", ""},
    HelperEndCase{"failureWithoutALineNamesTheProgram", radioClick(0, "F5"), false, "",
                  "bin\\Radioscript.sub wurde mit einem Fehler beendet.", ""},
};

INSTANTIATE_TEST_SUITE_P(Generators, HelperEnd, testing::ValuesIn(kHelperEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmorax
