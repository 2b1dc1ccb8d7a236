#pragma once

#include "core/platform/key_capture.h"
#include "core/platform/run_state.h"
#include "gui/common/language_switch.h"
#include "gui/common/window_set.h"
#include "support/fake_running_game.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace velmorax::test {

// Hands out scripted key names and records them in the run state as the key window does.
class ScriptedKeyCapture final : public KeyCapture {
public:
    explicit ScriptedKeyCapture(RunState& state)
        : m_state(state) {}
    ScriptedKeyCapture& willReturn(std::string key) {
        m_keys.push_back(std::move(key));
        return *this;
    }
    std::string captureKey() override {
        if (m_keys.empty()) {
            ADD_FAILURE() << "unexpected key capture";
            return "x";
        }
        m_state.capturedKey = m_keys.front();
        m_keys.pop_front();
        return m_state.capturedKey;
    }
    ~ScriptedKeyCapture() override { EXPECT_TRUE(m_keys.empty()) << "key capture not used"; }

private:
    RunState& m_state;
    std::deque<std::string> m_keys;
};

// Everything a window is given, with fakes for the world outside.
struct WindowFixture {
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    ScriptedKeyCapture keyCapture{state};
    FakeRunningGame runningGame;
    QWidget owner;
    WindowSet windows{{state, prompts, launcher, keyCapture, runningGame, windows}, &owner};
};

// Finds a child by object name and type; fails the test when it is missing.
template <class T> T* child(const QWidget& window, const char* name) {
    T* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << "no child named " << name;
    return found;
}

// Clicks a button after checking that the player could click it.
inline void click(const QWidget& window, const char* name) {
    auto* button = child<QAbstractButton>(window, name);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled()) << name << " is disabled";
    button->click();
}

// Switches the user interface to a language; the windows get their LanguageChange events
// before the switch returns.
inline void switchTo(Language language) {
    useLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// A language for one test, and German again after it.
struct InLanguage {
    explicit InLanguage(Language language) { switchTo(language); }
    ~InLanguage() { switchTo(Language::German); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

} // namespace velmorax::test
