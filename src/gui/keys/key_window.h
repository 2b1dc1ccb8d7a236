#pragma once

#include "core/platform/key_capture.h"

#include <QDialog>

#include <set>

class QLabel;

namespace velmorax {

class Prompts;
struct KeyOutcome;
struct RunState;

// The key window "taste": waits for one key or mouse button, turns it into the game's key name
// in CapturedKey and, as it closes, asks before an earlier bind of that key is overwritten.
class KeyWindow final : public QDialog {
    Q_OBJECT
public:
    KeyWindow(RunState& state, Prompts& prompts, QWidget* parent);

    void done(int result) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Carries out an outcome; true when it closed the window.
    bool act(const KeyOutcome& outcome);

    RunState& m_state;
    Prompts& m_prompts;
    // Keys that went down while the window was shown. A release of any other key belongs to a
    // press made elsewhere, such as the Enter that answered the previous message box.
    std::set<int> m_pressed;
    bool m_closed = false;
};

// CaptureKey for the windows: shows the key window modally until a key is accepted.
class QtKeyCapture final : public KeyCapture {
public:
    QtKeyCapture(RunState& state, Prompts& prompts)
        : m_state(state)
        , m_prompts(prompts) {}

    std::string captureKey() override;

private:
    RunState& m_state;
    Prompts& m_prompts;
};

} // namespace velmorax
