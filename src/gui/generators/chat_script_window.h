#pragma once

#include "gui/generators/generator_window.h"

class QRadioButton;

namespace velmorax {

// The window "chatscripte": a chat line bound to a key through Chatscript.sub.
class ChatScriptWindow final : public GeneratorWindow {
    Q_OBJECT
public:
    ChatScriptWindow(WindowServices& services, QWidget* parent);

protected:
    GeneratorOutcome generate(const GeneratorServices& services) override;

private:
    QLineEdit* m_text;
    QLineEdit* m_scriptName;
    QRadioButton* m_all;
};

} // namespace velmorax
