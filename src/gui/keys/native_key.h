#pragma once

#include "core/keys/key_names.h"

#include <Qt>

class QKeyEvent;

namespace velmorax {

// What the key translations take from one key event of the window system.
struct NativeKey {
    int virtualKey = 0;     // the code a German keyboard on Windows gives for the key
    int modifierState = 0;  // Shift, Ctrl and Alt held after the event
    int character = 0;      // the character a press types, 0 for none
    PendingMessage pending; // what a press leaves waiting: its character, with the key's flags
};

// Windows reports the virtual-key code itself. On X11 the key's position decides, through its
// scan code, whatever layout is set. Elsewhere (offscreen, Wayland) the Qt key is taken as a
// German layout gives it.
NativeKey nativeKey(const QKeyEvent& event);

// The virtual-key code that a German layout gives for a Qt key; keypad keys are told by the
// keypad modifier. 0 for a key without one.
int virtualKeyFromQtKey(int qtKey, bool keypad);

// A mouse button as the translations number it: 1 left, 2 right, 4 middle, 0 any other.
int mouseButtonCode(Qt::MouseButton button);

} // namespace velmorax
