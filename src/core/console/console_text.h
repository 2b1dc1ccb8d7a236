#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The longest command the game's console runs; the rest of a longer one is cut off.
inline constexpr std::size_t kMaxCommandLength = 1023;

// Splits one line of a config file into its commands the way the console's command buffer
// does: at every ';' outside double quotes (quotes have no escape). Each command is cut at
// kMaxCommandLength characters; `cut` says whether one was.
template <class Visit> void forEachCommand(std::string_view line, Visit visit) {
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= line.size(); ++i) {
        const bool end = i == line.size();
        if (!end && line[i] == '"') {
            quoted = !quoted;
        }
        if (end || (line[i] == ';' && !quoted)) {
            std::string_view command = line.substr(start, i - start);
            const bool cut = command.size() > kMaxCommandLength;
            visit(cut ? command.substr(0, kMaxCommandLength) : command, cut);
            start = i + 1;
        }
    }
}

// The tokens of one command, as the console's tokeniser reads them: blanks separate tokens;
// a quoted token runs to the next quote (or the end); `//` at the start of a token ends the
// command; each of { } ( ) ' , : outside quotes is a token of its own. The views point into
// `command`; `tokens` is cleared first and may be reused between calls.
void tokenizeCommand(std::string_view command, std::vector<std::string_view>& tokens);

// Tokens from `from` on, joined by single blanks: what bind and alias keep as their text.
std::string joinTokens(const std::vector<std::string_view>& tokens, std::size_t from);

// ASCII case folding, as the console compares command and alias names and the engine key
// names. Inline: the config model folds a name for almost every line it reads.
inline char lowerChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
inline char upperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string lowerAscii(std::string_view text);
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerChar(a[i]) != lowerChar(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace velmorax
