#pragma once

#include "gui/common/script_window.h"

#include <QList>

class QRadioButton;

namespace velmorax {

// The window "anderescripte": six small one-key scripts through Anderescript.sub, and the way
// to the volume window.
class OtherScriptWindow final : public ScriptWindow {
    Q_OBJECT
public:
    OtherScriptWindow(WindowServices& services, QWidget* parent);

private:
    // OK: runs the window's flow with its entries.
    Outcome generate(const ScriptServices& services);

    QList<QRadioButton*> m_options; // in the order of kOtherScriptOptions
};

} // namespace velmorax
