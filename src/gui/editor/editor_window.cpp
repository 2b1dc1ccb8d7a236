#include "gui/editor/editor_window.h"

#include "core/gamefiles/messages.h"
#include "core/platform/key_capture.h"
#include "gui/common/qt_text.h"
#include "gui/common/saved_notice_label.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_set.h"
#include "gui/common/window_style.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// The document's text with every block and line break as LF. Unlike toPlainText(), this
// keeps non-breaking spaces, which the code page can hold.
QString editorText(const QTextDocument& document) {
    QString text = document.toRawText();
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // frame start
        case 0xFDD1: // frame end
            c = QLatin1Char('\n');
            break;
        default:
            break;
        }
    }
    return text;
}

} // namespace

EditorWindow::EditorWindow(WindowServices& services, QWidget* parent)
    : QWidget(parent)
    , m_keyCapture(services.keyCapture)
    , m_editor(services.state, services.prompts, services.runningGame) {
    setObjectName(QStringLiteral("editor"));
    setAttribute(Qt::WA_DeleteOnClose);
    applyWindowFrame(*this, {.minimiseButton = true, .maximiseButton = true});
    setWindowTitle(toQString(kEditorTitle));

    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    QMenu* file = m_menuBar->addMenu(QString());
    setUiText(*file, "title", [] { return tr("Datei"); });
    file->setObjectName(QStringLiteral("datei"));
    connect(
        addMenuItem(
            file, "config", [] { return tr("Config.cfg"); }, QKeySequence(Qt::CTRL | Qt::Key_C)),
        &QAction::triggered, this, [this] { loadFile(EditorFile::Config); });
    connect(addMenuItem(
                file, "autoexec", [] { return tr("Autoexec.cfg"); },
                QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, [this] { loadFile(EditorFile::Autoexec); });
    connect(
        addMenuItem(
            file, "speichern", [] { return tr("Speichern"); }, QKeySequence(Qt::CTRL | Qt::Key_S)),
        &QAction::triggered, this, &EditorWindow::save);
    connect(addMenuItem(
                file, "beenden", [] { return tr("Beenden (o. Speichern)"); },
                QKeySequence(Qt::CTRL | Qt::Key_B)),
            &QAction::triggered, this, &QWidget::close);
    QAction* key = m_menuBar->addAction(QString());
    setUiText(*key, "text", [] { return tr("Taste einfügen"); });
    key->setObjectName(QStringLiteral("mnu_taste"));
    connect(key, &QAction::triggered, this, &EditorWindow::insertKey);
    // The notice of a save stands on the right of the menu bar, where it hides no text.
    m_notice = new SavedNoticeLabel(m_menuBar);
    m_notice->setContentsMargins(0, 0, twips(90), 0);
    // The menu bar sizes its corner once, so the corner is made wide enough for the longest
    // notice from the start.
    m_notice->setMinimumWidth(
        m_notice->fontMetrics().horizontalAdvance(
            toQString(messages::savedNotice({}, editorFileName(EditorFile::Autoexec)))) +
        twips(90));
    m_menuBar->setCornerWidget(m_notice, Qt::TopRightCorner);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("ausgabe"));
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSize(9);
    m_text->setFont(courier);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setAcceptDrops(true);
    m_text->installEventFilter(this);
    m_text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_text, &QWidget::customContextMenuRequested, this, &EditorWindow::showTextMenu);

    // The text box fills the window below the menu bar.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(m_menuBar);
    layout->addWidget(m_text);
    setMinimumSize(twips(7095), twips(4935));
    resize(minimumSize());
    centreOnScreen(*this);
    loadFile(EditorFile::Autoexec);
}

QAction* EditorWindow::addMenuItem(QMenu* menu, const char* name, UiText caption,
                                   const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    setUiText(*action, "text", std::move(caption));
    action->setShortcut(shortcut);
    // Also on the window itself, so that the shortcut acts wherever the focus is in it.
    addAction(action);
    return action;
}

void EditorWindow::loadFile(EditorFile file) {
    m_text->setPlainText(toQString(m_editor.load(file)));
    setWindowTitle(toQString(editorCaption(file)));
}

void EditorWindow::save() {
    const std::string caption = toStdString(windowTitle());
    if (m_editor.save(caption, toStdString(editorText(*m_text->document()))) ==
        SaveOutcome::Saved) {
        m_notice->showNotice(
            toQString(messages::savedNotice({}, editorFileName(*editorFileOfCaption(caption)))));
    }
}

void EditorWindow::insertKey() {
    const QString key = toQString(m_keyCapture.captureKey());
    if (key.isEmpty()) {
        return;
    }
    QTextCursor cursor = m_text->textCursor();
    cursor.insertText(key);
    m_text->setTextCursor(cursor);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    // The text box claims Ctrl+C and Ctrl+A for copying and selecting; the menu's shortcuts
    // come first here.
    if (watched == m_text && event->type() == QEvent::ShortcutOverride) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        for (const QAction* action : actions()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::showTextMenu(const QPoint& position) {
    QMenu* menu = m_text->createStandardContextMenu(position);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The window's shortcuts come first in the text box (Ctrl+C loads config.cfg), so an entry
    // must not name a shortcut that does something else. The entry itself still works.
    for (QAction* entry : menu->actions()) {
        const QString shortcut = entry->text().section(QLatin1Char('\t'), 1);
        if (shortcut.isEmpty()) {
            continue;
        }
        for (const QAction* action : actions()) {
            if (action->shortcut().toString(QKeySequence::NativeText) == shortcut) {
                entry->setText(entry->text().section(QLatin1Char('\t'), 0, 0));
            }
        }
    }
    menu->popup(m_text->viewport()->mapToGlobal(position));
}

} // namespace velmorax
