#pragma once

#include "generators/generator_window.h"

#include <QList>

class QAbstractButton;

namespace velmorax {

// The window "kaufscripte": one purchase bound to a key through Kaufscript.sub.
class BuyScriptWindow final : public GeneratorWindow {
    Q_OBJECT
public:
    BuyScriptWindow(WindowServices& services, QWidget* parent);

protected:
    GeneratorOutcome generate(const GeneratorServices& services) override;

private:
    QList<QAbstractButton*> m_controls; // every option and tick box of the three frames
};

} // namespace velmorax
