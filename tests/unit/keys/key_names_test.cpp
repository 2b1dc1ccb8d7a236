/*
 * Tests how the keys module turns input events into game key names. keyNameTable is checked for
 * order, plain names and no duplicates. translateKeyUp maps virtual key codes to names and rejects
 * any held modifier, translateKeyDown takes only a waiting Enter, translateKeyPress takes only
 * TAB, and translateMouseUp names two buttons. virtualKeyFromX11KeyCode maps X11 key codes to the
 * virtual key of the same position on a German layout, which then feeds translateKeyUp. PrintTo
 * makes KeyOutcome failures readable in gtest output.
 */
#include "core/keys/key_names.h"
#include "core/keys/x11_key_codes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace velmorax {

// gtest finds this overload because it sits in KeyOutcome's namespace. The kind name is picked by
// the enum's integer value, so the array follows the order of Kind.
void PrintTo(const KeyOutcome& outcome, std::ostream* out) {
    static const char* const kinds[] = {"Captured", "Ignored", "UnlistedCode"};
    *out << kinds[static_cast<int>(outcome.kind)] << "(" << outcome.name << ", " << outcome.code
         << ", " << outcome.notices.size() << " notices)";
}

namespace {

using Kind = KeyOutcome::Kind;

// The table must have exactly 93 rows with strictly rising codes, and every name must be non-empty
// and free of quotes and blanks.
TEST(KeyNameTable, hasItsRowsInOrderWithPlainNames) {
    const auto table = keyNameTable();
    ASSERT_EQ(table.size(), 93u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(table[i - 1].code, table[i].code) << table[i].name;
        }
        EXPECT_FALSE(table[i].name.empty());
        EXPECT_EQ(table[i].name.find_first_of("\" "), std::string_view::npos) << table[i].name;
        names.insert(table[i].name);
    }
    // The set collapses repeats, so a size below the row count means some name appears twice.
    EXPECT_EQ(names.size(), table.size()) << "a name stands twice";
}

struct KeyUpCase {
    const char* label;
    int code;
    int modifiers;
    KeyOutcome outcome;
};

class KeyUp : public testing::TestWithParam<KeyUpCase> {};

TEST_P(KeyUp, translates) {
    EXPECT_EQ(translateKeyUp(GetParam().code, GetParam().modifiers), GetParam().outcome);
}

KeyOutcome is(std::string_view name) {
    return KeyOutcome::captured(name);
}

// Names follow key positions, not labels: the key labelled Y (89) gives z and 90 gives y. With Num
// Lock on, keypad digit 97 names the navigation key, KP_END, while without Num Lock code 35 gives
// plain END. Shift, Ctrl or Alt held makes any key up ignored, even Shift itself while Ctrl is
// held, and even code 226, which is otherwise unlisted, so modifiers are checked before the table.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyUp,
    testing::Values(
        KeyUpCase{"letter", 65, 0, is("a")}, KeyUpCase{"labelledYGivesZ", 89, 0, is("z")},
        KeyUpCase{"labelledZGivesY", 90, 0, is("y")}, KeyUpCase{"topRowDigit", 48, 0, is("0")},
        KeyUpCase{"sharpS", 219, 0, is("-")}, KeyUpCase{"hash", 191, 0, is("\\")},
        KeyUpCase{"caret", 220, 0, is("`")}, KeyUpCase{"uUmlaut", 186, 0, is("[")},
        KeyUpCase{"oUmlaut", 192, 0, is(";")}, KeyUpCase{"aUmlaut", 222, 0, is("'")},
        KeyUpCase{"acute", 221, 0, is("=")}, KeyUpCase{"minus", 189, 0, is("/")},
        KeyUpCase{"shiftAlone", 16, 0, is("SHIFT")}, KeyUpCase{"ctrlAlone", 17, 0, is("CTRL")},
        KeyUpCase{"altAlone", 18, 0, is("ALT")}, KeyUpCase{"escape", 27, 0, is("ESC")},
        KeyUpCase{"tabRelease", 9, 0, is("TAB")}, KeyUpCase{"space", 32, 0, is("SPACE")},
        KeyUpCase{"keypadDigit", 97, 0, is("KP_END")}, KeyUpCase{"keypad5", 101, 0, is("KP_5")},
        KeyUpCase{"keypadEndWithoutNumLock", 35, 0, is("END")},
        KeyUpCase{"keypadDownWithoutNumLock", 40, 0, is("DOWNARROW")},
        KeyUpCase{"keypadInsWithoutNumLock", 45, 0, is("INS")},
        KeyUpCase{"keypadMultiply", 106, 0, is("*")},
        KeyUpCase{"keypadPlus", 107, 0, is("KP_PLUS")},
        KeyUpCase{"keypadComma", 110, 0, is("KP_DEL")}, KeyUpCase{"f5", 116, 0, is("F5")},
        KeyUpCase{"f12", 123, 0, is("F12")},
        KeyUpCase{"withShiftIgnored", 65, kShiftHeld, KeyOutcome::ignored()},
        KeyUpCase{"withCtrlIgnored", 65, kCtrlHeld, KeyOutcome::ignored()},
        KeyUpCase{"withAltIgnored", 65, kAltHeld, KeyOutcome::ignored()},
        KeyUpCase{"shiftWhileCtrlHeld", 16, kCtrlHeld, KeyOutcome::ignored()},
        KeyUpCase{"unlistedWithShiftIgnored", 226, kShiftHeld, KeyOutcome::ignored()}),
    [](const auto& info) { return info.param.label; });

// A code with no table row comes back as an unlisted outcome carrying that same code.
class UnlistedKeyUp : public testing::TestWithParam<int> {};

TEST_P(UnlistedKeyUp, reportsItsCode) {
    EXPECT_EQ(translateKeyUp(GetParam(), 0), KeyOutcome::unlisted(GetParam()));
}

// Keypad 5 without Num Lock, Enter, the Windows and menu keys, the keypad separator, Num Lock,
// Scroll Lock, the key labelled <, and codes outside the table.
INSTANTIATE_TEST_SUITE_P(Keys, UnlistedKeyUp,
                         testing::Values(12, 13, 91, 92, 93, 108, 144, 145, 226, 0, 255));

// An outcome comes only when a message is waiting and wParam is 13. Then only kExtendedKeyFlag in
// lParam picks KP_ENTER over ENTER, and other lParam bits are ignored. An extended 97 is still
// ignored.
TEST(KeyDown, takesOnlyAWaitingCarriageReturn) {
    const struct {
        PendingMessage pending;
        KeyOutcome outcome;
    } cases[] = {
        {{false, 13, 0}, KeyOutcome::ignored()},
        {{true, 13, 0}, is("ENTER")},
        {{true, 13, 0x001C0001}, is("ENTER")}, // repeat count and scan code do not matter
        {{true, 13, kExtendedKeyFlag}, is("KP_ENTER")},
        {{true, 13, kExtendedKeyFlag | 0x011C0001}, is("KP_ENTER")},
        {{true, 9, 0}, KeyOutcome::ignored()},
        {{true, 97, kExtendedKeyFlag}, KeyOutcome::ignored()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translateKeyDown(c.pending), c.outcome)
            << c.pending.waiting << " " << c.pending.wParam << " " << c.pending.lParam;
    }
}

// TAB is taken on key press and carries two Ok notices, the "Taste:9" code text and then its name;
// 13, 32, 97 and 0 are all ignored here.
TEST(KeyPress, tabIsTakenWithItsTwoNotices) {
    const KeyOutcome tab = translateKeyPress(9);
    EXPECT_EQ(tab.kind, Kind::Captured);
    EXPECT_EQ(tab.name, "TAB");
    const std::vector<Message> notices{{"Taste:9", "", Buttons::Ok, Icon::None},
                                       {"TAB", "", Buttons::Ok, Icon::None}};
    EXPECT_EQ(tab.notices, notices);
    for (const int other : {13, 32, 97, 0}) {
        EXPECT_EQ(translateKeyPress(other), KeyOutcome::ignored()) << other;
    }
}

// Only the left and right buttons are named; the middle button and any other value are ignored.
TEST(MouseUp, leftAndRightHaveNames) {
    EXPECT_EQ(translateMouseUp(kLeftButton), is("MOUSE1"));
    EXPECT_EQ(translateMouseUp(kRightButton), is("MOUSE2"));
    EXPECT_EQ(translateMouseUp(kMiddleButton), KeyOutcome::ignored());
    EXPECT_EQ(translateMouseUp(8), KeyOutcome::ignored());
}

// keypadDigits chooses, for keypad positions, between the Num Lock digit code and the navigation
// code.
struct X11Case {
    const char* label;
    int x11KeyCode;
    bool keypadDigits;
    int virtualKey;
};

class X11KeyCodes : public testing::TestWithParam<X11Case> {};

// 29 and 52 swap to 90 and 89, just as Y and Z trade places. Pairs such as both Enters (36, 104 →
// 13) or both Shifts (50, 62 → 16) merge into one code. Keypad 1 (87) gives 97 with keypadDigits
// and 35 without. Unknown, too-large and negative codes give 0.
TEST_P(X11KeyCodes, giveTheGermanVirtualKeyOfThePosition) {
    EXPECT_EQ(virtualKeyFromX11KeyCode(GetParam().x11KeyCode, GetParam().keypadDigits),
              GetParam().virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, X11KeyCodes,
    testing::Values(
        X11Case{"usYPosition", 29, false, 90}, X11Case{"usZPosition", 52, false, 89},
        X11Case{"rightOfZero", 20, false, 219}, X11Case{"leftOfOne", 49, false, 220},
        X11Case{"extraKeyBesideShift", 94, false, 226}, X11Case{"leftOfEnter", 51, false, 191},
        X11Case{"uUmlaut", 34, false, 186}, X11Case{"plus", 35, false, 187},
        X11Case{"oUmlaut", 47, false, 192}, X11Case{"aUmlaut", 48, false, 222},
        X11Case{"acute", 21, false, 221}, X11Case{"comma", 59, false, 188},
        X11Case{"fullStop", 60, false, 190}, X11Case{"minus", 61, false, 189},
        X11Case{"one", 10, false, 49}, X11Case{"zero", 19, false, 48}, X11Case{"q", 24, false, 81},
        X11Case{"a", 38, false, 65}, X11Case{"m", 58, false, 77}, X11Case{"escape", 9, false, 27},
        X11Case{"backspace", 22, false, 8}, X11Case{"tab", 23, false, 9},
        X11Case{"enter", 36, false, 13}, X11Case{"keypadEnter", 104, false, 13},
        X11Case{"leftShift", 50, false, 16}, X11Case{"rightShift", 62, false, 16},
        X11Case{"leftCtrl", 37, false, 17}, X11Case{"rightCtrl", 105, false, 17},
        X11Case{"alt", 64, false, 18}, X11Case{"altGr", 108, false, 18},
        X11Case{"space", 65, false, 32}, X11Case{"capsLock", 66, false, 20},
        X11Case{"f1", 67, false, 112}, X11Case{"f5", 71, false, 116},
        X11Case{"f10", 76, false, 121}, X11Case{"f11", 95, false, 122},
        X11Case{"f12", 96, false, 123}, X11Case{"numLock", 77, false, 144},
        X11Case{"scrollLock", 78, false, 145}, X11Case{"keypadMultiply", 63, false, 106},
        X11Case{"keypadMinus", 82, false, 109}, X11Case{"keypadPlus", 86, false, 107},
        X11Case{"keypadSlash", 106, false, 111}, X11Case{"keypad1NumLock", 87, true, 97},
        X11Case{"keypad1", 87, false, 35}, X11Case{"keypad5NumLock", 84, true, 101},
        X11Case{"keypad5", 84, false, 12}, X11Case{"keypad0NumLock", 90, true, 96},
        X11Case{"keypad0", 90, false, 45}, X11Case{"keypad9NumLock", 81, true, 105},
        X11Case{"keypad9", 81, false, 33}, X11Case{"keypadCommaNumLock", 91, true, 110},
        X11Case{"keypadComma", 91, false, 46}, X11Case{"home", 110, false, 36},
        X11Case{"up", 111, false, 38}, X11Case{"pageDown", 117, false, 34},
        X11Case{"insert", 118, false, 45}, X11Case{"delete", 119, false, 46},
        X11Case{"pause", 127, false, 19}, X11Case{"leftWindows", 133, false, 91},
        X11Case{"menu", 135, false, 93}, X11Case{"unknown", 3, false, 0},
        X11Case{"outOfRange", 300, false, 0}, X11Case{"negative", -1, false, 0}),
    [](const auto& info) { return info.param.label; });

// Chaining both steps: X11 29 → 90 → "y", and X11 94 → 226, which translateKeyUp reports as
// unlisted.
TEST(X11KeyCodes, examplePositionsGiveTheirNames) {
    EXPECT_EQ(translateKeyUp(virtualKeyFromX11KeyCode(29, false), 0), is("y"));
    EXPECT_EQ(translateKeyUp(virtualKeyFromX11KeyCode(20, false), 0), is("-"));
    EXPECT_EQ(translateKeyUp(virtualKeyFromX11KeyCode(49, false), 0), is("`"));
    EXPECT_EQ(translateKeyUp(virtualKeyFromX11KeyCode(94, false), 0), KeyOutcome::unlisted(226));
}

} // namespace
} // namespace velmorax
