/*
 * Turns one Qt key event into the NativeKey record the key translations read: a virtual-key code,
 * the Shift/Ctrl/Alt state, the typed character and, for a typed character, a pending message. The
 * virtual-key code comes from the native virtual key on Windows or from the X11 key code.
 * Otherwise, or when those give 0, virtualKeyFromQtKey maps the Qt key through ranges and two
 * tables. nativeKey runs the three helpers on the same event. mouseButtonCode maps Qt mouse
 * buttons to the translations' numbers.
 */
#include "gui/keys/native_key.h"

#include "core/keys/x11_key_codes.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace velmorax {

namespace {

// The Qt keys a keypad key reports when it types a digit or a separator. Together with the keypad
// modifier this tells the X11 lookup that Num Lock made the key type its digit.
bool isKeypadDigitKey(int qtKey) {
    return (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || qtKey == Qt::Key_Comma ||
           qtKey == Qt::Key_Period;
}

int virtualKey(const QKeyEvent& event) {
    // The platform is looked up once, on the first call, and kept for the rest of the run.
    static const bool windows = QGuiApplication::platformName() == QLatin1String("windows");
    static const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // A native virtual key of 0 means Windows reported none, so the event goes on to the generic
    // mapping.
    if (windows && event.nativeVirtualKey() != 0) {
        return static_cast<int>(event.nativeVirtualKey());
    }
    // The X11 scan code is the key's position, so the result does not depend on the active layout.
    // A lookup result of 0 falls through to the Qt key.
    if (x11 && event.nativeScanCode() != 0) {
        // With Num Lock on, a keypad key gives its digit; Qt tells which from the layout.
        const int code = virtualKeyFromX11KeyCode(static_cast<int>(event.nativeScanCode()),
                                                  keypad && isKeypadDigitKey(event.key()));
        if (code != 0) {
            return code;
        }
    }
    // Used for offscreen and Wayland, and whenever the native lookups gave nothing. The result is
    // 0 for keys neither table knows.
    return virtualKeyFromQtKey(event.key(), keypad);
}

// Meta is not reported. Shift with Ctrl, for example, gives kShiftHeld | kCtrlHeld.
int modifierState(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? kShiftHeld : 0) |
           (modifiers.testFlag(Qt::ControlModifier) ? kCtrlHeld : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? kAltHeld : 0);
}

int typedCharacter(const QKeyEvent& event) {
    // Only presses type; a release always has character 0.
    if (event.type() != QEvent::KeyPress) {
        return 0;
    }
    if (!event.text().isEmpty()) {
        // Only the first UTF-16 code unit of the event's text counts.
        return event.text().front().unicode();
    }
    // Some platforms give these keys no text; Ctrl turns them into other characters.
    if (event.modifiers().testFlag(Qt::ControlModifier)) {
        return 0;
    }
    // Return and Enter give carriage return (13); Tab and Backtab give horizontal tab (9).
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    default:
        return 0;
    }
}

// One row of the key table: a Qt key and the virtual-key code it stands for.
struct QtKeyRow {
    int qtKey;
    int virtualKey;
};

// Keys whose code does not depend on the keypad, as a German layout places them. Shifted and
// AltGr characters give the code of the key they are on.
constexpr QtKeyRow kQtKeys[] = {
    {Qt::Key_Backspace, 8},     {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},       {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},        {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},      {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},        {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},     {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},        {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},     {Qt::Key_End, 35},
    {Qt::Key_Home, 36},         {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},           {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},         {Qt::Key_Print, 44},
    {Qt::Key_Insert, 45},       {Qt::Key_Delete, 46},
    {Qt::Key_Clear, 12},        {Qt::Key_Meta, 91},
    {Qt::Key_Super_L, 91},      {Qt::Key_Super_R, 92},
    {Qt::Key_Menu, 93},         {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},  {Qt::Key_Equal, 48},
    {Qt::Key_BraceRight, 48},   {Qt::Key_Exclam, 49},
    {Qt::Key_QuoteDbl, 50},     {Qt::Key_twosuperior, 50},
    {Qt::Key_section, 51},      {Qt::Key_threesuperior, 51},
    {Qt::Key_Dollar, 52},       {Qt::Key_Percent, 53},
    {Qt::Key_Ampersand, 54},    {Qt::Key_BraceLeft, 55},
    {Qt::Key_ParenLeft, 56},    {Qt::Key_BracketLeft, 56},
    {Qt::Key_ParenRight, 57},   {Qt::Key_BracketRight, 57},
    {Qt::Key_At, 81},           {Qt::Key_Udiaeresis, 186},
    {Qt::Key_AsciiTilde, 187},  {Qt::Key_Semicolon, 188},
    {Qt::Key_Underscore, 189},  {Qt::Key_Colon, 190},
    {Qt::Key_NumberSign, 191},  {Qt::Key_Apostrophe, 191},
    {Qt::Key_Odiaeresis, 192},  {Qt::Key_ssharp, 219},
    {Qt::Key_Question, 219},    {Qt::Key_Backslash, 219},
    {Qt::Key_AsciiCircum, 220}, {Qt::Key_Dead_Circumflex, 220},
    {Qt::Key_degree, 220},      {Qt::Key_acute, 221},
    {Qt::Key_Dead_Acute, 221},  {Qt::Key_QuoteLeft, 221},
    {Qt::Key_Dead_Grave, 221},  {Qt::Key_Adiaeresis, 222},
    {Qt::Key_Less, 226},        {Qt::Key_Greater, 226},
    {Qt::Key_Bar, 226},
};

// Keys that stand on the keypad and elsewhere: the code on the keypad and off it.
struct KeypadRow {
    int qtKey;
    int onKeypad;
    int offKeypad;
};

// Each key's code depends on the keypad modifier. For example, Key_Plus gives 107 on the keypad
// and 187 off it. Comma and period share 110 on the keypad.
constexpr KeypadRow kKeypadKeys[] = {
    {Qt::Key_Asterisk, 106, 187}, {Qt::Key_Plus, 107, 187},  {Qt::Key_Minus, 109, 189},
    {Qt::Key_Slash, 111, 55},     {Qt::Key_Comma, 110, 188}, {Qt::Key_Period, 110, 190},
};

} // namespace

// Letters, digits and function keys are mapped by range. The keypad table is searched next and the
// general table last; the first match wins. For example, Key_5 gives 96 + 5 = 101 on the keypad
// and '0' + 5 = 53 off it, and Key_F3 gives 112 + 2 = 114.
int virtualKeyFromQtKey(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return (keypad ? 96 : '0') + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return 112 + (qtKey - Qt::Key_F1);
    }
    for (const KeypadRow& row : kKeypadKeys) {
        if (row.qtKey == qtKey) {
            return keypad ? row.onKeypad : row.offKeypad;
        }
    }
    for (const QtKeyRow& row : kQtKeys) {
        if (row.qtKey == qtKey) {
            return row.virtualKey;
        }
    }
    return 0;
}

NativeKey nativeKey(const QKeyEvent& event) {
    NativeKey key;
    key.virtualKey = virtualKey(event);
    key.modifierState = modifierState(event.modifiers());
    key.character = typedCharacter(event);
    // Without a typed character (a release, or Ctrl with Enter/Tab) the pending message keeps its
    // default.
    if (key.character != 0) {
        // Qt's keypad modifier stands for the extended flag: it tells keypad Enter from Enter.
        key.pending = {true, static_cast<std::uint32_t>(key.character),
                       event.modifiers().testFlag(Qt::KeypadModifier) ? kExtendedKeyFlag : 0u};
    }
    return key;
}

int mouseButtonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return kRightButton;
    case Qt::MiddleButton:
        return kMiddleButton;
    default:
        // Back, forward and any other button give 0.
        return 0;
    }
}

} // namespace velmorax
