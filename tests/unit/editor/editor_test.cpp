/*
 * Tests ConfigEditor's load and save cycle for config.cfg and autoexec.cfg in state.gameDir.
 * ScriptedPrompts answers the queued questions and checks the messages in the order they were
 * expected. load turns every line end into LF and drops blank lines. save first asks
 * kEditorSaveQuestion and takes its target from the window caption. It refuses a line the game
 * would cut, asks kEditorChangedQuestion when the file on disk differs from what was loaded, and
 * writes CRLF lines back in the file's code page. fileTextOfEditor, editorCaption and
 * editorFileOfCaption are also checked on their own.
 */
#include "core/editor/editor.h"
#include "core/editor/messages.h"
#include "core/gamefiles/journal.h"
#include "core/platform/code_page.h"
#include "support/fake_running_game.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmorax {
namespace {

using namespace test;
using namespace messages;

// The exact captions editorCaption must produce; editorFileOfCaption matches them with case kept.
const std::string kConfigCaption = "Ravizevuda - config.cfg";
const std::string kAutoexecCaption = "Ravizevuda - autoexec.cfg";

class ConfigEditorTest : public testing::Test {
protected:
    // editor is declared last so that the members it is built from already exist; it sees later
    // changes to state.gameDir, which the missing-directory test relies on.
    ConfigEditorTest() { state.gameDir = game.dirText(); }

    TempDir game;
    RunState state;
    ScriptedPrompts prompts;
    test::FakeRunningGame runningGame;
    ConfigEditor editor{state, prompts, runningGame};
};

struct RoundTripCase {
    const char* name;
    // Turned into the code page by encodeText before it is written.
    std::string file;  // UTF-8, stored in the code page
    std::string shown; // the editor's text, lines joined by LF
    std::string saved; // UTF-8 of the file after saving unedited
};

class RoundTrip : public ConfigEditorTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, loadsWithoutBlankLinesAndSavesWithCrLf) {
    const RoundTripCase& row = GetParam();
    // Saving the shown text unedited must give exactly the CRLF form, so blank lines dropped on
    // load never come back.
    game.write("config.cfg", encodeText(row.file));
    const std::string shown = editor.load(EditorFile::Config);
    EXPECT_EQ(shown, row.shown);
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save(kConfigCaption, shown), SaveOutcome::Saved);
    EXPECT_EQ(game.read("config.cfg"), encodeText(row.saved));
}

// In lfThenCrIsTwoEnds, LF followed by CR counts as two line ends, and the empty line between them
// is dropped. A file with no lines still saves one CRLF, because empty shown text is one empty
// line.
INSTANTIATE_TEST_SUITE_P(
    Editor, RoundTrip,
    testing::Values(
        RoundTripCase{"crlf", "a\r\nb\r\n", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"noEndAfterLastLine", "a\r\nb", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"blankLinesDropped", "\r\n\r\na\r\n\r\n\r\nb\r\n\r\n", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"mixedLineEnds", "a\rb\nc\r\nd\n", "a\nb\nc\nd", "a\r\nb\r\nc\r\nd\r\n"},
        RoundTripCase{"lfThenCrIsTwoEnds", "a\n\rb", "a\nb", "a\r\nb\r\n"},
        RoundTripCase{"spacesOnlyLinesStay", "a\r\n   \r\n\tb \r\n", "a\n   \n\tb ",
                      "a\r\n   \r\n\tb \r\n"},
        RoundTripCase{"nonAscii", "bind \"ä\" \"say Grüße für 5 €\"\r\nname Jörg\n",
                      "bind \"ä\" \"say Grüße für 5 €\"\nname Jörg",
                      "bind \"ä\" \"say Grüße für 5 €\"\r\nname Jörg\r\n"},
        RoundTripCase{"onlyBlankLines", "\r\n\n\r", "", "\r\n"},
        RoundTripCase{"emptyFile", "", "", "\r\n"}),
    [](const auto& info) { return info.param.name; });

struct SaveTextCase {
    const char* name;
    std::string shown;
    std::string saved;
};

class SaveText : public testing::TestWithParam<SaveTextCase> {};

// Splits on LF, CR and CRLF alike and ends every piece in CRLF, so a trailing LF makes a last
// empty line: "a\n" gives "a\r\n\r\n".
TEST_P(SaveText, endsEveryLineInCrLf) {
    EXPECT_EQ(fileTextOfEditor(GetParam().shown), GetParam().saved);
}

// Blank lines typed into the editor are saved; they are only dropped by the next load.
INSTANTIATE_TEST_SUITE_P(
    Editor, SaveText,
    testing::Values(SaveTextCase{"typedBlankLineKept", "a\n\nb", "a\r\n\r\nb\r\n"},
                    SaveTextCase{"endsInLineEnd", "a\n", "a\r\n\r\n"},
                    SaveTextCase{"pastedCrLfAndCr", "a\r\nb\rc", "a\r\nb\r\nc\r\n"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ConfigEditorTest, captionNamesTheFileAndDecidesTheTarget) {
    EXPECT_EQ(editorCaption(EditorFile::Config), kConfigCaption);
    EXPECT_EQ(editorCaption(EditorFile::Autoexec), kAutoexecCaption);
    EXPECT_EQ(editorFileOfCaption(kConfigCaption), EditorFile::Config);
    EXPECT_EQ(editorFileOfCaption("Ravizevuda"), std::nullopt);
    // Only the case differs from the config caption, and that is already no match.
    EXPECT_EQ(editorFileOfCaption("Ravizevuda - Config.cfg"), std::nullopt);

    game.write("config.cfg", "bind \"w\" \"+forward\"\r\n");
    game.write("autoexec.cfg", "exec config.cfg\r\n");
    editor.load(EditorFile::Config);
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    // The caption, not the last load, picks the file: config.cfg was loaded, yet autoexec.cfg is
    // written and config.cfg keeps its text.
    EXPECT_EQ(editor.save(kAutoexecCaption, "echo x"), SaveOutcome::Saved);
    EXPECT_EQ(game.read("autoexec.cfg"), "echo x\r\n");
    EXPECT_EQ(game.read("config.cfg"), "bind \"w\" \"+forward\"\r\n");

    // A caption that names no file saves nothing, whatever the answer.
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save("Ravizevuda", "echo y"), SaveOutcome::NotSaved);
    EXPECT_EQ(game.read("autoexec.cfg"), "echo x\r\n");
}

TEST_F(ConfigEditorTest, noLeavesTheFileAsItWasAndSaysSo) {
    game.write("config.cfg", "a\r\n\r\nb");
    editor.load(EditorFile::Config);
    // Only a No answer shows kEditorNotSaved; the file keeps its blank line and its missing last
    // line end because nothing is rewritten.
    prompts.expect(kEditorSaveQuestion, Answer::No).expect(kEditorNotSaved);
    EXPECT_EQ(editor.save(kConfigCaption, "changed"), SaveOutcome::NotSaved);
    EXPECT_EQ(game.read("config.cfg"), "a\r\n\r\nb");
}

TEST_F(ConfigEditorTest, missingFileShowsEmptyTextAndSavingCreatesIt) {
    // A missing file gives empty text rather than an error.
    EXPECT_EQ(editor.load(EditorFile::Autoexec), "");
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save(kAutoexecCaption, "exec velmalias.cfg"), SaveOutcome::Saved);
    EXPECT_EQ(game.read("autoexec.cfg"), "exec velmalias.cfg\r\n");
}

// A file from a Windows machine on a UTF-8 system: shown as Windows-1252, saved back in it, so
// that neither the edited line nor the others lose their umlauts.
TEST_F(ConfigEditorTest, fileThatIsNotUtf8IsReadAndSavedAsWindows1252) {
    game.write("autoexec.cfg", "// Gr\xFC\xDF"
                               "e\r\nname \"J\xF6rg\"\r\n");
    EXPECT_EQ(editor.load(EditorFile::Autoexec), "// Grüße\nname \"Jörg\"");
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    // The new "Ä" line is encoded in the same code page as the lines read from the file.
    EXPECT_EQ(editor.save(kAutoexecCaption, "// Grüße\nname \"Jörg\"\nsay Ä"), SaveOutcome::Saved);
    EXPECT_EQ(game.read("autoexec.cfg"), "// Gr\xFC\xDF"
                                         "e\r\nname \"J\xF6rg\"\r\nsay \xC4\r\n");
}

TEST_F(ConfigEditorTest, aLineTheGameWouldCutIsRefusedWithItsNumber) {
    game.write("config.cfg", "old\r\n");
    editor.load(EditorFile::Config);
    // expect returns the prompts, so the save question and the too-long message are queued in the
    // order save produces them; the number counts lines from one.
    prompts.expect(kEditorSaveQuestion, Answer::Yes).expect(messages::editorLineTooLong(2));
    // The second line has 1024 characters and is refused; with 1023 it is saved.
    EXPECT_EQ(editor.save(kConfigCaption, "ok\n" + std::string(1024, 'x')), SaveOutcome::NotSaved);
    EXPECT_EQ(game.read("config.cfg"), "old\r\n");
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save(kConfigCaption, "ok\n" + std::string(1023, 'x')), SaveOutcome::Saved);
}

TEST_F(ConfigEditorTest, unreadableFileShowsEmptyText) {
    // A folder in the file's place cannot be read, and load falls back to empty text.
    std::filesystem::create_directory(game.file("config.cfg"));
    EXPECT_EQ(editor.load(EditorFile::Config), "");
}

TEST_F(ConfigEditorTest, failedSaveReportsAndLeavesTheFileAsItWas) {
    game.write("config.cfg", "bind \"w\" \"+forward\"\r\n");
    editor.load(EditorFile::Config);
    // With owner write removed, the write fails and the old text must survive.
    std::filesystem::permissions(game.file("config.cfg"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    prompts.expect(kEditorSaveQuestion, Answer::Yes).expect(kEditorSaveFailed);
    EXPECT_EQ(editor.save(kConfigCaption, "lost"), SaveOutcome::Failed);
    EXPECT_EQ(game.read("config.cfg"), "bind \"w\" \"+forward\"\r\n");
    // No temporary file is left beside it, and the history has no change.
    EXPECT_EQ(game.entryCount(), 2);
    EXPECT_TRUE(history::readJournal(game.dirText()).entries.empty());
}

TEST_F(ConfigEditorTest, failedSaveIntoAMissingGameDirectoryIsReported) {
    // The game folder does not exist, so load gives empty text and save fails rather than creating
    // the folder.
    state.gameDir = game.dirText() + "gone" + kSeparator;
    EXPECT_EQ(editor.load(EditorFile::Config), "");
    prompts.expect(kEditorSaveQuestion, Answer::Yes).expect(kEditorSaveFailed);
    EXPECT_EQ(editor.save(kConfigCaption, "lost"), SaveOutcome::Failed);
}

// Binds that a script window appends while the editor holds an older copy.
class ChangedSinceLoad : public ConfigEditorTest {
protected:
    ChangedSinceLoad() {
        game.write("config.cfg", "bind \"w\" \"+forward\"\r\n");
        shown = editor.load(EditorFile::Config);
        // The append happens after load, so the file on disk no longer matches what the editor
        // holds.
        EXPECT_TRUE(appendText(game.file("config.cfg"), "\r\nbind \"f\" \"+duck\"\r\n"));
    }

    std::string shown;
};

TEST_F(ChangedSinceLoad, neinKeepsTheAppendedBinds) {
    prompts.expect(kEditorSaveQuestion, Answer::Yes)
        .expect(kEditorChangedQuestion, Answer::No)
        .expect(kEditorNotSaved);
    // Answering No to kEditorChangedQuestion leaves the disk file with the appended bind and
    // without the newly typed one.
    EXPECT_EQ(editor.save(kConfigCaption, shown + "\nbind \"k\" \"kill\""), SaveOutcome::NotSaved);
    EXPECT_EQ(game.read("config.cfg"), "bind \"w\" \"+forward\"\r\n\r\nbind \"f\" \"+duck\"\r\n");
}

TEST_F(ChangedSinceLoad, jaOverwritesAndTheNextSaveDoesNotAskAgain) {
    prompts.expect(kEditorSaveQuestion, Answer::Yes).expect(kEditorChangedQuestion, Answer::Yes);
    // Saving the old text drops the appended bind, and the saved content becomes the reference, so
    // the second save is not asked about a change.
    EXPECT_EQ(editor.save(kConfigCaption, shown), SaveOutcome::Saved);
    EXPECT_EQ(game.read("config.cfg"), "bind \"w\" \"+forward\"\r\n");
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save(kConfigCaption, "echo"), SaveOutcome::Saved);
    EXPECT_EQ(game.read("config.cfg"), "echo\r\n");
}

TEST_F(ChangedSinceLoad, reloadingTakesTheNewContentAsUnchanged) {
    // Reloading takes the appended bind and makes the current disk content the reference, so the
    // following save asks only the save question.
    EXPECT_EQ(editor.load(EditorFile::Config), "bind \"w\" \"+forward\"\nbind \"f\" \"+duck\"");
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save(kConfigCaption, "echo"), SaveOutcome::Saved);
}

TEST_F(ConfigEditorTest, fileCreatedSinceLoadCountsAsChanged) {
    EXPECT_EQ(editor.load(EditorFile::Config), "");
    // The file did not exist at load but exists at save, and this counts as a change.
    ASSERT_TRUE(appendText(game.file("config.cfg"), "\r\nbind \"f\" \"+duck\"\r\n"));
    prompts.expect(kEditorSaveQuestion, Answer::Yes)
        .expect(kEditorChangedQuestion, Answer::No)
        .expect(kEditorNotSaved);
    EXPECT_EQ(editor.save(kConfigCaption, "echo"), SaveOutcome::NotSaved);
}

TEST_F(ConfigEditorTest, fileDeletedSinceLoadIsSavedWithoutTheQuestion) {
    game.write("config.cfg", "bind \"w\" \"+forward\"\r\n");
    editor.load(EditorFile::Config);
    // The file existed at load but is gone at save; there is nothing to protect, so save writes
    // without the changed question.
    std::filesystem::remove(game.file("config.cfg"));
    prompts.expect(kEditorSaveQuestion, Answer::Yes);
    EXPECT_EQ(editor.save(kConfigCaption, "echo"), SaveOutcome::Saved);
    EXPECT_EQ(game.read("config.cfg"), "echo\r\n");
}

} // namespace
} // namespace velmorax
