/*
 * Checks the window that asks which of several found game folders to use. It lists each folder
 * with the time its config.cfg last changed and preselects the most recently changed one. On OK or
 * Enter it writes the chosen folder into the run state. The fixture gives it three temporary
 * folders, two of them with config.cfg files whose modification times are set by hand, and shows
 * it on construction.
 */
#include "gui/common/qt_text.h"
#include "gui/gamedir/install_choice_window.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

namespace velmorax {
namespace {

using namespace test;

// Three game folders: one played on 1 December, one on 5 December, one never played.
struct PlayedFolders {
    PlayedFolders() {
        playedEarlier.write("config.cfg", "bind \"a\" \"+moveleft\"\r\n");
        playedLast.write("config.cfg", "");
        touch(playedEarlier, QDateTime(QDate(2026, 12, 1), QTime(18, 4)));
        touch(playedLast, QDateTime(QDate(2026, 12, 5), QTime(9, 30)));
    }

    static void touch(const TempDir& dir, const QDateTime& time) {
        // The file has to be open before setFileTime can change its modification time; ReadWrite
        // keeps the content written above.
        QFile file(toQString(pathToUtf8(dir.file("config.cfg"))));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    TempDir playedEarlier;
    TempDir playedLast;
    TempDir neverPlayed;
};

struct InstallChoiceTest : testing::Test, PlayedFolders {
    InstallChoiceTest() { window.show(); }

    QTreeWidget* list() { return child<QTreeWidget>(window, "Liste"); }
    void select(int row) { list()->setCurrentItem(list()->topLevelItem(row)); }

    RunState state;
    // The folders are passed in this order, which the list keeps; neverPlayed has no config.cfg at
    // all.
    InstallChoiceWindow window{
        state, {playedEarlier.dirText(), playedLast.dirText(), neverPlayed.dirText()}};
};

TEST_F(InstallChoiceTest, listsEachFolderWithTheTimeItsConfigChanged) {
    EXPECT_EQ(window.objectName(), QStringLiteral("spielverzeichnisse"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Mehrere Spielverzeichnisse gefunden"));
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(),
              QStringLiteral("Welches Counterstrikeverzeichnis wollen sie benutzen?"));
    EXPECT_EQ(list()->headerItem()->text(1), QStringLiteral("config.cfg zuletzt geändert"));
    // Times appear as day.month.year hours:minutes, zero-padded, and a folder without config.cfg
    // shows a fixed text instead.
    const std::pair<std::string, const char*> rows[] = {
        {playedEarlier.dirText(), "01.12.2026 18:04"},
        {playedLast.dirText(), "05.12.2026 09:30"},
        {neverPlayed.dirText(), "keine config.cfg"},
    };
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list()->topLevelItem(i)->text(0), toQString(rows[i].first));
        EXPECT_EQ(list()->topLevelItem(i)->text(1), QString::fromUtf8(rows[i].second));
    }
    EXPECT_TRUE(child<QPushButton>(window, "OK")->isDefault());
    EXPECT_EQ(child<QPushButton>(window, "Abbruch")->text(), QStringLiteral("Abbruch"));
}

TEST_F(InstallChoiceTest, theFolderPlayedLastIsSelectedAndEnterTakesIt) {
    // Row 1 is current because its config.cfg has the latest modification time, not because of its
    // position.
    EXPECT_EQ(list()->currentItem(), list()->topLevelItem(1));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(state.gameDir, playedLast.dirText());
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InstallChoiceTest, okTakesTheSelectedFolder) {
    select(2);
    click(window, "OK");
    EXPECT_EQ(state.gameDir, neverPlayed.dirText());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(InstallChoiceTest, okWithoutASelectionDoesNothing) {
    list()->clearSelection();
    click(window, "OK");
    EXPECT_EQ(state.gameDir, "nichts");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(InstallChoiceTest, abbruchAndEscLeaveGameDirAndClose) {
    click(window, "Abbruch");
    EXPECT_EQ(state.gameDir, "nichts");
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());

    // A second window is needed to test Esc, because the first one is already closed.
    InstallChoiceWindow again(state, {playedLast.dirText(), neverPlayed.dirText()});
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    EXPECT_EQ(state.gameDir, "nichts");
    EXPECT_FALSE(again.isVisible());
}

TEST_F(InstallChoiceTest, aLongPathFitsTheScreenAndShowsTheTime) {
    // A folder name of 150 characters makes the path column far wider than usual. The window must
    // still stay within the screen's available width and leave the time column room for its
    // longest text.
    const std::string deep = playedLast.dirText() + std::string(150, 'x') + kSeparator;
    InstallChoiceWindow wide(state, {deep, neverPlayed.dirText()});
    wide.show();
    EXPECT_LE(wide.width(), wide.screen()->availableGeometry().width());
    auto* tree = child<QTreeWidget>(wide, "Liste");
    const int timeWidth = tree->header()->sectionSize(1);
    EXPECT_GE(timeWidth, tree->fontMetrics().horizontalAdvance(QStringLiteral("keine config.cfg")));
}

} // namespace
} // namespace velmorax
