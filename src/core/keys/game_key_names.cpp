#include "core/keys/game_key_names.h"

#include "core/console/console_text.h"
#include "core/keys/key_names.h"

#include <algorithm>
#include <array>
#include <set>

namespace velmorax {

namespace {

// The longer names the engine knows beyond the key name table: Enter, the mouse buttons and
// wheel, joystick and auxiliary buttons, and the names it gives keys whose character cannot
// stand in a config file.
constexpr std::array kEngineNames = {
    std::string_view("ENTER"),      std::string_view("ESCAPE"),    std::string_view("KP_ENTER"),
    std::string_view("MOUSE1"),     std::string_view("MOUSE2"),    std::string_view("MOUSE3"),
    std::string_view("MOUSE4"),     std::string_view("MOUSE5"),    std::string_view("MWHEELUP"),
    std::string_view("MWHEELDOWN"), std::string_view("SEMICOLON"), std::string_view("JOY1"),
    std::string_view("JOY2"),       std::string_view("JOY3"),      std::string_view("JOY4"),
};
constexpr int kAuxButtons = 32;

std::set<std::string, std::less<>> makeLongNames() {
    std::set<std::string, std::less<>> names;
    for (const KeyNameRow& row : keyNameTable()) {
        if (row.name.size() > 1) {
            names.insert(gameKey(row.name));
        }
    }
    names.insert(kEngineNames.begin(), kEngineNames.end());
    for (int n = 1; n <= kAuxButtons; ++n) {
        names.insert("AUX" + std::to_string(n));
    }
    return names;
}

} // namespace

std::string gameKey(std::string_view name) {
    std::string key(name);
    if (key.size() > 1) {
        std::transform(key.begin(), key.end(), key.begin(), upperChar);
    }
    return key;
}

KeyNameKind classifyKeyName(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'A' && c <= 'Z') {
            return KeyNameKind::Capital;
        }
        // Any printable character names the key that types it.
        return c > ' ' && c < 127 ? KeyNameKind::Known : KeyNameKind::Unknown;
    }
    static const std::set<std::string, std::less<>> longNames = makeLongNames();
    return longNames.contains(gameKey(name)) ? KeyNameKind::Known : KeyNameKind::Unknown;
}

} // namespace velmorax
