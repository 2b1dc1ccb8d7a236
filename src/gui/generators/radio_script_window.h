#pragma once

#include "gui/common/script_window.h"

class QComboBox;

namespace velmorax {

// The window "radioscripte": one of the 21 radio messages bound to a key through
// Radioscript.sub.
class RadioScriptWindow final : public ScriptWindow {
    Q_OBJECT
public:
    RadioScriptWindow(WindowServices& services, QWidget* parent);

private:
    // OK: runs the window's flow with its entries.
    Outcome generate(const ScriptServices& services);

    QComboBox* m_messages;
};

} // namespace velmorax
