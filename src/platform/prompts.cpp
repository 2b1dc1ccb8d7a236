/*
 * Builds message text from templates whose placeholders %1 to %9 take the given parts by position,
 * and reads a single part back out of a filled text.
 */
#include "platform/prompts.h"

namespace velmorax {

std::string fillParts(std::string_view textTemplate, const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < textTemplate.size(); ++i) {
        const char next = i + 1 < textTemplate.size() ? textTemplate[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        // For "%1 of %2" with parts a and b the result is "a of b"; a placeholder without a
        // matching part, such as %3 here, stays as written.
        if (textTemplate[i] == '%' && next >= '1' && next <= '9' && index < parts.size()) {
            text += parts[index];
            ++i;
        } else {
            text += textTemplate[i];
        }
    }
    return text;
}

std::optional<std::string> partOf(std::string_view singlePartTemplate, std::string_view text) {
    const std::size_t at = singlePartTemplate.find("%1");
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view before = singlePartTemplate.substr(0, at);
    const std::string_view after = singlePartTemplate.substr(at + 2);
    // The length check keeps prefix and suffix from overlapping; "Saved %1." matched against
    // "Saved x." yields x, and against "Saved." yields nothing.
    if (text.size() < before.size() + after.size() || !text.starts_with(before) ||
        !text.ends_with(after)) {
        return std::nullopt;
    }
    return std::string(text.substr(before.size(), text.size() - before.size() - after.size()));
}

std::string TextPiece::filled() const {
    return fillParts(textTemplate, parts);
}

Message withParts(const Message& templates, const std::vector<std::string>& parts) {
    Message message = composedMessage({{templates.text, parts}}, {templates.title, parts},
                                      templates.buttons, templates.icon);
    message.defaultButton = templates.defaultButton;
    return message;
}

Message composedMessage(std::vector<TextPiece> textPieces, TextPiece title, Buttons buttons,
                        Icon icon) {
    // The filled text is the filled pieces joined in order; the unfilled pieces are stored on the
    // message as well.
    Message message{{}, title.filled(), buttons, icon};
    for (const TextPiece& piece : textPieces) {
        message.text += piece.filled();
    }
    message.textPieces = std::move(textPieces);
    message.titlePieces.push_back(std::move(title));
    return message;
}

} // namespace velmorax
