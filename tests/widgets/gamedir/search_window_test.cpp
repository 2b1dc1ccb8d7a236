/*
 * Runs SearchWindow over two temporary drives, the second holding a Spiele/Half-Life/cstrike
 * folder. The tests check its controls, what it stores in the run state and the progress count it
 * ends with. They also check that it can be neither escaped nor closed while searching. The window
 * asks the start message through scripted prompts when shown, searches on its own and hides itself
 * when done, and tests wait on finished() for up to ten seconds.
 */
#include "core/gamedir/messages.h"
#include "gui/common/qt_text.h"
#include "gui/gamedir/search_window.h"
#include "support/fixed_drive_list.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <filesystem>

namespace velmorax {
namespace {

using namespace test;

const Message& kStart = messages::kSearchStarts;

struct SearchWindowTest : testing::Test {
    SearchWindowTest() {
        std::filesystem::create_directories(second.file("Spiele/Half-Life/cstrike"));
        drives.list = {{first.dirText()}, {second.dirText()}};
    }

    // Shows the window and waits until the search has closed it.
    void runSearch(SearchWindow& window) {
        // The start message must be expected before show, since showing the window is what asks
        // it.
        prompts.expect(kStart);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, 10000));
        EXPECT_FALSE(window.isVisible());
    }

    TempDir first;
    TempDir second;
    RunState state;
    ScriptedPrompts prompts;
    FixedDriveList drives;
};

TEST_F(SearchWindowTest, showsDrivesAndProgressWithoutAnythingToClick) {
    SearchWindow window(state, prompts, drives);
    EXPECT_EQ(window.objectName(), QStringLiteral("suche"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Suche nach Cstrike-Verzeichnis..."));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(),
              QStringLiteral("Suche jetzt auf folgender Festplatte"));
    auto* driveBox = child<QComboBox>(window, "Drive");
    EXPECT_FALSE(driveBox->isEnabled());
    ASSERT_EQ(driveBox->count(), 2);
    EXPECT_EQ(driveBox->itemText(1), toQString(second.dirText()));
    auto* progress = child<QProgressBar>(window, "fortschritt");
    EXPECT_EQ(progress->minimum(), 0);
    EXPECT_EQ(progress->maximum(), 1000);
    EXPECT_EQ(progress->value(), 0);
}

TEST_F(SearchWindowTest, findsTheGameOnTheSecondDriveAndClosesItself) {
    SearchWindow window(state, prompts, drives);
    runSearch(window);
    // The found folder is the full path under the second drive with a trailing slash, and the
    // drive box is left on the drive where it was found.
    EXPECT_EQ(state.gameDir, second.dirText() + "Spiele/Half-Life/cstrike/");
    EXPECT_EQ(child<QComboBox>(window, "Drive")->currentIndex(), 1);
}

TEST_F(SearchWindowTest, nothingFoundLeavesGameDirAndShowsTheFinalCount) {
    std::filesystem::remove_all(second.file("Spiele"));
    second.write("readme.txt", "");
    SearchWindow window(state, prompts, drives);
    runSearch(window);
    EXPECT_EQ(state.gameDir, "nichts");
    // Two empty-ish drives: their dots, and one file.
    EXPECT_EQ(child<QProgressBar>(window, "fortschritt")->value(), 5);
}

TEST_F(SearchWindowTest, neitherEscNorClosingStopsTheSearch) {
    SearchWindow window(state, prompts, drives);
    prompts.expect(kStart);
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    window.close();
    // Esc and close are both ignored while searching, and the search still runs to its end and
    // stores a folder.
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished(); }, 10000));
    EXPECT_NE(state.gameDir, "nichts");
}

TEST_F(SearchWindowTest, windowClosedWhileTheWalkRunsStopsTheWorker) {
    // Two hundred four-level folder chains on the first drive keep the walk busy long enough for
    // the window to be destroyed while it is still running.
    for (int i = 0; i < 200; ++i) {
        std::string folder = "d";
        folder += std::to_string(i);
        folder += "/a/b/c";
        std::filesystem::create_directories(first.file(folder));
    }
    auto window = std::make_unique<SearchWindow>(state, prompts, drives);
    prompts.expect(kStart);
    window->show();
    QCoreApplication::processEvents(); // the search starts
    window.reset();                    // must not crash or hang
}

} // namespace
} // namespace velmorax
