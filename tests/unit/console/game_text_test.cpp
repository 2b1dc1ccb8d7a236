/*
 * Checks the text helpers for console lines. They cut text at whole UTF-8 characters, break "//"
 * comment marks, blank control characters, make text safe inside quotes, and find the first line
 * longer than kMaxConsoleLine.
 */
#include "core/console/game_text.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

TEST(GameText, textIsCutAtWholeCharacters) {
    EXPECT_EQ(firstCharacters("abc", 2), "ab");
    // ü takes two bytes in UTF-8, so a limit of two characters keeps "aü" whole rather than
    // splitting the ü.
    EXPECT_EQ(firstCharacters("aüb", 2), "aü");
    EXPECT_EQ(firstCharacters("aü", 5), "aü");
    EXPECT_EQ(characterCount("aüb"), 3u);
}

TEST(GameText, commentMarksAndControlCharactersAreDefused) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"gg // kill", "gg / / kill"},
        {"///", "/ / /"},
        {"a/b", "a/b"},
        {"http://x", "http:/ /x"},
    };
    for (const auto& row : cases) {
        // Each "//" pair is split by a space, and the scan goes on after it, so "///" gives "/ /
        // /", while a lone slash stays.
        EXPECT_EQ(breakComments(row.text), row.expected) << row.text;
    }
    // LF, CR, tab and DEL each become one space, so "\r\t" turns into two spaces.
    EXPECT_EQ(blankControls("a\nb\r\tc\x7F"), "a b  c ");
    // The double quote becomes an apostrophe and the semicolon a comma, and the result is cut to
    // four characters before the newline is reached.
    EXPECT_EQ(quoteSafe("a\"b;c\nd", 4), "a'b,");
}

TEST(GameText, aLineOverTheConsoleLimitIsFound) {
    const std::string fits(kMaxConsoleLine, 'x');
    EXPECT_EQ(firstOverlongLine({"a", fits}), std::nullopt);
    // A line of exactly kMaxConsoleLine characters fits, so only the third entry's one extra
    // character makes index 1 the answer.
    EXPECT_EQ(firstOverlongLine({"a", fits + "x", "b"}), 1u);
}

} // namespace
} // namespace velmorax
