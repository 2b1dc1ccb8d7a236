#include "generators/buy_script_window.h"

#include "generators/buy_script.h"
#include "ui/key_box.h"
#include "ui/message_text.h"
#include "ui/qt_text.h"
#include "ui/window_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// The side a weapon belongs to shows in its caption's colour.
const QColor kCounterTerrorist(0, 0, 255);
const QColor kTerrorist(192, 0, 0);
const QColor kDefuseKit(0, 0, 192);

struct Heading {
    std::string_view before; // the control the heading stands above
    const char* name;
    UiText caption;
};

const Heading kHeadings[] = {
    {"m3super90", "Label1", [] { return BuyScriptWindow::tr("Shotgun:"); }},
    {"mp5", "Label2", [] { return BuyScriptWindow::tr("SMG:"); }},
    {"kalashni", "Label3", [] { return BuyScriptWindow::tr("Rifle"); }},
    {"m249", "Label4", [] { return BuyScriptWindow::tr("Machinegun"); }},
};

void colourCaption(QAbstractButton& button, const BuyControl& control) {
    QColor colour;
    if (control.name == "defuse") {
        colour = kDefuseKit;
    } else if (control.caption.ends_with("(CT)")) {
        colour = kCounterTerrorist;
    } else if (control.caption.ends_with("(Terror)")) {
        colour = kTerrorist;
    } else {
        return;
    }
    QPalette palette = button.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    button.setPalette(palette);
}

QGroupBox* makeFrame(QWidget* parent, const char* name, UiText caption) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    setUiText(*frame, "title", std::move(caption));
    new QVBoxLayout(frame);
    return frame;
}

} // namespace

BuyScriptWindow::BuyScriptWindow(WindowServices& services, QWidget* parent)
    : GeneratorWindow(services, parent, "kaufscripte",
                      [] { return tr("Kaufscripte generieren"); }) {
    QGroupBox* weapons = makeFrame(this, "gewehre", [] { return tr("Primäre Waffen"); });
    QGroupBox* pistols = makeFrame(this, "pistolen", [] { return tr("Pistolen"); });
    QGroupBox* equipment = makeFrame(this, "equip", [] { return tr("Equipment"); });

    for (const BuyControl& control : kBuyControls) {
        QGroupBox* frame = control.frame == BuyFrame::Weapons   ? weapons
                           : control.frame == BuyFrame::Pistols ? pistols
                                                                : equipment;
        for (const Heading& heading : kHeadings) {
            if (heading.before == control.name) {
                frame->layout()->addWidget(makeLabel(frame, heading.name, heading.caption));
            }
        }
        // The options of one frame form one group: exactly one of them is set.
        QAbstractButton* button = nullptr;
        if (control.checkBox) {
            button = new QCheckBox(frame);
        } else {
            button = new QRadioButton(frame);
            button->setChecked(control.field == nullptr);
        }
        setUiText(*button, "text",
                  [&control] { return translatedCoreText(std::string(control.caption)); });
        button->setObjectName(toQString(control.name));
        colourCaption(*button, control);
        frame->layout()->addWidget(button);
        m_controls.append(button);
    }
    for (QGroupBox* frame : {weapons, pistols, equipment}) {
        static_cast<QVBoxLayout*>(frame->layout())->addStretch();
    }

    auto* grid = new QGridLayout(this);
    grid->addWidget(weapons, 0, 0, 2, 1);
    grid->addWidget(pistols, 0, 1);
    grid->addWidget(equipment, 1, 1);
    grid->addLayout(keyRow(false), 2, 0, 1, 2);
    grid->addLayout(buttonRow(), 3, 0, 1, 2);
}

GeneratorOutcome BuyScriptWindow::generate(const GeneratorServices& services) {
    BuyEntries entries;
    for (const QAbstractButton* button : m_controls) {
        if (button->isChecked()) {
            entries.chosen.push_back(toStdString(button->objectName()));
        }
    }
    entries.keyBox = keyBoxText(*keyBox());
    return generateBuyScript(entries, services);
}

} // namespace velmorax
