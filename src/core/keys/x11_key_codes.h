#pragma once

namespace velmorax {

// The X server reports a key by its position: the X key code, the Linux input code + 8.
inline constexpr int kX11KeyCodeOffset = 8;

// The virtual-key code that a German keyboard on Windows gives for the key at the position of
// an X key code, whatever layout is set. Keypad keys give their digit codes when
// keypadDigits is set (Num Lock on) and their navigation codes otherwise. 0 for a position
// that has no code here.
int virtualKeyFromX11KeyCode(int x11KeyCode, bool keypadDigits);

} // namespace velmorax
