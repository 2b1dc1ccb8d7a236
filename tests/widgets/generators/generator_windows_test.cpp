/*
 * Widget tests for the four script-generator windows (chat, radio, buy and other) and for the
 * main-window buttons that open them. A parameterised suite checks what all four share: the key
 * row, OK and Abbruch, window flags, and Enter and Esc handling. Per-window suites then check each
 * window's own controls and the argument list OK hands to the launcher. Each test builds a
 * WindowFixture whose scripted prompts must be told in advance, in order, which message comes next
 * and what to answer. The recording launcher collects the calls, and key capture yields whatever
 * willReturn set. Widgets are reached by objectName through child and click.
 */
#include "app/main_window.h"
#include "core/gamefiles/game_writes.h"
#include "core/generators/buy_script.h"
#include "core/generators/chat_script.h"
#include "core/generators/other_script.h"
#include "core/generators/radio_script.h"
#include "core/scripts/messages.h"
#include "gui/common/qt_text.h"
#include "gui/generators/buy_script_window.h"
#include "gui/generators/chat_script_window.h"
#include "gui/generators/other_script_window.h"
#include "gui/generators/radio_script_window.h"
#include "gui/scripts/volume_window.h"
#include "support/widget_helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace velmorax {
namespace {

using namespace test;
using Strings = std::vector<std::string>;

// Expected captions hold umlauts and arrows, so they are decoded as UTF-8 to compare equal to the
// widgets' QString text.
QString qs(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Text1 is the key box every generator window has; "nichts" in it counts as no key, as the
// missing-key prompt after a launch shows.
QString keyBoxOf(const QWidget& window) {
    return child<QLineEdit>(window, "Text1")->text();
}

// Replaces the key box's text by typing, as a player does without the key window.
void typeKey(const QWidget& window, const char* key) {
    auto* box = child<QLineEdit>(window, "Text1");
    // Selecting first makes the clicks overwrite "nichts" or an earlier key instead of appending
    // to it.
    box->selectAll();
    QTest::keyClicks(box, QLatin1String(key));
}

// Reads the caption from the property that fits the widget kind: button text, label text, group
// box title or line edit content. Any other kind compares an empty string. The default tooltip ""
// requires the widget to have none, and each failure is tagged with the object name.
void expectCaptionAndTooltip(const QWidget& window, const char* name, const char* caption,
                             const char* tooltip = "") {
    const auto* widget = child<QWidget>(window, name);
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // with its next check.
    ASSERT_NE(widget, nullptr);
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        text = box->title();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        text = edit->text();
    }
    EXPECT_EQ(text, qs(caption)) << name;
    EXPECT_EQ(widget->toolTip(), qs(tooltip)) << name;
}

// What the four windows share: key row, buttons, pointers, Enter and Esc.
struct SharedCase {
    const char* name;
    const char* objectName;
    const char* caption;
    // Shows the window through the fixture's WindowSet and returns it; the first shared test calls
    // it twice to check that a reopened window starts afresh.
    std::function<QWidget*(WindowSet&)> open;
    Message enterMessage; // the first message OK shows in the initial state
};

// Lets gtest print a row by its short name instead of dumping the struct's bytes, std::function
// included.
void PrintTo(const SharedCase& row, std::ostream* out) {
    *out << row.name;
}

class GeneratorWindowShared : public testing::TestWithParam<SharedCase> {};

TEST_P(GeneratorWindowShared, haveKeyRowButtonsAndTheirRoles) {
    WindowFixture fixture;
    // QPointer turns null once Esc has deleted the window, so the later checks can see the
    // deletion instead of touching a dangling pointer.
    QPointer<QWidget> window = GetParam().open(fixture.windows);
    EXPECT_EQ(window->objectName(), QLatin1String(GetParam().objectName));
    EXPECT_EQ(window->windowTitle(), qs(GetParam().caption));
    EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    // Masking keeps only the window type bits, so the flags must name exactly a dialog and no
    // other type.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Dialog) << "not in the task bar";

    expectCaptionAndTooltip(*window, "Label5", "Tastenbelegung");
    expectCaptionAndTooltip(*window, "Text1", "nichts");
    expectCaptionAndTooltip(*window, "tastenbelegung", "Taste fangen");
    expectCaptionAndTooltip(*window, "ok", "OK", "Script fertigstellen");
    expectCaptionAndTooltip(*window, "abbruch", "Abbruch");
    EXPECT_EQ(child<QWidget>(*window, "ok")->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(child<QWidget>(*window, "abbruch")->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(child<QPushButton>(*window, "ok")->isDefault());

    // The next capture yields "KP_ENTER", and clicking the capture button must put it into the key
    // box.
    fixture.keyCapture.willReturn("KP_ENTER");
    click(*window, "tastenbelegung");
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("KP_ENTER"));

    // Enter in the key box presses OK.
    fixture.prompts.expect(GetParam().enterMessage, Answer::No);
    // Only the other-scripts window asks the confirm question first; answering No there brings the
    // cancel notice as a second prompt. The other three stop at one message about their missing
    // input.
    if (GetParam().enterMessage == messages::kConfirmGenerate) {
        fixture.prompts.expect(messages::kGenerationCancelled);
    }
    // With the key box back at "nichts", the radio window's first complaint is the missing key.
    // Chat and buy first report their empty chat line or empty choice.
    child<QLineEdit>(*window, "Text1")->setText(QStringLiteral("nichts"));
    QTest::keyClick(child<QLineEdit>(*window, "Text1"), Qt::Key_Return);
    // For the other window this expects 2 prompts (question plus cancel notice); for the rest it
    // expects 1.
    EXPECT_EQ(fixture.prompts.shown().size(),
              GetParam().enterMessage == messages::kConfirmGenerate ? 2u : 1u);

    // Esc closes and so deletes the window; the next opening starts afresh.
    child<QLineEdit>(*window, "Text1")->setText(QStringLiteral("F5"));
    QTest::keyClick(window.data(), Qt::Key_Escape);
    // Delete-on-close defers the deletion to the event loop, so the test waits until the pointer
    // turns null.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    // Neither Enter nor Esc may have started a generator.
    EXPECT_TRUE(fixture.launcher.calls.empty());
    QWidget* again = GetParam().open(fixture.windows);
    EXPECT_EQ(keyBoxOf(*again), QStringLiteral("nichts"));
    // Abbruch closes the second window as well.
    click(*again, "abbruch");
}

// Enter presses the button that has the focus; the default button only otherwise.
TEST_P(GeneratorWindowShared, enterPressesTheFocusedButton) {
    WindowFixture fixture;
    QPointer<QWidget> window = GetParam().open(fixture.windows);
    // Focus only takes effect in the active window; without waiting, hasFocus below could stay
    // false.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto pressEnterOn = [&](const char* name) {
        auto* button = child<QPushButton>(*window, name);
        button->setFocus();
        ASSERT_TRUE(button->hasFocus()) << name;
        // Sending the key to whatever has focus follows the route a real key press takes, rather
        // than targeting the button directly.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };

    fixture.keyCapture.willReturn("F6");
    pressEnterOn("tastenbelegung");
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("F6"));
    // While the capture button has focus it carries the default mark, and OK loses it.
    EXPECT_TRUE(child<QPushButton>(*window, "tastenbelegung")->isDefault())
        << "the focused button shows that Enter acts on it";
    EXPECT_FALSE(child<QPushButton>(*window, "ok")->isDefault());

    // Focus on the line edit, which is not a push button, hands the default mark back to OK.
    child<QLineEdit>(*window, "Text1")->setFocus();
    EXPECT_TRUE(child<QPushButton>(*window, "ok")->isDefault()) << "back on OK";

    // Enter on Abbruch closes the window without any prompt or launch.
    pressEnterOn("abbruch");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }));
    EXPECT_TRUE(fixture.prompts.shown().empty());
    EXPECT_TRUE(fixture.launcher.calls.empty());
}

// Adapts WindowSet::show for one window type to the std::function in SharedCase, so each row can
// name its window by template argument.
template <class Window> QWidget* openWindow(WindowSet& windows) {
    return windows.show<Window>();
}

// The last argument names each instantiation after its row, e.g. chat or buy, in the test names.
INSTANTIATE_TEST_SUITE_P(
    Windows, GeneratorWindowShared,
    testing::Values(SharedCase{"chat", "chatscripte", "Chatscripte generieren",
                               openWindow<ChatScriptWindow>, messages::kChatNameMissing},
                    SharedCase{"radio", "radioscripte", "Radioscripte generieren",
                               openWindow<RadioScriptWindow>, messages::kKeyMissing},
                    SharedCase{"buy", "kaufscripte", "Kaufscripte generieren",
                               openWindow<BuyScriptWindow>, messages::kBuyNothingChosen},
                    SharedCase{"other", "anderescripte", "Diverse Scripte generieren",
                               openWindow<OtherScriptWindow>, messages::kConfirmGenerate}),
    [](const auto& info) { return info.param.name; });

// The fixture is declared first, so it is built before the window initialiser uses
// fixture.windows.
struct ChatWindowTest : testing::Test {
    WindowFixture fixture;
    ChatScriptWindow* window = fixture.windows.show<ChatScriptWindow>();
};

TEST_F(ChatWindowTest, showsItsControls) {
    expectCaptionAndTooltip(*window, "Label1", "Chatzeile");
    expectCaptionAndTooltip(
        *window, "text", "",
        "Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben wollen.");
    expectCaptionAndTooltip(*window, "Label2", "Name des Textskriptes");
    expectCaptionAndTooltip(*window, "scriptname", "");
    expectCaptionAndTooltip(
        *window, "Frame1", "Nachricht geht an",
        "Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) ausgeben?");
    expectCaptionAndTooltip(*window, "alle", "Alle");
    expectCaptionAndTooltip(*window, "team", "Team");
    EXPECT_EQ(child<QWidget>(*window, "text")->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(child<QWidget>(*window, "scriptname")->cursor().shape(), Qt::IBeamCursor);
    EXPECT_TRUE(child<QRadioButton>(*window, "alle")->isChecked());
    // Both radio buttons sit inside the Frame1 group box, which makes them one exclusive pair.
    EXPECT_EQ(child<QWidget>(*window, "alle")->parentWidget(), child<QWidget>(*window, "Frame1"));
    EXPECT_EQ(child<QWidget>(*window, "team")->parentWidget(), child<QWidget>(*window, "Frame1"));
    // A fixed border: the window cannot be resized.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(ChatWindowTest, okStartsTheGeneratorWithTheTypedKeyAndResetsOnlyTheKeyBox) {
    // A key left over from another window's capture must not be used; OK sends the typed key "j".
    fixture.state.capturedKey = "MOUSE5"; // captured earlier in another window
    // The chat line contains double quotes, which must reach the generator unchanged.
    QTest::keyClicks(child<QLineEdit>(*window, "text"), QStringLiteral("Wir \"gewinnen\"!"));
    QTest::keyClicks(child<QLineEdit>(*window, "scriptname"), QStringLiteral("sieg"));
    click(*window, "team");
    typeKey(*window, "j");
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    ASSERT_EQ(fixture.launcher.calls.size(), 1u);
    EXPECT_EQ(fixture.launcher.calls[0].arguments,
              (Strings{"1", "j", "Wir \"gewinnen\"!", "sieg"}));
    // Only the key box returns to "nichts"; the text, name and Team choice stay for the next
    // script.
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("nichts"));
    EXPECT_EQ(child<QLineEdit>(*window, "text")->text(), QStringLiteral("Wir \"gewinnen\"!"));
    EXPECT_EQ(child<QLineEdit>(*window, "scriptname")->text(), QStringLiteral("sieg"));
    EXPECT_TRUE(child<QRadioButton>(*window, "team")->isChecked());

    // Right after a launch the key box reads "nichts" again.
    fixture.prompts.expect(messages::kKeyMissing);
    // The call count stays at 1, because the missing-key prompt stops the second OK before any
    // launch.
    click(*window, "ok");
    EXPECT_EQ(fixture.launcher.calls.size(), 1u);
}

TEST_F(ChatWindowTest, aGeneratorThatCannotStartLeavesTheKeyBox) {
    // The launcher reports a failed start, so the window shows the not-started message naming the
    // helper Chatscript.sub.
    fixture.launcher.startSucceeds = false;
    child<QLineEdit>(*window, "text")->setText(QStringLiteral("hi"));
    child<QLineEdit>(*window, "scriptname")->setText(QStringLiteral("hi"));
    typeKey(*window, "F5");
    // The chained expectations must be shown in this order: question first, then the start
    // failure.
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes)
        .expect(messages::helperNotStartedMessage("Chatscript.sub"));
    click(*window, "ok");
    // A launch that never started keeps the typed key, so the player can retry.
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("F5"));
}

// The helper's end reaches the window: a failure as an error box with the helper's own line,
// and the key comes back into the key box; a success as the notice.
TEST_F(ChatWindowTest, theHelpersEndIsShownInTheWindow) {
    // With exitAtOnce cleared the helper does not end by itself; the test delivers each end by
    // hand through finished.
    fixture.launcher.exitAtOnce.reset();
    child<QLineEdit>(*window, "text")->setText(QStringLiteral("gg"));
    child<QLineEdit>(*window, "scriptname")->setText(QStringLiteral("gruss"));
    auto* notice = child<QLabel>(*window, "gespeichert");
    // Failure comes first, then success. F5 is retyped on each pass because OK resets the box to
    // "nichts" before the helper ends.
    for (const bool succeeds : {false, true}) {
        typeKey(*window, "F5");
        fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
        click(*window, "ok");
        EXPECT_EQ(keyBoxOf(*window), QStringLiteral("nichts"));
        // Before the helper ends the notice stays empty.
        EXPECT_EQ(notice->text(), QString());
        if (succeeds) {
            // The pair is the success flag and the helper's output; success fills the notice with
            // the key, the script name and the two files.
            fixture.launcher.calls.back().finished({true, ""});
            EXPECT_EQ(keyBoxOf(*window), QStringLiteral("nichts"));
            EXPECT_EQ(notice->text(),
                      QStringLiteral("Gespeichert: F5 → gruss (config.cfg, velmscripts.cfg)"));
        } else {
            // The error box shows the helper's line without its trailing newline. The output below
            // ends in "\n", and the expected text does not.
            fixture.prompts.expect({"Chatscript.sub: Die Chatzeile ist leer.",
                                    "Fehler beim ausführen einer Datei", Buttons::Ok, Icon::Error});
            fixture.launcher.calls.back().finished(
                {false, "Chatscript.sub: Die Chatzeile ist leer.\n"});
            // A failed end puts the typed key back into the key box, while the notice stays empty.
            EXPECT_EQ(keyBoxOf(*window), QStringLiteral("F5"));
            EXPECT_EQ(notice->text(), QString());
        }
    }
}

TEST_F(ChatWindowTest, aHelperThatEndsAfterItsWindowClosedStillReportsAFailure) {
    fixture.launcher.exitAtOnce.reset();
    child<QLineEdit>(*window, "text")->setText(QStringLiteral("gg"));
    child<QLineEdit>(*window, "scriptname")->setText(QStringLiteral("gg"));
    typeKey(*window, "F5");
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    // The guard shows whether Abbruch really deleted the window.
    QPointer<ChatScriptWindow> guard(window);
    click(*window, "abbruch");
    // Running the pending deferred deletes makes the window disappear now, before the helper
    // reports its end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(guard.isNull());
    // A success has no window left to tell; a failure is still said.
    fixture.launcher.calls.back().finished({true, ""});
    fixture.prompts.expect(
        {"Chatscript.sub: kaputt", "Fehler beim ausführen einer Datei", Buttons::Ok, Icon::Error});
    fixture.launcher.calls.back().finished({false, "Chatscript.sub: kaputt\n"});
}

TEST(RadioWindow, listsTheTwentyOneMessagesWithItemDataAndNoSelection) {
    WindowFixture fixture;
    auto* window = fixture.windows.show<RadioScriptWindow>();
    expectCaptionAndTooltip(*window, "Label1", "Radiocommandos");
    auto* list = child<QComboBox>(*window, "Auswahl");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEditable());
    // Index -1 means no message is selected when the window opens.
    EXPECT_EQ(list->currentIndex(), -1);
    // The texts and numbers themselves are checked against their table in the unit tests.
    ASSERT_EQ(list->count(), static_cast<int>(kRadioMessages.size()));
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemText(i), toQString(kRadioMessages[static_cast<std::size_t>(i)]));
        // Each entry's item data must equal what radioMenuItem gives for the same position.
        EXPECT_EQ(list->itemData(i).toInt(), radioMenuItem(i).itemData()) << i;
    }
    // The double space is part of the listed text.
    EXPECT_EQ(list->itemText(5), QStringLiteral("Taking fire  need Assistance"));
}

TEST(RadioWindow, okStartsTheGeneratorForTheSelectionAndKeepsIt) {
    WindowFixture fixture;
    auto* window = fixture.windows.show<RadioScriptWindow>();
    auto* list = child<QComboBox>(*window, "Auswahl");
    // The selected index appears as the first argument, "13", and F5 follows it as the key.
    list->setCurrentIndex(13);
    typeKey(*window, "F5");
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    ASSERT_EQ(fixture.launcher.calls.size(), 1u);
    EXPECT_EQ(fixture.launcher.calls[0].arguments, (Strings{"13", "F5", "3", "2"}));
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("nichts"));
    // The selection survives the launch; only the key box is reset.
    EXPECT_EQ(list->currentIndex(), 13);
}

// Same build order as the chat fixture: the fixture member comes before the window that uses it.
struct BuyWindowTest : testing::Test {
    WindowFixture fixture;
    BuyScriptWindow* window = fixture.windows.show<BuyScriptWindow>();
};

TEST_F(BuyWindowTest, everyControlHasItsCaptionFrameKindAndColour) {
    const QColor blue(0, 0, 255);
    const QColor darkRed(192, 0, 0);
    const QColor darkBlue(0, 0, 192);
    const struct {
        const char* name;
        const char* caption;
        const char* frame;
        bool checkBox;
        QColor colour; // invalid: the default colour
    } rows[] = {
        {"kein1", "Keine", "gewehre", false, {}},
        {"m3super90", "M3 Super90", "gewehre", false, {}},
        {"xm10144", "XM10144", "gewehre", false, {}},
        {"mp5", "MP5/N", "gewehre", false, {}},
        {"tmp", "TMP (CT)", "gewehre", false, blue},
        {"p90", "P90", "gewehre", false, {}},
        {"mac10", "Mac-10 (Terror)", "gewehre", false, darkRed},
        {"ump45", "UMP45", "gewehre", false, {}},
        {"galil", "Galil (Terror)", "gewehre", false, darkRed},
        {"famas", "Famas (CT)", "gewehre", false, blue},
        {"kalashni", "Automat. Kalashni (Terror)", "gewehre", false, darkRed},
        {"sg552", "SG-552 (Terror)", "gewehre", false, darkRed},
        {"m4a1", "M4A1 (CT)", "gewehre", false, blue},
        {"steyraug", "Steyr Aug (CT)", "gewehre", false, blue},
        {"steyrscout", "Steyr Scout", "gewehre", false, {}},
        {"awm", "AW/M", "gewehre", false, {}},
        {"g3", "G3/SG1 (Terror)", "gewehre", false, darkRed},
        {"sig550", "SIG 550 (CT)", "gewehre", false, blue},
        {"m249", "M249", "gewehre", false, {}},
        {"kein2", "Keine", "pistolen", false, {}},
        {"usp", "USP Tact.", "pistolen", false, {}},
        {"glock18", "Glock 18", "pistolen", false, {}},
        {"deagle", "Desert Eagle", "pistolen", false, {}},
        {"p228", "P228", "pistolen", false, {}},
        {"elites", "966 Elites (Terror)", "pistolen", false, darkRed},
        {"fiveseven", "Five Seven (CT)", "pistolen", false, blue},
        {"kein3", "Keine Weste", "equip", false, {}},
        {"weste", "Weste", "equip", false, {}},
        {"westehelm", "Weste+Helm (ggf. nur Weste)", "equip", false, {}},
        {"flash", "Flashbang", "equip", true, {}},
        {"he", "HE Grenade", "equip", true, {}},
        {"smoke", "Smoke Grenade", "equip", true, {}},
        {"defuse", "Defulsal Kit (CT)", "equip", true, darkBlue},
        {"nvision", "NightVision", "equip", true, {}},
    };
    expectCaptionAndTooltip(*window, "gewehre", "Primäre Waffen");
    expectCaptionAndTooltip(*window, "pistolen", "Pistolen");
    expectCaptionAndTooltip(*window, "equip", "Equipment");
    expectCaptionAndTooltip(*window, "Label1", "Shotgun:");
    expectCaptionAndTooltip(*window, "Label2", "SMG:");
    expectCaptionAndTooltip(*window, "Label3", "Rifle");
    expectCaptionAndTooltip(*window, "Label4", "Machinegun");
    // Rows without a colour must show the window's own text colour.
    const QColor defaultColour = window->palette().color(QPalette::WindowText);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* button = child<QAbstractButton>(*window, row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), qs(row.caption));
        EXPECT_EQ(button->parentWidget()->objectName(), QLatin1String(row.frame));
        // Each control is exactly one kind: a check box in the equipment rows that say so, and a
        // radio button everywhere else.
        EXPECT_EQ(qobject_cast<QCheckBox*>(button) != nullptr, row.checkBox);
        EXPECT_EQ(qobject_cast<QRadioButton*>(button) != nullptr, !row.checkBox);
        const QColor expected = row.colour.isValid() ? row.colour : defaultColour;
        // Comparing rgb() checks the colour value alone, regardless of how each QColor was
        // specified.
        EXPECT_EQ(button->palette().color(QPalette::WindowText).rgb(), expected.rgb());
        // Only the three "kein" options start checked, e.g. kein3 is set and weste is not; every
        // check box starts clear.
        const bool setInitially = QByteArray(row.name).startsWith("kein");
        EXPECT_EQ(button->isChecked(), setInitially);
    }
}

// m249 and then awm fall in the same frame, so awm clears m249. deagle and weste lie in other
// frames and stay set.
TEST_F(BuyWindowTest, eachFrameIsItsOwnOptionGroup) {
    click(*window, "m249");
    click(*window, "deagle");
    click(*window, "weste");
    click(*window, "awm");
    EXPECT_FALSE(child<QRadioButton>(*window, "m249")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*window, "kein1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*window, "awm")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*window, "deagle")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(*window, "weste")->isChecked());
}

TEST_F(BuyWindowTest, okEncodesTheChoiceWithTheTypedKeyAndKeepsTheChoice) {
    fixture.state.capturedKey = "MOUSE5";
    for (const char* name : {"kalashni", "deagle", "westehelm", "flash", "he"}) {
        // One radio choice in each frame plus two check boxes; clicking a set check box would
        // clear it again.
        click(*window, name);
    }
    typeKey(*window, "F5");
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    ASSERT_EQ(fixture.launcher.calls.size(), 1u);
    EXPECT_EQ(fixture.launcher.calls[0].arguments,
              (Strings{"F5", "3", "0", "0", "1", "0", "2", "3", "4", "0", "0", "0", "1", "0"}));
    // The choices stay set after OK; only the key box is reset.
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("nichts"));
    EXPECT_TRUE(child<QRadioButton>(*window, "kalashni")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(*window, "he")->isChecked());
}

TEST_F(BuyWindowTest, aKeyWithADoubleQuoteIsRefusedAndKept) {
    // A chosen item keeps the window from stopping at the nothing-chosen message before it checks
    // the key.
    click(*window, "nvision");
    typeKey(*window, "a\"b");
    fixture.prompts.expect(messages::kQuoteRefused);
    click(*window, "ok");
    // A key containing a double quote is refused before any launch, and the typed text stays for
    // editing.
    EXPECT_TRUE(fixture.launcher.calls.empty());
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("a\"b"));
}

struct OtherWindowTest : testing::Test {
    WindowFixture fixture;
    OtherScriptWindow* window = fixture.windows.show<OtherScriptWindow>();
};

TEST_F(OtherWindowTest, sevenOptionsInOneGroupWithTooltips) {
    for (const OtherScriptOption& option : kOtherScriptOptions) {
        const std::string name(option.name);
        expectCaptionAndTooltip(*window, name.c_str(), std::string(option.caption).c_str(),
                                std::string(option.tooltip).c_str());
        // Every option's parent is the window itself, so they all form one radio group rather than
        // separate frames.
        EXPECT_EQ(child<QWidget>(*window, name.c_str())->parentWidget(), window);
    }
    expectCaptionAndTooltip(*window, "zielkreuz", "Farbe des Zielkreuzes ändern",
                            "Einrichten einer Taste um die Farbe des Zielkreuzes zu ändern");
    expectCaptionAndTooltip(*window, "volume", "Lautstärkeregler",
                            "Script zum Regeln der Lautstärke im Spiel");
    // munition starts set, and picking messer clears it.
    EXPECT_TRUE(child<QRadioButton>(*window, "munition")->isChecked());
    click(*window, "messer");
    EXPECT_FALSE(child<QRadioButton>(*window, "munition")->isChecked());
}

TEST_F(OtherWindowTest, volumeDisablesTheKeyRowAndAnotherOptionEnablesItAgain) {
    auto* box = child<QLineEdit>(*window, "Text1");
    auto* button = child<QPushButton>(*window, "tastenbelegung");
    typeKey(*window, "F7");
    click(*window, "volume");
    // Volume disables the key box and the capture button but keeps F7 in the box.
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(box->text(), QStringLiteral("F7"));
    // Choosing any other option enables the row again with the same key.
    click(*window, "zielkreuz");
    EXPECT_TRUE(box->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(box->text(), QStringLiteral("F7"));
}

TEST_F(OtherWindowTest, okStartsTheActionOfTheSetOptionWithTheTypedKey) {
    click(*window, "messer");
    typeKey(*window, "F5");
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    ASSERT_EQ(fixture.launcher.calls.size(), 1u);
    // For messer the launcher gets "6" and then the key.
    EXPECT_EQ(fixture.launcher.calls[0].arguments, (Strings{"6", "F5"}));
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("nichts"));
    // The option stays set after OK; only the key box returns to "nichts".
    EXPECT_TRUE(child<QRadioButton>(*window, "messer")->isChecked());
}

TEST_F(OtherWindowTest, volumeOkOpensTheOneVolumeWindowAndNothingElse) {
    typeKey(*window, "F5");
    click(*window, "volume");
    click(*window, "ok");
    // Volume's OK opens the window found as VolumeWindow, named vol, instead of launching
    // anything.
    auto* volume = fixture.windows.find<VolumeWindow>();
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->isVisible());
    EXPECT_EQ(volume->objectName(), QStringLiteral("vol"));
    // A second OK brings back the same volume window; the owner still has exactly one.
    click(*window, "ok");
    EXPECT_EQ(fixture.windows.find<VolumeWindow>(), volume);
    EXPECT_EQ(fixture.owner.findChildren<VolumeWindow*>().size(), 1);
    EXPECT_TRUE(window->isVisible());
    // The generator window stays open with F5 kept, and neither prompts nor launches happened.
    EXPECT_EQ(keyBoxOf(*window), QStringLiteral("F5"));
    EXPECT_TRUE(fixture.prompts.shown().empty());
    EXPECT_TRUE(fixture.launcher.calls.empty());
}

TEST(MainWindowGenerators, buttonsOpenTheirWindowOnce) {
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedKeyCapture keyCapture{state};
    FakeRunningGame runningGame;
    // Builds the main window directly from its five collaborators instead of a WindowFixture.
    MainWindow main{state, prompts, launcher, keyCapture, runningGame};
    click(main, "chat");
    click(main, "radio");
    click(main, "kauf");
    click(main, "andere");
    auto* chat = main.windows().find<ChatScriptWindow>();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_TRUE(main.windows().find<RadioScriptWindow>()->isVisible());
    EXPECT_TRUE(main.windows().find<BuyScriptWindow>()->isVisible());
    EXPECT_TRUE(main.windows().find<OtherScriptWindow>()->isVisible());
    // Clicking chat again returns the window already open rather than a second one.
    click(main, "chat");
    EXPECT_EQ(main.windows().find<ChatScriptWindow>(), chat);
    EXPECT_EQ(main.findChildren<ChatScriptWindow*>().size(), 1);
}

} // namespace
} // namespace velmorax
