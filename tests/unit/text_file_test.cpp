/*
 * Tests the text helpers used for the .cfg files: line splitting, field reading from text and from
 * files read in pieces, first-field reads, line- and byte-level file edits, appends, whole-file
 * replacement, file locks, and Windows-1252 and UTF-8 conversion. Most tests write into a TempDir
 * and compare the bytes left on disk, so they pin exact line ends as well as results. The edit and
 * append helpers take a callback, and the tests check that its result decides whether anything is
 * written.
 */
#include "platform/code_page.h"
#include "platform/field_reader.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <thread>

namespace velmorax {
namespace {

using test::TempDir;

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

class SplitLines : public testing::TestWithParam<LinesCase> {};

// CR LF, LF and CR each end one line; a final end adds no empty line, but LF followed by CR is two
// ends with an empty line between them.
TEST_P(SplitLines, acceptsEveryLineEnd) {
    EXPECT_EQ(splitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Text, SplitLines,
    testing::Values(LinesCase{"empty", "", {}}, LinesCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                    LinesCase{"lf", "a\nb\n", {"a", "b"}}, LinesCase{"cr", "a\rb\r", {"a", "b"}},
                    LinesCase{"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    LinesCase{"noFinalEnd", "a\r\nb", {"a", "b"}},
                    LinesCase{"blankLines", "\r\n\r\na\n\n", {"", "", "a", ""}},
                    LinesCase{"lfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}}),
    [](const auto& info) { return info.param.name; });

struct FieldsCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

class Fields : public testing::TestWithParam<FieldsCase> {};

// Reading until atEnd means a trailing line end must not leave an extra empty field.
TEST_P(Fields, areReadInSequence) {
    FieldReader reader(GetParam().text);
    std::vector<std::string> fields;
    while (!reader.atEnd()) {
        fields.emplace_back(reader.next());
    }
    EXPECT_EQ(fields, GetParam().fields);
}

// Commas and line ends separate fields. Blanks before a field are skipped, blanks after it kept. A
// field opening with a quote runs to the next quote and drops the rest up to the separator, or
// runs to the end if unclosed; quotes elsewhere are plain characters, so a comma inside them still
// splits.
INSTANTIATE_TEST_SUITE_P(
    Text, Fields,
    testing::Values(FieldsCase{"commaAndLines", "a,b\r\nc\r\n", {"a", "b", "c"}},
                    FieldsCase{"leadingBlanksSkipped", "   a,  b", {"a", "b"}},
                    FieldsCase{"trailingBlanksKept", "a  ,b", {"a  ", "b"}},
                    FieldsCase{"quotedRunsToNextQuote", "\"x, y\",z", {"x, y", "z"}},
                    FieldsCase{
                        "bindLineIsOneField", "bind \"a\" \"+jump\"\r\n", {"bind \"a\" \"+jump\""}},
                    FieldsCase{"bindWithCommaStopsThere",
                               "bind \"a\" \"say hi, all\"",
                               {"bind \"a\" \"say hi", "all\""}},
                    FieldsCase{"lfOnlyLines",
                               "bind \"a\" \"x\"\nbind \"b\" \"y\"\n",
                               {"bind \"a\" \"x\"", "bind \"b\" \"y\""}},
                    FieldsCase{"textAfterClosingQuoteDropped", "\"a\"bc,d", {"a", "d"}},
                    FieldsCase{"unclosedQuoteRunsToEnd", "\"abc", {"abc"}},
                    FieldsCase{"emptyLineIsEmptyField", "\r\nx", {"", "x"}}),
    [](const auto& info) { return info.param.name; });

// Fields read from a file a piece at a time must be the fields of the whole text, whatever
// falls on the boundary of two pieces: a CR LF, an open quote, a run of blanks, a long field.
TEST(FieldFile, readsTheSameFieldsAsTheWholeText) {
    TempDir dir;
    const char alphabet[] = {'a', 'b', ' ', ' ', ',', '"', '\r', '\n', 'x', 'y', 'z', 'q'};
    // A fixed seed gives the same text each run, so a failing size can be repeated.
    std::mt19937 random(7);
    // Sizes just below, at and just above 131072 move the end of the text across the piece split
    // named below; 0 and 1 cover an empty and a one-byte file.
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{131071},
                                   std::size_t{131072}, std::size_t{131073}, std::size_t{700000}}) {
        std::string text;
        for (std::size_t i = 0; i < size; ++i) {
            text += alphabet[random() % sizeof alphabet];
        }
        // Only the 700000 case: after 300000 'L' are inserted at 200000 the file holds 1000000
        // bytes, with the split line end kept in place.
        if (size > 200000) {
            text[131071] = '\r'; // a line end split between the first two pieces
            text[131072] = '\n';
            text.insert(200000, std::string(300000, 'L')); // a field longer than a piece
        }
        dir.write("fields.txt", text);

        std::vector<std::string> expected;
        FieldReader whole(text);
        while (!whole.atEnd()) {
            expected.emplace_back(whole.next());
        }
        std::vector<std::string> read;
        FieldFileReader file(dir.file("fields.txt"));
        ASSERT_TRUE(file.isOpen());
        // next gives nullopt at the end; readFailed then tells a read error from a normal end.
        while (const auto field = file.next()) {
            read.emplace_back(*field);
        }
        EXPECT_FALSE(file.readFailed());
        EXPECT_EQ(read, expected) << "size " << size;
    }
}

TEST(FieldFile, aMissingFileIsNotOpen) {
    TempDir dir;
    FieldFileReader file(dir.file("missing.cfg"));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.next(), std::nullopt);
}

TEST(FirstField, readsUpToCommaOrLineEnd) {
    TempDir dir;
    // The first field stops at a comma or any line end; backslashes in a path stay, and an empty
    // or missing file gives nullopt, not an empty string.
    const struct {
        std::string bytes;
        std::optional<std::string> field;
    } cases[] = {
        {"#18\r\n", "#18"},
        {"#18,more text\r\n", "#18"},
        {"C:\\Spiele\\cstrike\\", "C:\\Spiele\\cstrike\\"},
        {"", std::nullopt},
        {"first\nsecond\n", "first"},
    };
    for (const auto& c : cases) {
        dir.write("f.cfg", c.bytes);
        EXPECT_EQ(readFirstField(dir.file("f.cfg")), c.field) << c.bytes;
    }
    EXPECT_EQ(readFirstField(dir.file("missing.cfg")), std::nullopt);
}

// Each kept line keeps its end; a new line ends as the file's first line does, with CR LF in a
// file that has no line end yet.
TEST(EditFileLines, keepsEachLinesEndAndFollowsTheFilesStyle) {
    TempDir dir;
    const auto append = [](StoredLines& lines) {
        lines.emplace_back("new");
        return true;
    };
    const auto dropB = [](StoredLines& lines) {
        std::erase(lines, "b");
        return true;
    };
    const auto keepAll = [](StoredLines&) { return true; };
    const auto insertFirst = [](StoredLines& lines) {
        lines.insert(lines.begin(), "new");
        return true;
    };
    // New lines take the first line's end, or CR LF when no line has one; a removed line takes its
    // end along; the last line stays without an end unless a line follows it; an unchanged rewrite
    // keeps every byte; of two equal lines each keeps its own end.
    const struct {
        const char* name;
        std::optional<std::string> before; // none: no file
        std::function<bool(StoredLines&)> edit;
        std::string after;
    } rows[] = {
        {"lf", "a\nb\n", append, "a\nb\nnew\n"},
        {"crlf", "a\r\nb\r\n", append, "a\r\nb\r\nnew\r\n"},
        {"cr", "a\rb\r", append, "a\rb\rnew\r"},
        {"lfWithoutFinalEnd", "a\nb", append, "a\nb\nnew\n"},
        {"mixedTakesTheFirstEnd", "a\nb\r\nc\r", append, "a\nb\r\nc\rnew\n"},
        {"noLineEnd", "a", append, "a\r\nnew\r\n"},
        {"empty", "", append, "new\r\n"},
        {"missing", std::nullopt, append, "new\r\n"},
        {"removedLineTakesItsEnd", "a\r\nb\nc\rd", dropB, "a\r\nc\rd"},
        {"lastLineStaysWithoutEnd", "b\nc", dropB, "c"},
        {"insertedBeforeKeptLines", "a\r\nb\n", insertFirst, "new\r\na\r\nb\n"},
        {"rewrittenUnchangedKeepsEveryByte", "\r\na\n\rb\r\r\n\nc", keepAll, "\r\na\n\rb\r\r\n\nc"},
        {"repeatedLinesKeepTheirOwnEnds", "b\r\nx\nb\nx\r\n", dropB, "x\nx\r\n"},
    };
    for (const auto& row : rows) {
        // Removed first so the missing row starts with no file and editFileLines must create it.
        std::filesystem::remove(dir.file("f.cfg"));
        if (row.before) {
            dir.write("f.cfg", *row.before);
        }
        ASSERT_TRUE(editFileLines(dir.file("f.cfg"), row.edit)) << row.name;
        EXPECT_EQ(dir.read("f.cfg"), row.after) << row.name;
    }
}

TEST(AppendText, addsToTheEndAndCreatesMissingFiles) {
    TempDir dir;
    // The first call creates c.cfg; the second adds after its bytes.
    ASSERT_TRUE(appendText(dir.file("c.cfg"), "\r\nbind \"a\" \"x\"\r\n"));
    ASSERT_TRUE(appendText(dir.file("c.cfg"), "\r\nbind \"b\" \"y\"\r\n"));
    EXPECT_EQ(dir.read("c.cfg"), "\r\nbind \"a\" \"x\"\r\n\r\nbind \"b\" \"y\"\r\n");
}

TEST(AppendText, keepsAReadOnlyFileAsItWas) {
    TempDir dir;
    dir.write("c.cfg", "old");
    // Only owner read is left, so the append must fail and the old bytes stay.
    std::filesystem::permissions(dir.file("c.cfg"), std::filesystem::perms::owner_read);
    EXPECT_FALSE(appendText(dir.file("c.cfg"), "new"));
    EXPECT_EQ(dir.read("c.cfg"), "old");
}

TEST(AppendText, failsIntoAFolderThatDoesNotExist) {
    TempDir dir;
    EXPECT_FALSE(appendText(dir.file("gone/c.cfg"), "x"));
}

TEST(AppendText, asksBeforeWritingUnderTheLockAndARefusalWritesNothing) {
    TempDir dir;
    dir.write("c.cfg", "old");
    std::vector<std::optional<std::uintmax_t>> sizes;
    std::string name;
    // The callback gets the size before writing, 3 for "old" and nullopt for a file not yet there,
    // and runs while appendText holds the lock, shown by a second lock failing within 20 ms.
    const auto record = [&](std::optional<std::uintmax_t> size) {
        sizes.push_back(size);
        // Another writer waits for the lock meanwhile.
        FileLock other;
        EXPECT_FALSE(other.acquire(dir.file(name), std::chrono::milliseconds(20))) << name;
        return IoResult::success();
    };
    name = "c.cfg";
    ASSERT_TRUE(appendText(dir.file(name), "+1", record));
    name = "new.cfg";
    ASSERT_TRUE(appendText(dir.file(name), "x", record));
    EXPECT_EQ(sizes, (std::vector<std::optional<std::uintmax_t>>{3u, std::nullopt}));
    // A failure from the callback makes appendText fail and write nothing: c.cfg keeps "old+1" and
    // missing.cfg is never created.
    const auto refuse = [](std::optional<std::uintmax_t>) { return IoResult::failure("no"); };
    EXPECT_FALSE(appendText(dir.file("c.cfg"), "+2", refuse));
    EXPECT_FALSE(appendText(dir.file("missing.cfg"), "x", refuse));
    EXPECT_EQ(dir.read("c.cfg"), "old+1");
    EXPECT_FALSE(dir.exists("missing.cfg"));
}

TEST(EditFileBytes, replacesRemovesOrLeavesTheFile) {
    TempDir dir;
    dir.write("c.cfg", "old bytes");
    // The callback sees the current bytes; returning true writes the changed ones.
    ASSERT_TRUE(editFileBytes(dir.file("c.cfg"), [](std::optional<std::string>& bytes) {
        EXPECT_EQ(bytes, "old bytes");
        bytes->resize(3);
        return true;
    }));
    EXPECT_EQ(dir.read("c.cfg"), "old");
    // Returning false writes nothing, whatever the callback did to the bytes.
    ASSERT_TRUE(editFileBytes(dir.file("c.cfg"), [](std::optional<std::string>& bytes) {
        bytes = "ignored";
        return false;
    }));
    EXPECT_EQ(dir.read("c.cfg"), "old");
    ASSERT_TRUE(editFileBytes(dir.file("c.cfg"), [](std::optional<std::string>& bytes) {
        // An emptied optional with true removes the file.
        bytes.reset();
        return true;
    }));
    EXPECT_FALSE(dir.exists("c.cfg"));
    // For a missing file the callback gets nullopt and setting bytes creates it; entryCount 1
    // shows no helper file is left.
    ASSERT_TRUE(editFileBytes(dir.file("c.cfg"), [](std::optional<std::string>& bytes) {
        EXPECT_FALSE(bytes.has_value());
        bytes = "new";
        return true;
    }));
    EXPECT_EQ(dir.read("c.cfg"), "new");
    EXPECT_EQ(dir.entryCount(), 1);
}

TEST(ReplaceFile, replacesWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    dir.write("v.cfg", "old content that is longer");
    // Shorter content must replace the file whole, with no tail of old bytes and no temporary file
    // left.
    ASSERT_TRUE(replaceFile(dir.file("v.cfg"), "new\r\n"));
    EXPECT_EQ(dir.read("v.cfg"), "new\r\n");
    EXPECT_EQ(dir.entryCount(), 1);
}

TEST(ReplaceFile, keepsAReadOnlyFileAsItWas) {
    TempDir dir;
    dir.write("v.cfg", "old");
    // On a read-only file the replacement fails, the old bytes stay and no temporary file remains.
    std::filesystem::permissions(dir.file("v.cfg"), std::filesystem::perms::owner_read);
    EXPECT_FALSE(replaceFile(dir.file("v.cfg"), "new"));
    EXPECT_EQ(dir.read("v.cfg"), "old");
    EXPECT_EQ(dir.entryCount(), 1);
}

TEST(ReplaceFile, failsIntoAFolderThatDoesNotExist) {
    TempDir dir;
    EXPECT_FALSE(replaceFile(dir.file("gone/v.cfg"), "x"));
}

TEST(FileLock, aLockHeldTooLongIsAFailureNotASkip) {
    TempDir dir;
    dir.write("config.cfg", "old");
    FileLock holder;
    ASSERT_TRUE(holder.acquire(dir.file("config.cfg")));
    // The waiter runs on a second thread while holder keeps the lock; after 50 ms it must fail
    // with a detail saying it timed out.
    std::thread([&] {
        FileLock waiter;
        const IoResult result =
            waiter.acquire(dir.file("config.cfg"), std::chrono::milliseconds(50));
        EXPECT_FALSE(result);
        EXPECT_NE(result.detail.find("timed out"), std::string::npos) << result.detail;
    }).join();
    // Once released, a new lock is taken within the same wait.
    holder.release();
    FileLock after;
    EXPECT_TRUE(after.acquire(dir.file("config.cfg"), std::chrono::milliseconds(50)));
}

struct CodePageCase {
    const char* name;
    std::string utf8;
    std::string windows1252;
};

class Windows1252 : public testing::TestWithParam<CodePageCase> {};

// Each case is checked both ways, so the mapping must round-trip.
TEST_P(Windows1252, encodesAndDecodes) {
    EXPECT_EQ(encodeText(GetParam().utf8, CodePage::Windows1252), GetParam().windows1252);
    EXPECT_EQ(decodeText(GetParam().windows1252, CodePage::Windows1252), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Text, Windows1252,
                         testing::Values(CodePageCase{"ascii", "bind \"a\"", "bind \"a\""},
                                         CodePageCase{"umlauts", "Über ß ä",
                                                      "\xDC"
                                                      "ber \xDF \xE4"},
                                         CodePageCase{"euroAndQuotes", "€ „x“", "\x80 \x84x\x93"},
                                         CodePageCase{"latinOneTop", "ÿ", "\xFF"}),
                         [](const auto& info) { return info.param.name; });

// Each character Windows-1252 cannot hold becomes one '?', whatever its UTF-8 length.
TEST(Windows1252, unmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(encodeText("漢 x 🙂", CodePage::Windows1252), "? x ?");
}

// The stray 0xFF byte becomes the UTF-8 form of U+FFFD, while valid multibyte text passes
// unchanged.
TEST(Utf8, malformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeText("a\xFF"
                         "b",
                         CodePage::Utf8),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(decodeText("Straße", CodePage::Utf8), "Straße");
}

} // namespace
} // namespace velmorax
