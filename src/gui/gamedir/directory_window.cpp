#include "gui/gamedir/directory_window.h"

#include "core/gamedir/directory_choice.h"
#include "core/platform/run_state.h"
#include "gui/common/qt_text.h"
#include "gui/common/window_style.h"
#include "gui/gamedir/dialog_buttons.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace velmorax {

namespace {

// The drive that holds a path: the one with the longest root the path begins with.
int driveOf(const std::vector<Drive>& drives, const QString& path) {
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < static_cast<int>(drives.size()); ++i) {
        const QString root = toQString(drives[i].root);
        const QString withoutSeparator = root.size() > 1 ? root.chopped(1) : root;
        const bool holds = path.startsWith(root, Qt::CaseInsensitive) ||
                           path.compare(withoutSeparator, Qt::CaseInsensitive) == 0;
        if (holds && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace

DirectoryWindow::DirectoryWindow(RunState& state, DriveList& driveList, QWidget* parent)
    : QDialog(parent)
    , m_state(state)
    , m_drives(driveList.drives()) {
    setObjectName(QStringLiteral("verzeichnis"));
    setWindowTitle(tr("CS-Verzeichnis suchen"));
    applyWindowFrame(*this, {.closeButton = true, .maximiseButton = true});
    setSizeGripEnabled(true);

    auto* frame =
        new QGroupBox(tr("Suchen sie ihre config.cfg Datei im Counterstrikeverz. heraus"), this);
    frame->setObjectName(QStringLiteral("Datei"));
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);

    m_driveBox = new QComboBox(frame);
    m_driveBox->setObjectName(QStringLiteral("Drive"));
    for (const Drive& drive : m_drives) {
        m_driveBox->addItem(toQString(drive.root));
    }

    m_folders = new QFileSystemModel(this);
    // Hidden folders too: Steam keeps its libraries below hidden folders of the home folder.
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    m_folders->setRootPath(QString());
    m_folderTree = new QTreeView(frame);
    m_folderTree->setObjectName(QStringLiteral("Dir"));
    m_folderTree->setModel(m_folders);
    for (int column = 1; column < m_folders->columnCount(); ++column) {
        m_folderTree->hideColumn(column);
    }
    m_folderTree->header()->hide();

    m_files = new QListWidget(frame);
    m_files->setObjectName(QStringLiteral("File"));

    // Only the frame's caption is bold; the lists inside it are not.
    QFont plain = font();
    plain.setBold(false);
    for (QWidget* list : std::initializer_list<QWidget*>{m_driveBox, m_folderTree, m_files}) {
        list->setFont(plain);
    }

    auto* lists = new QGridLayout(frame);
    lists->addWidget(m_driveBox, 0, 0);
    lists->addWidget(m_folderTree, 1, 0);
    lists->addWidget(m_files, 0, 1, 2, 1);

    const DialogButtons buttons = makeDialogButtons(this);
    m_ok = buttons.ok;
    m_cancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons.row);
    setMinimumSize(twips(7200), twips(4800));
    resize(minimumSize());

    connect(m_driveBox, &QComboBox::activated, this, &DirectoryWindow::showDrive);
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                showFolder(QDir::toNativeSeparators(m_folders->filePath(current)));
            });
    connect(m_ok, &QPushButton::clicked, this, &DirectoryWindow::acceptSelection);
    connect(m_cancel, &QPushButton::clicked, this, &DirectoryWindow::cancel);

    // The lists open on the working directory and its drive, selected and in view. The
    // folders load in the background, and each one loaded on the way may move the start's
    // row, until the player picks another folder.
    const QString start = QDir::toNativeSeparators(QDir::currentPath());
    m_driveBox->setCurrentIndex(driveOf(m_drives, start));
    m_folderTree->setCurrentIndex(m_folders->index(QDir::fromNativeSeparators(start)));
    const auto showStart = [this] {
        m_folderTree->scrollTo(m_folderTree->currentIndex(), QAbstractItemView::PositionAtCenter);
    };
    showStart();
    const QMetaObject::Connection follow =
        connect(m_folders, &QFileSystemModel::directoryLoaded, this, showStart);
    connect(m_folderTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [follow] { disconnect(follow); });
}

void DirectoryWindow::showDrive(int index) {
    if (index < 0 || index >= static_cast<int>(m_drives.size())) {
        return;
    }
    const QModelIndex root =
        m_folders->index(QDir::fromNativeSeparators(toQString(m_drives[index].root)));
    m_folderTree->setCurrentIndex(root);
    m_folderTree->scrollTo(root);
}

void DirectoryWindow::showFolder(const QString& path) {
    m_folder = path;
    m_files->clear();
    // Hidden and system files are listed too; the pattern ignores case, as the system does.
    const QStringList names =
        QDir(path).entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::Hidden | QDir::System,
                             QDir::Name | QDir::IgnoreCase);
    m_files->addItems(names);
}

void DirectoryWindow::acceptSelection() {
    const QListWidgetItem* item = m_files->currentItem();
    const bool selected = item != nullptr && item->isSelected();
    if (acceptConfigFile(m_state, toStdString(m_folder),
                         selected ? toStdString(item->text()) : "")) {
        accept();
    }
}

void DirectoryWindow::cancel() {
    m_state.gameDir = kNothing;
    reject();
}

void DirectoryWindow::keyPressEvent(QKeyEvent* event) {
    // Esc acts as Abbruch; closing the window otherwise leaves GameDir as it is.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_cancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace velmorax
