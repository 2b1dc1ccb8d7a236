/*
 * Adds the undo and history actions to a menu and keeps the undo item in step with the journal.
 * refresh() reads the journal and shows the newest change's undo text, shortened and with
 * ampersands escaped. It runs at construction, before the menu opens, when the owner window is
 * activated or its language changes (seen through the event filter on the owner), and when a
 * one-second timer finds that the journal file's size or time has changed. The timer path also
 * refreshes an open history window and reports a history that was moved outside the game
 * directory.
 */
#include "gui/history/undo_action.h"

#include "core/gamefiles/journal.h"
#include "core/gamefiles/messages.h"
#include "core/history/undo.h"
#include "core/platform/run_state.h"
#include "gui/common/qt_text.h"
#include "gui/common/ui_text.h"
#include "gui/common/window_parts.h"
#include "gui/common/window_set.h"
#include "gui/history/history_window.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

namespace velmorax {

namespace {

// A long description is cut, so that the menu stays narrow.
constexpr qsizetype kMaxItemLength = 70;
// The polling interval of the journal check: a change written by another program shows within
// about a second.
constexpr int kWatchMilliseconds = 1000;

} // namespace

HistoryMenu::HistoryMenu(QMenu& menu, WindowSet& windows, QWidget& owner)
    : QObject(&owner)
    , m_windows(windows) {
    m_undo = menu.addAction(QString());
    m_undo->setObjectName(QStringLiteral("rueckgaengig"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(m_undo, &QAction::triggered, this, &HistoryMenu::undoNewest);
    QAction* history = menu.addAction(QString());
    setUiText(*history, "text", [] { return tr("Verlauf…"); });
    history->setObjectName(QStringLiteral("verlauf"));
    history->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(history, &QAction::triggered, this, [this] { m_windows.show<HistoryWindow>(); });
    connect(&menu, &QMenu::aboutToShow, this, &HistoryMenu::refresh);

    owner.installEventFilter(this);
    m_watch = new QTimer(this);
    connect(m_watch, &QTimer::timeout, this, &HistoryMenu::refreshWhenTheJournalChanged);
    m_watch->start(kWatchMilliseconds);
    refresh();
}

void HistoryMenu::refresh() {
    const history::Journal journal = history::readJournal(m_windows.services().state.gameDir);
    QString text = changeText(history::undoMenuText(journal));
    // For example, a text of 75 characters keeps its first 69 and gets an ellipsis, 70 characters
    // in all.
    if (text.size() > kMaxItemLength) {
        text = text.left(kMaxItemLength - 1) + QStringLiteral("…");
    }
    // An empty undo text means there is nothing to undo, so the item is disabled and reads
    // "Rückgängig".
    m_undo->setEnabled(!text.isEmpty());
    // An ampersand in a description is no mnemonic.
    m_undo->setText(text.isEmpty() ? tr("Rückgängig")
                                   : text.replace(QLatin1Char('&'), QStringLiteral("&&")));
}

bool HistoryMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::LanguageChange) {
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

void HistoryMenu::refreshWhenTheJournalChanged() {
    const QFileInfo journal(
        toQString(pathToUtf8(history::journalPath(m_windows.services().state.gameDir))));
    // A missing file counts as size -1 with a null time, so the journal appearing or vanishing
    // counts as a change. With the initial values, a journal that is missing at start counts as no
    // change.
    const qint64 size = journal.exists() ? journal.size() : -1;
    const QDateTime time = journal.exists() ? journal.lastModified() : QDateTime();
    if (size != m_journalSize || time != m_journalTime) {
        m_journalSize = size;
        m_journalTime = time;
        refresh();
        // An open history window is refreshed too, because another program may have written the
        // journal.
        if (auto* window = m_windows.find<HistoryWindow>()) {
            window->refresh();
        }
        tellWhereTheHistoryWent();
    }
}

void HistoryMenu::tellWhereTheHistoryWent() {
    const WindowServices& services = m_windows.services();
    if (const auto folder = history::takeOutsideNote(services.state.gameDir)) {
        services.prompts.show(
            messages::historyOutsideMessage(services.state.gameDir, pathToUtf8(*folder)));
    }
}

void HistoryMenu::undoNewest() {
    const WindowServices& services = m_windows.services();
    // The undo can change the journal, so both the menu item and an open history window are
    // refreshed afterwards.
    history::undoNewest(services.state, services.prompts, services.runningGame);
    refresh();
    if (auto* window = m_windows.find<HistoryWindow>()) {
        window->refresh();
    }
}

} // namespace velmorax
