/*
 * Drives a DirectoryWindow over two temporary folders that the fixed drive list offers as drives.
 * The tests check which files it lists, and what OK, Enter, Esc and closing leave in the run
 * state. They also check how choosing a drive moves the view. The fixture shows the window in its
 * constructor, and helpers find its children by object name, open a folder through the tree's
 * file-system model and read or pick entries in the file list.
 */
#include "gui/common/qt_text.h"
#include "gui/gamedir/directory_window.h"
#include "support/fixed_drive_list.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <algorithm>

namespace velmorax {
namespace {

using namespace test;

// Two temporary folders standing in for drives, the first with several .cfg files.
struct TwoDriveFolders {
    // The first folder holds a lower-case config.cfg, a hidden one, an upper-case one and a
    // non-.cfg file, plus a config.cfg one level down in sub, so tests can tell which names the
    // window lists and which it accepts.
    TwoDriveFolders() {
        for (const char* name : {"config.cfg", ".hidden.cfg", "Config.CFG", "notes.txt"}) {
            game.write(name, "");
        }
        game.write("sub/config.cfg", "");
        other.write("config.cfg", "");
        drives.list = {{game.dirText()}, {other.dirText()}};
    }

    TempDir game;
    TempDir other;
    FixedDriveList drives;
};

// TwoDriveFolders is a base class, so its folders and drive list are filled before the window
// member below is built from them; state is declared before window for the same reason.
struct DirectoryWindowTest : testing::Test, TwoDriveFolders {
    DirectoryWindowTest() { window.show(); }

    // Opens a folder in the folder tree, as a click on it does.
    void openFolder(const std::filesystem::path& folder) {
        auto* tree = child<QTreeView>(window, "Dir");
        auto* model = qobject_cast<QFileSystemModel*>(tree->model());
        tree->setCurrentIndex(model->index(toQString(pathToUtf8(folder))));
    }

    QStringList fileNames() {
        auto* files = child<QListWidget>(window, "File");
        QStringList names;
        for (int i = 0; i < files->count(); ++i) {
            names << files->item(i)->text();
        }
        // Sorting makes the checks independent of listing order; the sort is case-sensitive, which
        // puts .hidden.cfg before Config.CFG before config.cfg.
        names.sort();
        return names;
    }

    void selectFile(const QString& name) {
        auto* files = child<QListWidget>(window, "File");
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found.front());
    }

    std::string folderText(const TempDir& dir) { return pathToUtf8(dir.path()); }

    RunState state;
    DirectoryWindow window{state, drives};
};

TEST_F(DirectoryWindowTest, controlsAndCaptions) {
    EXPECT_EQ(window.objectName(), QStringLiteral("verzeichnis"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("CS-Verzeichnis suchen"));
    auto* frame = child<QGroupBox>(window, "Datei");
    EXPECT_EQ(frame->title(),
              QStringLiteral("Suchen sie ihre config.cfg Datei im Counterstrikeverz. heraus"));
    EXPECT_TRUE(frame->font().bold());
    for (const char* list : {"Drive", "Dir", "File"}) {
        EXPECT_FALSE(child<QWidget>(window, list)->font().bold()) << list << " is bold";
    }
    EXPECT_EQ(child<QComboBox>(window, "Drive")->count(), 2);
    EXPECT_TRUE(child<QPushButton>(window, "OK")->isDefault());
    EXPECT_EQ(child<QPushButton>(window, "Abbruch")->text(), QStringLiteral("Abbruch"));
    EXPECT_NE(window.minimumSize(), window.maximumSize()); // resizable
}

TEST_F(DirectoryWindowTest, opensOnTheWorkingDirectorySelectedAndInView) {
    // With nothing chosen yet, the window starts in the process's working directory, given with
    // native separators.
    EXPECT_EQ(window.folder(), QDir::toNativeSeparators(QDir::currentPath()));
    auto* tree = child<QTreeView>(window, "Dir");
    const QModelIndex start = tree->currentIndex();
    EXPECT_TRUE(tree->selectionModel()->isSelected(start));
    // The folders load in the background, and the row moves as they come in; it stays in view.
    const auto inView = [&] {
        const QRect row = tree->visualRect(start);
        return row.isValid() && row.top() >= 0 && row.bottom() < tree->viewport()->height();
    };
    EXPECT_TRUE(QTest::qWaitFor(inView, 2000)) << "row at " << tree->visualRect(start).y();
}

TEST_F(DirectoryWindowTest, listsCfgFilesHiddenOnesAndOtherCasesToo) {
    openFolder(game.path());
    // notes.txt and the file in sub are left out, while the .cfg match ignores case and does not
    // skip hidden files.
    EXPECT_EQ(fileNames(), (QStringList{QStringLiteral(".hidden.cfg"), QStringLiteral("Config.CFG"),
                                        QStringLiteral("config.cfg")}));
}

TEST_F(DirectoryWindowTest, okOnConfigCfgSetsTheFolderWithSeparator) {
    openFolder(game.path());
    selectFile(QStringLiteral("config.cfg"));
    click(window, "OK");
    // Accepting stores the folder with a trailing separator, as game.dirText() has one.
    EXPECT_EQ(state.gameDir, game.dirText());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DirectoryWindowTest, okOnAnyOtherFileOrNoneDoesNothing) {
    openFolder(game.path());
    // OK is tried with nothing selected, then on the upper-case name and the hidden name; only a
    // file named exactly config.cfg counts, so the state keeps its starting value and the window
    // stays open.
    click(window, "OK");
    for (const char* name : {"Config.CFG", ".hidden.cfg"}) {
        selectFile(QString::fromUtf8(name));
        click(window, "OK");
    }
    EXPECT_EQ(state.gameDir, "nichts");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(DirectoryWindowTest, enterActsAsOk) {
    openFolder(game.file("sub"));
    selectFile(QStringLiteral("config.cfg"));
    QTest::keyClick(&window, Qt::Key_Return);
    // The stored folder is the one holding the chosen file, sub here, not the drive root.
    EXPECT_EQ(state.gameDir, pathToUtf8(game.file("sub")) + kSeparator);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DirectoryWindowTest, escSetsNothingAndCloses) {
    state.gameDir = "before";
    QTest::keyClick(&window, Qt::Key_Escape);
    // Esc writes nichts even over an earlier value, while closing the window in the next test
    // leaves it untouched.
    EXPECT_EQ(state.gameDir, "nichts");
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DirectoryWindowTest, closingLeavesGameDirAsItWas) {
    state.gameDir = "before";
    window.close();
    EXPECT_EQ(state.gameDir, "before");
}

TEST_F(DirectoryWindowTest, choosingADriveShowsItsRoot) {
    auto* driveBox = child<QComboBox>(window, "Drive");
    driveBox->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is raised by hand.
    emit driveBox->activated(1);
    // folder() has no trailing separator while dirText() has one, hence the appended kSeparator;
    // the file list then shows only the other folder's config.cfg.
    EXPECT_EQ(window.folder().toStdString() + kSeparator, other.dirText());
    EXPECT_EQ(fileNames(), QStringList{QStringLiteral("config.cfg")});
}

} // namespace
} // namespace velmorax
