/*
 * Shows one key in a side panel: its title in an enlarged bold font, then a scrolling rich-text
 * label with the bind, its meaning, the line that set it, the alias chain, overridden binds and
 * findings. Below sit a removal button that emits removeBindClicked and a button whose menu emits
 * scriptChosen with the picked script kind. showKey(nullptr) returns the panel to its prompt and
 * disables both buttons, while a key without a bind disables only removal. The panel's width is
 * fixed once, in the constructor.
 */
#include "config/key_side_panel.h"

#include "ui/qt_text.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace velmorax {

namespace {

// Least width of the panel; the constructor widens it when a title needs more room.
constexpr int kPanelWidth = 230;

// One entry of the script menu: the kind emitted, its action's object name and the caption shown.
struct ScriptChoice {
    ScriptWindowKind kind;
    const char* name;
    const char* caption;
};

constexpr ScriptChoice kScriptChoices[] = {
    {ScriptWindowKind::Chat, "scriptChat", "Chatscript…"},
    {ScriptWindowKind::Radio, "scriptFunk", "Radiomessagescript…"},
    {ScriptWindowKind::Buy, "scriptKauf", "Kaufscript…"},
    {ScriptWindowKind::Movement, "scriptBewegung", "Bewegungsscript…"},
    {ScriptWindowKind::Other, "scriptAndere", "Anderes Script…"},
};

// The details label takes rich text, so a command containing "<" or "&" must be escaped to show
// literally.
QString escaped(const std::string& text) {
    return toQString(text).toHtmlEscaped();
}

// An empty list yields an empty string, so the heading is left out as well.
QString section(const QString& heading, const std::vector<std::string>& lines) {
    if (lines.empty()) {
        return {};
    }
    QString html = QStringLiteral("<p><b>%1</b><br>").arg(heading);
    for (const std::string& line : lines) {
        // The chain's indentation stays visible.
        html += escaped(line).replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;")) +
                QStringLiteral("<br>");
    }
    return html + QStringLiteral("</p>");
}

} // namespace

KeySidePanel::KeySidePanel(QWidget* parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_details(new QLabel(this))
    , m_remove(new QPushButton(QStringLiteral("Bind entfernen"), this))
    , m_script(new QPushButton(QStringLiteral("Script für diese Taste…"), this)) {
    setObjectName(QStringLiteral("details"));
    m_title->setObjectName(QStringLiteral("taste"));
    QFont big = m_title->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_title->setFont(big);
    m_details->setObjectName(QStringLiteral("belegung"));
    m_details->setWordWrap(true);
    m_details->setTextFormat(Qt::RichText);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_remove->setObjectName(QStringLiteral("bindEntfernen"));
    m_remove->setToolTip(QStringLiteral("Die Zeilen dieser Taste aus config.cfg entfernen"));
    m_script->setObjectName(QStringLiteral("scriptFuerTaste"));

    auto* menu = new QMenu(m_script);
    menu->setObjectName(QStringLiteral("scriptAuswahl"));
    for (const ScriptChoice& choice : kScriptChoices) {
        QAction* action = menu->addAction(QString::fromUtf8(choice.caption));
        action->setObjectName(QLatin1String(choice.name));
        // The lambda captures the kind by value, so each action emits its own entry's kind.
        const ScriptWindowKind kind = choice.kind;
        connect(action, &QAction::triggered, this, [this, kind] { emit scriptChosen(kind); });
    }
    // With a menu set, pressing the button opens the menu.
    m_script->setMenu(menu);
    connect(m_remove, &QPushButton::clicked, this, &KeySidePanel::removeBindClicked);

    auto* layout = new QVBoxLayout(this);
    // Only a left margin is kept; its value also enters the width computed below.
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(m_title);
    // Long alias chains and lists of overridden binds scroll rather than push the actions away.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailsBereich"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_details);
    // Stretch factor 1 gives the scroll area all spare height, keeping the buttons at the bottom.
    layout->addWidget(scroll, 1);
    layout->addWidget(m_remove);
    layout->addWidget(m_script);
    // Starts in the empty state, so both buttons are disabled until a key is shown.
    showKey(nullptr);
    // As wide as the longest title needs, and never narrower than the picture leaves it.
    const QFontMetrics titleMetrics(big);
    // Example: if "Taste MWHEELDOWN" measures 240 pixels, the width becomes max(230, 240 + 6 + 8)
    // = 254.
    int titleWidth = 0;
    for (const QString& title :
         {QStringLiteral("Keine Taste gewählt"), QStringLiteral("Taste MWHEELDOWN")}) {
        titleWidth = std::max(titleWidth, titleMetrics.horizontalAdvance(title));
    }
    setFixedWidth(std::max(kPanelWidth, titleWidth + layout->contentsMargins().left() + 8));
}

void KeySidePanel::showKey(const KeyInfo* info) {
    // Removal needs a bind to remove; the script menu needs only a key.
    m_remove->setEnabled(info != nullptr && info->bind != nullptr);
    m_script->setEnabled(info != nullptr);
    if (info == nullptr) {
        m_title->setText(QStringLiteral("Keine Taste gewählt"));
        m_details->setText(
            QStringLiteral("Klicken Sie auf eine Taste, um ihre Belegung zu sehen."));
        return;
    }
    m_title->setText(QStringLiteral("Taste %1").arg(toQString(info->key)));
    QString html;
    if (info->bind == nullptr) {
        html = QStringLiteral("<p>frei</p>");
    } else {
        html = QStringLiteral("<p><b>Belegung</b><br>%1</p>").arg(escaped(info->bind->command));
        // The meaning is left out when it equals the command, so the same text is not shown twice.
        if (info->meaning != info->bind->command) {
            html += QStringLiteral("<p><b>Bedeutung</b><br>%1</p>").arg(escaped(info->meaning));
        }
        html += QStringLiteral("<p><b>Datei</b><br>%1</p>").arg(escaped(info->bind->place.text()));
    }
    html += section(QStringLiteral("Aliase"), info->aliasChain);
    html += section(QStringLiteral("Überschriebene Belegungen"), overriddenLines(*info));
    std::vector<std::string> findings;
    // Each finding becomes "FILE:LINE: message", in the order info->findings holds them.
    for (const Finding* finding : info->findings) {
        findings.push_back(finding->place.text() + ": " + finding->message);
    }
    html += section(QStringLiteral("Auffälligkeiten"), findings);
    m_details->setText(html);
}

} // namespace velmorax
