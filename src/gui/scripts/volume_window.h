#pragma once

#include "gui/common/script_window.h"

namespace velmorax {

// The window "vol": a key pair for louder and quieter, and an attack key that lowers the
// volume while shooting. Each section has its own OK; either Abbruch closes the whole window.
class VolumeWindow final : public ScriptWindow {
    Q_OBJECT
public:
    VolumeWindow(WindowServices& services, QWidget* parent);

private:
    // The OK of each section: runs its flow with its keys.
    Outcome generatePair(const ScriptServices& services);
    Outcome generateAttack(const ScriptServices& services);

    QLineEdit* m_louder;
    QLineEdit* m_quieter;
    QLineEdit* m_attack;
};

} // namespace velmorax
