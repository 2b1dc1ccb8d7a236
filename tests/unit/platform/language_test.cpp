/*
 * Tests how the program picks and stores its language and how message texts are filled from
 * templates. languageOfCode turns a system locale code into a Language. chooseLanguage ranks a
 * stored choice above the system codes and falls back to German. The choice lives in
 * velmorax-sprache.cfg next to the path store, and writing it must leave velmorax.cfg byte for
 * byte as it was. fillParts puts numbered parts into a template and partsOf recovers them from a
 * finished text. withParts and composedMessage keep the templates on the Message while exposing
 * the filled text.
 */
#include "core/gamedir/path_store.h"
#include "core/platform/language.h"
#include "core/platform/prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::TempDir;
using Codes = std::vector<std::string>;

// Going by the rows, only the part before the first '-', '_', '.' or '@' counts, and it must be
// exactly "de" or "en": "deu", "english", "C" and "" give no language.
TEST(Language, codesNameTheLanguageWhateverFollowsIt) {
    const struct {
        const char* code;
        std::optional<Language> language;
    } rows[] = {
        {"de", Language::German},
        {"de-DE", Language::German},
        {"de_AT.UTF-8", Language::German},
        {"de@euro", Language::German},
        {"en", Language::English},
        {"en-US", Language::English},
        {"en_GB.UTF-8", Language::English},
        {"fr-FR", std::nullopt},
        {"C", std::nullopt},
        {"", std::nullopt},
        {"deu", std::nullopt},
        {"english", std::nullopt},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(languageOfCode(row.code), row.language) << row.code;
    }
}

// A code without a translation is skipped rather than ending the search: "fr-FR" then "en-GB"
// gives English, while only French falls back to German.
TEST(Language, theChoiceWinsThenTheFirstSystemLanguageWithATranslationThenGerman) {
    const struct {
        const char* name;
        std::optional<Language> chosen;
        Codes system;
        Language expected;
    } rows[] = {
        {"English system", std::nullopt, {"en-US", "en"}, Language::English},
        {"German system", std::nullopt, {"de-DE", "de"}, Language::German},
        {"C locale", std::nullopt, {"C"}, Language::German},
        {"nothing known", std::nullopt, {}, Language::German},
        {"French, then English", std::nullopt, {"fr-FR", "en-GB"}, Language::English},
        {"only French", std::nullopt, {"fr-FR", "fr"}, Language::German},
        {"German chosen on an English system", Language::German, {"en-US"}, Language::German},
        {"English chosen on a German system", Language::English, {"de-DE"}, Language::English},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(chooseLanguage(row.chosen, row.system), row.expected) << row.name;
    }
}

TEST(Language, theChoiceIsStoredBesideThePathStoreWhichKeepsItsOneLine) {
    TempDir work;
    RunState state;
    state.workingDir = work.dirText();
    EXPECT_EQ(readLanguageStore(state), std::nullopt) << "no choice made yet";

    // Writes a path store first, to show that writing the language afterwards does not touch it.
    work.write("velmorax.cfg", "C:\\Spiele\\cstrike\\\r\n");
    ASSERT_TRUE(writeLanguageStore(state, Language::English));
    EXPECT_EQ(work.read("velmorax-sprache.cfg"), "en\r\n");
    EXPECT_EQ(readLanguageStore(state), Language::English);
    EXPECT_EQ(work.read("velmorax.cfg"), "C:\\Spiele\\cstrike\\\r\n");

    ASSERT_TRUE(writeLanguageStore(state, Language::German));
    EXPECT_EQ(readLanguageStore(state), Language::German);

    // Unknown content reads as no choice, so chooseLanguage falls through to the system languages.
    work.write("velmorax-sprache.cfg", "klingonisch\r\n");
    EXPECT_EQ(readLanguageStore(state), std::nullopt) << "an unknown language follows the system";
}

TEST(Language, aLanguageThatCannotBeStoredIsReported) {
    RunState state;
    // A directory that does not exist makes the write fail, and the failure comes back as false.
    state.workingDir = "/nonexistent-velmorax-dir/";
    EXPECT_FALSE(writeLanguageStore(state, Language::English));
}

// One pass means inserted text is never scanned again: the part "50%2 %1" stays literal. "%3" with
// no third part and a trailing lone "%" also stay as written.
TEST(MessageParts, partsGoWhereTheTemplateSaysInOnePass) {
    const struct {
        const char* textTemplate;
        std::vector<std::string> parts;
        const char* expected;
    } rows[] = {
        {"Tastencode %1 nicht bekannt", {"145"}, "Tastencode 145 nicht bekannt"},
        {"%2 vor %1", {"eins", "zwei"}, "zwei vor eins"},
        {"%1", {"50%2 %1"}, "50%2 %1"},
        {"100% sicher, %1", {"ja"}, "100% sicher, ja"},
        {"ohne %3", {"a"}, "ohne %3"},
        {"am Ende %", {}, "am Ende %"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(fillParts(row.textTemplate, row.parts), row.expected) << row.textTemplate;
    }
}

// The filled strings are what gets shown; the pieces keep the unfilled templates "…%1…" and "…%2…"
// beside them.
TEST(MessageParts, aMessageWithPartsKeepsItsTemplatesAndShowsTheFilledText) {
    const Message message = withParts(
        {"Ist der Pfad richtig?\r%1\r", "Half-Life-Version: %2", Buttons::YesNo, Icon::Question},
        {"/spiel/cstrike/", "1.1.2.2"});
    EXPECT_EQ(message.text, "Ist der Pfad richtig?\r/spiel/cstrike/\r");
    EXPECT_EQ(message.title, "Half-Life-Version: 1.1.2.2");
    ASSERT_EQ(message.textPieces.size(), 1U);
    EXPECT_EQ(message.textPieces[0].textTemplate, "Ist der Pfad richtig?\r%1\r");
    ASSERT_EQ(message.titlePieces.size(), 1U);
    EXPECT_EQ(message.titlePieces[0].textTemplate, "Half-Life-Version: %2");
    // Equal to the same message written out, as the tests expect messages.
    EXPECT_EQ(message, (Message{"Ist der Pfad richtig?\r/spiel/cstrike/\r",
                                "Half-Life-Version: 1.1.2.2", Buttons::YesNo, Icon::Question}));
}

// partsOf inverts fillParts: "%2 vor %1" against "b vor a" gives {"a", "b"} in part order. A text
// that does not match the template to its end gives nullopt ("Zeile 3" lacks " zu lang"), and an
// empty part is allowed.
TEST(MessageParts, aFinishedTextGivesBackItsParts) {
    using Parts = std::optional<std::vector<std::string>>;
    const struct {
        const char* textTemplate;
        const char* text;
        Parts parts;
    } rows[] = {
        {"Gespeichert: %1", "Gespeichert: F → ducking (config.cfg)",
         std::vector<std::string>{"F → ducking (config.cfg)"}},
        {"Taste „%1“ ist in %2 anders belegt", "Taste „f“ ist in autoexec.cfg anders belegt",
         std::vector<std::string>{"f", "autoexec.cfg"}},
        {"%2 vor %1", "b vor a", std::vector<std::string>{"a", "b"}},
        {"Gespeichert: %1", "Gespeichert: ", std::vector<std::string>{""}},
        {"Gespeichert: %1", "Saved: x", std::nullopt},
        {"Zeile %1 zu lang", "Zeile 3", std::nullopt},
        {"fest", "fest", std::vector<std::string>{}},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(partsOf(row.textTemplate, row.text), row.parts) << row.text;
        // Round trip: filling the template with the recovered parts must rebuild the exact text.
        if (row.parts) {
            EXPECT_EQ(fillParts(row.textTemplate, *row.parts), row.text) << row.text;
        }
    }
}

// Each piece is filled with its own parts and the results are joined in order; the three pieces
// stay on the message.
TEST(MessageParts, aComposedMessageJoinsItsPieces) {
    const Message message = composedMessage(
        {{"Diese Binds fehlen:"}, {"\r%1", {"bind \"f\" \"+duck\""}}, {"\rWieder?"}},
        {"Binds verloren"}, Buttons::YesNo, Icon::Question);
    EXPECT_EQ(message.text, "Diese Binds fehlen:\rbind \"f\" \"+duck\"\rWieder?");
    EXPECT_EQ(message.title, "Binds verloren");
    EXPECT_EQ(message.textPieces.size(), 3U);
}

} // namespace
} // namespace velmorax
