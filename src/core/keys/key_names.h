#pragma once

#include "core/keys/messages.h"
#include "core/platform/prompts.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velmorax {

// One row of the key name table: a virtual-key code as a German keyboard on Windows reports it,
// and the name under which the game knows that key.
struct KeyNameRow {
    int code;
    std::string_view name;
};

// The 93 keys that have a name, in ascending order of code.
std::span<const KeyNameRow> keyNameTable();

// The game's name of a key code; nothing for a code the table lacks.
std::optional<std::string_view> keyName(int code);

// Modifier state of a key event: the sum of the modifiers held.
inline constexpr int kShiftHeld = 1;
inline constexpr int kCtrlHeld = 2;
inline constexpr int kAltHeld = 4;

// Mouse buttons as a button release reports them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The message waiting for the key window when a key goes down: whether there is one, and its
// two parameters. A typed character waits as its code, with the key's flags beside it.
struct PendingMessage {
    bool waiting = false;
    std::uint32_t wParam = 0;
    std::uint32_t lParam = 0;
};

// Bit 24 of a key message's flags: the key is an extended key (keypad Enter, not Enter).
inline constexpr std::uint32_t kExtendedKeyFlag = 1u << 24;

// What the key window does with one input event.
struct KeyOutcome {
    enum class Kind { Captured, Ignored, UnlistedCode };

    Kind kind = Kind::Ignored;
    std::string_view name;        // Captured: the key name
    int code = 0;                 // UnlistedCode: the key code
    std::vector<Message> notices; // shown after the name is stored, before the window closes

    static KeyOutcome captured(std::string_view name) { return {Kind::Captured, name, 0, {}}; }
    static KeyOutcome ignored() { return {}; }
    static KeyOutcome unlisted(int code) { return {Kind::UnlistedCode, {}, code, {}}; }
    bool operator==(const KeyOutcome&) const = default;
};

// A key release: a key let go with no modifier held afterwards is looked up by its code.
KeyOutcome translateKeyUp(int keyCode, int modifierState);

// A key press: only Enter is taken here, told from keypad Enter by the extended flag of the
// character 13 that the press leaves waiting.
KeyOutcome translateKeyDown(const PendingMessage& pending);

// A typed character: only Tab is taken here, with its two notices.
KeyOutcome translateKeyPress(int characterCode);

// A mouse button release: the left and right buttons have names.
KeyOutcome translateMouseUp(int button);

} // namespace velmorax
