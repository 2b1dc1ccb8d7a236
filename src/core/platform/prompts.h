#pragma once

#include <optional>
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
// Which button Enter presses in a Yes/No box.
enum class DefaultButton { Yes, No };

// The translation context of the texts that the core shows through Prompts.
inline constexpr const char* kMessageContext = "Message";

// A piece of a text with parts (a key, a file name): its German template, in which %1, %2 …
// stand for the parts. A translation translates the template and puts the same parts where its
// language wants them. A piece "%1" is data, shown as it is.
struct TextPiece {
    std::string textTemplate;
    std::vector<std::string> parts{};

    // The German text: the template with its parts filled in.
    std::string filled() const;
};

// A modal message box. An empty title shows the application title. Lines are separated by a
// single carriage return.
struct Message {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    DefaultButton defaultButton = DefaultButton::Yes;
    // A text or title with parts keeps the pieces it was made of, so that the user interface
    // can translate them; empty for a fixed text, which is translated whole. See withParts and
    // composedMessage.
    std::vector<TextPiece> textPieces{};
    std::vector<TextPiece> titlePieces{};

    // Two messages are the same when they show the same.
    bool operator==(const Message& other) const {
        return text == other.text && title == other.title && buttons == other.buttons &&
               icon == other.icon && defaultButton == other.defaultButton;
    }
};

// The German text of pieces one after the other: each filled in, then joined.
std::string filledText(const std::vector<TextPiece>& pieces);

// Puts the parts into a template: %1 is the first part, up to %9. One pass, so a part that
// itself holds "%2" stays as it is.
std::string fillParts(std::string_view textTemplate, const std::vector<std::string>& parts);

// The parts of a text made from a template: what stands where the template has %1, %2 … (each
// number once). None when the text does not fit the template. Used where a text reaches the
// user interface as a finished German string and the template it was made from is known.
std::optional<std::vector<std::string>> partsOf(std::string_view textTemplate,
                                                std::string_view text);

// A message whose text and title are templates with parts: both are filled in, and the
// templates and parts are kept for the translation. Text and title share the parts.
Message withParts(const Message& templates, const std::vector<std::string>& parts);

// A message whose text is made of pieces one after the other, for example a line per file;
// the text is the pieces filled in and joined.
Message composedMessage(std::vector<TextPiece> textPieces, TextPiece title, Buttons buttons,
                        Icon icon);

// The only way a flow talks to the player.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer show(const Message& message) = 0;
};

} // namespace velmorax
