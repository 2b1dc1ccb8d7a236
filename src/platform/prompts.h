#pragma once

#include <string>

namespace velmorax {

enum class Buttons { Ok, YesNo };
enum class Icon { None, Warning, Question, Information, Error };
enum class Answer { Ok, Yes, No };
// Which button Enter presses in a Yes/No box.
enum class DefaultButton { Yes, No };

// A modal message box. An empty title shows the application title. Lines are separated by a
// single carriage return.
struct Message {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    DefaultButton defaultButton = DefaultButton::Yes;

    bool operator==(const Message&) const = default;
};

// The only way a flow talks to the player.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual Answer show(const Message& message) = 0;
};

} // namespace velmorax
