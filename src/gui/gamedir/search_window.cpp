/*
 * Runs the drive search of the first-run discovery on a worker thread while the dialog shows which
 * drive is being walked and how far the walk has got. Showing the window schedules start(), which
 * launches searchDrives on the thread. A timer polls the atomics of the shared WalkControl, and
 * the thread posts its result back to the GUI thread, where finish() joins it, records any found
 * folder in RunState and accepts. Until then Esc and the close button are refused. Destroying the
 * window sets the stop flag and waits for the thread.
 */
#include "gui/gamedir/search_window.h"

#include "core/gamedir/drive_list.h"
#include "core/gamedir/messages.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_style.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// How often the window shows the walk's progress.
constexpr int kPollMilliseconds = 40;

} // namespace

SearchWindow::SearchWindow(RunState& state, Prompts& prompts, DriveList& driveList, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_prompts(prompts)
    , m_drives(driveList.drives()) {
    setObjectName(QStringLiteral("suche"));
    setWindowTitle(tr("Suche nach Cstrike-Verzeichnis..."));
    applyWindowFrame(*this, {.closeButton = false});

    auto* heading = new QLabel(tr("Suche jetzt auf folgender Festplatte"), this);
    heading->setObjectName(QStringLiteral("Label1"));

    m_driveBox = new QComboBox(this);
    m_driveBox->setObjectName(QStringLiteral("Drive"));
    for (const Drive& drive : m_drives) {
        m_driveBox->addItem(toQString(drive.root));
    }
    // Disabled, because the box only shows the drive being walked and the player cannot pick one.
    m_driveBox->setEnabled(false);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("fortschritt"));
    // The bar's range is WalkControl::kProgressWrap, the scale of the progress value the timer
    // copies into it.
    m_progress->setRange(0, WalkControl::kProgressWrap);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setMinimumWidth(twips(4200));

    auto* layout = new QVBoxLayout(this);
    const int margin = twips(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(heading);
    layout->addWidget(m_driveBox);
    layout->addSpacing(margin);
    layout->addWidget(m_progress);

    setFocusPolicy(Qt::StrongFocus);
    // A fixed size: the original one, or what the texts, the font and the caption need.
    setFixedSize(layout->sizeHint()
                     .expandedTo({twips(4440), twips(1440)})
                     .expandedTo({captionWidth(*this), 0}));
    centreOnScreen(*this);

    m_poll = new QTimer(this);
    m_poll->setInterval(kPollMilliseconds);
    connect(m_poll, &QTimer::timeout, this, &SearchWindow::showProgress);
}

SearchWindow::~SearchWindow() {
    // The flag is set before the join so a running walk can see it. After finish() has joined, the
    // thread is no longer joinable and the join is skipped.
    m_control.stop = true;
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void SearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The guard makes a second show leave a running or finished search alone.
    if (!m_started) {
        m_started = true;
        // The search begins once the window is on the screen.
        QTimer::singleShot(0, this, &SearchWindow::start);
    }
}

void SearchWindow::start() {
    m_prompts.show(messages::kSearchStarts);
    m_progress->setValue(0);
    m_poll->start();
    // The lambda captures this, and the destructor's join keeps the window alive until the thread
    // ends.
    m_worker = std::thread([this] {
        const auto found = searchDrives(m_drives, m_control);
        // Queued, so finish runs on the GUI thread. found is copied into the posted call.
        QMetaObject::invokeMethod(
            this, [this, found] { finish(found); }, Qt::QueuedConnection);
    });
}

void SearchWindow::showProgress() {
    // The loads are relaxed because the values only feed the display; a late value is replaced at
    // the next tick.
    m_progress->setValue(m_control.progress.load(std::memory_order_relaxed));
    const int drive = m_control.drive.load(std::memory_order_relaxed);
    // A negative drive index leaves the box as it is.
    if (drive >= 0) {
        m_driveBox->setCurrentIndex(drive);
    }
}

void SearchWindow::finish(const std::optional<std::string>& found) {
    // Posting this call is the thread's last step, so the join returns as soon as the thread ends.
    m_worker.join();
    m_poll->stop();
    // One last poll, so the bar and the box show the walk's final state.
    showProgress();
    // A search that finds nothing leaves gameDir as it was.
    if (found) {
        m_state.gameDir = *found;
    }
    // From here on reject and closeEvent let the dialog close.
    m_finished = true;
    accept();
}

void SearchWindow::reject() {
    // Esc does not end the search; only its end closes the window.
    if (m_finished) {
        QDialog::reject();
    }
}

void SearchWindow::closeEvent(QCloseEvent* event) {
    if (!m_finished) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace velmorax
