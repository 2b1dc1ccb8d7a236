/*
 * Builds the chat-script window: a chat line, a script name, a choice between all players and the
 * team, and the shared key and button rows from ScriptWindow. generate collects the two texts, the
 * key box text and whether Alle is checked into ChatEntries and hands them to generateChatScript.
 */
#include "gui/generators/chat_script_window.h"

#include "core/generators/chat_script.h"
#include "gui/common/key_box.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_parts.h"
#include "gui/common/window_style.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace velmorax {

namespace {

// Makes both text boxes with their object name and a text cursor.
QLineEdit* makeTextBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setCursor(Qt::IBeamCursor);
    return box;
}

} // namespace

ChatScriptWindow::ChatScriptWindow(WindowServices& services, QWidget* parent)
    : ScriptWindow(services, parent, "chatscripte", [] { return tr("Chatscripte generieren"); }) {
    QLabel* textLabel = makeLabel(this, "Label1", [] { return tr("Chatzeile"); });
    m_text = makeTextBox(this, "text");
    setUiText(*m_text, "toolTip", [] {
        return tr("Hier ihr Nachricht eingeben, die sie an die anderen Spieler weitergeben "
                  "wollen.");
    });
    // The buddy link lets the label's shortcut, if its text has one, move focus to the box.
    textLabel->setBuddy(m_text);
    QLabel* nameLabel = makeLabel(this, "Label2", [] { return tr("Name des Textskriptes"); });
    m_scriptName = makeTextBox(this, "scriptname");
    nameLabel->setBuddy(m_scriptName);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    setUiText(*frame, "title", [] { return tr("Nachricht geht an"); });
    setUiText(*frame, "toolTip", [] {
        return tr("Chatzeile an alle Spieler oder nur die ihres Teams (also CT oder Terror) "
                  "ausgeben?");
    });
    m_all = new QRadioButton(frame);
    m_all->setObjectName(QStringLiteral("alle"));
    setUiText(*m_all, "text", [] { return tr("Alle"); });
    // Alle is the default. Only m_all is kept, because within the frame the team choice is its
    // inverse.
    m_all->setChecked(true);
    auto* team = new QRadioButton(frame);
    team->setObjectName(QStringLiteral("team"));
    setUiText(*team, "text", [] { return tr("Team"); });
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_all);
    frameLayout->addWidget(team);
    frameLayout->addStretch();

    // The text runs across the window; the frame stands at the right edge from the name row
    // down to the bottom.
    auto* grid = new QGridLayout(this);
    // Rows 0 and 1 span all three columns; the name, key and button rows fill columns 0 and 1 of
    // rows 2 to 4.
    grid->addWidget(textLabel, 0, 0, 1, 3);
    grid->addWidget(m_text, 1, 0, 1, 3);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_scriptName, 1);
    grid->addLayout(nameRow, 2, 0, 1, 2);
    grid->addLayout(keyRow(false), 3, 0, 1, 2);
    grid->addLayout(buttonRow(std::bind_front(&ChatScriptWindow::generate, this)), 4, 0, 1, 2);
    // The frame fills column 2 from row 2 down through row 4.
    grid->addWidget(frame, 2, 2, 3, 1);
    // The minimum keeps the text column from shrinking to the width of its labels.
    grid->setColumnMinimumWidth(0, twips(4500));
    // A fixed single border: the window keeps its size.
    grid->setSizeConstraint(QLayout::SetFixedSize);
}

Outcome ChatScriptWindow::generate(const ScriptServices& services) {
    const ChatEntries entries{toStdString(m_text->text()), toStdString(m_scriptName->text()),
                              keyBoxText(*keyBox()), m_all->isChecked()};
    return generateChatScript(entries, services);
}

} // namespace velmorax
