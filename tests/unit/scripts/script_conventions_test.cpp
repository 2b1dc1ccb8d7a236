/*
 * Tests the helpers that the script windows share: bindLine quoting, appendBinds adding to
 * config.cfg through a history::Change, and the checks that either pass without a message or show
 * one. A ScriptedPrompts with nothing scripted stands for the case where a check must stay silent;
 * expect() lists the messages in the order they should come, together with their answers. The last
 * tests pin the German text, title and icon of two messages.
 */
#include "core/gamefiles/game_writes.h"
#include "core/gamefiles/messages.h"
#include "core/scripts/messages.h"
#include "core/scripts/script_conventions.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::ScriptedPrompts;
using test::TempDir;

TEST(BindLine, quotesKeyAndCommand) {
    EXPECT_EQ(bindLine("MOUSE1", "+schuss"), "bind \"MOUSE1\" \"+schuss\"");
    // An empty key is still written inside quotes.
    EXPECT_EQ(bindLine("", "OK"), "bind \"\" \"OK\"");
}

TEST(AppendBinds, writesOneEmptyLineThenTheLinesWithCrLf) {
    TempDir game;
    history::Change change(game.dirText(), "Test");
    // config.cfg does not exist yet, so the appended text begins with one empty line.
    ASSERT_TRUE(appendBinds(change, {{"KP_PLUS", "volup"}, {"KP_MINUS", "voldown"}}));
    EXPECT_EQ(game.read("config.cfg"),
              "\r\nbind \"KP_PLUS\" \"volup\"\r\nbind \"KP_MINUS\" \"voldown\"\r\n");

    // The existing file ends in a bare \n.
    game.write("config.cfg", "bind \"w\" \"+forward\"\n");
    ASSERT_TRUE(appendBinds(change, {{"f", "ducking"}}));
    // The old \n stays as it is, and the appended block still begins with its own \r\n empty line.
    EXPECT_EQ(game.read("config.cfg"), "bind \"w\" \"+forward\"\n\r\nbind \"f\" \"ducking\"\r\n");
}

TEST(AppendBinds, failsWhenTheGameDirectoryIsGoneAndCreatesNothing) {
    TempDir game;
    // A game directory that does not exist.
    history::Change change(game.dirText() + "gone" + kSeparator, "Test");
    EXPECT_FALSE(appendBinds(change, {{"f", "ducking"}}));
    // appendBinds fails without creating the missing directory.
    EXPECT_FALSE(game.exists("gone"));
}

TEST(ConfirmGenerate, yesGoesOnAndNoShowsTheCancelNotice) {
    ScriptedPrompts prompts;
    prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    EXPECT_TRUE(confirmGenerate(prompts));
    // After a No, the cancel notice follows the question, and confirmGenerate returns false.
    prompts.expect(messages::kConfirmGenerate, Answer::No).expect(messages::kGenerationCancelled);
    EXPECT_FALSE(confirmGenerate(prompts));
}

TEST(RequireKey, onlyExactlyNichtsCountsAsMissing) {
    // Empty, capitalised or trailing-blank forms are all taken as keys; only exactly "nichts"
    // counts as missing.
    for (const std::string_view key : {"", "Nichts", "nichts ", "f", "MOUSE1"}) {
        ScriptedPrompts prompts;
        EXPECT_TRUE(requireKey(prompts, key)) << key;
    }
    ScriptedPrompts prompts;
    prompts.expect(messages::kKeyMissing);
    EXPECT_FALSE(requireKey(prompts, "nichts"));
}

TEST(RefuseQuotes, refusesAnyTextWithADoubleQuote) {
    ScriptedPrompts prompts;
    // Semicolons and blanks pass; only a double quote is refused.
    EXPECT_TRUE(refuseQuotes(prompts, {"f", "Name; with semicolon", " "}));
    prompts.expect(messages::kQuoteRefused);
    EXPECT_FALSE(refuseQuotes(prompts, {"f", "Al\"pha"}));
    EXPECT_EQ(messages::kQuoteRefused.text,
              "Tasten und Namen dürfen keine Anführungszeichen (\") enthalten!");
}

TEST(WriteFailedMessage, namesThePath) {
    const Message message = messages::writeFailedMessage("/spiel/cstrike/config.cfg");
    EXPECT_EQ(message.text, "Konnte Datei /spiel/cstrike/config.cfg nicht schreiben!");
    EXPECT_EQ(message.title, "Fehler beim Schreiben einer Datei");
    EXPECT_EQ(message.icon, Icon::Error);
}

} // namespace
} // namespace velmorax
