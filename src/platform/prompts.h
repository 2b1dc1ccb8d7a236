#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a German text of the core that the user interface shows translated, in the given
// context (kMessageContext for messages). The core keeps the German; lupdate reads the mark as
// QT_TRANSLATE_NOOP, so the text lands in the translation files without a Qt header here.
#define VELMORAX_TR_NOOP(context, text) text

namespace velmorax {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Warning, Question, Information, Error };
enum class Answer { Ok, Yes, No };

// The translation context of the texts that the core shows through Prompts.
inline constexpr const char* kMessageContext = "Message";

// A modal message box. An empty title shows the application title. Lines are separated by a
// single carriage return.
struct Message {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    // A text or title with parts (a key, a file name) keeps its German template, in which %1,
    // %2 … stand for the parts, so that a translation can put the parts where its language
    // wants them. Empty for a fixed text; see withParts.
    std::string textTemplate{};
    std::string titleTemplate{};
    std::vector<std::string> parts{};

    // Two messages are the same when they show the same.
    bool operator==(const Message& other) const {
        return text == other.text && title == other.title && buttons == other.buttons &&
               icon == other.icon;
    }
};

// Puts the parts into a template: %1 is the first part, up to %9. One pass, so a part that
// itself holds "%2" stays as it is.
std::string fillParts(std::string_view textTemplate, const std::vector<std::string>& parts);

// A message whose text and title are templates with parts: both are filled in, and the
// templates and parts are kept for the translation.
Message withParts(const Message& templates, std::vector<std::string> parts);

// The only way a flow talks to the player.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer show(const Message& message) = 0;
};

} // namespace velmorax
