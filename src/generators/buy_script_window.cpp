/*
 * Builds the buy window from kBuyControls: one radio button or tick box per control, placed in its
 * frame under its heading and in its side's colour. On OK it hands the names of the checked
 * buttons to generateBuyScript. Each button's object name is its control's name, which is what
 * buyCodes looks up.
 */
#include "generators/buy_script_window.h"

#include "generators/buy_script.h"
#include "ui/key_box.h"
#include "ui/qt_text.h"
#include "ui/window_parts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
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
    const char* caption;
};

constexpr Heading kHeadings[] = {
    {"m3super90", "Label1", "Shotgun:"},
    {"mp5", "Label2", "SMG:"},
    {"kalashni", "Label3", "Rifle"},
    {"m249", "Label4", "Machinegun"},
};

void colourCaption(QAbstractButton& button, const BuyControl& control) {
    QColor colour;
    // The defuse kit is tested first because its caption ends with "(CT)" and would otherwise get
    // the counter-terrorist blue instead of its own darker blue.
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

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    // Created with the frame as parent, the layout becomes the frame's own, which the loop below
    // reaches through layout().
    new QVBoxLayout(frame);
    return frame;
}

} // namespace

BuyScriptWindow::BuyScriptWindow(WindowServices& services, QWidget* parent)
    : GeneratorWindow(services, parent, "kaufscripte", QStringLiteral("Kaufscripte generieren")) {
    // The frames scroll where the screen is too small for them.
    auto* choices = new QWidget;
    QGroupBox* weapons = makeFrame(choices, "gewehre", QStringLiteral("Primäre Waffen"));
    QGroupBox* pistols = makeFrame(choices, "pistolen", QStringLiteral("Pistolen"));
    QGroupBox* equipment = makeFrame(choices, "equip", QStringLiteral("Equipment"));

    for (const BuyControl& control : kBuyControls) {
        QGroupBox* frame = control.frame == BuyFrame::Weapons   ? weapons
                           : control.frame == BuyFrame::Pistols ? pistols
                                                                : equipment;
        for (const Heading& heading : kHeadings) {
            // Headings are matched by control name, so "Shotgun:" lands above M3 Super90 and no
            // heading stands above a "Keine" option.
            if (heading.before == control.name) {
                frame->layout()->addWidget(
                    makeLabel(frame, heading.name, QString::fromUtf8(heading.caption)));
            }
        }
        // The options of one frame form one group: exactly one of them is set.
        QAbstractButton* button = nullptr;
        if (control.checkBox) {
            button = new QCheckBox(toQString(control.caption), frame);
        } else {
            button = new QRadioButton(toQString(control.caption), frame);
            // Only each frame's "Keine" option, the one with no field, starts set, so an untouched
            // window chooses nothing. Radio buttons sharing the frame as parent exclude each other
            // in Qt.
            button->setChecked(control.field == nullptr);
        }
        button->setObjectName(toQString(control.name));
        colourCaption(*button, control);
        frame->layout()->addWidget(button);
        m_controls.append(button);
    }
    for (QGroupBox* frame : {weapons, pistols, equipment}) {
        // A stretch after the last control keeps each frame's buttons at its top when the frame is
        // taller than its content.
        static_cast<QVBoxLayout*>(frame->layout())->addStretch();
    }

    auto* frames = new QGridLayout(choices);
    frames->setContentsMargins(0, 0, 0, 0);
    // The weapons frame spans both rows of the left column; pistols sit above equipment in the
    // right column.
    frames->addWidget(weapons, 0, 0, 2, 1);
    frames->addWidget(pistols, 0, 1);
    frames->addWidget(equipment, 1, 1);

    auto* layout = new QVBoxLayout(this);
    // Stretch factor 1 gives the scrolling pane all extra height, leaving the key row and buttons
    // at their natural size.
    layout->addWidget(makeScrollingPane(this, choices), 1);
    layout->addLayout(keyRow(false));
    layout->addLayout(buttonRow());
}

GeneratorOutcome BuyScriptWindow::generate(const GeneratorServices& services) {
    BuyEntries entries;
    for (const QAbstractButton* button : m_controls) {
        if (button->isChecked()) {
            // Checked "Keine" options are collected too; buyCodes skips them because they set no
            // number.
            entries.chosen.push_back(toStdString(button->objectName()));
        }
    }
    entries.keyBox = keyBoxText(*keyBox());
    return generateBuyScript(entries, services);
}

} // namespace velmorax
