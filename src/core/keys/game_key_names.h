#pragma once

#include <string>
#include <string_view>

namespace velmorax {

// The key as the game compares it: a one-character name as written, a longer name in upper
// case (the game ignores the case of longer names).
std::string gameKey(std::string_view name);

// What the game makes of a key name in a bind.
enum class KeyNameKind {
    Known,   // a key the game has
    Capital, // a single capital letter: keys send lower-case letters, so it never fires
    Unknown, // no key of the game has this name
};

KeyNameKind classifyKeyName(std::string_view name);

} // namespace velmorax
