#pragma once

#include "gui/common/script_windows.h"

#include <QWidget>

class QLineEdit;
class QRadioButton;

namespace velmorax {

class SavedNoticeLabel;
struct WindowServices;

// The window "bewegungen": binds one key to a jump with the legs drawn in, to crouching on
// and off, or to walking on and off.
class MovementWindow final : public QWidget, public KeyedScriptWindow {
    Q_OBJECT
public:
    MovementWindow(WindowServices& services, QWidget* parent);
    void setKey(const QString& key) override;

private:
    void generate();

    WindowServices& m_services;
    QRadioButton* m_duckJump;
    QRadioButton* m_toggleDuck;
    QLineEdit* m_key;
    SavedNoticeLabel* m_notice;
};

} // namespace velmorax
