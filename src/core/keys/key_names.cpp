/*
 * Turns key-window input into game key names. A table sorted by virtual-key code maps codes to
 * names, and four translators each take one kind of event and return a KeyOutcome that is
 * captured, ignored or unlisted. Key releases are looked up in the table. Enter, which the table
 * lacks, is taken from the key press, and Tab is also taken from its typed character. Only the
 * left and right mouse buttons get names here.
 */
#include "core/keys/key_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace velmorax {

namespace {

// Laid out for a German keyboard: letter and punctuation keys are written as the key at the
// same place on a US keyboard, which is what the game's names follow.
constexpr std::array<KeyNameRow, 93> kTable{{
    {8, "BACKSPACE"},  {9, "TAB"},
    {16, "SHIFT"},     {17, "CTRL"},
    {18, "ALT"},       {19, "PAUSE"},
    {20, "CAPSLOCK"},  {27, "ESC"},
    {32, "SPACE"},     {33, "PGUP"},
    {34, "PGDN"},      {35, "END"},
    {36, "HOME"},      {37, "LEFTARROW"},
    {38, "UPARROW"},   {39, "RIGHTARROW"},
    {40, "DOWNARROW"}, {45, "INS"},
    {46, "DEL"},       {48, "0"},
    {49, "1"},         {50, "2"},
    {51, "3"},         {52, "4"},
    {53, "5"},         {54, "6"},
    {55, "7"},         {56, "8"},
    {57, "9"},         {65, "a"},
    {66, "b"},         {67, "c"},
    {68, "d"},         {69, "e"},
    {70, "f"},         {71, "g"},
    {72, "h"},         {73, "i"},
    {74, "j"},         {75, "k"},
    {76, "l"},         {77, "m"},
    {78, "n"},         {79, "o"},
    {80, "p"},         {81, "q"},
    {82, "r"},         {83, "s"},
    {84, "t"},         {85, "u"},
    {86, "v"},         {87, "w"},
    {88, "x"},         {89, "z"},
    {90, "y"},         {96, "KP_INS"},
    {97, "KP_END"},    {98, "KP_DOWNARROW"},
    {99, "KP_PGDN"},   {100, "KP_LEFTARROW"},
    {101, "KP_5"},     {102, "KP_RIGHTARROW"},
    {103, "KP_HOME"},  {104, "KP_UPARROW"},
    {105, "KP_PGUP"},  {106, "*"},
    {107, "KP_PLUS"},  {109, "KP_MINUS"},
    {110, "KP_DEL"},   {111, "KP_SLASH"},
    {112, "F1"},       {113, "F2"},
    {114, "F3"},       {115, "F4"},
    {116, "F5"},       {117, "F6"},
    {118, "F7"},       {119, "F8"},
    {120, "F9"},       {121, "F10"},
    {122, "F11"},      {123, "F12"},
    {186, "["},        {187, "]"},
    {188, ","},        {189, "/"},
    {190, "."},        {191, "\\"},
    {192, ";"},        {219, "-"},
    {220, "`"},        {221, "="},
    {222, "'"},
}};

constexpr std::uint32_t kCarriageReturn = 13;
constexpr int kTabCharacter = 9;

} // namespace

std::span<const KeyNameRow> keyNameTable() {
    return kTable;
}

// Binary search by code, which relies on kTable staying in ascending code order; a row out of
// order would make lookups miss. Example: code 13 lands on {16, "SHIFT"}, and because the codes
// differ the result is nothing.
std::optional<std::string_view> keyName(int code) {
    const auto row = std::lower_bound(kTable.begin(), kTable.end(), code,
                                      [](const KeyNameRow& r, int c) { return r.code < c; });
    if (row == kTable.end() || row->code != code) {
        return std::nullopt;
    }
    return row->name;
}

KeyOutcome translateKeyUp(int keyCode, int modifierState) {
    // Any modifier still held means the release is ignored. For example, modifier state 2 (Ctrl)
    // with A released gives Ignored, not "a".
    if (modifierState != 0) {
        return KeyOutcome::ignored();
    }
    if (const auto name = keyName(keyCode)) {
        return KeyOutcome::captured(*name);
    }
    return KeyOutcome::unlisted(keyCode);
}

KeyOutcome translateKeyDown(const PendingMessage& pending) {
    // Only a waiting character 13 counts. Bit 24 of lParam then picks KP_ENTER over ENTER.
    if (!pending.waiting || pending.wParam != kCarriageReturn) {
        return KeyOutcome::ignored();
    }
    return KeyOutcome::captured((pending.lParam & kExtendedKeyFlag) != 0 ? "KP_ENTER" : "ENTER");
}

KeyOutcome translateKeyPress(int characterCode) {
    if (characterCode != kTabCharacter) {
        return KeyOutcome::ignored();
    }
    KeyOutcome outcome = KeyOutcome::captured("TAB");
    // Tab carries two notices, shown after its name is stored: the "Taste:%1" message filled with
    // the code 9, then the bare name "TAB".
    outcome.notices.push_back(
        withParts({VELMORAX_TR_NOOP("Message", "Taste:%1"), ""}, {std::to_string(characterCode)}));
    outcome.notices.push_back({std::string(outcome.name), {}});
    return outcome;
}

KeyOutcome translateMouseUp(int button) {
    // The middle button and any other value give Ignored, so MOUSE3 is never captured from a
    // button release.
    switch (button) {
    case kLeftButton:
        return KeyOutcome::captured("MOUSE1");
    case kRightButton:
        return KeyOutcome::captured("MOUSE2");
    default:
        return KeyOutcome::ignored();
    }
}

} // namespace velmorax
