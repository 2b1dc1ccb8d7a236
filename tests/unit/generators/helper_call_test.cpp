/*
 * Checks how each helper call becomes a display command line and an argument list, and how
 * launchHelper starts it through a recording launcher. Each CallCase row pairs one built call with
 * the exact string and arguments expected. The launch test reads back the recorded program path,
 * arguments and working directory, then makes the launcher fail to see false returned.
 */
#include "core/generators/helper_call.h"
#include "core/generators/messages.h"
#include "support/recording_launcher.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

struct CallCase {
    const char* name;
    HelperCall call;
    std::string commandLine;
    std::vector<std::string> arguments;
};

class HelperCommandLines : public testing::TestWithParam<CallCase> {};

TEST_P(HelperCommandLines, matchTheirDescriptionAndArgumentList) {
    EXPECT_EQ(GetParam().call.commandLine(), GetParam().commandLine);
    EXPECT_EQ(GetParam().call.argumentList(), GetParam().arguments);
}

// The display string puts two blanks after the program and leaves inner quotes unescaped, while
// the argument list keeps a "b" c as one argument. Radio quotes only its first value. Buy writes
// fourteen numbers, and the fields not named in the initializer stay 0.
INSTANTIATE_TEST_SUITE_P(
    Helpers, HelperCommandLines,
    testing::Values(
        CallCase{"setup", setupCall(), "bin\\Setup.sub", {}},
        CallCase{"chatTeam",
                 chatCall(1, "F5", "Hallo Team", "gruss"),
                 "bin\\Chatscript.sub  1 F5 \"Hallo Team\" \"gruss\"",
                 {"1", "F5", "Hallo Team", "gruss"}},
        CallCase{"chatQuoteStaysOneArgument",
                 chatCall(2, "x", "a \"b\" c", "n m"),
                 "bin\\Chatscript.sub  2 x \"a \"b\" c\" \"n m\"",
                 {"2", "x", "a \"b\" c", "n m"}},
        CallCase{"radioEnemySpotted",
                 radioCall(13, "F5", 3, 2),
                 "bin\\Radioscript.sub  \"13\" F5 3 2",
                 {"13", "F5", "3", "2"}},
        CallCase{"buyExample",
                 buyCall("F5", {.pistol = 3,
                                .rifle = 1,
                                .armour = 2,
                                .flashbang = 3,
                                .heGrenade = 4,
                                .flashbangCount = 2,
                                .bothTeams = 1}),
                 "bin\\Kaufscript.sub  F5 3 0 0 1 0 2 3 4 0 0 0 2 1",
                 {"F5", "3", "0", "0", "1", "0", "2", "3", "4", "0", "0", "0", "2", "1"}},
        CallCase{"otherKnife", otherCall(6, "F5"), "bin\\Anderescript.sub  6 F5", {"6", "F5"}}),
    [](const auto& info) { return info.param.name; });

TEST(LaunchHelper, startsTheProgramInBinOfTheWorkingDirectory) {
#ifdef _WIN32
    // The program path is the tool directory, then bin and the platform separator, then the
    // program; the tool directory is also the working directory.
    const std::string toolDir = "C:\\Spiele\\tool\\";
    const std::string program = "C:\\Spiele\\tool\\bin\\Anderescript.sub";
#else
    const std::string toolDir = "/game/tool/";
    const std::string program = "/game/tool/bin/Anderescript.sub";
#endif
    test::RecordingLauncher launcher;
    EXPECT_TRUE(launchHelper(launcher, otherCall(2, "MOUSE2"), toolDir, {}));
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].program, program);
    EXPECT_EQ(launcher.calls[0].arguments, (std::vector<std::string>{"2", "MOUSE2"}));
    EXPECT_EQ(launcher.calls[0].workingDirectory, toolDir);

    // A launcher whose start fails makes launchHelper return false.
    launcher.startSucceeds = false;
    EXPECT_FALSE(launchHelper(launcher, setupCall(), toolDir, {}));
}

TEST(LaunchHelper, failureMessageNamesTheProgram) {
    const Message message = messages::helperNotStartedMessage(chatCall(1, "a", "b", "c").program);
    EXPECT_EQ(message.text, "Konnte Datei bin\\Chatscript.sub nicht finden!");
    EXPECT_EQ(message.title, "Fehler beim ausführen einer Datei");
    EXPECT_EQ(message.icon, Icon::Error);
}

} // namespace
} // namespace velmorax
