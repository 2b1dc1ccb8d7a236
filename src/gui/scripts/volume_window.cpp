#include "gui/scripts/volume_window.h"

#include "core/scripts/volume.h"
#include "gui/common/key_box.h"
#include "gui/common/saved_notice_label.h"
#include "gui/common/window_parts.h"
#include "gui/common/window_set.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmorax {

namespace {

QGroupBox* makeFrame(QWidget* parent, const char* name, UiText tooltip) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    setUiText(*frame, "title", [] { return VolumeWindow::tr("Taste für ..."); });
    setUiText(*frame, "toolTip", std::move(tooltip));
    return frame;
}

} // namespace

VolumeWindow::VolumeWindow(WindowServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services) {
    const UiText okTooltip = [] { return tr("Hier klicken, um Script einzurichten"); };
    const UiText cancelTooltip = [] { return tr("Script nicht erstellen"); };
    setUpScriptWindow(*this, "vol", [] { return tr("Lautstärke regeln im Spiel"); });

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
    attackGrid->addWidget(attackCancel, 1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pair);
    layout->addWidget(attack);
    m_notice = new SavedNoticeLabel(this);
    layout->addWidget(m_notice);

    connectKeyButton(*louderKey, *m_louder, services.keyCapture);
    connectKeyButton(*quieterKey, *m_quieter, services.keyCapture);
    connectKeyButton(*attackKey, *m_attack, services.keyCapture);
    connect(pairOk, &QPushButton::clicked, this, &VolumeWindow::generatePair);
    connect(attackOk, &QPushButton::clicked, this, &VolumeWindow::generateAttack);
    connect(pairCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(attackCancel, &QPushButton::clicked, this, &QWidget::close);
}

void VolumeWindow::generatePair() {
    const VolumePair keys{keyBoxText(*m_louder), keyBoxText(*m_quieter)};
    if (generateVolumePair(scriptServices(m_services, *m_notice), keys) == Outcome::Generated) {
        resetKeyBoxes({m_louder, m_quieter});
    }
}

void VolumeWindow::generateAttack() {
    if (generateQuietAttack(scriptServices(m_services, *m_notice), keyBoxText(*m_attack)) ==
        Outcome::Generated) {
        resetKeyBoxes({m_attack});
    }
}

} // namespace velmorax
