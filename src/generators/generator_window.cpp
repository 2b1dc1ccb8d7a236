/*
 * Builds the parts every generator window shares: the key label, key box and capture button, and
 * the OK and cancel buttons. Subclasses place them through keyRow and buttonRow and supply
 * generate, which onOk calls with the run's state, prompts and launcher.
 */
#include "generators/generator_window.h"

#include "platform/button_roles.h"
#include "platform/window_style.h"
#include "scripts/key_box.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmorax {

namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setCursor(Qt::CrossCursor);
    return button;
}

} // namespace

GeneratorWindow::GeneratorWindow(WindowServices& services, QWidget* parent, const char* name,
                                 const QString& caption)
    : QWidget(parent)
    , m_services(services) {
    setObjectName(QLatin1String(name));
    // The window is deleted when it closes, so the cancel button, wired to close, also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowFrame(*this, {});
    setWindowTitle(caption);

    m_keyLabel = new QLabel(QStringLiteral("Tastenbelegung"), this);
    m_keyLabel->setObjectName(QStringLiteral("Label5"));
    m_keyBox = makeKeyBox(this, "Text1");
    m_keyLabel->setBuddy(m_keyBox);
    m_keyButton = new QPushButton(QStringLiteral("Taste fangen"), this);
    m_keyButton->setObjectName(QStringLiteral("tastenbelegung"));
    connectKeyButton(*m_keyButton, *m_keyBox, services.keyCapture);

    m_ok = makeButton(this, "ok", QStringLiteral("OK"));
    m_ok->setToolTip(QStringLiteral("Script fertigstellen"));
    m_cancel = makeButton(this, "abbruch", QStringLiteral("Abbruch"));
    connect(m_ok, &QPushButton::clicked, this, &GeneratorWindow::onOk);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    ButtonRoles::install(*this, m_ok, m_cancel);
}

QBoxLayout* GeneratorWindow::keyRow(bool labelAbove) {
    auto* boxAndButton = new QHBoxLayout;
    // Stretch factor 1 lets the key box take the row's spare width while the capture button keeps
    // its size.
    boxAndButton->addWidget(m_keyBox, 1);
    boxAndButton->addWidget(m_keyButton);
    // With labelAbove the label stands over the box and button; otherwise it sits to their left.
    auto* row = new QBoxLayout(labelAbove ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    row->addWidget(m_keyLabel);
    row->addLayout(boxAndButton, 1);
    return row;
}

QBoxLayout* GeneratorWindow::buttonRow() {
    auto* row = new QHBoxLayout;
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    return row;
}

void GeneratorWindow::onOk() {
    const GeneratorServices flowServices{m_services.state, m_services.prompts, m_services.launcher};
    // Only a launch clears the key box; after Stopped or OpenVolumeWindow the player's entries
    // stay.
    if (generate(flowServices) == GeneratorOutcome::Launched) {
        resetKeyBoxes({m_keyBox});
    }
}

} // namespace velmorax
