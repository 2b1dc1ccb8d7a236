#include "gui/scripts/movement_window.h"

#include "core/scripts/movement.h"
#include "gui/common/button_roles.h"
#include "gui/common/key_box.h"
#include "gui/common/qt_text.h"
#include "gui/common/saved_notice_label.h"
#include "gui/common/window_parts.h"
#include "gui/common/window_set.h"

#include "core/platform/run_state.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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
    : QWidget(parent)
    , m_services(services) {
    setUpScriptWindow(*this, "bewegungen", [] { return tr("Bewegungsscripts"); });

    // Siblings: Qt keeps exactly one of them selected.
    m_duckJump =
        makeOption(this, "duckjump", [] { return tr("Springen, Beineanziehen (duckjump)"); });
    m_toggleDuck = makeOption(this, "toggleduck", [] { return tr("Ducken an/aus (toggle duck)"); });
    QRadioButton* toggleWalk =
        makeOption(this, "togglewalk", [] { return tr("Gehen an/aus (toggle walk)"); });
    m_duckJump->setChecked(true);

    QLabel* keyLabel = makeLabel(this, "Label5", [] { return tr("Tastenbelegung"); });
    m_key = makeKeyBox(this, "Text1");
    keyLabel->setBuddy(m_key);
    QPushButton* keyButton = makeButton(this, "tastenbelegung", [] { return tr("Taste fangen"); });
    QPushButton* ok = makeButton(
        this, "ok", [] { return tr("OK"); }, [] { return tr("Script fertigstellen"); });
    QPushButton* cancel = makeButton(this, "abbruch", [] { return tr("Abbruch"); });

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(m_key, 1);
    keyRow->addWidget(keyButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(ok);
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
    ButtonRoles::install(*this, ok, cancel);
}

void MovementWindow::generate() {
    const Movement movement = m_duckJump->isChecked()     ? Movement::DuckJump
                              : m_toggleDuck->isChecked() ? Movement::ToggleDuck
                                                          : Movement::ToggleWalk;
    if (generateMovement(scriptServices(m_services, *m_notice), {keyBoxText(*m_key), movement}) ==
        Outcome::Generated) {
        resetKeyBoxes({m_key});
    }
}

void MovementWindow::setKey(const QString& key) {
    m_key->setText(key);
    m_services.state.capturedKey = toStdString(key);
}

} // namespace velmorax
