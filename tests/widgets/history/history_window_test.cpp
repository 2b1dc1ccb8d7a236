/*
 * Widget tests for undoing changes: the main window's Extras actions rueckgaengig and verlauf, the
 * history window with its list, diff and return button, and the one-time notice that the history
 * moved to the user's data folder. The fixture writes config.cfg into a temporary game folder.
 * change appends one bind through history::Change, which records a journal entry that these
 * windows then show.
 */
#include "app/main_window.h"
#include "core/gamefiles/change.h"
#include "core/gamefiles/journal.h"
#include "core/gamefiles/messages.h"
#include "core/history/undo.h"
#include "core/platform/messages.h"
#include "gui/history/history_window.h"
#include "support/environment.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <fstream>

namespace velmorax {
namespace {

using namespace test;

// Uses CRLF line ends like the game file, and each full undo must restore exactly this text.
const std::string kConfig = "bind \"w\" \"+forward\"\r\n";

struct HistoryUiTest : testing::Test {
    HistoryUiTest() {
        game.write("config.cfg", kConfig);
        // Points state, and so every window built from it, at the temporary game folder.
        state.gameDir = game.dirText();
    }

    // Each call adds one journal entry labelled "Bewegungsscript: <key> → ducking", taken from the
    // noted bind.
    void change(const std::string& key) {
        history::Change change(state.gameDir, "Bewegungsscript");
        ASSERT_TRUE(change.append("config.cfg", "\r\nbind \"" + key + "\" \"ducking\"\r\n"));
        change.noteBind(key, "ducking");
    }

    TempDir game;
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedKeyCapture keyCapture{state};
    FakeRunningGame runningGame;
};

TEST_F(HistoryUiTest, extrasMenuUndoesTheNewestChangeAfterJa) {
    MainWindow window{state, prompts, launcher, keyCapture, runningGame};
    auto* undo = window.findChild<QAction*>(QStringLiteral("rueckgaengig"));
    auto* history = window.findChild<QAction*>(QStringLiteral("verlauf"));
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(history->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    EXPECT_EQ(history->text(), QStringLiteral("Verlauf…"));
    // With an empty journal there is nothing to undo.
    EXPECT_FALSE(undo->isEnabled());

    change("f");
    // The menu follows the journal by itself; the window is not shown, so no activation helps.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return undo->text() == QStringLiteral("Rückgängig: Bewegungsscript: f → ducking");
    }));
    ASSERT_TRUE(undo->isEnabled());

    const auto journal = history::readJournal(state.gameDir);
    // The question quotes the entry's recorded time, so it is read back from the journal and not
    // predicted. Lines are broken with "\r".
    const Message question{"Diese Änderung wird rückgängig gemacht:\r" + journal.entries[0].time +
                               "  Bewegungsscript: f → ducking\r\rZum Stand vor dieser "
                               "Änderung zurück?",
                           "Rückgängig machen", Buttons::YesNo, Icon::Question};
    prompts.expect(question, Answer::No);
    // Answering No leaves config.cfg as the change left it.
    undo->trigger();
    // While the game runs, it asks once more; Nein writes nothing.
    runningGame.running = true;
    // With the game running, Yes to the question leads to the running-game warning, and No there
    // writes nothing.
    prompts.expect(question, Answer::Yes).expect(messages::kGameRunning, Answer::No);
    undo->trigger();
    EXPECT_NE(game.read("config.cfg"), kConfig);
    runningGame.running = false;
    prompts.expect(question, Answer::Yes);
    undo->trigger();
    // Yes with the game stopped restores the file to kConfig.
    EXPECT_EQ(game.read("config.cfg"), kConfig);
    // The undo is the newest change now, and can be undone as well.
    EXPECT_EQ(undo->text(), QStringLiteral("Rückgängig: Rückgängig: Bewegungsscript: f → ducking"));
}

TEST_F(HistoryUiTest, historyWindowListsNewestFirstAndShowsTheDiff) {
    change("f");
    change("g");
    QWidget owner;
    WindowSet windows{{state, prompts, launcher, keyCapture, runningGame, windows}, &owner};
    auto* window = windows.show<HistoryWindow>();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Verlauf"));
    auto* list = child<QTreeWidget>(*window, "liste");
    auto* diff = child<QPlainTextEdit>(*window, "unterschiede");
    auto* back = child<QPushButton>(*window, "zurueck");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // Newest first: row 0 is the g change, column 1 holds the label and column 2 the file.
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Bewegungsscript: g → ducking"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("config.cfg"));
    EXPECT_TRUE(diff->isReadOnly());
    EXPECT_TRUE(diff->toPlainText().contains(QStringLiteral("\n+bind \"g\" \"ducking\"\n")));
    EXPECT_EQ(back->text(), QStringLiteral("Zum Stand vor dieser Änderung zurück"));

    // Back to before the older change: both are undone.
    list->setCurrentItem(list->topLevelItem(1));
    EXPECT_TRUE(diff->toPlainText().contains(QStringLiteral("\n+bind \"f\" \"ducking\"\n")));
    const auto journal = history::readJournal(state.gameDir);
    // Planning back to the oldest entry undoes both changes; the expected question comes from the
    // same plan.
    const auto plan = history::planUndo(journal, state.gameDir, journal.entries[0].id);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->undone.size(), 2u);
    prompts.expect(history::undoQuestion(*plan), Answer::Yes);
    back->click();
    EXPECT_EQ(game.read("config.cfg"), kConfig);
    // The undo is recorded as a third entry.
    EXPECT_EQ(list->topLevelItemCount(), 3);
}

// A helper program's write that moved the history into the user's data folder has no window
// to say so; the main window says it, once.
TEST_F(HistoryUiTest, mainWindowSaysOnceThatTheHistoryMovedOut) {
    TempDir data;
    // The data folder points at a temporary directory for the test's lifetime.
    const ScopedEnvironment dataHome("XDG_DATA_HOME", pathToUtf8(data.path()));
    const std::filesystem::path outside = history::outsideBackupDir(state.gameDir);
    std::filesystem::create_directories(outside);
    // The empty marker file leaves a note about the moved history pending.
    std::ofstream(outside / std::string(history::kOutsideNotePending)).flush();
    MainWindow window{state, prompts, launcher, keyCapture, runningGame};
    auto* undo = window.findChild<QAction*>(QStringLiteral("rueckgaengig"));
    ASSERT_NE(undo, nullptr);

    prompts.expect(messages::historyOutsideMessage(state.gameDir, pathToUtf8(outside)));
    change("f");
    // The first change brings the notice, and no backup folder appears in the game folder.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prompts.shown().size() == 1; }));
    EXPECT_FALSE(game.exists("velmorax-backup"));
    change("g");
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return undo->text() == QStringLiteral("Rückgängig: Bewegungsscript: g → ducking");
    }));
    // After the second change the menu has updated, yet the notice is still counted only once.
    EXPECT_EQ(prompts.shown().size(), 1u);
}

} // namespace
} // namespace velmorax
