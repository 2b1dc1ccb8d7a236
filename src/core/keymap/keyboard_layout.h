#pragma once

#include <span>
#include <string_view>

namespace velmorax {

// A key or mouse button of the key map's picture. Positions and sizes are in key widths.
struct KeyCap {
    double x = 0;
    double y = 0;
    double w = 1;
    double h = 1;
    std::string_view germanLabel;
    std::string_view usLabel;  // what a US keyboard reads; empty: the same as the German label
    std::string_view gameName; // empty: the game cannot bind this key
    // A second name the game knows the key by (Esc is bound as ESC or ESCAPE).
    std::string_view otherName = {};
};

// A German QWERTZ keyboard with function keys, the block of navigation keys and the keypad.
// Game names come from the key name table, so the key labelled Z carries "y".
std::span<const KeyCap> keyboardCaps();

// The mouse: both buttons, the wheel (up, down and its click) and two side buttons.
std::span<const KeyCap> mouseCaps();

// The outline of the mouse's body, around its buttons.
KeyCap mouseBody();

// Width and height of the whole picture, keyboard and mouse, in key widths.
inline constexpr double kLayoutWidth = 27.0;
inline constexpr double kLayoutHeight = 6.25;

} // namespace velmorax
