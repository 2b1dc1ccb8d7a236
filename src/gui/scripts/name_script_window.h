#pragma once

#include "core/scripts/name_script.h"
#include "gui/common/script_window.h"

#include <array>

class QLineEdit;
class QRadioButton;

namespace velmorax {

// The window "namensscript": two to five player names and the keys that step through them
// and take the name shown.
class NameScriptWindow final : public ScriptWindow {
    Q_OBJECT
public:
    NameScriptWindow(WindowServices& services, QWidget* parent);

private:
    int nameCount() const;
    void enableNames();
    // OK: runs the window's flow with its entries.
    Outcome generate(const ScriptServices& services);

    std::array<QLineEdit*, kMaxNames> m_names{};
    // Option2 to Option5; the first name has no option.
    std::array<QRadioButton*, kMaxNames> m_options{};
    QLineEdit* m_switchKey;
    QLineEdit* m_applyKey;
};

} // namespace velmorax
