#include "platform/prompts.h"

namespace velmorax {

std::string fillParts(std::string_view textTemplate, const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < textTemplate.size(); ++i) {
        const char next = i + 1 < textTemplate.size() ? textTemplate[i + 1] : '\0';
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

Message withParts(const Message& templates, std::vector<std::string> parts) {
    Message message = templates;
    message.text = fillParts(templates.text, parts);
    message.title = fillParts(templates.title, parts);
    message.textTemplate = templates.text;
    message.titleTemplate = templates.title;
    message.parts = std::move(parts);
    return message;
}

} // namespace velmorax
