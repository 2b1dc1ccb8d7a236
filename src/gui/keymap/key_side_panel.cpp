/*
 * Shows one key's details as rich text and offers the two actions for it. The constructor builds
 * the title, a scrolling details label and the two buttons, whose menu holds one action per script
 * kind. showKey copies the given KeyInfo into m_shown and hands over to showShownKey, which sets
 * the buttons' enabled states and writes the HTML. changeEvent calls showShownKey again on a
 * language change, so the kept copy is drawn anew in the new language. Button clicks leave the
 * panel only as the signals removeBindClicked and scriptChosen.
 */
#include "gui/keymap/key_side_panel.h"

#include "gui/common/qt_text.h"
#include "gui/common/ui_text.h"
#include "gui/keymap/key_map_text.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace velmorax {

namespace {

// Least width of the panel in pixels; the constructor widens it when a title needs more.
constexpr int kPanelWidth = 230;

// One entry of the script menu: the kind its signal carries, the action's object name and its
// caption, a function returning the translated text.
struct ScriptChoice {
    ScriptWindowKind kind;
    const char* name;
    UiText caption;
};

const ScriptChoice kScriptChoices[] = {
    {ScriptWindowKind::Chat, "scriptChat", [] { return KeySidePanel::tr("Chatscript…"); }},
    {ScriptWindowKind::Radio, "scriptFunk", [] { return KeySidePanel::tr("Radiomessagescript…"); }},
    {ScriptWindowKind::Buy, "scriptKauf", [] { return KeySidePanel::tr("Kaufscript…"); }},
    {ScriptWindowKind::Movement, "scriptBewegung",
     [] { return KeySidePanel::tr("Bewegungsscript…"); }},
    {ScriptWindowKind::Other, "scriptAndere", [] { return KeySidePanel::tr("Anderes Script…"); }},
};

// Escaped so that characters such as < or & in a command or file name show as text rather than
// markup.
QString escaped(const std::string& text) {
    return toQString(text).toHtmlEscaped();
}

// An empty list gives an empty string, so a key without aliases, overridden binds or findings
// shows no heading for them.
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
    , m_remove(new QPushButton(this))
    , m_script(new QPushButton(this)) {
    setObjectName(QStringLiteral("details"));
    m_title->setObjectName(QStringLiteral("taste"));
    QFont big = m_title->font();
    // The title is drawn at 1.4 times the label's own point size, in bold.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    m_title->setFont(big);
    m_details->setObjectName(QStringLiteral("belegung"));
    m_details->setWordWrap(true);
    m_details->setTextFormat(Qt::RichText);
    m_details->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Selectable, so the bind or file can be copied out of the panel.
    m_details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_remove->setObjectName(QStringLiteral("bindEntfernen"));
    setUiText(*m_remove, "text", [] { return tr("Bind entfernen"); });
    setUiText(*m_remove, "toolTip",
              [] { return tr("Die Zeilen dieser Taste aus config.cfg entfernen"); });
    m_script->setObjectName(QStringLiteral("scriptFuerTaste"));
    setUiText(*m_script, "text", [] { return tr("Script für diese Taste…"); });

    auto* menu = new QMenu(m_script);
    menu->setObjectName(QStringLiteral("scriptAuswahl"));
    for (const ScriptChoice& choice : kScriptChoices) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QLatin1String(choice.name));
        setUiText(*action, "text", choice.caption);
        const ScriptWindowKind kind = choice.kind;
        // kind is captured by value, so each action emits its own kind.
        connect(action, &QAction::triggered, this, [this, kind] { emit scriptChosen(kind); });
    }
    m_script->setMenu(menu);
    connect(m_remove, &QPushButton::clicked, this, &KeySidePanel::removeBindClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 0, 0);
    layout->addWidget(m_title);
    // Long alias chains and lists of overridden binds scroll rather than push the actions away.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("detailsBereich"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(m_details);
    layout->addWidget(scroll, 1);
    layout->addWidget(m_remove);
    layout->addWidget(m_script);
    // Starts with no key: the hint texts show and both buttons are disabled.
    showKey(nullptr);
    // As wide as the longest title needs, and never narrower than the picture leaves it.
    const QFontMetrics titleMetrics(big);
    int titleWidth = 0;
    // German and English alike, so that the width stays when the language changes.
    for (const QString& title :
         {QStringLiteral("Keine Taste gewählt"), QStringLiteral("Taste MWHEELDOWN"),
          QStringLiteral("No key selected"), QStringLiteral("Key MWHEELDOWN")}) {
        titleWidth = std::max(titleWidth, titleMetrics.horizontalAdvance(title));
    }
    // Example: if the widest title advances 250 pixels, 250 + 6 left margin + 8 gives 264, which
    // beats 230.
    setFixedWidth(std::max(kPanelWidth, titleWidth + layout->contentsMargins().left() + 8));
}

void KeySidePanel::showKey(const KeyInfo* info) {
    // A copy, so redrawing on a language change needs no pointer from the caller.
    m_shown = info != nullptr ? std::optional<KeyInfo>(*info) : std::nullopt;
    showShownKey();
}

void KeySidePanel::showShownKey() {
    const KeyInfo* info = m_shown ? &*m_shown : nullptr;
    // Removing needs an existing bind; a script can be made for any selected key, a free one
    // included.
    m_remove->setEnabled(info != nullptr && info->bind != nullptr);
    m_script->setEnabled(info != nullptr);
    if (info == nullptr) {
        m_title->setText(tr("Keine Taste gewählt"));
        m_details->setText(tr("Klicken Sie auf eine Taste, um ihre Belegung zu sehen."));
        return;
    }
    m_title->setText(tr("Taste %1").arg(toQString(info->key)));
    QString html;
    if (info->bind == nullptr) {
        html = QStringLiteral("<p>%1</p>").arg(tr("frei"));
    } else {
        const auto paragraph = [](const QString& heading, const QString& text) {
            return QStringLiteral("<p><b>%1</b><br>%2</p>").arg(heading, text.toHtmlEscaped());
        };
        html = paragraph(tr("Belegung"), toQString(info->bind->command));
        // "Bedeutung" is added only when the meaning differs from the literal command.
        if (info->meaning != info->bind->command) {
            html += paragraph(tr("Bedeutung"), meaningText(*info));
        }
        html += paragraph(tr("Datei"), toQString(info->bind->place.text()));
    }
    html += section(tr("Aliase"), info->aliasChain);
    html += section(tr("Überschriebene Belegungen"), overriddenLines(*info));
    std::vector<std::string> findings;
    for (const Finding* finding : info->findings) {
        // Each finding becomes one line, "place: message".
        findings.push_back(finding->place.text() + ": " + toStdString(findingMessage(*finding)));
    }
    html += section(tr("Auffälligkeiten"), findings);
    m_details->setText(html);
}

void KeySidePanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        showShownKey();
    }
    // The base handler still runs for every change event.
    QWidget::changeEvent(event);
}

} // namespace velmorax
