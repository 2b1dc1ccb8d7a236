/*
 * Drives a KeyMapWindow shown over a temporary game directory. Its KeyboardView colours each cap
 * by what binds the key and labels it for a German or US keyboard. Hovering and clicking show a
 * key's bind, meaning and file line, and the findings list selects its key. Removing a bind asks
 * through the scripted prompts, edits config.cfg and leaves one journal entry that undo reverses.
 * Script actions pass the selected key on to script windows, changes on disk are picked up, and
 * the picture is saved as PNG or printed to PDF; a last test opens the window from the main
 * window's Extras menu.
 */
#include "app/main_window.h"
#include "core/gamefiles/journal.h"
#include "core/history/undo.h"
#include "core/keymap/messages.h"
#include "core/platform/messages.h"
#include "gui/generators/chat_script_window.h"
#include "gui/keymap/findings_list.h"
#include "gui/keymap/key_map_export.h"
#include "gui/keymap/key_map_window.h"
#include "gui/keymap/keyboard_view.h"
#include "gui/scripts/movement_window.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QAction>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace velmorax {
namespace {

using namespace test;

// config.cfg as the game writes it, with Velmorax's alias file run from userconfig.cfg.
const std::string kConfig = "unbindall\r\n"
                            "bind \"MOUSE1\" \"+attack\"\r\n"
                            "bind \"f\" \"slot1\"\r\n"
                            "bind \"c\" \"ducking\"\r\n"
                            "bind \"g\" \"say gg; slot2\"\r\n"
                            "bind \"x\" \"velm_fehlt\"\r\n"
                            "exec userconfig.cfg\r\n";

// Every test starts from kConfig and the alias file, with the script windows added so the key
// map's script actions can open them, and the key map shown at 1000 by 520.
struct KeyMapWindowTest : testing::Test {
    KeyMapWindowTest() {
        game.write("config.cfg", kConfig);
        game.write("userconfig.cfg", "exec velmalias.cfg\r\n");
        game.write("velmalias.cfg", "alias ducking velm_duck_on\r\n");
        fixture.state.gameDir = game.dirText();
        addScriptWindows(fixture.windows);
        // Tests that rewrite config.cfg after this point call reload so the window takes the new
        // files.
        window = fixture.windows.show<KeyMapWindow>();
        window->resize(1000, 520);
        view = window->keyboard();
    }

    // The fill colour of a key's cap, taken beside its label. The grab counts device pixels.
    QColor colourOf(const char* key) const {
        // A point (10, 20) in the view reads image pixel (15, 30) at a ratio of 1.5; toPoint
        // rounds the scaled coordinates.
        const QRect cap = view->keyRect(QString::fromLatin1(key));
        const QImage picture = view->grab().toImage();
        const QPointF beside(cap.left() + 3, cap.center().y());
        return picture.pixelColor((beside * picture.devicePixelRatio()).toPoint());
    }

    void clickKey(const char* key) {
        // Clicks the cap's centre with no modifiers, which selects that key for the details and
        // the script actions.
        QTest::mouseClick(view, Qt::LeftButton, {},
                          view->keyRect(QString::fromLatin1(key)).center());
    }

    TempDir game;
    WindowFixture fixture;
    KeyMapWindow* window = nullptr;
    KeyboardView* view = nullptr;
};

// c calls the alias ducking from velmalias.cfg, f and MOUSE1 are the game's own binds, and h is
// unbound. The inequalities keep the first checks meaningful: were two colours equal, a wrong
// status could still pass.
TEST_F(KeyMapWindowTest, keysAreColouredByWhatBindsThem) {
    EXPECT_EQ(colourOf("c"), KeyboardView::statusColour(KeyStatus::Velmorax));
    EXPECT_EQ(colourOf("f"), KeyboardView::statusColour(KeyStatus::Other));
    EXPECT_EQ(colourOf("MOUSE1"), KeyboardView::statusColour(KeyStatus::Other));
    EXPECT_EQ(colourOf("h"), KeyboardView::statusColour(KeyStatus::Free));
    EXPECT_NE(KeyboardView::statusColour(KeyStatus::Velmorax),
              KeyboardView::statusColour(KeyStatus::Other));
    EXPECT_NE(KeyboardView::statusColour(KeyStatus::Other),
              KeyboardView::statusColour(KeyStatus::Free));
}

TEST_F(KeyMapWindowTest, theKeyLabelledZShowsTheBindOfY) {
    // The whole config becomes one bind of y, and reload makes the view show it.
    game.write("config.cfg", "bind \"y\" \"slot3\"\r\n");
    window->reload();
    // The key labelled Z sits in the top letter row, where a US keyboard has Y; the key
    // labelled Y sits left in the bottom row and is the game's "z".
    const QRect y = view->keyRect(QStringLiteral("y"));
    const QRect z = view->keyRect(QStringLiteral("z"));
    EXPECT_GT(y.left(), z.left() + 3 * y.width());
    EXPECT_LT(y.top(), z.top());
    // The bind on y colours its cap, the one labelled Z.
    EXPECT_EQ(colourOf("y"), KeyboardView::statusColour(KeyStatus::Other));
}

TEST_F(KeyMapWindowTest, capsReadAsTheKeyboardThePlayerChose) {
    struct Case {
        const char* gameName;
        const char* german;
        const char* us;
    };
    // Each case gives the game's name, the German cap and the US cap. MOUSE1 reads "Links" either
    // way, so mouse buttons keep their label when the layout changes.
    const Case cases[] = {
        {"y", "Z", "Y"},
        {"[", "Ü", "["},
        {"CTRL", "Strg", "Ctrl"},
        {"SHIFT", "Umschalt", "Shift"},
        {"PGUP", "Bild ↑", "PgUp"},
        {"MOUSE1", "Links", "Links"},
    };
    for (const Case& c : cases) {
        const QString key = QString::fromUtf8(c.gameName);
        // Switching back and forth for every case shows that setUsLabels takes effect on keyLabel
        // at once, with no reload.
        view->setUsLabels(false);
        EXPECT_EQ(view->keyLabel(key), QString::fromUtf8(c.german)) << c.gameName;
        view->setUsLabels(true);
        EXPECT_EQ(view->keyLabel(key), QString::fromUtf8(c.us)) << c.gameName;
    }
}

TEST_F(KeyMapWindowTest, hoverShowsBindMeaningAndPlace) {
    const QRect cap = view->keyRect(QStringLiteral("c"));
    // A ToolTip help event at the cap's centre makes the view show its tooltip without moving the
    // mouse, and QToolTip::text reads it. The place is config.cfg:4 because c's bind is the fourth
    // line of kConfig, after unbindall, MOUSE1 and f.
    QHelpEvent help(QEvent::ToolTip, cap.center(), view->mapToGlobal(cap.center()));
    QApplication::sendEvent(view, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Taste: c\nBelegung: ducking\nBedeutung: Ducken "
                                               "an/aus\nDatei: config.cfg:4"));
}

TEST_F(KeyMapWindowTest, clickShowsDetailsAndTheFindingsListSelectsItsKey) {
    clickKey("c");
    const QString details = child<QLabel>(*window, "belegung")->text();
    EXPECT_TRUE(details.contains(QStringLiteral("Ducken an/aus"))) << details.toStdString();
    // The details also show the alias chain, with ducking resolving to velm_duck_on.
    EXPECT_TRUE(details.contains(QStringLiteral("ducking: velm_duck_on"))) << details.toStdString();
    EXPECT_EQ(child<QLabel>(*window, "taste")->text(), QStringLiteral("Taste c"));

    auto* findings = child<QListWidget>(*window, "befunde");
    // x calls velm_fehlt, which no file defines, so the one finding points at x's bind on the
    // sixth line of config.cfg.
    ASSERT_EQ(findings->count(), 1);
    EXPECT_EQ(findings->item(0)->text(),
              QStringLiteral("config.cfg:6  Taste „x“ ruft „velm_fehlt“ auf, das nirgends "
                             "definiert ist"));
    // Emitting itemClicked directly runs the window's handler without finding the item on screen;
    // the keyboard must then have x selected.
    emit findings->itemClicked(findings->item(0));
    EXPECT_EQ(view->selectedKey(), QStringLiteral("x"));
}

TEST_F(KeyMapWindowTest, removeBindTakesTheLineOutOfConfigCfg) {
    clickKey("g");
    // The prompt must come exactly as written here and is answered Yes.
    fixture.prompts.expect({"Die Belegung der Taste „g“ aus config.cfg entfernen?",
                            "Bind entfernen", Buttons::YesNo, Icon::Question},
                           Answer::Yes);
    click(*window, "bindEntfernen");
    std::string expected = kConfig;
    // Removes exactly g's line with its \r\n, so any other change to config.cfg fails the
    // comparison.
    expected.erase(expected.find("bind \"g\""),
                   std::string("bind \"g\" \"say gg; slot2\"\r\n").size());
    EXPECT_EQ(game.read("config.cfg"), expected);
    // The model and the cap's colour must update at once, with no reload.
    EXPECT_EQ(window->model().bind("g"), nullptr);
    EXPECT_EQ(colourOf("g"), KeyboardView::statusColour(KeyStatus::Free));

    // One entry in the history, and undoing it gives config.cfg back byte for byte.
    const auto journal = history::readJournal(fixture.state.gameDir);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].text, "Bind von g entfernt");
    const auto plan = history::planUndo(journal, fixture.state.gameDir, journal.entries[0].id);
    ASSERT_TRUE(plan);
    ASSERT_TRUE(history::applyUndo(fixture.state.gameDir, *plan));
    EXPECT_EQ(game.read("config.cfg"), kConfig);
}

// autoexec.cfg also binds f, so the prompt names that file and its line and says that bind stays.
// Answering No leaves config.cfg untouched.
TEST_F(KeyMapWindowTest, removeBindNamesALaterFileThatKeepsTheKeyBound) {
    game.write("autoexec.cfg", "bind \"f\" \"+duck\"\r\n");
    window->reload();
    clickKey("f");
    fixture.prompts.expect({"Die Taste „f“ wird auch in autoexec.cfg belegt (Zeile 1), und diese "
                            "Belegung gilt weiter.\rTrotzdem die Zeilen aus config.cfg entfernen?",
                            "Bind entfernen", Buttons::YesNo, Icon::Question},
                           Answer::No);
    click(*window, "bindEntfernen");
    EXPECT_EQ(game.read("config.cfg"), kConfig);
}

// With the game marked running, Yes to the removal is followed by the running-game warning. No
// there keeps both the file and the model's bind of g, and the chained expect calls queue the two
// prompts in order.
TEST_F(KeyMapWindowTest, whileTheGameRunsRemovingAsksAgainAndNeinKeepsTheFile) {
    fixture.runningGame.running = true;
    clickKey("g");
    fixture.prompts.expect(messages::removeBindQuestion("g"), Answer::Yes)
        .expect(messages::kGameRunning, Answer::No);
    click(*window, "bindEntfernen");
    EXPECT_EQ(game.read("config.cfg"), kConfig);
    EXPECT_NE(window->model().bind("g"), nullptr);
}

// scriptChat opens the chat script window with the selected key already in its Text1 box;
// scriptBewegung must do the same for the movement window with c.
TEST_F(KeyMapWindowTest, scriptForThisKeyFillsTheKeyBox) {
    clickKey("MOUSE1");
    auto* chat = window->findChild<QAction*>(QStringLiteral("scriptChat"));
    ASSERT_NE(chat, nullptr);
    chat->trigger();
    auto* chatWindow = fixture.windows.find<ChatScriptWindow>();
    ASSERT_NE(chatWindow, nullptr);
    EXPECT_EQ(child<QLineEdit>(*chatWindow, "Text1")->text(), QStringLiteral("MOUSE1"));
    // The helper program is given the captured key, so that is the key too.
    EXPECT_EQ(fixture.state.capturedKey, "MOUSE1");

    clickKey("c");
    window->findChild<QAction*>(QStringLiteral("scriptBewegung"))->trigger();
    EXPECT_EQ(child<QLineEdit>(*fixture.windows.find<MovementWindow>(), "Text1")->text(),
              QStringLiteral("c"));
}

// No reload here: the window must notice the new autoexec.cfg itself. QTRY_VERIFY_WITH_TIMEOUT
// processes events while it retries for up to 5000 ms.
TEST_F(KeyMapWindowTest, followsChangesOnDisk) {
    game.write("autoexec.cfg", "bind \"h\" \"+use\"\r\n");
    QTRY_VERIFY_WITH_TIMEOUT(window->model().bind("h") != nullptr, 5000);
    EXPECT_EQ(colourOf("h"), KeyboardView::statusColour(KeyStatus::Other));
}

// The saved PNG must load and be more than 1000 pixels wide.
TEST_F(KeyMapWindowTest, savesThePictureAsPng) {
    const std::string path = pathToUtf8(game.file("karte.png"));
    ASSERT_TRUE(window->savePicture(QString::fromStdString(path)));
    const QImage image(QString::fromStdString(path));
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 1000);

    // The folder fehlt is never created, so the write fails. The error prompt names the full path,
    // and savePicture returns false.
    const std::string blocked = pathToUtf8(game.file("fehlt/karte.png"));
    fixture.prompts.expect({"Konnte Datei " + blocked + " nicht schreiben!",
                            "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error});
    EXPECT_FALSE(window->savePicture(QString::fromStdString(blocked)));
}

// printPicture renders the keyboard view to a PDF printer; the file must begin with the PDF
// signature "%PDF".
TEST_F(KeyMapWindowTest, printsIntoAPdf) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const std::string path = pathToUtf8(game.file("karte.pdf"));
    printer.setOutputFileName(QString::fromStdString(path));
    printPicture(*view, printer);
    EXPECT_TRUE(game.read("karte.pdf").starts_with("%PDF"));
}

// A 1920 by 1080 screen at 150% scaling gives 1280 by 720 logical pixels, and 680 in height leaves
// 40 for the taskbar. Both the minimum size hint and the actual size must fit.
TEST_F(KeyMapWindowTest, fitsA1920By1080ScreenAtScaleOneAndAHalfWithATaskbar) {
    const QSize minimum = window->minimumSizeHint();
    EXPECT_LE(minimum.width(), 1280);
    EXPECT_LE(minimum.height(), 680);
    EXPECT_LE(window->width(), 1280);
    EXPECT_LE(window->height(), 680);
}

// Built without WindowFixture, from the main window's own services. The action must carry Ctrl+K
// and a menu named extras must exist. Triggering it twice returns the same KeyMapWindow, so a
// second trigger does not open another.
TEST(MainWindowKeyMap, extrasMenuOpensTheKeyMapWithCtrlK) {
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedKeyCapture keyCapture{state};
    FakeRunningGame runningGame;
    MainWindow main{state, prompts, launcher, keyCapture, runningGame};
    auto* action = main.findChild<QAction*>(QStringLiteral("tastaturbelegungOeffnen"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Tastaturbelegung…"));
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    auto* extras = main.findChild<QMenu*>(QStringLiteral("extras"));
    ASSERT_NE(extras, nullptr);
    EXPECT_EQ(extras->title(), QStringLiteral("Extras"));
    action->trigger();
    KeyMapWindow* first = main.windows().find<KeyMapWindow>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Tastaturbelegung"));
    action->trigger();
    EXPECT_EQ(main.windows().find<KeyMapWindow>(), first);
}

} // namespace
} // namespace velmorax
