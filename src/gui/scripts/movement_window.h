#pragma once

#include "gui/common/script_window.h"

class QRadioButton;

namespace velmorax {

// The window "bewegungen": binds one key to a jump with the legs drawn in, to crouching on
// and off, or to walking on and off.
class MovementWindow final : public ScriptWindow {
    Q_OBJECT
public:
    MovementWindow(WindowServices& services, QWidget* parent);

private:
    // OK: runs the window's flow with its entries.
    Outcome generate(const ScriptServices& services);

    QRadioButton* m_duckJump;
    QRadioButton* m_toggleDuck;
};

} // namespace velmorax
