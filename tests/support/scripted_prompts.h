#pragma once

#include "platform/prompts.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace velmorax::test {

// Answers messages from a script of expected messages and answers. A message nobody expected
// fails the test, and so does an expectation left unused when the object goes away.
class ScriptedPrompts final : public Prompts {
public:
    ~ScriptedPrompts() override {
        EXPECT_TRUE(m_expected.empty()) << m_expected.size() << " expected message(s) not shown, "
                                        << "first: " << m_expected.front().message.text;
    }

    // Expects the message next and gives the answer (Ok for an OK box). whileShown runs before
    // the answer is given, as what happens while the player reads the message.
    ScriptedPrompts& expect(Message message, Answer answer = Answer::Ok,
                            std::function<void()> whileShown = {}) {
        m_expected.push_back({std::move(message), answer, std::move(whileShown)});
        return *this;
    }

    Answer show(const Message& message) override {
        m_shown.push_back(message);
        if (m_expected.empty()) {
            ADD_FAILURE() << "unexpected message: " << message.text << " / " << message.title;
            return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
        }
        const Step step = m_expected.front();
        m_expected.pop_front();
        EXPECT_EQ(step.message.text, message.text);
        EXPECT_EQ(step.message.title, message.title);
        EXPECT_EQ(step.message.buttons, message.buttons) << message.text;
        EXPECT_EQ(step.message.icon, message.icon) << message.text;
        EXPECT_EQ(step.message.defaultButton, message.defaultButton) << message.text;
        if (step.whileShown) {
            step.whileShown();
        }
        return step.answer;
    }

    const std::vector<Message>& shown() const { return m_shown; }

private:
    struct Step {
        Message message;
        Answer answer;
        std::function<void()> whileShown;
    };
    std::deque<Step> m_expected;
    std::vector<Message> m_shown;
};

} // namespace velmorax::test
