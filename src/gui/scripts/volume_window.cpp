/*
 * Builds the volume window from two framed sections, each with its key boxes, choose-key buttons,
 * its own OK and a cancel button, followed by the shared notice. The pair section's OK runs
 * generatePair with the louder and quieter keys. The attack section's OK runs generateAttack with
 * the attack key alone. Both cancel buttons close the whole window. makeFrame gives every frame
 * the same title and its own tooltip.
 */
#include "gui/scripts/volume_window.h"

#include "core/scripts/volume.h"
#include "gui/common/key_box.h"
#include "gui/common/saved_notice_label.h"
#include "gui/common/window_parts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace velmorax {

namespace {

// Every frame gets the same title; only the tooltip differs per frame.
QGroupBox* makeFrame(QWidget* parent, const char* name, UiText tooltip) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    // Qualified with VolumeWindow because this free function has no tr of its own. The text thus
    // shares the window's translation context.
    setUiText(*frame, "title", [] { return VolumeWindow::tr("Taste für ..."); });
    setUiText(*frame, "toolTip", std::move(tooltip));
    return frame;
}

} // namespace

VolumeWindow::VolumeWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "vol", [] { return tr("Lautstärke regeln im Spiel"); }) {
    // The two tooltips are shared: each OK and each cancel button gets a copy of the same text.
    const UiText okTooltip = [] { return tr("Hier klicken, um Script einzurichten"); };
    const UiText cancelTooltip = [] { return tr("Script nicht erstellen"); };

    QGroupBox* pair = makeFrame(this, "Frame1", [] {
        return tr("Mit diesem Script kann man die Lautstärke während des Spiels herauf- "
                  "und herabsetzen");
    });
    m_louder = makeExplainedKeyBox(pair, "text1");
    m_quieter = makeExplainedKeyBox(pair, "text2");
    QPushButton* louderKey = makeChooseKeyButton(pair, "taste1");
    QPushButton* quieterKey = makeChooseKeyButton(pair, "taste2");
    QPushButton* pairOk = makeButton(
        pair, "cmd_ok", [] { return tr("OK"); }, okTooltip);
    QPushButton* pairCancel = makeButton(
        pair, "cmd_abbruch", [] { return tr("Abbruch"); }, cancelTooltip);
    auto* pairGrid = new QGridLayout(pair);
    pairGrid->addWidget(makeLabel(pair, "Label1", [] { return tr("lauter"); }), 0, 0);
    pairGrid->addWidget(m_louder, 0, 1);
    pairGrid->addWidget(louderKey, 0, 2);
    pairGrid->addWidget(pairOk, 0, 3);
    pairGrid->addWidget(makeLabel(pair, "Label2", [] { return tr("leiser"); }), 1, 0);
    pairGrid->addWidget(m_quieter, 1, 1);
    pairGrid->addWidget(quieterKey, 1, 2);
    pairGrid->addWidget(pairCancel, 1, 3);

    QGroupBox* attack = makeFrame(this, "Frame2", [] {
        return tr("Dieses Script sollte an Stelle ihrer normalen Angriffs-Taste belegt "
                  "werden, da es für die Dauer des Schießens die Lautstärke heruntersetzt.");
    });
    m_attack = makeExplainedKeyBox(attack, "Text3");
    // This choose button gets no tooltip, unlike the pair's buttons, which take the default.
    QPushButton* attackKey = makeChooseKeyButton(attack, "cmd_taste", KeyButtonTooltip::None);
    QPushButton* attackOk = makeButton(
        attack, "cmd_ok2", [] { return tr("OK"); }, okTooltip);
    QPushButton* attackCancel = makeButton(
        attack, "cmd_abbruch2", [] { return tr("Abbruch"); }, cancelTooltip);
    auto* attackGrid = new QGridLayout(attack);
    attackGrid->addWidget(
        makeLabel(attack, "Label3", [] { return tr("Angriffslautstärke herabsetzen"); }), 0, 0);
    attackGrid->addWidget(m_attack, 0, 1);
    attackGrid->addWidget(attackKey, 0, 2);
    attackGrid->addWidget(attackOk, 0, 3);
    // The attack cancel sits in column 3 below its OK, as in the pair section's grid.
    attackGrid->addWidget(attackCancel, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pair);
    layout->addWidget(attack);
    layout->addWidget(notice());

    // Each section resets only its own keys. Neither Enter nor Esc presses a button here.
    addKeyBox(*m_louder, *louderKey);
    addKeyBox(*m_quieter, *quieterKey);
    addKeyBox(*m_attack, *attackKey);
    // Each OK receives only its own section's key boxes.
    runOnClick(*pairOk, std::bind_front(&VolumeWindow::generatePair, this), {m_louder, m_quieter});
    runOnClick(*attackOk, std::bind_front(&VolumeWindow::generateAttack, this), {m_attack});
    connect(pairCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(attackCancel, &QPushButton::clicked, this, &QWidget::close);
}

Outcome VolumeWindow::generatePair(const ScriptServices& services) {
    // Reads both key boxes as they stand when OK is pressed, louder first.
    return generateVolumePair(services, {keyBoxText(*m_louder), keyBoxText(*m_quieter)});
}

Outcome VolumeWindow::generateAttack(const ScriptServices& services) {
    return generateQuietAttack(services, keyBoxText(*m_attack));
}

} // namespace velmorax
