/*
 * Builds the modal list of found game directories, one row per folder with the time its config.cfg
 * last changed, and preselects the row whose config.cfg changed most recently. The constructor
 * does all the work: it fills the list, sizes the window to the longest path and wires OK, Abbruch
 * and double-click. acceptSelection writes the chosen folder to RunState::gameDir and accepts,
 * while rejecting leaves RunState untouched.
 */
#include "gui/gamedir/install_choice_window.h"

#include "core/platform/run_state.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_style.h"
#include "gui/gamedir/dialog_buttons.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmorax {

namespace {

// Column indices shared by the header setup, the tooltips and acceptSelection, which reads the
// path back from kDirColumn.
constexpr int kDirColumn = 0;
constexpr int kChangedColumn = 1;

} // namespace

InstallChoiceWindow::InstallChoiceWindow(RunState& state, const std::vector<std::string>& gameDirs,
                                         QWidget* parent)
    : QDialog(parent)
    , m_state(state) {
    setObjectName(QStringLiteral("spielverzeichnisse"));
    setWindowTitle(tr("Mehrere Spielverzeichnisse gefunden"));
    applyWindowFrame(*this, {.closeButton = true});
    setSizeGripEnabled(true);

    auto* question = new QLabel(tr("Welches Counterstrikeverzeichnis wollen sie benutzen?"), this);
    question->setObjectName(QStringLiteral("Label1"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("Liste"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({tr("Verzeichnis"), tr("config.cfg zuletzt geändert")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    // Paths differ in their middle (a Steam folder or the Flatpak's); keep both ends in view.
    m_list->setTextElideMode(Qt::ElideMiddle);
    // The path column takes all spare width and the time column stays just wide enough for its
    // text, so resizing the window widens only the paths.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(kDirColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(kChangedColumn, QHeaderView::ResizeToContents);

    // The folder played last is the likely choice: the one whose config.cfg changed last.
    QTreeWidgetItem* latest = nullptr;
    QDateTime latestTime;
    for (const std::string& gameDir : gameDirs) {
        const QString dir = toQString(gameDir);
        // The folder text is joined to the file name directly, so each game directory must already
        // end in a separator for this to name the file inside it. A missing file gives an invalid
        // time, shown as "keine config.cfg".
        const QFileInfo config(dir + QStringLiteral("config.cfg"));
        const QDateTime changed = config.exists() ? config.lastModified() : QDateTime();
        auto* item = new QTreeWidgetItem(
            m_list, {dir, changed.isValid() ? changed.toString(tr("dd.MM.yyyy HH:mm"))
                                            : tr("keine config.cfg")});
        item->setToolTip(kDirColumn, dir);
        // The first row is always taken. A later row replaces it only if it has a valid time that
        // beats the kept time, or if the kept time is invalid. Example: A without config.cfg, B
        // changed at 10:00, C at 09:00: A, then B (A's time is invalid), and C stays behind B, so
        // B is preselected. If no row has a valid time, the first stays.
        if (latest == nullptr ||
            (changed.isValid() && (!latestTime.isValid() || changed > latestTime))) {
            latest = item;
            latestTime = changed;
        }
    }
    // With an empty gameDirs, latest stays null and no row is current.
    m_list->setCurrentItem(latest);

    const DialogButtons buttons = makeDialogButtons(this);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_list);
    layout->addLayout(buttons.row);
    // Wide enough for the longest path where the screen allows it.
    int widest = 0;
    for (const std::string& gameDir : gameDirs) {
        // The widest path in the list font sets the wanted width.
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(toQString(gameDir)));
    }
    // Room for the time column: its header text plus a margin of four wide letters.
    const int timeWidth = m_list->fontMetrics().horizontalAdvance(
        m_list->headerItem()->text(kChangedColumn) + QStringLiteral("MMMM"));
    const QRect screen = this->screen()->availableGeometry();
    const int wanted = std::max(widest + timeWidth + twips(1200), twips(9600));
    // The width is capped at nine tenths of the available screen width. Example: on a
    // 1920-pixel-wide screen the cap is 1728, so a wanted 2000 becomes 1728. A narrow wanted width
    // was first raised to twips(9600) above.
    resize(std::min(wanted, screen.width() * 9 / 10), twips(3600));

    connect(m_ok, &QPushButton::clicked, this, &InstallChoiceWindow::acceptSelection);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click makes the row current, so it takes the same path as OK.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &InstallChoiceWindow::acceptSelection);
}

void InstallChoiceWindow::acceptSelection() {
    const QTreeWidgetItem* item = m_list->currentItem();
    // Without a selected current row nothing happens, so OK on an empty list or with a cleared
    // selection keeps the window open.
    if (item == nullptr || !item->isSelected()) {
        return;
    }
    // The path is read back from the shown text, which is the same string the row was built from.
    m_state.gameDir = toStdString(item->text(kDirColumn));
    accept();
}

} // namespace velmorax
