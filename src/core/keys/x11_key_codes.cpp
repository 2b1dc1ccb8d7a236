#include "core/keys/x11_key_codes.h"

#include <array>

namespace velmorax {

namespace {

// Virtual-key codes of a German Windows keyboard.
enum Vk : unsigned char {
    Back = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Pause = 19,
    Capital = 20,
    Escape = 27,
    Space = 32,
    Prior = 33,
    Next = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Snapshot = 44,
    Insert = 45,
    Delete = 46,
    LeftWin = 91,
    RightWin = 92,
    Apps = 93,
    Numpad0 = 96,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,
    F13 = 124,
    NumLock = 144,
    Scroll = 145,
    OemUe = 186,    // Ü
    OemPlus = 187,  // + * ~
    OemComma = 188, // , ;
    OemMinus = 189, // - _
    OemPeriod = 190,
    OemHash = 191,  // # '
    OemOe = 192,    // Ö
    OemSz = 219,    // ß ? backslash
    OemCaret = 220, // ^ °
    OemAcute = 221, // ´ `
    OemAe = 222,    // Ä
    Oem102 = 226,   // < > |
};

// Linux input codes of the keys that have a code, in the order of the keyboard.
constexpr std::array<unsigned char, 256> buildTable() {
    std::array<unsigned char, 256> t{};
    t[1] = Escape;
    for (int i = 0; i < 9; ++i) {
        t[2 + i] = static_cast<unsigned char>('1' + i); // 1 to 9 of the top row
    }
    t[11] = '0';
    t[12] = OemSz;
    t[13] = OemAcute;
    t[14] = Back;
    t[15] = Tab;
    const char topRow[] = "QWERTZUIOP"; // the key in the US Y position is labelled Z
    for (int i = 0; i < 10; ++i) {
        t[16 + i] = static_cast<unsigned char>(topRow[i]);
    }
    t[26] = OemUe;
    t[27] = OemPlus;
    t[28] = Return;
    t[29] = Control;
    const char homeRow[] = "ASDFGHJKL";
    for (int i = 0; i < 9; ++i) {
        t[30 + i] = static_cast<unsigned char>(homeRow[i]);
    }
    t[39] = OemOe;
    t[40] = OemAe;
    t[41] = OemCaret;
    t[42] = Shift;
    t[43] = OemHash;
    const char bottomRow[] = "YXCVBNM"; // the key in the US Z position is labelled Y
    for (int i = 0; i < 7; ++i) {
        t[44 + i] = static_cast<unsigned char>(bottomRow[i]);
    }
    t[51] = OemComma;
    t[52] = OemPeriod;
    t[53] = OemMinus;
    t[54] = Shift;
    t[55] = Multiply;
    t[56] = Menu;
    t[57] = Space;
    t[58] = Capital;
    for (int i = 0; i < 10; ++i) {
        t[59 + i] = static_cast<unsigned char>(F1 + i);
    }
    t[69] = NumLock;
    t[70] = Scroll;
    t[74] = Subtract;
    t[78] = Add;
    t[86] = Oem102;
    t[87] = F1 + 10;
    t[88] = F1 + 11;
    t[96] = Return; // keypad Enter; the extended flag tells it apart
    t[97] = Control;
    t[98] = Divide;
    t[99] = Snapshot;
    t[100] = Menu; // AltGr
    t[102] = Home;
    t[103] = Up;
    t[104] = Prior;
    t[105] = Left;
    t[106] = Right;
    t[107] = End;
    t[108] = Down;
    t[109] = Next;
    t[110] = Insert;
    t[111] = Delete;
    t[119] = Pause;
    t[125] = LeftWin;
    t[126] = RightWin;
    t[127] = Apps;
    for (int i = 0; i < 12; ++i) {
        t[183 + i] = static_cast<unsigned char>(F13 + i);
    }
    return t;
}

constexpr std::array<unsigned char, 256> kTable = buildTable();

// The keypad keys that follow Num Lock: input code, code with Num Lock, code without.
struct KeypadKey {
    int input;
    unsigned char digit;
    unsigned char navigation;
};

constexpr KeypadKey kKeypad[] = {
    {71, Numpad0 + 7, Home}, {72, Numpad0 + 8, Up},    {73, Numpad0 + 9, Prior},
    {75, Numpad0 + 4, Left}, {76, Numpad0 + 5, Clear}, {77, Numpad0 + 6, Right},
    {79, Numpad0 + 1, End},  {80, Numpad0 + 2, Down},  {81, Numpad0 + 3, Next},
    {82, Numpad0, Insert},   {83, Decimal, Delete},
};

} // namespace

int virtualKeyFromX11KeyCode(int x11KeyCode, bool keypadDigits) {
    const int input = x11KeyCode - kX11KeyCodeOffset;
    if (input < 0 || input >= static_cast<int>(kTable.size())) {
        return 0;
    }
    for (const KeypadKey& key : kKeypad) {
        if (key.input == input) {
            return keypadDigits ? key.digit : key.navigation;
        }
    }
    return kTable[static_cast<std::size_t>(input)];
}

} // namespace velmorax
