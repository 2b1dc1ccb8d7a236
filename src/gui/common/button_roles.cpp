#include "gui/common/button_roles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace velmorax {

void ButtonRoles::install(QWidget& window, QAbstractButton* defaultButton,
                          QAbstractButton* cancelButton) {
    new ButtonRoles(window, defaultButton, cancelButton);
}

ButtonRoles::ButtonRoles(QWidget& window, QAbstractButton* defaultButton,
                         QAbstractButton* cancelButton)
    : QObject(&window)
    , m_window(window)
    , m_default(defaultButton)
    , m_cancel(cancelButton) {
    if (auto* push = qobject_cast<QPushButton*>(defaultButton)) {
        push->setDefault(true);
        // As in a dialog, a focused button shows the default look while it has the focus,
        // since Enter acts on it; the default button takes the look back when the focus moves
        // on to a control that is not a button.
        const QPointer<QPushButton> button(push);
        connect(qApp, &QApplication::focusChanged, this, [this, button](QWidget*, QWidget* now) {
            if (!button.isNull() && now != nullptr && m_window.isAncestorOf(now)) {
                button->setDefault(now == button || qobject_cast<QPushButton*>(now) == nullptr);
            }
        });
    }
    // Key events that a control ignores travel up to the window; the filter sees them there.
    // A focused push button takes Enter itself (it is an auto-default button), so Enter
    // reaches the filter only from the other controls.
    window.installEventFilter(this);
}

bool ButtonRoles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    QAbstractButton* target = nullptr;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        target = m_default;
    } else if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        target = m_cancel;
    }
    if (target == nullptr || !target->isEnabled() || !target->isVisible()) {
        return false;
    }
    target->click();
    return true;
}

} // namespace velmorax
