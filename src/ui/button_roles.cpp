#include "ui/button_roles.h"

#include <QAbstractButton>
#include <QKeyEvent>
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
