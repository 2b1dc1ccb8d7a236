/*
 * Builds the buy-script window from the kBuyControls table: each control becomes a radio button or
 * tick box in one of three frames, with its price and, for the flashbang, a count box. Every
 * toggle and count change calls showTotal, which turns the names of the checked controls, the
 * flashbang count and the both-teams tick into buy codes and shows their total with a notice. On
 * OK, generate passes the same choice, with the key box text, to generateBuyScript.
 */
#include "gui/generators/buy_script_window.h"

#include "core/generators/buy_script.h"
#include "gui/common/key_box.h"
#include "gui/common/message_text.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace velmorax {

namespace {

// The side a weapon belongs to shows in its caption's colour; warnings are dark red too.
const QColor kCounterTerrorist(0, 0, 255);
const QColor kDarkRed(192, 0, 0);
const QColor kDefuseKit(0, 0, 192);

// The columns of a frame: the control, the number of flashbangs, the price.
constexpr int kControlColumn = 0;
constexpr int kCountColumn = 1;
constexpr int kPriceColumn = 2;

// A heading label is inserted in its frame just above the control whose name equals before. A name
// that matches no control adds no label.
struct Heading {
    std::string_view before; // the control the heading stands above
    const char* name;
    UiText caption;
};

const Heading kHeadings[] = {
    {"m3super90", "Label1", [] { return BuyScriptWindow::tr("Shotgun:"); }},
    {"mp5", "Label2", [] { return BuyScriptWindow::tr("SMG:"); }},
    {"galil", "Label3", [] { return BuyScriptWindow::tr("Rifle"); }},
    {"m249", "Label4", [] { return BuyScriptWindow::tr("Machinegun"); }},
};

// Both roles are set because labels draw with WindowText and buttons with ButtonText.
void setTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

void colourCaption(QAbstractButton& button, const BuyControl& control) {
    // The defuse kit gets its own colour before the side test. Controls of neither side keep the
    // default colour.
    if (control.name == "defuse") {
        setTextColour(button, kDefuseKit);
    } else if (buySide(control) == BuySide::CounterTerrorist) {
        setTextColour(button, kCounterTerrorist);
    } else if (buySide(control) == BuySide::Terrorist) {
        setTextColour(button, kDarkRed);
    }
}

QString dollars(int amount) {
    return QStringLiteral("$%1").arg(amount);
}

// The frame owns its grid, which addRow and the constructor fetch back through layout() and cast
// to QGridLayout.
QGroupBox* makeFrame(QWidget* parent, const char* name, UiText caption) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QLatin1String(name));
    setUiText(*frame, "title", std::move(caption));
    auto* grid = new QGridLayout(frame);
    // The control column takes the spare width and pushes the count and price columns to the
    // right.
    grid->setColumnStretch(kControlColumn, 1);
    // The weapons stand in one long column; close lines keep the window on a 768-pixel screen.
    grid->setVerticalSpacing(grid->verticalSpacing() / 3);
    return frame;
}

// Adds a widget to the next free row of a frame's grid.
void addRow(QGroupBox& frame, QWidget* widget) {
    auto* grid = static_cast<QGridLayout*>(frame.layout());
    // The widget goes below the rows so far and spans all three columns, from the control column
    // through the price column.
    grid->addWidget(widget, grid->rowCount(), kControlColumn, 1, kPriceColumn + 1);
}

} // namespace

BuyScriptWindow::BuyScriptWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "kaufscripte", [] { return tr("Kaufscripte generieren"); }) {
    // The frames scroll where the screen is too small for them.
    auto* choices = new QWidget;
    QGroupBox* weapons = makeFrame(choices, "gewehre", [] { return tr("Primäre Waffen"); });
    QGroupBox* pistols = makeFrame(choices, "pistolen", [] { return tr("Pistolen"); });
    QGroupBox* equipment = makeFrame(choices, "equip", [] { return tr("Equipment"); });

    // m_controls and the rows in each frame follow the table's order.
    for (const BuyControl& control : kBuyControls) {
        // Any control outside the weapon and pistol frames goes to equipment.
        QGroupBox* frame = control.frame == BuyFrame::Weapons   ? weapons
                           : control.frame == BuyFrame::Pistols ? pistols
                                                                : equipment;
        for (const Heading& heading : kHeadings) {
            if (heading.before == control.name) {
                addRow(*frame, makeLabel(frame, heading.name, heading.caption));
            }
        }
        // The options of one frame form one group: exactly one of them is set.
        QAbstractButton* button = nullptr;
        // Qt makes radio buttons with the same parent auto-exclusive within their frame, while
        // tick boxes stay independent.
        if (control.checkBox) {
            button = new QCheckBox(frame);
        } else {
            button = new QRadioButton(frame);
            // A radio button without a code field starts checked, so that option is the starting
            // choice in its frame.
            button->setChecked(control.field == nullptr);
        }
        setUiText(*button, "text",
                  [&control] { return translatedCoreText(std::string(control.caption)); });
        button->setObjectName(toQString(control.name));
        colourCaption(*button, control);
        connect(button, &QAbstractButton::toggled, this, &BuyScriptWindow::showTotal);
        // chosen() walks this list, so its names come out in table order.
        m_controls.append(button);

        auto* grid = static_cast<QGridLayout*>(frame->layout());
        const int row = grid->rowCount();
        grid->addWidget(button, row, kControlColumn);
        // A price of zero adds no price label to the row.
        if (control.price != 0) {
            auto* price = new QLabel(dollars(control.price), frame);
            price->setObjectName(QStringLiteral("preis_") + toQString(control.name));
            price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(price, row, kPriceColumn);
        }
        if (control.field == &BuyCodes::flashbang) {
            // Beside the flashbang: how many, the second one as the game allows.
            m_flashbangs = new QComboBox(frame);
            m_flashbangs->setObjectName(QStringLiteral("flashanzahl"));
            // The item data holds the count itself, so currentData gives 1 up to kMaxFlashbangs
            // whatever text is shown.
            for (int count = 1; count <= kMaxFlashbangs; ++count) {
                m_flashbangs->addItem(QString::number(count), count);
            }
            m_flashbangs->setEnabled(false);
            // The box starts disabled and follows the flashbang button's checked state, so the
            // count can be changed only while flashbangs are chosen.
            connect(button, &QAbstractButton::toggled, m_flashbangs, &QWidget::setEnabled);
            connect(m_flashbangs, &QComboBox::currentIndexChanged, this,
                    &BuyScriptWindow::showTotal);
            grid->addWidget(m_flashbangs, row, kCountColumn);
        }
    }
    for (QGroupBox* frame : {weapons, pistols, equipment}) {
        auto* grid = static_cast<QGridLayout*>(frame->layout());
        // A stretch row after the last one keeps the rows packed at the top when a frame is taller
        // than its content.
        grid->setRowStretch(grid->rowCount(), 1);
    }

    m_bothTeams = new QCheckBox(choices);
    m_bothTeams->setObjectName(QStringLiteral("beideteams"));
    setUiText(*m_bothTeams, "text",
              [] { return tr("Auch das Gegenstück des anderen Teams kaufen"); });
    connect(m_bothTeams, &QCheckBox::toggled, this, &BuyScriptWindow::showTotal);

    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(pistols);
    // The equipment frame takes the column's spare height, so the pistols frame keeps its natural
    // height.
    rightColumn->addWidget(equipment, 1);
    rightColumn->addWidget(m_bothTeams);

    auto* frames = new QGridLayout(choices);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->addWidget(weapons, 0, 0);
    frames->addLayout(rightColumn, 0, 1);

    auto* layout = new QVBoxLayout(this);
    // The frames scroll, while the total, key and button rows below stay fixed.
    layout->addWidget(makeScrollingPane(this, choices), 1);
    layout->addLayout(totalRow());
    layout->addLayout(keyRow(false));
    layout->addLayout(buttonRow(std::bind_front(&BuyScriptWindow::generate, this)));
    // Called once now that the labels exist, so the window opens with the total of the starting
    // choice.
    showTotal();
}

QBoxLayout* BuyScriptWindow::totalRow() {
    // Their texts follow the choice (showTotal).
    m_total = makeLabel(this, "Gesamt", {});
    m_notice = makeLabel(this, "Hinweis", {});
    auto* row = new QHBoxLayout;
    row->addWidget(m_total);
    row->addWidget(m_notice, 1);
    return row;
}

// The names are the controls' object names, which the constructor set from each control's name.
std::vector<std::string> BuyScriptWindow::chosen() const {
    std::vector<std::string> names;
    for (const QAbstractButton* button : m_controls) {
        if (button->isChecked()) {
            names.push_back(toStdString(button->objectName()));
        }
    }
    return names;
}

void BuyScriptWindow::showTotal() {
    // Toggles can arrive while the frames are built, before totalRow has made the labels.
    if (m_total == nullptr) {
        return; // still being built
    }
    const int total =
        buyTotal(buyCodes(chosen(), m_flashbangs->currentData().toInt(), m_bothTeams->isChecked()));
    m_total->setText(tr("Gesamt: %1").arg(dollars(total)));
    switch (buyNotice(total)) {
    case BuyNotice::AboveMaximum:
        m_notice->setText(tr("– mehr als das Höchstgeld (%1)").arg(dollars(kMaxMoney)));
        // Dark red marks a total above kMaxMoney.
        setTextColour(*m_notice, kDarkRed);
        break;
    case BuyNotice::PistolRound:
        m_notice->setText(tr("– reicht für die Pistolenrunde"));
        // Resetting to the window's palette removes the dark red an earlier warning set.
        m_notice->setPalette(palette());
        break;
    case BuyNotice::None:
        m_notice->clear();
        break;
    }
}

Outcome BuyScriptWindow::generate(const ScriptServices& services) {
    BuyEntries entries;
    entries.chosen = chosen();
    entries.keyBox = keyBoxText(*keyBox());
    // The count is taken from the item data, not from the shown text.
    entries.flashbangs = m_flashbangs->currentData().toInt();
    entries.bothTeams = m_bothTeams->isChecked();
    return generateBuyScript(entries, services);
}

void BuyScriptWindow::changeEvent(QEvent* event) {
    // These texts are built with tr() only when showTotal runs, so a language switch has to run it
    // again to translate them.
    if (event->type() == QEvent::LanguageChange) {
        showTotal();
    }
    ScriptWindow::changeEvent(event);
}

} // namespace velmorax
