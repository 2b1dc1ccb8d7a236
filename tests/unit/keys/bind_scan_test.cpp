/*
 * Tests two parts of choosing a key. findBindField reads config.cfg as comma-separated fields and
 * returns the first field that begins with bindSearchText for the key. The CaptureFlow fixture
 * then drives applyKeyOutcome, checkBindConflict and captureKey against scripted prompts. In this
 * flow, capturedKey holds "nichts" while no key is taken: a refused overwrite question sets it
 * back to "nichts", and captureKey shows its window again until a key stays.
 */
#include "core/keys/bind_scan.h"
#include "core/keys/capture_key.h"
#include "core/platform/run_state.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmorax {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

// field is the exact text expected back, or nullopt when no field matches.
struct ScanCase {
    const char* label;
    std::string config;
    std::string key;
    std::optional<std::string> field;
};

class BindScan : public testing::TestWithParam<ScanCase> {};

// The cases show the match is literal: lowercase bind, exactly one blank, then the key with its
// closing quote, so "alt" never matches "a". Leading blanks before a field are allowed, but bind
// later inside a field is not. A field ends at a comma or any line end, and an open quote runs
// across line ends, hiding the bind it spans.
TEST_P(BindScan, findsTheFirstFieldThatBeginsWithTheBind) {
    TempDir game;
    game.write("config.cfg", GetParam().config);
    EXPECT_EQ(findBindField(game.file("config.cfg"), bindSearchText(GetParam().key)),
              GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BindScan,
    testing::Values(
        ScanCase{"plain", "bind \"a\" \"+duckjump\"\r\n", "a", "bind \"a\" \"+duckjump\""},
        ScanCase{"onlyTheFirstMatchCounts",
                 "bind \"w\" \"+forward\"\r\nbind \"a\" \"+duckjump\"\r\nbind \"a\" \"+jump\"\r\n",
                 "a", "bind \"a\" \"+duckjump\""},
        ScanCase{"closingQuoteKeepsAltFromA", "bind \"alt\" \"+speed\"\r\n", "a", std::nullopt},
        ScanCase{"capitalsDoNotMatch", "BIND \"a\" \"+jump\"\r\n", "a", std::nullopt},
        ScanCase{"twoBlanksDoNotMatch", "bind  \"a\" \"+jump\"\r\n", "a", std::nullopt},
        ScanCase{"keyIsCaseSensitive", "bind \"A\" \"+jump\"\r\n", "a", std::nullopt},
        ScanCase{"indentedBindMatches", "   bind \"a\" \"+jump\"\r\n", "a", "bind \"a\" \"+jump\""},
        ScanCase{"commandWithCommaShownUpToIt", "bind \"a\" \"say hallo, alle\"\r\n", "a",
                 "bind \"a\" \"say hallo"},
        ScanCase{"bindAfterACommaIsAFieldOfItsOwn", "echo x, bind \"a\" \"+jump\"\r\n", "a",
                 "bind \"a\" \"+jump\""},
        ScanCase{"bindInsideALineDoesNotCount", "echo bind \"a\" \"+jump\"\r\n", "a", std::nullopt},
        ScanCase{"lfOnlyLineEnds",
                 "unbindall\nbind \"w\" \"+forward\"\nbind \"a\" \"+moveleft\"\nbind \"d\" \"x\"\n",
                 "a", "bind \"a\" \"+moveleft\""},
        ScanCase{"crOnlyLineEnds", "unbindall\rbind \"a\" \"+moveleft\"\r", "a",
                 "bind \"a\" \"+moveleft\""},
        ScanCase{"lastLineWithoutLineEnd", "unbindall\r\nbind \"f\" \"+duckjump\"", "f",
                 "bind \"f\" \"+duckjump\""},
        ScanCase{"mouseButton", "bind \"MOUSE1\" \"+attack\"\r\n", "MOUSE1",
                 "bind \"MOUSE1\" \"+attack\""},
        ScanCase{"quotedFieldHidesWhatItSpans", "\"x\r\nbind \"a\" \"+jump\"\r\n", "a",
                 std::nullopt},
        ScanCase{"nothingBindsNichts", "bind \"n\" \"nichts\"\r\n", "nichts", std::nullopt},
        ScanCase{"emptyFile", "", "a", std::nullopt}),
    [](const auto& info) { return info.param.label; });

// A missing file and a directory in its place both give nullopt rather than failing.
TEST(BindScan, missingFileOrFolderOffersNothing) {
    TempDir game;
    EXPECT_EQ(findBindField(game.file("config.cfg"), "bind \"a\""), std::nullopt);
    std::filesystem::create_directory(game.file("config.cfg"));
    EXPECT_EQ(findBindField(game.file("config.cfg"), "bind \"a\""), std::nullopt);
}

// The block mixes LF, CRLF and CR endings with a quoted field holding a comma and is repeated to
// at least a million bytes, so the f bind comes only after all of that.
TEST(BindScan, findsABindFarBehindTheFirstBufferedPiece) {
    TempDir game;
    std::string config;
    while (config.size() < 1'000'000) {
        config += "bind \"w\" \"+forward\"\nsensitivity \"3.5\"\r\n\"a, b\",c\r";
    }
    config += "bind \"f\" \"+duckjump\"\n";
    game.write("config.cfg", config);
    EXPECT_EQ(findBindField(game.file("config.cfg"), "bind \"f\""), "bind \"f\" \"+duckjump\"");
}

// Each test gets its own temp game folder, with state.gameDir pointing at it; question builds the
// overwrite prompt expected for a found field.
class CaptureFlow : public testing::Test {
protected:
    CaptureFlow() { state.gameDir = game.dirText(); }

    static Message question(const std::string& field) {
        return messages::bindOverwriteQuestion(field);
    }

    TempDir game;
    RunState state;
    ScriptedPrompts prompts;
};

// An ignored outcome keeps the window open and the key unchanged. An unlisted code shows its
// warning and closes the window but stores nothing. Pressing TAB shows its two notices in order
// and stores TAB.
TEST_F(CaptureFlow, outcomesStoreTheKeyShowTheirMessagesAndSayWhetherTheWindowCloses) {
    state.capturedKey = "nichts";
    EXPECT_FALSE(applyKeyOutcome(KeyOutcome::ignored(), state, prompts));
    EXPECT_EQ(state.capturedKey, "nichts");

    prompts.expect(messages::unlistedCodeWarning(226));
    EXPECT_TRUE(applyKeyOutcome(KeyOutcome::unlisted(226), state, prompts));
    EXPECT_EQ(state.capturedKey, "nichts");

    prompts.expect({"Taste:9", ""}).expect({"TAB", ""});
    EXPECT_TRUE(applyKeyOutcome(translateKeyPress(9), state, prompts));
    EXPECT_EQ(state.capturedKey, "TAB");
}

// Yes keeps the captured key, and No resets it to "nichts".
TEST_F(CaptureFlow, anEarlierBindIsOfferedAndNoTakesTheKeyBack) {
    game.write("config.cfg", "unbindall\r\nbind \"a\" \"+duckjump\"\r\n");
    state.capturedKey = "a";
    prompts.expect(question("bind \"a\" \"+duckjump\""), Answer::Yes);
    checkBindConflict(state, prompts);
    EXPECT_EQ(state.capturedKey, "a");

    prompts.expect(question("bind \"a\" \"+duckjump\""), Answer::No);
    checkBindConflict(state, prompts);
    EXPECT_EQ(state.capturedKey, "nichts");
}

// With no config.cfg, and then a game folder that does not exist, no prompt is scripted, so no
// question may be asked and the key is kept.
TEST_F(CaptureFlow, withoutAReadableConfigTheKeyIsKeptWithoutAQuestion) {
    state.capturedKey = "a";
    checkBindConflict(state, prompts); // no config.cfg
    state.gameDir = "nichts";
    checkBindConflict(state, prompts);
    EXPECT_EQ(state.capturedKey, "a");
}

// applyKeyOutcome returns true on every show here, so only capturedKey still being "nichts" brings
// the window back. First show: the unlisted code leaves it unset. Second: f is refused. Third: f
// is accepted.
TEST_F(CaptureFlow, theWindowComesBackUntilAKeyIsAccepted) {
    game.write("config.cfg", "bind \"f\" \"+duckjump\"\n");
    // Each show: an unlisted key, then f refused, then f accepted.
    const KeyOutcome outcomes[] = {KeyOutcome::unlisted(226), KeyOutcome::captured("f"),
                                   KeyOutcome::captured("f")};
    prompts.expect(messages::unlistedCodeWarning(226))
        .expect(question("bind \"f\" \"+duckjump\""), Answer::No)
        .expect(question("bind \"f\" \"+duckjump\""), Answer::Yes);
    int shows = 0;
    // The lambda stands for one showing of the window; capturedKey must be "nichts" each time it
    // starts.
    const std::string key = captureKey(state, [&] {
        EXPECT_EQ(state.capturedKey, "nichts") << "show " << shows;
        ASSERT_LT(shows, 3);
        EXPECT_TRUE(applyKeyOutcome(outcomes[shows++], state, prompts));
        checkBindConflict(state, prompts);
    });
    EXPECT_EQ(key, "f");
    EXPECT_EQ(state.capturedKey, "f");
    EXPECT_EQ(shows, 3);
}

} // namespace
} // namespace velmorax
