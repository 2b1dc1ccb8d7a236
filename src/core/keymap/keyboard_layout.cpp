/*
 * Holds a fixed picture of a German keyboard and a mouse as two static tables of KeyCap, which
 * keyboardCaps and mouseCaps hand out as spans; mouseBody builds the mouse outline on each call.
 * Each cap gives its rectangle in key widths, its German label, an optional US label and the name
 * the game binds it under. An empty game name marks a key that cannot be bound, such as "<", the
 * Windows keys or Num. The mouse sits to the right of the keypad: the keypad ends at x 22.5, and
 * the mouse body starts at 23 and reaches the picture's width of 27.
 */
#include "core/keymap/keyboard_layout.h"

#include "core/platform/prompts.h"

#include <array>

namespace velmorax {

namespace {

// Labels that are words carry the mark of the picture's translation context: the user
// interface shows them translated.
// Generated from the key name table: each key's game name is the table's name of the key code
// a German keyboard reports for it. Keys without a name there ("<", the Windows keys, Num,
// Druck, Rollen) cannot be bound.
const KeyCap kKeyboard[] = {
    {0.0, 0.0, 1.0, 1.0, "Esc", "", "ESC", "ESCAPE"},
    {2.0, 0.0, 1.0, 1.0, "F1", "", "F1"},
    {3.0, 0.0, 1.0, 1.0, "F2", "", "F2"},
    {4.0, 0.0, 1.0, 1.0, "F3", "", "F3"},
    {5.0, 0.0, 1.0, 1.0, "F4", "", "F4"},
    {6.5, 0.0, 1.0, 1.0, "F5", "", "F5"},
    {7.5, 0.0, 1.0, 1.0, "F6", "", "F6"},
    {8.5, 0.0, 1.0, 1.0, "F7", "", "F7"},
    {9.5, 0.0, 1.0, 1.0, "F8", "", "F8"},
    {11.0, 0.0, 1.0, 1.0, "F9", "", "F9"},
    {12.0, 0.0, 1.0, 1.0, "F10", "", "F10"},
    {13.0, 0.0, 1.0, 1.0, "F11", "", "F11"},
    {14.0, 0.0, 1.0, 1.0, "F12", "", "F12"},
    {15.25, 0.0, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Druck"), "PrtSc", ""},
    {16.25, 0.0, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Rollen"), "ScrLk", ""},
    {17.25, 0.0, 1.0, 1.0, "Pause", "", "PAUSE"},
    {0.0, 1.25, 1.0, 1.0, "^", "`", "`"},
    {1.0, 1.25, 1.0, 1.0, "1", "", "1"},
    {2.0, 1.25, 1.0, 1.0, "2", "", "2"},
    {3.0, 1.25, 1.0, 1.0, "3", "", "3"},
    {4.0, 1.25, 1.0, 1.0, "4", "", "4"},
    {5.0, 1.25, 1.0, 1.0, "5", "", "5"},
    {6.0, 1.25, 1.0, 1.0, "6", "", "6"},
    {7.0, 1.25, 1.0, 1.0, "7", "", "7"},
    {8.0, 1.25, 1.0, 1.0, "8", "", "8"},
    {9.0, 1.25, 1.0, 1.0, "9", "", "9"},
    {10.0, 1.25, 1.0, 1.0, "0", "", "0"},
    {11.0, 1.25, 1.0, 1.0, "ß", "-", "-"},
    {12.0, 1.25, 1.0, 1.0, "´", "=", "="},
    {13.0, 1.25, 2.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Rück"), "Backspace",
     "BACKSPACE"},
    {0.0, 2.25, 1.5, 1.0, "Tab", "", "TAB"},
    {1.5, 2.25, 1.0, 1.0, "Q", "", "q"},
    {2.5, 2.25, 1.0, 1.0, "W", "", "w"},
    {3.5, 2.25, 1.0, 1.0, "E", "", "e"},
    {4.5, 2.25, 1.0, 1.0, "R", "", "r"},
    {5.5, 2.25, 1.0, 1.0, "T", "", "t"},
    {6.5, 2.25, 1.0, 1.0, "Z", "Y", "y"},
    {7.5, 2.25, 1.0, 1.0, "U", "", "u"},
    {8.5, 2.25, 1.0, 1.0, "I", "", "i"},
    {9.5, 2.25, 1.0, 1.0, "O", "", "o"},
    {10.5, 2.25, 1.0, 1.0, "P", "", "p"},
    {11.5, 2.25, 1.0, 1.0, "Ü", "[", "["},
    {12.5, 2.25, 1.0, 1.0, "+", "]", "]"},
    {13.75, 2.25, 1.25, 2.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Eingabe"), "Enter",
     "ENTER"},
    {0.0, 3.25, 1.75, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Feststell"), "Caps Lock",
     "CAPSLOCK"},
    {1.75, 3.25, 1.0, 1.0, "A", "", "a"},
    {2.75, 3.25, 1.0, 1.0, "S", "", "s"},
    {3.75, 3.25, 1.0, 1.0, "D", "", "d"},
    {4.75, 3.25, 1.0, 1.0, "F", "", "f"},
    {5.75, 3.25, 1.0, 1.0, "G", "", "g"},
    {6.75, 3.25, 1.0, 1.0, "H", "", "h"},
    {7.75, 3.25, 1.0, 1.0, "J", "", "j"},
    {8.75, 3.25, 1.0, 1.0, "K", "", "k"},
    {9.75, 3.25, 1.0, 1.0, "L", "", "l"},
    {10.75, 3.25, 1.0, 1.0, "Ö", ";", ";"},
    {11.75, 3.25, 1.0, 1.0, "Ä", "'", "'"},
    {12.75, 3.25, 1.0, 1.0, "#", "\\", "\\"},
    {0.0, 4.25, 1.25, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Umschalt"), "Shift",
     "SHIFT"},
    {1.25, 4.25, 1.0, 1.0, "<", "", ""},
    {2.25, 4.25, 1.0, 1.0, "Y", "Z", "z"},
    {3.25, 4.25, 1.0, 1.0, "X", "", "x"},
    {4.25, 4.25, 1.0, 1.0, "C", "", "c"},
    {5.25, 4.25, 1.0, 1.0, "V", "", "v"},
    {6.25, 4.25, 1.0, 1.0, "B", "", "b"},
    {7.25, 4.25, 1.0, 1.0, "N", "", "n"},
    {8.25, 4.25, 1.0, 1.0, "M", "", "m"},
    {9.25, 4.25, 1.0, 1.0, ",", "", ","},
    {10.25, 4.25, 1.0, 1.0, ".", "", "."},
    {11.25, 4.25, 1.0, 1.0, "-", "/", "/"},
    {12.25, 4.25, 2.75, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Umschalt"), "Shift",
     "SHIFT"},
    {0.0, 5.25, 1.25, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Strg"), "Ctrl", "CTRL"},
    {1.25, 5.25, 1.25, 1.0, "Win", "", ""},
    {2.5, 5.25, 1.25, 1.0, "Alt", "", "ALT"},
    {3.75, 5.25, 6.25, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Leertaste"), "Space",
     "SPACE"},
    {10.0, 5.25, 1.25, 1.0, "AltGr", "Alt", "ALT"},
    {11.25, 5.25, 1.25, 1.0, "Win", "", ""},
    {12.5, 5.25, 1.25, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Menü"), "Menu", ""},
    {13.75, 5.25, 1.25, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Strg"), "Ctrl", "CTRL"},
    {15.25, 1.25, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Einfg"), "Insert", "INS"},
    {16.25, 1.25, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Pos1"), "Home", "HOME"},
    {17.25, 1.25, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Bild ↑"), "PgUp", "PGUP"},
    {15.25, 2.25, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Entf"), "Delete", "DEL"},
    {16.25, 2.25, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Ende"), "End", "END"},
    {17.25, 2.25, 1.0, 1.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Bild ↓"), "PgDn", "PGDN"},
    {16.25, 4.25, 1.0, 1.0, "↑", "", "UPARROW"},
    {15.25, 5.25, 1.0, 1.0, "←", "", "LEFTARROW"},
    {16.25, 5.25, 1.0, 1.0, "↓", "", "DOWNARROW"},
    {17.25, 5.25, 1.0, 1.0, "→", "", "RIGHTARROW"},
    {18.5, 1.25, 1.0, 1.0, "Num", "", ""},
    {19.5, 1.25, 1.0, 1.0, "/", "", "KP_SLASH"},
    {20.5, 1.25, 1.0, 1.0, "*", "", "*"},
    {21.5, 1.25, 1.0, 1.0, "-", "", "KP_MINUS"},
    {18.5, 2.25, 1.0, 1.0, "7", "", "KP_HOME"},
    {19.5, 2.25, 1.0, 1.0, "8", "", "KP_UPARROW"},
    {20.5, 2.25, 1.0, 1.0, "9", "", "KP_PGUP"},
    {21.5, 2.25, 1.0, 2.0, "+", "", "KP_PLUS"},
    {18.5, 3.25, 1.0, 1.0, "4", "", "KP_LEFTARROW"},
    {19.5, 3.25, 1.0, 1.0, "5", "", "KP_5"},
    {20.5, 3.25, 1.0, 1.0, "6", "", "KP_RIGHTARROW"},
    {18.5, 4.25, 1.0, 1.0, "1", "", "KP_END"},
    {19.5, 4.25, 1.0, 1.0, "2", "", "KP_DOWNARROW"},
    {20.5, 4.25, 1.0, 1.0, "3", "", "KP_PGDN"},
    {21.5, 4.25, 1.0, 2.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Eing."), "Enter",
     "KP_ENTER"},
    {18.5, 5.25, 2.0, 1.0, "0", "", "KP_INS"},
    {20.5, 5.25, 1.0, 1.0, ",", "", "KP_DEL"},
};

// The mouse's buttons fit inside mouseBody edge to edge. The left button runs from 23.25 to 24.65,
// the wheel column from 24.65 to 25.35 and the right button from 25.35 to 26.75. The wheel column
// is split top to bottom into up (1.25 to 1.85), click (1.85 to 2.65) and down (2.65 to 3.25),
// which spans exactly the buttons' height of 2.0 from 1.25. Side buttons 4 and 5 sit below the
// left button.
const KeyCap kMouse[] = {
    {23.25, 1.25, 1.4, 2.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Links"), "", "MOUSE1"},
    {25.35, 1.25, 1.4, 2.0, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Rechts"), "", "MOUSE2"},
    {24.65, 1.25, 0.7, 0.6, "↑", "", "MWHEELUP"},
    {24.65, 1.85, 0.7, 0.8, VELMORAX_TR_NOOP("velmorax::KeyboardView", "Mitte"), "", "MOUSE3"},
    {24.65, 2.65, 0.7, 0.6, "↓", "", "MWHEELDOWN"},
    {23.25, 3.6, 0.9, 0.9, "4", "", "MOUSE4"},
    {23.25, 4.6, 0.9, 0.9, "5", "", "MOUSE5"},
};

} // namespace

// Returns a non-owning view of static storage, so the span stays valid for the whole run. Entries
// go through the main block row by row, then the navigation keys, the arrows and the keypad, so
// the order does not follow position. Several caps share one game name (both Shift keys, both Ctrl
// keys, and Alt with AltGr), so a search by game name can match more than one cap.
std::span<const KeyCap> keyboardCaps() {
    return kKeyboard;
}

// Also a view of static storage. MOUSE1 and MOUSE2 here are the names translateMouseUp captures
// for the left and right buttons.
std::span<const KeyCap> mouseCaps() {
    return kMouse;
}

// Built fresh on each call: a rectangle at (23, 1) that is 4 wide and 5.25 high, so it ends at x
// 27 and y 6.25, exactly kLayoutWidth and kLayoutHeight. All three labels are empty, so it names
// no key.
KeyCap mouseBody() {
    return {23.0, 1.0, 4.0, 5.25, "", "", ""};
}

} // namespace velmorax
