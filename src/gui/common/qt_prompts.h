#pragma once

#include "core/platform/prompts.h"

class QWidget;

namespace velmorax {

// Shows messages as QMessageBox, in the user interface language: the core's German texts are
// translated here, and the buttons read Ja, Nein and OK in German.
class QtPrompts final : public Prompts {
public:
    Answer show(const Message& message) override;
};

} // namespace velmorax
