/*
 * Widget tests for the config editor window, run against a temporary game directory holding a
 * config.cfg and an autoexec.cfg with CRLF line ends. open() shows the editor through the
 * fixture's window set and waits until it is active, so key clicks reach the text box. The tests
 * cover the initial file and text box settings, the Datei menu, and how Ctrl+C, Ctrl+A, Ctrl+S and
 * Ctrl+B act on files rather than on the text. They also cover key insertion through the key
 * capture, layout on resize, the context menu, and that one editor exists at a time.
 */
#include "app/main_window.h"
#include "core/editor/messages.h"
#include "gui/editor/editor_window.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace velmorax {
namespace {

using namespace test;
using namespace messages;

class EditorWindowTest : public testing::Test {
protected:
    EditorWindowTest() {
        fixture.state.gameDir = game.dirText();
        // config.cfg has an empty line between its binds; the loaded text shown later has none, so
        // empty lines are dropped on loading.
        game.write("config.cfg", "bind \"w\" \"+forward\"\r\n\r\nbind \"MOUSE1\" \"+attack\"\r\n");
        game.write("autoexec.cfg", "exec config.cfg\r\nsensitivity 3\r\n");
    }

    // Opens the editor as the main window does, and waits until it has the focus.
    EditorWindow* open() {
        EditorWindow* editor = fixture.windows.show<EditorWindow>();
        // Keyboard shortcuts only reach an active window, so the key clicks in the tests need this
        // wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
        text(editor)->setFocus();
        return editor;
    }

    // ausgabe is the text box's object name.
    static QPlainTextEdit* text(const EditorWindow* editor) {
        return child<QPlainTextEdit>(*editor, "ausgabe");
    }

    static QAction* item(const EditorWindow* editor, const char* name) {
        auto* action = editor->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }

    TempDir game;
    WindowFixture fixture;
};

TEST_F(EditorWindowTest, opensWithAutoexecAndItsCaption) {
    EditorWindow* editor = open();
    EXPECT_EQ(editor->objectName(), QStringLiteral("editor"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ravizevuda - autoexec.cfg"));
    QPlainTextEdit* box = text(editor);
    // CRLF is shown as \n, and the final line end does not appear in the box.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("exec config.cfg\nsensitivity 3"));
    EXPECT_EQ(box->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(box->font().pointSize(), 9);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(box->acceptDrops());
    const Qt::WindowFlags flags = editor->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
}

TEST_F(EditorWindowTest, menuHoldsTheItemsWithTheirShortcuts) {
    EditorWindow* editor = open();
    auto* menuBar = child<QMenuBar>(*editor, "");
    auto* file = child<QMenu>(*editor, "datei");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title(), QStringLiteral("Datei"));
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {"config", "Config.cfg", "Ctrl+C"},
        {"autoexec", "Autoexec.cfg", "Ctrl+A"},
        {"speichern", "Speichern", "Ctrl+S"},
        {"beenden", "Beenden (o. Speichern)", "Ctrl+B"},
    };
    const QList<QAction*> actions = file->actions();
    // Exactly four items in this order, each the same QAction object that is found by its name.
    ASSERT_EQ(actions.size(), 4);
    for (std::size_t i = 0; i < std::size(items); ++i) {
        EXPECT_EQ(actions[qsizetype(i)], item(editor, items[i].name));
        EXPECT_EQ(actions[qsizetype(i)]->text(), QString::fromUtf8(items[i].caption));
        EXPECT_EQ(actions[qsizetype(i)]->shortcut(),
                  QKeySequence(QLatin1String(items[i].shortcut)));
    }
    QAction* key = item(editor, "mnu_taste");
    EXPECT_EQ(key->text(), QStringLiteral("Taste einfügen"));
    ASSERT_NE(menuBar, nullptr);
    // Taste einfügen is a top-level action of the menu bar next to the Datei menu, not an entry in
    // it.
    EXPECT_EQ(menuBar->actions(), (QList<QAction*>{file->menuAction(), key}));
}

TEST_F(EditorWindowTest, ctrlCInTheTextLoadsConfigInsteadOfCopying) {
    EditorWindow* editor = open();
    // The clipboard is primed so the test can show that Ctrl+C did not copy the selection.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    text(editor)->selectAll();
    QTest::keyClick(text(editor), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ravizevuda - config.cfg"));
    EXPECT_EQ(text(editor)->toPlainText(),
              QStringLiteral("bind \"w\" \"+forward\"\nbind \"MOUSE1\" \"+attack\""));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    // Ctrl+A loads autoexec.cfg again and throws the edit away.
    text(editor)->insertPlainText(QStringLiteral("edit "));
    QTest::keyClick(text(editor), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ravizevuda - autoexec.cfg"));
    EXPECT_EQ(text(editor)->toPlainText(), QStringLiteral("exec config.cfg\nsensitivity 3"));
    // Ctrl+A does not select all either: no selection is left after the reload.
    EXPECT_FALSE(text(editor)->textCursor().hasSelection());
}

TEST_F(EditorWindowTest, ctrlSSavesTheShownFileAndCtrlBClosesWithoutAQuestion) {
    EditorWindow* editor = open();
    QTest::keyClick(text(editor), Qt::Key_C, Qt::ControlModifier);
    text(editor)->moveCursor(QTextCursor::End);
    QTest::keyClick(text(editor), Qt::Key_Return);
    QTest::keyClicks(text(editor), QStringLiteral("bind \"k\" \"kill\""));
    // Saving asks first; the Yes queued here lets the write go ahead.
    fixture.prompts.expect(kEditorSaveQuestion, Answer::Yes);
    QTest::keyClick(text(editor), Qt::Key_S, Qt::ControlModifier);
    // The saved text gets CRLF line ends and a final line end, and the dropped empty line stays
    // gone.
    EXPECT_EQ(game.read("config.cfg"),
              "bind \"w\" \"+forward\"\r\nbind \"MOUSE1\" \"+attack\"\r\nbind \"k\" \"kill\"\r\n");
    EXPECT_EQ(child<QLabel>(*editor, "gespeichert")->text(),
              QStringLiteral("Gespeichert: config.cfg"));

    QPointer<EditorWindow> guard(editor);
    QTest::keyClicks(text(editor), QStringLiteral("unsaved"));
    // Ctrl+B closes without a question, so no answer is queued and the unsaved text is lost; the
    // file still matches the earlier save.
    QTest::keyClick(text(editor), Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
    EXPECT_EQ(game.read("config.cfg"),
              "bind \"w\" \"+forward\"\r\nbind \"MOUSE1\" \"+attack\"\r\nbind \"k\" \"kill\"\r\n");
}

TEST_F(EditorWindowTest, saveKeepsCharactersTheCodePageHolds) {
    // The line holds multi-byte characters and ends in a bare \n; saving it unchanged only turns
    // the line end into \r\n.
    game.write("autoexec.cfg", "name \"J\xC3\xB6rg\xC2\xA0\xE2\x82\xAC\"\n");
    EditorWindow* editor = open();
    fixture.prompts.expect(kEditorSaveQuestion, Answer::Yes);
    item(editor, "speichern")->trigger();
    EXPECT_EQ(game.read("autoexec.cfg"), "name \"J\xC3\xB6rg\xC2\xA0\xE2\x82\xAC\"\r\n");
}

TEST_F(EditorWindowTest, insertedKeyGoesToTheCaretOrReplacesTheSelection) {
    EditorWindow* editor = open();
    QPlainTextEdit* box = text(editor);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(5); // after "exec "
    box->setTextCursor(cursor);
    // One key answer is queued per trigger: the first goes in at the caret, the second replaces
    // the selection.
    fixture.keyCapture.willReturn("MOUSE1").willReturn("KP_ENTER");
    item(editor, "mnu_taste")->trigger();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("exec MOUSE1config.cfg\nsensitivity 3"));
    // Caret 5 plus the 6 characters of MOUSE1 gives 11, so the caret ends right after the inserted
    // key.
    EXPECT_EQ(box->textCursor().position(), 11);

    cursor.setPosition(22); // "sensitivity" selected
    // exec MOUSE1config.cfg is 21 characters plus the line break, so the second line starts at 22,
    // and sensitivity's 11 characters end at 33.
    cursor.setPosition(33, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    item(editor, "mnu_taste")->trigger();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("exec MOUSE1config.cfg\nKP_ENTER 3"));
    // Inserting only edits the text; autoexec.cfg on disk stays unchanged until saved.
    EXPECT_EQ(game.read("autoexec.cfg"), "exec config.cfg\r\nsensitivity 3\r\n");
}

TEST_F(EditorWindowTest, textBoxFillsTheWindowBelowTheMenuBar) {
    EditorWindow* editor = open();
    QPlainTextEdit* box = text(editor);
    // At 15 twips per pixel, 7095 / 15 = 473 and 4935 / 15 = 329.
    EXPECT_GE(editor->width(), 473) << "7095 twips at least";
    EXPECT_GE(editor->height(), 329) << "4935 twips at least";
    const auto* menuBar = editor->findChild<QMenuBar*>();
    ASSERT_NE(menuBar, nullptr);
    for (const QSize size : {QSize(473, 329), QSize(900, 700), QSize(620, 480)}) {
        editor->resize(size);
        // The window system applies a resize later, so the test waits for the new size before
        // checking the layout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->size() == size; }));
        // The box starts right below the menu bar and takes the full width and the remaining
        // height.
        EXPECT_EQ(box->geometry(),
                  QRect(0, menuBar->height(), size.width(), size.height() - menuBar->height()))
            << "no empty band at " << size.width() << "x" << size.height();
    }
}

TEST_F(EditorWindowTest, contextMenuNamesNoShortcutThatTheWindowUsesForItself) {
    EditorWindow* editor = open();
    QPlainTextEdit* box = text(editor);
    box->selectAll();
    // Emitting the signal opens the window's own context menu without a real right click; the test
    // then waits for it to become the active popup.
    emit box->customContextMenuRequested(QPoint(5, 5));
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    QStringList texts;
    for (const QAction* entry : menu->actions()) {
        texts << entry->text();
    }
    const QString all = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("&Kopieren"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Strg+V"))) << "other shortcuts stay named";
    // The shortcuts the editor takes for its file menu must not be shown next to the standard
    // entries, since pressing them does something else there.
    for (const char* used : {"Strg+C", "Strg+A", "Strg+S", "Strg+B"}) {
        EXPECT_FALSE(all.contains(QLatin1String(used))) << used << " in " << all.toStdString();
    }
    // Closes the popup so it does not stay open into the next test.
    menu->close();
}

TEST_F(EditorWindowTest, existsOnceAndOpeningAgainDoesNotReload) {
    EditorWindow* editor = open();
    text(editor)->insertPlainText(QStringLiteral("edit "));
    // Showing again returns the same window and keeps the unsaved edit instead of reloading the
    // file.
    EXPECT_EQ(fixture.windows.show<EditorWindow>(), editor);
    EXPECT_EQ(text(editor)->toPlainText(), QStringLiteral("edit exec config.cfg\nsensitivity 3"));

    QPointer<EditorWindow> guard(editor);
    editor->close();
    // The closed editor is deleted, so the next show builds a fresh one that loads autoexec.cfg
    // again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
    EditorWindow* fresh = fixture.windows.show<EditorWindow>();
    EXPECT_EQ(text(fresh)->toPlainText(), QStringLiteral("exec config.cfg\nsensitivity 3"));
}

TEST(EditorFromMainWindow, editierenOpensTheEditor) {
    TempDir game;
    game.write("autoexec.cfg", "exec config.cfg\r\n");
    RunState state;
    state.gameDir = game.dirText();
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedKeyCapture keyCapture{state};
    FakeRunningGame runningGame;
    MainWindow window{state, prompts, launcher, keyCapture, runningGame};
    click(window, "editieren");
    // The main window has its own window set; find returns the editor opened by the click, or null
    // if there is none.
    EditorWindow* editor = window.windows().find<EditorWindow>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Ravizevuda - autoexec.cfg"));
}

} // namespace
} // namespace velmorax
