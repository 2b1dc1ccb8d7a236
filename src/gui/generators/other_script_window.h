#pragma once

#include "gui/generators/generator_window.h"

#include <QList>

class QRadioButton;

namespace velmorax {

// The window "anderescripte": six small one-key scripts through Anderescript.sub, and the way
// to the volume window.
class OtherScriptWindow final : public GeneratorWindow {
    Q_OBJECT
public:
    OtherScriptWindow(WindowServices& services, QWidget* parent);

protected:
    GeneratorOutcome generate(const GeneratorServices& services) override;

private:
    QList<QRadioButton*> m_options; // in the order of kOtherScriptOptions
};

} // namespace velmorax
