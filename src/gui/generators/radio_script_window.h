#pragma once

#include "gui/generators/generator_window.h"

class QComboBox;

namespace velmorax {

// The window "radioscripte": one of the 21 radio messages bound to a key through
// Radioscript.sub.
class RadioScriptWindow final : public GeneratorWindow {
    Q_OBJECT
public:
    RadioScriptWindow(WindowServices& services, QWidget* parent);

protected:
    GeneratorOutcome generate(const GeneratorServices& services) override;

private:
    QComboBox* m_messages;
};

} // namespace velmorax
