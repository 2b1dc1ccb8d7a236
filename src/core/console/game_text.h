#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// What every text that goes into a file the game executes must obey, for the windows' flows and
// the helper programs alike.

// The longest key name the game has ("KP_DOWNARROW" and the like are far shorter).
inline constexpr std::size_t kMaxKeyName = 32;
// The game cuts a player name at 31 characters; an alias name must stay below 32 as well.
inline constexpr std::size_t kMaxName = 31;
// The console cuts a command line at 1023 characters and drops the rest.
inline constexpr std::size_t kMaxConsoleLine = 1023;

// Control characters (a pasted line feed would end the command and start another) become
// blanks.
std::string blankControls(std::string_view text);

// At most maxCharacters characters of UTF-8 text; a character is never split.
std::string firstCharacters(std::string_view text, std::size_t maxCharacters);

// The number of UTF-8 characters in the text.
std::size_t characterCount(std::string_view text);

// "//" at the start of a word begins a comment that cuts the rest of the command; written as
// "/ /" it is shown as typed.
std::string breakComments(std::string_view text);

// Text for inside double quotes: the game has no escape, so '"' becomes '\'', ';' becomes ',',
// and control characters become blanks. At most maxCharacters characters are kept.
std::string quoteSafe(std::string_view text, std::size_t maxCharacters = std::string::npos);

// The index of the first line that is longer than the console takes, in the bytes written;
// nothing when every line fits.
std::optional<std::size_t> firstOverlongLine(const std::vector<std::string>& lines);

} // namespace velmorax
