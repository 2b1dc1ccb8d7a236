/*
 * Shows the game directory's change journal as a list, newest first, with the line diff of the
 * selected change below it and a button that undoes back to the state before that change.
 * refresh() rereads the journal on show, on a change of language and after an undo, and keeps the
 * same entry selected by the id stored under kIdRole. showDiff() follows the current item and
 * reads the journal again for its diff. Undo goes through history::undoChange with the window's
 * run state, prompts and running-game service.
 */
#include "gui/history/history_window.h"

#include "core/gamefiles/change.h"
#include "core/gamefiles/journal.h"
#include "core/gamefiles/messages.h"
#include "core/history/line_diff.h"
#include "core/history/undo.h"
#include "core/platform/run_state.h"
#include "gui/common/message_text.h"
#include "gui/common/qt_text.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_parts.h"
#include "gui/common/window_set.h"
#include "gui/common/window_style.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// Column 0 of each item holds its journal entry's id. The selection survives a refresh through
// this id, and undo finds the change by it.
constexpr int kIdRole = Qt::UserRole;

// Joins the names of the entry's files for the third column: files a and b give "a, b", and no
// files give an empty string.
QString fileList(const history::Entry& entry) {
    QStringList names;
    for (const auto& file : entry.files) {
        names << toQString(file.name);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

HistoryWindow::HistoryWindow(WindowServices& services, QWidget* parent)
    : QWidget(parent)
    , m_services(services) {
    setObjectName(QStringLiteral("verlauf"));
    setAttribute(Qt::WA_DeleteOnClose);
    closeOnEscape(*this);
    applyWindowFrame(*this, {.minimiseButton = true, .maximiseButton = true});
    setUiText(*this, "windowTitle", [] { return tr("Verlauf"); });

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("liste"));
    m_list->setRootIsDecorated(false);
    setHeaderTexts();
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &HistoryWindow::showDiff);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("hinweis"));
    m_note->hide();

    m_back = new QPushButton(this);
    m_back->setObjectName(QStringLiteral("zurueck"));
    setUiText(*m_back, "text", [] { return tr("Zum Stand vor dieser Änderung zurück"); });
    setUiText(*m_back, "toolTip", [] {
        return tr("Stellt jede Datei, die diese oder eine spätere Änderung berührt hat, so her, "
                  "wie sie vor dieser Änderung war");
    });
    connect(m_back, &QPushButton::clicked, this, &HistoryWindow::undoSelected);

    m_diff = new QPlainTextEdit(this);
    m_diff->setObjectName(QStringLiteral("unterschiede"));
    m_diff->setReadOnly(true);
    m_diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::TypeWriter);
    m_diff->setFont(mono);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 2);
    layout->addWidget(m_note);
    layout->addWidget(m_back, 0, Qt::AlignLeft);
    layout->addWidget(m_diff, 3);
    resize(twips(11400), twips(8400));
    centreOnScreen(*this);
}

// A journal text that matches one of the undo patterns carries the undone change's text as its
// first part. That part is translated by a recursive call before the pattern is translated and
// filled, so an undo of an undo is shown the same way. Any other text goes to translatedCoreText
// with the pieces the history core finds in it.
QString changeText(const std::string& text) {
    for (const char* undo : history::kUndoTexts) {
        if (const auto parts = partsOf(undo, text)) {
            std::vector<std::string> shown = *parts;
            shown[0] = toStdString(changeText(shown[0]));
            return toQString(fillParts(toStdString(translatedCoreText(undo)), shown));
        }
    }
    return translatedCoreText(text, history::changeTextPieces(text));
}

// The header labels and the change texts are translated when they are set, so both are made again
// on a change of language.
void HistoryWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setHeaderTexts();
        refresh();
    }
    QWidget::changeEvent(event);
}

void HistoryWindow::setHeaderTexts() {
    m_list->setHeaderLabels({tr("Zeit"), tr("Änderung"), tr("Dateien")});
}

void HistoryWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void HistoryWindow::refresh() {
    // The selected id is read before clear(), because clear() deletes the items.
    const QString selected = selectedId();
    const history::Journal journal = history::readJournal(m_services.state.gameDir);
    m_list->clear();
    QTreeWidgetItem* current = nullptr;
    // Walks the journal backwards so the newest change comes first. Entries for which isChange()
    // is false are not listed.
    for (auto it = journal.entries.rbegin(); it != journal.entries.rend(); ++it) {
        if (!it->isChange()) {
            continue;
        }
        auto* item =
            new QTreeWidgetItem(m_list, {toQString(it->time), changeText(it->text), fileList(*it)});
        item->setData(0, kIdRole, toQString(it->id));
        // The first listed item, the newest, is the fallback. A later item whose id matches the
        // earlier selection replaces it.
        if (item->data(0, kIdRole).toString() == selected || current == nullptr) {
            current = item;
        }
    }
    m_note->setVisible(journal.skippedLines > 0);
    // The note is visible only when lines were skipped. One line and several lines use different
    // sentences; for example, 3 gives "3 beschädigte Zeilen…".
    m_note->setText(journal.skippedLines == 1
                        ? tr("Eine beschädigte Zeile des Verlaufs wurde übersprungen.")
                        : tr("%1 beschädigte Zeilen des Verlaufs wurden übersprungen.")
                              .arg(journal.skippedLines));
    m_list->setCurrentItem(current);
    m_back->setEnabled(current != nullptr);
    // Called directly so that the diff and the button also follow when the list is empty and no
    // item changes.
    showDiff();
}

QString HistoryWindow::selectedId() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item == nullptr ? QString() : item->data(0, kIdRole).toString();
}

void HistoryWindow::showDiff() {
    // An empty id means nothing is selected: the button is disabled and the diff cleared.
    const QString id = selectedId();
    m_back->setEnabled(!id.isEmpty());
    if (id.isEmpty()) {
        m_diff->clear();
        return;
    }
    const std::string& gameDir = m_services.state.gameDir;
    // The journal is read again for each selection instead of reusing the one refresh() read.
    m_diff->setPlainText(
        toQString(history::changeDiff(history::readJournal(gameDir), gameDir, toStdString(id))));
}

void HistoryWindow::undoSelected() {
    const QString id = selectedId();
    if (id.isEmpty()) {
        return;
    }
    // The list is rebuilt afterwards. If the selected id is no longer listed, refresh() selects
    // the newest item.
    history::undoChange(m_services.state, m_services.prompts, m_services.runningGame,
                        toStdString(id));
    refresh();
}

} // namespace velmorax
