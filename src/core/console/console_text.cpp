/*
 * Implements the console's tokeniser, the joining of tokens and ASCII lower-casing declared in the
 * header. tokenizeCommand returns views into its input, and joinTokens copies them back into one
 * owned string, so the command text must outlive the token vector.
 */
#include "core/console/console_text.h"

#include <algorithm>

namespace velmorax {

namespace {

bool isBlank(char c) {
    // The cast to unsigned char keeps bytes above 127, such as UTF-8 letters, from counting as
    // blanks, while space and every control character do.
    return static_cast<unsigned char>(c) <= ' ';
}

bool isSingleCharToken(char c) {
    return c == '{' || c == '}' || c == '(' || c == ')' || c == '\'' || c == ',' || c == ':';
}

} // namespace

void tokenizeCommand(std::string_view command, std::vector<std::string_view>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    const std::size_t size = command.size();
    for (;;) {
        while (i < size && isBlank(command[i])) {
            ++i;
        }
        // "//" only ends the command at the start of a token, so "a//b" stays one token and "a
        // //b" ends after "a".
        if (i >= size || (command[i] == '/' && i + 1 < size && command[i + 1] == '/')) {
            return;
        }
        if (command[i] == '"') {
            const std::size_t close = command.find('"', i + 1);
            // An unclosed quote takes the rest of the command: end is size, so i becomes size + 1
            // and the next pass returns. For example, `"ab` gives the token ab.
            const std::size_t end = close == std::string_view::npos ? size : close;
            tokens.push_back(command.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        if (isSingleCharToken(command[i])) {
            tokens.push_back(command.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < size && !isBlank(command[i]) && !isSingleCharToken(command[i])) {
            ++i;
        }
        tokens.push_back(command.substr(start, i - start));
    }
}

std::string joinTokens(const std::vector<std::string_view>& tokens, std::size_t from) {
    std::string out;
    for (std::size_t k = from; k < tokens.size(); ++k) {
        if (k > from) {
            out += ' ';
        }
        out += tokens[k];
    }
    return out;
}

std::string lowerAscii(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lowerChar);
    return out;
}

} // namespace velmorax
