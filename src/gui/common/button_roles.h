#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace velmorax {

// Gives a plain window the default (Enter) and cancel (Esc) buttons that Qt only offers inside
// QDialog. Key presses that no control of the window took are turned into clicks.
class ButtonRoles final : public QObject {
    Q_OBJECT
public:
    // Either button may be null. The object lives as long as the window.
    static void install(QWidget& window, QAbstractButton* defaultButton,
                        QAbstractButton* cancelButton);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ButtonRoles(QWidget& window, QAbstractButton* defaultButton, QAbstractButton* cancelButton);

    QWidget& m_window;
    QAbstractButton* m_default;
    QAbstractButton* m_cancel;
};

} // namespace velmorax
