/*
 * Tests KeyWindow, the fixed dialog that waits for one key or mouse button, stores the game's name
 * for it in RunState::capturedKey and closes. It also tests QtKeyCapture, which shows a fresh
 * KeyWindow each time until a key is accepted. Key events are built with QTest as a window system
 * sends them. A key counts only on its release after its press was seen, and a key released while
 * a modifier is held gives the modifier's name. German layout keys give the game's names, and
 * unlisted keys warn and leave "nichts". ScriptedPrompts checks every message the window shows, in
 * order.
 */
#include "core/keys/key_names.h"
#include "core/platform/run_state.h"
#include "gui/keys/key_window.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace velmorax {
namespace {

using namespace test;

// Builds the overwrite question for an existing bind line, such as bind "MOUSE1" "+attack".
Message question(const std::string& field) {
    return messages::bindOverwriteQuestion(field);
}

class KeyWindowTest : public testing::Test {
protected:
    // The window is shown here, so each test starts with it open and capturedKey at "nichts".
    KeyWindowTest() {
        state.gameDir = game.dirText();
        window.show();
    }

    // Reports the two conditions apart, so a failure says which one broke, and returns both
    // together for EXPECT_TRUE in the tests.
    bool closedWith(const char* key) const {
        EXPECT_FALSE(window.isVisible()) << "still open";
        EXPECT_EQ(state.capturedKey, key);
        return !window.isVisible() && state.capturedKey == key;
    }

    TempDir game;
    RunState state;
    ScriptedPrompts prompts;
    // Declared last, so state and prompts, which it is given, are constructed before it.
    KeyWindow window{state, prompts, nullptr};
};

// Dialog as the window type keeps it out of the taskbar, the cleared hints remove every title bar
// button, and equal minimum and maximum sizes fix its size.
TEST_F(KeyWindowTest, isASmallFixedDialogWithItsInertCrossHairLabel) {
    EXPECT_EQ(state.capturedKey, "nichts") << "every show starts without a key";
    EXPECT_EQ(window.objectName(), QStringLiteral("taste"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tasteneingabe"));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << "not in the taskbar";
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_EQ(window.width(), 427); // 6495 twips less the frame
    EXPECT_EQ(window.minimumSize(), window.maximumSize());

    auto* label = child<QLabel>(window, "Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Bitte drücken sie nun die zu belegende Taste! Um die "
                                            "Maustasten zu belegen, klicken sie mit der "
                                            "entsprechenden Taste auf dieses Fenster."));
    EXPECT_EQ(label->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
    EXPECT_EQ(label->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(label->isEnabled()) << "readable, not greyed out";
    EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "clicks reach the window";
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "the text is cut";
    // geometry().bottom() is the label's last row, so height less bottom less 1 counts the free
    // rows below it. For example, a window 140 high with the label ending at row 133 leaves 6.
    EXPECT_GE(window.height() - label->geometry().bottom() - 1, 4) << "no bottom margin";
}

// One key event with the text it types, as the window system sends it.
void send(QWidget* widget, bool press, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
          const char* text = "") {
    // autorepeat is false, so every event counts as a fresh press or release.
    QTest::simulateEvent(widget, press, key, modifiers, QString::fromUtf8(text), false);
}

// label names the test instance, text is what the key types, and name is the game's name the
// window must store.
struct KeyCase {
    const char* label;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name;
};

class KeyClicks : public KeyWindowTest, public testing::WithParamInterface<KeyCase> {};

// For shiftA, the A is released before Shift, so the last release is Shift's and SHIFT is taken.
TEST_P(KeyClicks, giveTheGameName) {
    // Held modifiers go down before the key and up after it.
    QTest::sendKeyEvent(QTest::Click, &window, GetParam().key, QString::fromUtf8(GetParam().text),
                        GetParam().modifiers);
    EXPECT_TRUE(closedWith(GetParam().name));
}

// German layout keys map to the game's US names: z gives y and y gives z, ß gives -, # gives \, ü
// gives [, and the dead circumflex, which types nothing, gives `. With the keypad flag, a digit or
// comma means NumLock is on and gives the KP_ name, while End with no text gives plain END, and
// keypad * keeps "*". Enter gives ENTER with or without text or Shift.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyClicks,
    testing::Values(KeyCase{"a", Qt::Key_A, {}, "a", "a"}, KeyCase{"z", Qt::Key_Z, {}, "z", "y"},
                    KeyCase{"y", Qt::Key_Y, {}, "y", "z"},
                    KeyCase{"sharpS", Qt::Key_ssharp, {}, "ß", "-"},
                    KeyCase{"hash", Qt::Key_NumberSign, {}, "#", "\\"},
                    KeyCase{"caret", Qt::Key_Dead_Circumflex, {}, "", "`"},
                    KeyCase{"uUmlaut", Qt::Key_Udiaeresis, {}, "ü", "["},
                    KeyCase{"digit", Qt::Key_7, {}, "7", "7"},
                    KeyCase{"f5", Qt::Key_F5, {}, "", "F5"},
                    KeyCase{"space", Qt::Key_Space, {}, " ", "SPACE"},
                    KeyCase{"escape", Qt::Key_Escape, {}, "\x1b", "ESC"},
                    KeyCase{"backspace", Qt::Key_Backspace, {}, "\b", "BACKSPACE"},
                    KeyCase{"enter", Qt::Key_Return, {}, "\r", "ENTER"},
                    KeyCase{"enterWithoutText", Qt::Key_Return, {}, "", "ENTER"},
                    KeyCase{"shiftEnter", Qt::Key_Return, Qt::ShiftModifier, "\r", "ENTER"},
                    KeyCase{"keypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "KP_ENTER"},
                    KeyCase{"keypadMultiply", Qt::Key_Asterisk, Qt::KeypadModifier, "*", "*"},
                    KeyCase{"keypadPlus", Qt::Key_Plus, Qt::KeypadModifier, "+", "KP_PLUS"},
                    KeyCase{"keypadMinus", Qt::Key_Minus, Qt::KeypadModifier, "-", "KP_MINUS"},
                    KeyCase{"keypad1NumLock", Qt::Key_1, Qt::KeypadModifier, "1", "KP_END"},
                    KeyCase{"keypad1", Qt::Key_End, Qt::KeypadModifier, "", "END"},
                    KeyCase{"keypadCommaNumLock", Qt::Key_Comma, Qt::KeypadModifier, ",", "KP_DEL"},
                    KeyCase{"shiftA", Qt::Key_A, Qt::ShiftModifier, "A", "SHIFT"},
                    KeyCase{"ctrlA", Qt::Key_A, Qt::ControlModifier, "\x01", "CTRL"},
                    KeyCase{"altA", Qt::Key_A, Qt::AltModifier, "a", "ALT"}),
    [](const auto& info) { return info.param.label; });

// Escape's press must not close the dialog as a QDialog does by default; only its release is
// taken, as ESC.
TEST_F(KeyWindowTest, escapeDoesNotCloseTheWindowItsReleaseGivesEsc) {
    send(&window, true, Qt::Key_Escape, {}, "\x1b");
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(state.capturedKey, "nichts");
    send(&window, false, Qt::Key_Escape, {}, "\x1b");
    EXPECT_TRUE(closedWith("ESC"));
}

// A letter released while Shift is still down leaves the window waiting, and Shift's later release
// gives SHIFT, not A.
TEST_F(KeyWindowTest, aLetterLetGoWithShiftHeldWaitsForShift) {
    send(&window, true, Qt::Key_Shift);
    send(&window, true, Qt::Key_A, Qt::ShiftModifier, "A");
    send(&window, false, Qt::Key_A, Qt::ShiftModifier, "A");
    ASSERT_TRUE(window.isVisible());
    // Qt reports the modifiers held before a modifier's own release and turns them around.
    send(&window, false, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(closedWith("SHIFT"));
}

TEST_F(KeyWindowTest, tabIsTakenAndShowsItsTwoNotices) {
    // The two notices must come in this order before the window closes with TAB.
    prompts.expect({"Taste:9", ""}).expect({"TAB", ""});
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_Tab, QStringLiteral("\t"), {});
    EXPECT_TRUE(closedWith("TAB"));
}

// < is not among the listed keys. The warning carries the code the window found for it, and the
// window closes with no key.
TEST_F(KeyWindowTest, unlistedKeysWarnAndCloseWithoutAKey) {
    prompts.expect(messages::unlistedCodeWarning(226));
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_Less, QStringLiteral("<"), {});
    EXPECT_TRUE(closedWith("nichts"));
}

// Keypad 5 with NumLock off arrives as Key_Clear with no text and is treated the same way.
TEST_F(KeyWindowTest, keypad5WithoutNumLockIsUnlisted) {
    prompts.expect(messages::unlistedCodeWarning(12));
    QTest::sendKeyEvent(QTest::Click, &window, Qt::Key_Clear, QString(), Qt::KeypadModifier);
    EXPECT_TRUE(closedWith("nichts"));
}

TEST_F(KeyWindowTest, aReleaseWithoutItsPressIsNotTaken) {
    // The Enter that answered the previous message box goes up in the new window.
    send(&window, false, Qt::Key_Return, {}, "\r");
    // A plain letter released without its press is ignored as well.
    send(&window, false, Qt::Key_A, {}, "a");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(state.capturedKey, "nichts");
}

TEST_F(KeyWindowTest, leftAndRightButtonsHaveNamesTheMiddleOneIsIgnored) {
    // mouseClick presses and releases. The middle button leaves the window open, while the right
    // one is taken.
    QTest::mouseClick(&window, Qt::MiddleButton);
    ASSERT_TRUE(window.isVisible());
    QTest::mouseClick(&window, Qt::RightButton);
    EXPECT_TRUE(closedWith("MOUSE2"));
}

TEST_F(KeyWindowTest, aClickOnTheLabelIsAClickOnTheWindow) {
    QTest::mouseClick(child<QLabel>(window, "Label1"), Qt::LeftButton);
    EXPECT_TRUE(closedWith("MOUSE1"));
}

// config.cfg already binds MOUSE1, so closing asks whether to overwrite it; No leaves the key at
// "nichts".
TEST_F(KeyWindowTest, anEarlierBindIsOfferedAsTheWindowCloses) {
    game.write("config.cfg", "bind \"MOUSE1\" \"+attack\"\r\n");
    prompts.expect(question("bind \"MOUSE1\" \"+attack\""), Answer::No);
    QTest::mouseClick(&window, Qt::LeftButton);
    EXPECT_TRUE(closedWith("nichts"));
}

// captureKey shows a new modal KeyWindow each time. The first gets <, which is unlisted, and the
// second gets f, whose overwrite question is answered No. The third gets f again and Yes, so f is
// returned.
TEST(QtKeyCapture, showsTheWindowUntilAKeyIsAccepted) {
    TempDir game;
    game.write("config.cfg", "bind \"f\" \"+duckjump\"\n");
    RunState state;
    state.gameDir = game.dirText();
    ScriptedPrompts prompts;
    prompts.expect(messages::unlistedCodeWarning(226))
        .expect(question("bind \"f\" \"+duckjump\""), Answer::No)
        .expect(question("bind \"f\" \"+duckjump\""), Answer::Yes);
    QtKeyCapture capture(state, prompts);

    // One key for each show of the window, pressed once it is up.
    const Qt::Key keys[] = {Qt::Key_Less, Qt::Key_F, Qt::Key_F};
    std::vector<QPointer<QWidget>> windows;
    QTimer driver;
    // captureKey blocks in the modal window, so a 5 ms timer does the typing. It acts only on a
    // taste window it has not seen yet and stops after three, sending the next key to each new
    // one.
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown == nullptr || shown->objectName() != QStringLiteral("taste") ||
            (!windows.empty() && windows.back() == shown) || windows.size() == std::size(keys)) {
            return;
        }
        windows.emplace_back(shown);
        // windows.size() - 1 picks the key for this show: 0, 1, then 2.
        QTest::sendKeyEvent(QTest::Click, shown, keys[windows.size() - 1], QString(), {});
    });
    driver.start(5);
    EXPECT_EQ(capture.captureKey(), "f");
    EXPECT_EQ(state.capturedKey, "f");
    EXPECT_EQ(windows.size(), 3u);
    for (const auto& window : windows) {
        EXPECT_TRUE(window.isNull()) << "each show has a window of its own";
    }
}

} // namespace
} // namespace velmorax
