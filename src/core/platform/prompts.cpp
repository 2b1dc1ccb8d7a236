/*
 * Fills numbered placeholders into German templates and recovers the parts from a finished text.
 * fillParts replaces %1 to %9 in one pass, and partsOf runs the reverse through matchFrom, a
 * backtracking match. TextPiece, withParts and composedMessage build a Message whose text and
 * title are filled in while their pieces are kept for translation.
 */
#include "core/platform/prompts.h"

namespace velmorax {

std::string fillParts(std::string_view textTemplate, const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < textTemplate.size(); ++i) {
        const char next = i + 1 < textTemplate.size() ? textTemplate[i + 1] : '\0';
        // A placeholder needs a digit 1 to 9 that names an existing part; otherwise the % is
        // copied as it is, so with parts {"a", "b"} the template "%1 und %3" gives "a und %3".
        const auto index = static_cast<std::size_t>(next - '1');
        if (textTemplate[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
            text += parts[index];
            ++i;
        } else {
            text += textTemplate[i];
        }
    }
    return text;
}

namespace {

bool isPlaceholder(std::string_view textTemplate, std::size_t at) {
    return at + 1 < textTemplate.size() && textTemplate[at] == '%' && textTemplate[at + 1] >= '1' &&
           textTemplate[at + 1] <= '9';
}

// Matches the rest of a template against the rest of a text; a placeholder takes as little as
// lets the rest match.
bool matchFrom(std::string_view textTemplate, std::string_view text,
               std::vector<std::string>& parts) {
    if (textTemplate.empty()) {
        return text.empty();
    }
    if (!isPlaceholder(textTemplate, 0)) {
        return !text.empty() && text.front() == textTemplate.front() &&
               matchFrom(textTemplate.substr(1), text.substr(1), parts);
    }
    const auto index = static_cast<std::size_t>(textTemplate[1] - '1');
    // Tries the shortest part first; the template "%1-%2" against "a-b-c" gives %1 = "a" and %2 =
    // "b-c".
    for (std::size_t length = 0; length <= text.size(); ++length) {
        if (matchFrom(textTemplate.substr(2), text.substr(length), parts)) {
            // A part is stored only once the rest has matched, and numbers missing from the
            // template stay empty, so "%2" against "x" gives {"", "x"}.
            if (parts.size() <= index) {
                parts.resize(index + 1);
            }
            parts[index] = std::string(text.substr(0, length));
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::vector<std::string>> partsOf(std::string_view textTemplate,
                                                std::string_view text) {
    std::vector<std::string> parts;
    if (!matchFrom(textTemplate, text, parts)) {
        return std::nullopt;
    }
    return parts;
}

std::string TextPiece::filled() const {
    return fillParts(textTemplate, parts);
}

Message withParts(const Message& templates, const std::vector<std::string>& parts) {
    // The same parts fill both the text and the title template; composedMessage takes no default
    // button, so it is copied afterwards.
    Message message = composedMessage({{templates.text, parts}}, {templates.title, parts},
                                      templates.buttons, templates.icon);
    message.defaultButton = templates.defaultButton;
    return message;
}

std::string filledText(const std::vector<TextPiece>& pieces) {
    std::string text;
    for (const TextPiece& piece : pieces) {
        text += piece.filled();
    }
    return text;
}

Message composedMessage(std::vector<TextPiece> textPieces, TextPiece title, Buttons buttons,
                        Icon icon) {
    Message message{filledText(textPieces), title.filled(), buttons, icon};
    message.textPieces = std::move(textPieces);
    message.titlePieces.push_back(std::move(title));
    return message;
}

} // namespace velmorax
