#pragma once

#include "platform/prompts.h"

class QWidget;

namespace velmorax {

// Shows messages as QMessageBox with German buttons.
class QtPrompts final : public Prompts {
public:
    Answer show(const Message& message) override;
};

} // namespace velmorax
