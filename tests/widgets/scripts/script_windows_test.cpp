/*
 * Tests the volume, movement and name script windows through one fixture template. Each window is
 * opened through the window set over a temporary game directory whose config.cfg holds one bind,
 * so appended() returns exactly what saves added. Keys come from fixture.keyCapture in queued
 * order, and every message is scripted in fixture.prompts, with the confirm prompt expected before
 * each save. The tests check captions and tooltips, what Enter and Escape do, and the lines
 * written. They also check which boxes reset after a save, refusals and failed writes that keep
 * the entries, the saved notice, and that closing and reopening starts fresh.
 */
#include "core/gamefiles/game_writes.h"
#include "core/gamefiles/messages.h"
#include "core/platform/messages.h"
#include "core/scripts/messages.h"
#include "core/scripts/volume.h"
#include "gui/common/saved_notice_label.h"
#include "gui/scripts/movement_window.h"
#include "gui/scripts/name_script_window.h"
#include "gui/scripts/volume_window.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace velmorax {
namespace {

using namespace test;

// appended() strips exactly this many characters from the front of config.cfg.
const std::string kOldConfig = "bind \"w\" \"+forward\"\r\n";

// A script window shown through the window set, over a game directory with a config.cfg.
template <class Window> struct ScriptWindowTest : testing::Test {
    TempDir game;
    WindowFixture fixture;
    // QPointer goes null once the window is deleted, which gone() checks; tests assign it again
    // after reopening.
    QPointer<Window> window;

    // The game directory and config.cfg are set up before the window is shown.
    ScriptWindowTest() {
        fixture.state.gameDir = game.dirText();
        game.write("config.cfg", kOldConfig);
        window = fixture.windows.show<Window>();
    }

    // text and type read and set a box directly through setText, without key events.
    QString text(const char* name) const { return child<QLineEdit>(*window, name)->text(); }
    void type(const char* name, const QString& text) {
        child<QLineEdit>(*window, name)->setText(text);
    }
    std::string appended() const { return game.read("config.cfg").substr(kOldConfig.size()); }
    // Queues the confirm prompt answered Yes; call it before each click meant to write.
    void expectYes() { fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes); }

    // True once the window has closed and been deleted.
    bool gone() {
        // WA_DeleteOnClose deletes through a deferred delete, so pending DeferredDelete events are
        // sent before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }
    // Enter and Esc, with the focus in a text box.
    void pressEnterAndEscape(const char* focusBox) {
        // The box gets focus first, so Return and Escape reach the window through it as typed keys
        // would.
        QLineEdit* box = child<QLineEdit>(*window, focusBox);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Escape);
    }
};

// An empty tooltip means the control must have none.
struct Control {
    const char* name;
    const char* text; // caption, title or initial text
    const char* tooltip;
};

// Checks the types in this order; radio buttons and push buttons are both QAbstractButton. A
// widget of any other type gives "<no text>", which no expected text matches.
QString shownText(const QObject* object) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(object)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(object)) {
        return box->text();
    }
    if (const auto* label = qobject_cast<const QLabel*>(object)) {
        return label->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(object)) {
        return frame->title();
    }
    return QStringLiteral("<no text>");
}

void expectControls(const QWidget& window, std::initializer_list<Control> controls) {
    for (const Control& control : controls) {
        // ASSERT_NE returns from this helper, so a missing control stops the rest of the list from
        // being checked.
        const auto* widget = child<QWidget>(window, control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(shownText(widget), QString::fromUtf8(control.text)) << control.name;
        EXPECT_EQ(widget->toolTip(), QString::fromUtf8(control.tooltip)) << control.name;
    }
}

void expectScriptWindowFrame(const QWidget& window, const char* caption) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(caption));
    // Non-modal and deleted on close, so each reopening builds a new window.
    EXPECT_EQ(window.windowType(), Qt::Dialog) << "stays out of the taskbar";
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(window.testAttribute(Qt::WA_DeleteOnClose));
}

// Tooltips shared by the key boxes, key buttons and OK and cancel buttons of several windows.
const char* const kKeyTip = "aktuell gewählte Taste";
const char* const kKeyButtonTip = "Drücken, um Tastenauswahlfenster zu öffnen";
const char* const kOkTip = "Hier klicken, um Script einzurichten";
const char* const kCancelTip = "Script nicht erstellen";

// vol

using VolumeWindowTest = ScriptWindowTest<VolumeWindow>;

// Two groups with their own OK and cancel: text1, text2 and cmd_ok above, and Text3, cmd_taste and
// cmd_ok2 below. cmd_taste has no tooltip, unlike taste1 and taste2.
TEST_F(VolumeWindowTest, hasItsControlsWithCaptionsAndTooltips) {
    expectScriptWindowFrame(*window, "Lautstärke regeln im Spiel");
    expectControls(
        *window,
        {{"Frame1", "Taste für ...",
          "Mit diesem Script kann man die Lautstärke während des Spiels herauf- und "
          "herabsetzen"},
         {"Label1", "lauter", ""},
         {"text1", "nichts", kKeyTip},
         {"taste1", "Taste wählen", kKeyButtonTip},
         {"cmd_ok", "OK", kOkTip},
         {"Label2", "leiser", ""},
         {"text2", "nichts", kKeyTip},
         {"taste2", "Taste wählen", kKeyButtonTip},
         {"cmd_abbruch", "Abbruch", kCancelTip},
         {"Frame2", "Taste für ...",
          "Dieses Script sollte an Stelle ihrer normalen Angriffs-Taste belegt werden, da es für "
          "die Dauer des Schießens die Lautstärke heruntersetzt."},
         {"Label3", "Angriffslautstärke herabsetzen", ""},
         {"Text3", "nichts", kKeyTip},
         {"cmd_taste", "Taste wählen", ""},
         {"cmd_ok2", "OK", kOkTip},
         {"cmd_abbruch2", "Abbruch", kCancelTip}});
}

// In this window neither key does anything: it stays open and nothing is written.
TEST_F(VolumeWindowTest, enterAndEscapePressNothing) {
    pressEnterAndEscape("text1");
    EXPECT_FALSE(gone());
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
}

TEST_F(VolumeWindowTest, pairWritesAndResetsOnlyItsOwnBoxes) {
    // Queued for taste1, taste2 and cmd_taste, in that order.
    fixture.keyCapture.willReturn("KP_PLUS").willReturn("KP_MINUS").willReturn("MOUSE1");
    click(*window, "taste1");
    click(*window, "taste2");
    click(*window, "cmd_taste");
    expectYes();
    click(*window, "cmd_ok");
    // The pair goes out as one block after a blank line, with text1 as volup and text2 as voldown.
    EXPECT_EQ(appended(), "\r\nbind \"KP_PLUS\" \"volup\"\r\nbind \"KP_MINUS\" \"voldown\"\r\n");
    // The save clears only its own group; Text3 keeps MOUSE1 for the second save.
    EXPECT_EQ(text("text1"), QStringLiteral("nichts"));
    EXPECT_EQ(text("text2"), QStringLiteral("nichts"));
    EXPECT_EQ(text("Text3"), QStringLiteral("MOUSE1"));

    expectYes();
    click(*window, "cmd_ok2");
    // The second save appends its own block after the first and then clears Text3.
    EXPECT_EQ(appended(), "\r\nbind \"KP_PLUS\" \"volup\"\r\nbind \"KP_MINUS\" \"voldown\"\r\n"
                          "\r\nbind \"MOUSE1\" \"+schuss\"\r\n");
    EXPECT_EQ(text("Text3"), QStringLiteral("nichts"));
    // The notice shows only the latest save.
    EXPECT_EQ(child<QLabel>(*window, "gespeichert")->text(),
              QStringLiteral("Gespeichert: MOUSE1 → +schuss (config.cfg)"));
}

// With only text1 filled, the missing-keys message comes after Yes, not before, and text1 keeps
// its key.
TEST_F(VolumeWindowTest, missingKeyAfterYesAndAFailedWriteKeepTheKeys) {
    type("text1", QStringLiteral("KP_PLUS"));
    expectYes();
    fixture.prompts.expect(messages::kBothVolumeKeysMissing);
    click(*window, "cmd_ok");
    EXPECT_EQ(text("text1"), QStringLiteral("KP_PLUS"));

    type("Text3", QStringLiteral("MOUSE1"));
    // Pointing the game directory into the subfolder weg, which was never created, makes the write
    // fail. The message names config.cfg there, Text3 keeps MOUSE1 and the real file stays
    // unchanged.
    fixture.state.gameDir = game.dirText() + "weg" + kSeparator;
    expectYes();
    fixture.prompts.expect(messages::writeFailedMessage(fixture.state.gameFile("config.cfg")));
    click(*window, "cmd_ok2");
    EXPECT_EQ(text("Text3"), QStringLiteral("MOUSE1"));
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
}

// Each cancel button closes the whole window. The reopened one shows nichts again in both groups,
// and nothing is written.
TEST_F(VolumeWindowTest, eitherCancelClosesTheWholeWindowAndItReopensFresh) {
    for (const char* cancel : {"cmd_abbruch", "cmd_abbruch2"}) {
        type("text1", QStringLiteral("a"));
        type("Text3", QStringLiteral("b"));
        click(*window, cancel);
        ASSERT_TRUE(gone()) << cancel;
        window = fixture.windows.show<VolumeWindow>();
        EXPECT_EQ(text("text1"), QStringLiteral("nichts"));
        EXPECT_EQ(text("Text3"), QStringLiteral("nichts"));
    }
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
}

// bewegungen

using MovementWindowTest = ScriptWindowTest<MovementWindow>;

TEST_F(MovementWindowTest, hasItsControlsWithDuckjumpSelected) {
    expectScriptWindowFrame(*window, "Bewegungsscripts");
    expectControls(*window, {{"duckjump", "Springen, Beineanziehen (duckjump)", ""},
                             {"toggleduck", "Ducken an/aus (toggle duck)", ""},
                             {"togglewalk", "Gehen an/aus (toggle walk)", ""},
                             {"Label5", "Tastenbelegung", ""},
                             {"Text1", "nichts", ""},
                             {"tastenbelegung", "Taste fangen", ""},
                             {"ok", "OK", "Script fertigstellen"},
                             {"abbruch", "Abbruch", ""}});
    EXPECT_TRUE(child<QRadioButton>(*window, "duckjump")->isChecked());
}

// Clicking each option in turn must leave only that one checked, so the three form one exclusive
// group.
TEST_F(MovementWindowTest, theOptionsFormOneGroup) {
    for (const char* chosen : {"togglewalk", "toggleduck", "duckjump"}) {
        click(*window, chosen);
        for (const char* option : {"duckjump", "toggleduck", "togglewalk"}) {
            EXPECT_EQ(child<QRadioButton>(*window, option)->isChecked(),
                      std::string_view(option) == chosen)
                << chosen << " chosen, " << option;
        }
    }
}

// Every option writes its command for SPACE as a block after a blank line: duckjump as +duckjump,
// toggleduck as ducking and togglewalk as walking. After each save the key returns to nichts while
// the option stays chosen; expected grows by one block each round.
TEST_F(MovementWindowTest, eachOptionBindsItsCommandAndKeepsTheOption) {
    const struct {
        const char* option;
        const char* line;
    } rows[] = {{"duckjump", "bind \"SPACE\" \"+duckjump\""},
                {"toggleduck", "bind \"SPACE\" \"ducking\""},
                {"togglewalk", "bind \"SPACE\" \"walking\""}};
    std::string expected;
    for (const auto& row : rows) {
        fixture.keyCapture.willReturn("SPACE");
        click(*window, "tastenbelegung");
        click(*window, row.option);
        expectYes();
        click(*window, "ok");
        expected += std::string("\r\n") + row.line + "\r\n";
        EXPECT_EQ(appended(), expected) << row.option;
        EXPECT_EQ(text("Text1"), QStringLiteral("nichts"));
        EXPECT_TRUE(child<QRadioButton>(*window, row.option)->isChecked());
    }
}

TEST_F(MovementWindowTest, enterPressesOkAndEscapeCloses) {
    // Unlike the volume window, Enter presses OK here, which with no key shows kKeyMissing, and
    // Escape then closes the window.
    fixture.prompts.expect(messages::kKeyMissing);
    pressEnterAndEscape("Text1");
    EXPECT_TRUE(gone());
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
}

// No at the confirm prompt is followed by the cancelled notice, and the key stays f.
TEST_F(MovementWindowTest, noAndRefusalsKeepTheKey) {
    type("Text1", QStringLiteral("f"));
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::No)
        .expect(messages::kGenerationCancelled);
    click(*window, "ok");
    EXPECT_EQ(text("Text1"), QStringLiteral("f"));

    // A key containing a quote is refused and left in the box; neither attempt writes anything.
    type("Text1", QStringLiteral("f\" \"quit"));
    fixture.prompts.expect(messages::kQuoteRefused);
    click(*window, "ok");
    EXPECT_EQ(text("Text1"), QStringLiteral("f\" \"quit"));
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
}

// A save shows its notice in the window. QTRY_COMPARE_WITH_TIMEOUT waits up to kShownMs plus two
// seconds for it to clear by itself.
TEST_F(MovementWindowTest, aSaveIsConfirmedInTheWindowUntilTheNoticeGoesAway) {
    type("Text1", QStringLiteral("F"));
    click(*window, "toggleduck");
    expectYes();
    click(*window, "ok");
    auto* notice = child<QLabel>(*window, "gespeichert");
    EXPECT_EQ(notice->text(), QStringLiteral("Gespeichert: F → ducking (config.cfg)"));
    EXPECT_TRUE(notice->isVisible());
    // It goes away by itself, without a click.
    QTRY_COMPARE_WITH_TIMEOUT(notice->text(), QString(), SavedNoticeLabel::kShownMs + 2000);
}

// The running-game prompt comes after Yes. No keeps the key, writes nothing and shows no notice.
TEST_F(MovementWindowTest, noWhileTheGameRunsKeepsTheKeyAndWritesNothing) {
    fixture.runningGame.running = true;
    type("Text1", QStringLiteral("f"));
    expectYes();
    fixture.prompts.expect(messages::kGameRunning, Answer::No);
    click(*window, "ok");
    EXPECT_EQ(text("Text1"), QStringLiteral("f"));
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
    EXPECT_EQ(child<QLabel>(*window, "gespeichert")->text(), QString());
}

// Cancel discards both the chosen option and the key, so the reopened window starts at duckjump
// and nichts.
TEST_F(MovementWindowTest, cancelClosesAndItReopensFresh) {
    click(*window, "togglewalk");
    type("Text1", QStringLiteral("f"));
    click(*window, "abbruch");
    ASSERT_TRUE(gone());
    window = fixture.windows.show<MovementWindow>();
    EXPECT_TRUE(child<QRadioButton>(*window, "duckjump")->isChecked());
    EXPECT_EQ(text("Text1"), QStringLiteral("nichts"));
}

// namensscript

using NameScriptWindowTest = ScriptWindowTest<NameScriptWindow>;

// Five name boxes and options for 2 to 5 names, with Option2 chosen at first.
TEST_F(NameScriptWindowTest, hasItsControlsWithTwoNamesSelected) {
    expectScriptWindowFrame(*window, "Namenswechselscript");
    expectControls(*window, {{"name1", "Name 1", ""},
                             {"name2", "Name 2", ""},
                             {"name3", "Name 3", ""},
                             {"name4", "Name 4", ""},
                             {"name5", "Name 5", ""},
                             {"Option2", "2 Namen", ""},
                             {"Option3", "3 Namen", ""},
                             {"Option4", "4 Namen", ""},
                             {"Option5", "5 Namen", ""},
                             {"Frame1", "Taste für ...", ""},
                             {"Label1", "Wechsel", ""},
                             {"wechsel", "nichts", kKeyTip},
                             {"taste1", "Taste wählen", kKeyButtonTip},
                             {"Label2", "ausführen", ""},
                             {"ausfuehren", "nichts", kKeyTip},
                             {"taste2", "Taste wählen", kKeyButtonTip},
                             {"ok", "OK", ""},
                             {"abbruch", "Abbrechen", ""}});
    EXPECT_TRUE(child<QRadioButton>(*window, "Option2")->isChecked());
}

// Rows run 5, 3, 4, 2, so the checks see boxes both enabled and disabled; the loop checks name3 to
// name5. name5 keeps its text while disabled.
TEST_F(NameScriptWindowTest, optionsEnableTheNamesUsedAndKeepTheirTexts) {
    const struct {
        const char* option;
        bool enabled[3]; // name3 to name5
    } rows[] = {{"Option5", {true, true, true}},
                {"Option3", {true, false, false}},
                {"Option4", {true, true, false}},
                {"Option2", {false, false, false}}};
    EXPECT_FALSE(child<QLineEdit>(*window, "name3")->isEnabled());
    type("name5", QStringLiteral("Fuenf"));
    for (const auto& row : rows) {
        click(*window, row.option);
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = "name" + QByteArray::number(i + 3);
            EXPECT_EQ(child<QLineEdit>(*window, name.constData())->isEnabled(), row.enabled[i])
                << row.option << " " << name.constData();
        }
        EXPECT_EQ(text("name5"), QStringLiteral("Fuenf"));
    }
    // Choosing with the arrow keys enables the names as well.
    auto* option2 = child<QRadioButton>(*window, "Option2");
    // The window must be active for the focused radio button to get the arrow key; Down moves from
    // Option2 to Option3 and checks it.
    QApplication::setActiveWindow(window);
    option2->setFocus();
    QTest::keyClick(option2, Qt::Key_Down);
    EXPECT_TRUE(child<QRadioButton>(*window, "Option3")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(*window, "name3")->isEnabled());
}

// Option3 uses three names, so name4, with its quote, is ignored. wechsel's key F5 is bound to
// nametg and ausfuehren's F6 to OK, and velmnam3.cfg holds the third name while no file for the
// unused fourth appears. The keys reset, while the names and the option stay.
TEST_F(NameScriptWindowTest, writesTheScriptAndResetsOnlyTheKeys) {
    click(*window, "Option3");
    type("name1", QStringLiteral("Alpha"));
    type("name2", QStringLiteral("Beta"));
    type("name3", QStringLiteral("Gamma"));
    type("name4", QStringLiteral("Delta\"")); // not used, so neither tested nor written
    fixture.keyCapture.willReturn("F5").willReturn("F6");
    click(*window, "taste1");
    click(*window, "taste2");
    expectYes();
    click(*window, "ok");
    EXPECT_EQ(appended(), "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n");
    EXPECT_EQ(game.read("velmnam3.cfg"), "name \"Gamma\"\r\n");
    EXPECT_FALSE(game.exists("velmnam4.cfg"));
    EXPECT_EQ(text("wechsel"), QStringLiteral("nichts"));
    EXPECT_EQ(text("ausfuehren"), QStringLiteral("nichts"));
    EXPECT_EQ(text("name3"), QStringLiteral("Gamma"));
    EXPECT_TRUE(child<QRadioButton>(*window, "Option3")->isChecked());
    EXPECT_EQ(child<QLabel>(*window, "gespeichert")->text(),
              QStringLiteral("Gespeichert: F5 → nametg, F6 → OK (config.cfg, velmnam.cfg)"));
}

// The checks run names, then keys, then quotes. The first click, with the initial texts, gets
// kNamesMissing, the second gets kNameKeysMissing, and the third gets kQuoteRefused for Be"ta.
// Every entry survives, and neither config.cfg nor velmnam.cfg is written.
TEST_F(NameScriptWindowTest, checksInOrderAndKeepsEveryEntry) {
    fixture.prompts.expect(messages::kNamesMissing);
    click(*window, "ok");
    type("name1", QStringLiteral("Alpha"));
    type("name2", QStringLiteral("Be\"ta"));
    fixture.prompts.expect(messages::kNameKeysMissing);
    click(*window, "ok");
    type("wechsel", QStringLiteral("F5"));
    type("ausfuehren", QStringLiteral("F6"));
    fixture.prompts.expect(messages::kQuoteRefused);
    click(*window, "ok");
    EXPECT_EQ(text("name2"), QStringLiteral("Be\"ta"));
    EXPECT_EQ(text("wechsel"), QStringLiteral("F5"));
    EXPECT_EQ(game.read("config.cfg"), kOldConfig);
    EXPECT_FALSE(game.exists("velmnam.cfg"));
}

// Tab goes row by row, as the window reads; the option group is one stop after the second
// name, so that Tab from the option just chosen reaches the names it enabled.
TEST_F(NameScriptWindowTest, tabGoesRowByRowAndReachesTheNamesAnOptionEnabled) {
    // Focus and Tab need the window active, so this waits until it is.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Sets focus on start, then records the focused widget's name before each of count Tab
    // presses.
    const auto tabsFrom = [this](const char* start, int count) {
        child<QWidget>(*window, start)->setFocus();
        QStringList order;
        for (int i = 0; i < count; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return order.join(QLatin1Char(' ')).toStdString();
    };
    click(*window, "Option5");
    // From Option5, Tab goes to the names it just enabled, then on to wechsel.
    EXPECT_EQ(tabsFrom("Option5", 5), "Option5 name3 name4 name5 wechsel");
    EXPECT_EQ(tabsFrom("wechsel", 6), "wechsel taste1 ausfuehren taste2 ok abbruch");
    // The option group is a single stop between name2 and name3.
    EXPECT_EQ(tabsFrom("name1", 4), "name1 name2 Option5 name3");
}

// Enter and Escape leave the window open, and cancel closes it. The reopened window has name1 back
// at its initial text, Option2 chosen and name5 disabled.
TEST_F(NameScriptWindowTest, enterAndEscapePressNothingAndCancelCloses) {
    pressEnterAndEscape("name1");
    ASSERT_FALSE(gone());
    click(*window, "Option5");
    type("name1", QStringLiteral("Alpha"));
    click(*window, "abbruch");
    ASSERT_TRUE(gone());
    window = fixture.windows.show<NameScriptWindow>();
    EXPECT_EQ(text("name1"), QStringLiteral("Name 1"));
    EXPECT_TRUE(child<QRadioButton>(*window, "Option2")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(*window, "name5")->isEnabled());
}

} // namespace
} // namespace velmorax
