#pragma once

#include <QDateTime>
#include <QObject>

class QAction;
class QMenu;
class QTimer;

namespace velmorax {

class WindowSet;

// In the menu "Extras" of the main window: "Rückgängig: <what>" for the newest change (Ctrl+Z),
// disabled when there is none, and "Verlauf…" (Ctrl+H). The undo item follows the journal,
// which helper programs write as well: it is read again when the menu opens, when the window
// becomes active and when the journal file changes.
class HistoryMenu final : public QObject {
    Q_OBJECT
public:
    HistoryMenu(QMenu& menu, WindowSet& windows, QWidget& owner);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void undoNewest();
    void refreshWhenTheJournalChanged();
    // Once, after a write moved the history out of a game directory that took no folder for
    // it (a helper program's write too, which has no window to say so).
    void tellWhereTheHistoryWent();

    WindowSet& m_windows;
    QAction* m_undo;
    QTimer* m_watch;
    qint64 m_journalSize = -1;
    QDateTime m_journalTime;
};

} // namespace velmorax
