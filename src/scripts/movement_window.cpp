/*
 * Builds the movement-script window, laid out top to bottom: three radio options, a key box with a
 * capture button, OK and cancel buttons, and a saved notice. The capture button fills the key box
 * from the shared key capture. OK reads the checked option and the key box and hands them to
 * generateMovement. Cancel closes the window, which setUpScriptWindow marks for deletion on close.
 */
#include "scripts/movement_window.h"

#include "scripts/movement.h"
#include "ui/button_roles.h"
#include "ui/key_box.h"
#include "ui/saved_notice_label.h"
#include "ui/window_parts.h"
#include "ui/window_set.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velmorax {

namespace {

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    return option;
}

} // namespace

MovementWindow::MovementWindow(WindowServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services) {
    setUpScriptWindow(*this, "bewegungen", QStringLiteral("Bewegungsscripts"));

    // Siblings: Qt keeps exactly one of them selected.
    m_duckJump = makeOption(this, "duckjump", QStringLiteral("Springen, Beineanziehen (duckjump)"));
    m_toggleDuck = makeOption(this, "toggleduck", QStringLiteral("Ducken an/aus (toggle duck)"));
    // No member is needed for this option: generate picks ToggleWalk whenever neither of the other
    // two is checked.
    QRadioButton* toggleWalk =
        makeOption(this, "togglewalk", QStringLiteral("Gehen an/aus (toggle walk)"));
    // Exclusive radio buttons start all unchecked, so checking one here makes the window open with
    // duckjump selected.
    m_duckJump->setChecked(true);

    QLabel* keyLabel = makeLabel(this, "Label5", QStringLiteral("Tastenbelegung"));
    m_key = makeKeyBox(this, "Text1");
    keyLabel->setBuddy(m_key);
    QPushButton* keyButton = makeButton(this, "tastenbelegung", QStringLiteral("Taste fangen"));
    QPushButton* ok =
        makeButton(this, "ok", QStringLiteral("OK"), QStringLiteral("Script fertigstellen"));
    QPushButton* cancel = makeButton(this, "abbruch", QStringLiteral("Abbruch"));

    auto* keyRow = new QHBoxLayout;
    // A stretch factor of 1 gives the key box the row's spare width, while the capture button
    // keeps its own size.
    keyRow->addWidget(m_key, 1);
    keyRow->addWidget(keyButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(ok);
    // The stretch pushes OK to the left edge and the cancel button to the right.
    buttonRow->addStretch(1);
    buttonRow->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_duckJump);
    layout->addWidget(m_toggleDuck);
    layout->addWidget(toggleWalk);
    layout->addWidget(keyLabel);
    layout->addLayout(keyRow);
    layout->addLayout(buttonRow);
    m_notice = new SavedNoticeLabel(this);
    layout->addWidget(m_notice);

    connectKeyButton(*keyButton, *m_key, services.keyCapture);
    connect(ok, &QPushButton::clicked, this, &MovementWindow::generate);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // Enter pressed in a control that ignores it clicks OK, and Escape clicks the cancel button.
    ButtonRoles::install(*this, ok, cancel);
}

void MovementWindow::generate() {
    // Example: with toggleduck checked, the first test fails and the second picks ToggleDuck, so
    // the bind runs "ducking".
    const Movement movement = m_duckJump->isChecked()     ? Movement::DuckJump
                              : m_toggleDuck->isChecked() ? Movement::ToggleDuck
                                                          : Movement::ToggleWalk;
    if (generateMovement(scriptServices(m_services, *m_notice), {keyBoxText(*m_key), movement}) ==
        Outcome::Generated) {
        // Only a generated script puts the key box back to "nichts". A refusal, cancellation or
        // failed write keeps the key for another try.
        resetKeyBoxes({m_key});
    }
}

} // namespace velmorax
