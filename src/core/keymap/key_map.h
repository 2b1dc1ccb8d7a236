#pragma once

#include "core/keymap/config_model.h"
#include "core/keymap/keyboard_layout.h"
#include "core/platform/prompts.h"

#include <string>
#include <vector>

namespace velmorax {

// What colour a key of the picture gets.
enum class KeyStatus { Velmorax, Other, Free, Unbindable };

// Everything the key map shows about one key.
struct KeyInfo {
    std::string key; // the game's name, as the game compares it; empty for an unbindable key
    KeyStatus status = KeyStatus::Free;
    const KeyBind* bind = nullptr; // the effective bind, or null
    std::string meaning;
    std::vector<TextPiece> meaningPieces; // for the translation: see BindMeaning
    std::vector<const Finding*> findings;
    std::vector<std::string> aliasChain; // filled by withAliasChain() only: the picture needs none
};

// The key's bind in the model. A key known by two names (Esc) shows the one bound later.
KeyInfo keyInfo(const ConfigModel& model, const KeyCap& cap);
KeyInfo keyInfo(const ConfigModel& model, std::string_view gameName);

// The info with the aliases its bind calls, for the details beside the picture.
KeyInfo withAliasChain(KeyInfo info, const ConfigModel& model);

// The hover text: the key, its bind, the meaning, the file and line, its findings; as pieces
// for the translation, and in German.
std::vector<TextPiece> keySummaryPieces(const KeyInfo& info);
std::string keySummary(const KeyInfo& info);

// The earlier binds the key's bind overrode, one line each: "FILE:LINE  COMMAND".
std::vector<std::string> overriddenLines(const KeyInfo& info);

// The picture's cap of a game key name, or null when no key of the picture has it.
const KeyCap* capOfKey(std::string_view gameName);

} // namespace velmorax
