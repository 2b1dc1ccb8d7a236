/*
 * Builds the movement window: three radio options, a key row and a button row. The button row's OK
 * runs generate, which reads the checked option and the key box and passes both to
 * generateMovement.
 */
#include "gui/scripts/movement_window.h"

#include "core/scripts/movement.h"
#include "gui/common/key_box.h"

#include <QBoxLayout>
#include <QRadioButton>

#include <functional>

namespace velmorax {

namespace {

QRadioButton* makeOption(QWidget* parent, const char* name, UiText caption) {
    auto* option = new QRadioButton(parent);
    option->setObjectName(QLatin1String(name));
    setUiText(*option, "text", std::move(caption));
    return option;
}

} // namespace

MovementWindow::MovementWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "bewegungen", [] { return tr("Bewegungsscripts"); }) {
    // Siblings: Qt keeps exactly one of them selected.
    m_duckJump =
        makeOption(this, "duckjump", [] { return tr("Springen, Beineanziehen (duckjump)"); });
    m_toggleDuck = makeOption(this, "toggleduck", [] { return tr("Ducken an/aus (toggle duck)"); });
    // Kept only as a local, because generate takes "neither of the other two" to mean ToggleWalk.
    QRadioButton* toggleWalk =
        makeOption(this, "togglewalk", [] { return tr("Gehen an/aus (toggle walk)"); });
    // Starts with one option checked, so generate always finds a choice.
    m_duckJump->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_duckJump);
    layout->addWidget(m_toggleDuck);
    layout->addWidget(toggleWalk);
    layout->addLayout(keyRow(true));
    // bind_front fixes this window as the object. The button row supplies the ScriptServices when
    // OK is pressed.
    layout->addLayout(
        buttonRow(std::bind_front(&MovementWindow::generate, this), ButtonLook::Apart));
}

Outcome MovementWindow::generate(const ScriptServices& services) {
    // ToggleWalk is the result whenever neither of the first two options is checked.
    const Movement movement = m_duckJump->isChecked()     ? Movement::DuckJump
                              : m_toggleDuck->isChecked() ? Movement::ToggleDuck
                                                          : Movement::ToggleWalk;
    return generateMovement(services, {keyBoxText(*keyBox()), movement});
}

} // namespace velmorax
