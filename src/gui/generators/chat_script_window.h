#pragma once

#include "gui/common/script_window.h"

class QRadioButton;

namespace velmorax {

// The window "chatscripte": a chat line bound to a key through Chatscript.sub.
class ChatScriptWindow final : public ScriptWindow {
    Q_OBJECT
public:
    ChatScriptWindow(WindowServices& services, QWidget* parent);

private:
    // OK: runs the window's flow with its entries.
    Outcome generate(const ScriptServices& services);

    QLineEdit* m_text;
    QLineEdit* m_scriptName;
    QRadioButton* m_all;
};

} // namespace velmorax
