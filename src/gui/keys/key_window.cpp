#include "gui/keys/key_window.h"

#include "core/keys/capture_key.h"
#include "gui/common/window_style.h"
#include "gui/keys/native_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace velmorax {

namespace {

constexpr int kWidth = twips(6495) - 6; // the outer width less the frame
constexpr int kMargin = 6;              // around the text, at every side

} // namespace

KeyWindow::KeyWindow(RunState& state, Prompts& prompts, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_prompts(prompts) {
    setObjectName(QStringLiteral("taste"));
    setWindowTitle(tr("Tasteneingabe"));
    applyWindowFrame(*this, {.closeButton = false});

    auto* label = new QLabel(tr("Bitte drücken sie nun die zu belegende Taste! Um die Maustasten "
                                "zu belegen, klicken sie mit der entsprechenden Taste auf dieses "
                                "Fenster."),
                             this);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    label->setFont(font);
    label->setWordWrap(true);
    label->setCursor(Qt::CrossCursor);
    // Inert but readable: clicks go through the label to the window, which takes them as the
    // player's mouse button.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int textHeight = label->heightForWidth(kWidth - 2 * kMargin);
    const int height = std::max(twips(720) - 28, textHeight + 2 * kMargin);
    label->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, height - 2 * kMargin);
    setFixedSize(kWidth, height);
    centreOnScreen(*this);

    beginKeyWindow(m_state);
}

bool KeyWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the player's answer, none a shortcut.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Straight to the handler: focus handling would take Tab away.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    default:
        return QDialog::event(event);
    }
}

void KeyWindow::keyPressEvent(QKeyEvent* event) {
    // Not QDialog's handler: Esc must not close the window, its release gives "ESC".
    event->accept();
    const NativeKey key = nativeKey(*event);
    m_pressed.insert(key.virtualKey);
    if (act(translateKeyDown(key.pending))) {
        return;
    }
    if (key.character != 0) {
        act(translateKeyPress(key.character));
    }
}

void KeyWindow::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (event->isAutoRepeat()) {
        return; // X11 reports a held key as presses and releases; the last release counts
    }
    const NativeKey key = nativeKey(*event);
    if (m_pressed.erase(key.virtualKey) == 0) {
        return;
    }
    act(translateKeyUp(key.virtualKey, key.modifierState));
}

void KeyWindow::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    act(translateMouseUp(mouseButtonCode(event->button())));
}

bool KeyWindow::act(const KeyOutcome& outcome) {
    if (m_closed || !applyKeyOutcome(outcome, m_state, m_prompts)) {
        return false;
    }
    accept();
    return true;
}

void KeyWindow::done(int result) {
    // Every close, however it comes, checks the key against config.cfg while the window is up.
    if (!m_closed) {
        m_closed = true;
        checkBindConflict(m_state, m_prompts);
    }
    QDialog::done(result);
}

std::string QtKeyCapture::captureKey() {
    QWidget* parent = QApplication::activeWindow();
    return velmorax::captureKey(m_state, [&] {
        KeyWindow window(m_state, m_prompts, parent);
        window.exec();
    });
}

} // namespace velmorax
