/*
 * Lets the player choose one of several game folders from a list showing each folder and when its
 * config.cfg last changed. The constructor fills the list and preselects the most recently changed
 * folder. OK and a double-click go to acceptSelection, which stores the folder in the run state's
 * gameDir and accepts; Abbruch rejects and leaves gameDir untouched.
 */
#include "gamedir/install_choice_window.h"

#include "platform/run_state.h"
#include "ui/qt_text.h"
#include "ui/window_style.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// Shared by the header setup, the items and acceptSelection, which reads the folder back from
// kDirColumn.
constexpr int kDirColumn = 0;
constexpr int kChangedColumn = 1;

} // namespace

InstallChoiceWindow::InstallChoiceWindow(RunState& state, const std::vector<std::string>& gameDirs,
                                         QWidget* parent)
    : QDialog(parent)
    , m_state(state) {
    setObjectName(QStringLiteral("spielverzeichnisse"));
    setWindowTitle(QStringLiteral("Mehrere Spielverzeichnisse gefunden"));
    applyWindowFrame(*this, {.closeButton = true});
    setSizeGripEnabled(true);

    auto* question =
        new QLabel(QStringLiteral("Welches Counterstrikeverzeichnis wollen sie benutzen?"), this);
    question->setObjectName(QStringLiteral("Label1"));

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("Liste"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels(
        {QStringLiteral("Verzeichnis"), QStringLiteral("config.cfg zuletzt geändert")});
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(kDirColumn, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(kChangedColumn, QHeaderView::ResizeToContents);

    // The folder played last is the likely choice: the one whose config.cfg changed last.
    QTreeWidgetItem* latest = nullptr;
    QDateTime latestTime;
    for (const std::string& gameDir : gameDirs) {
        const QString dir = toQString(gameDir);
        // The folders end in a separator, so appending the file name points inside them.
        const QFileInfo config(dir + QStringLiteral("config.cfg"));
        const QDateTime changed = config.exists() ? config.lastModified() : QDateTime();
        auto* item = new QTreeWidgetItem(
            m_list, {dir, changed.isValid() ? changed.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                            : QStringLiteral("keine config.cfg")});
        item->setToolTip(kDirColumn, dir);
        // The first item is the starting pick, so a non-empty list always has one preselected. A
        // later item replaces the pick only with a valid time newer than the pick's, or with any
        // valid time when the pick has none. For example, with no config.cfg, then 1 Feb, then 15
        // Jan, the 1 Feb item wins.
        if (latest == nullptr ||
            (changed.isValid() && (!latestTime.isValid() || changed > latestTime))) {
            latest = item;
            latestTime = changed;
        }
    }
    m_list->setCurrentItem(latest);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("OK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    m_cancel->setObjectName(QStringLiteral("Abbruch"));
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addStretch();
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(twips(9600), twips(3600));

    connect(m_ok, &QPushButton::clicked, this, &InstallChoiceWindow::acceptSelection);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &InstallChoiceWindow::acceptSelection);
}

void InstallChoiceWindow::acceptSelection() {
    const QTreeWidgetItem* item = m_list->currentItem();
    // The current item can exist without being selected, so both are tested; without a selection
    // nothing happens.
    if (item == nullptr || !item->isSelected()) {
        return;
    }
    // Because gameDir is left unchanged on cancel, the caller can tell a pick from Abbruch.
    m_state.gameDir = toStdString(item->text(kDirColumn));
    accept();
}

} // namespace velmorax
