/*
 * Widget tests for the main window and the about window. MainWindowTest builds a MainWindow from a
 * RunState and test doubles for prompts, launcher, key capture and the running-game check. Each
 * ScriptedPrompts expectation is queued before the click or key that raises its question. The
 * tests check button order, texts and sizes, window flags and position, that only Ende with its
 * question ends the program, and the Return and Escape defaults. AboutWindowTest shows the about
 * window through a WindowFixture and checks which keys and clicks close it, waiting on a QPointer
 * until the window is gone.
 */
#include "app/about_window.h"
#include "app/main_window.h"
#include "core/platform/app_identity.h"
#include "core/startup/messages.h"
#include "support/widget_helpers.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace velmorax {
namespace {

using namespace test;

using messages::kQuitQuestion;

struct MainWindowTest : testing::Test {
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    // Members are built in declaration order: keyCapture needs state, and window comes last
    // because it takes all the others.
    ScriptedKeyCapture keyCapture{state};
    FakeRunningGame runningGame;
    MainWindow window{state, prompts, launcher, keyCapture, runningGame};
};

TEST_F(MainWindowTest, buttonsStandInOrderWithCaptionsAndTooltips) {
    const struct {
        const char* name;
        const char* caption;
        const char* tooltip;
    } expected[] = {
        {"chat", "Chatscripte", "Generieren von Chatscripten"},
        {"radio", "Radiomessagescripte", "Generieren von Radiomessagescripten"},
        {"kauf", "Kaufscripte", "Generieren von Kaufscripten"},
        {"namen", "Namenswechselscript", "Generieren eines Scripts zum ändern des Namens im Spiel"},
        {"bewegen", "Bewegungsscripts",
         "Wechsel gehen - nichtgehen, ducken - nicht ducken; Springen und Ducken hintereinander"},
        {"andere", "Andere Scripte", "Generieren von diversen anderen nützlichen Scripten"},
        {"editieren", "CFG-Editor",
         "Achtung nur für Fortgeschrittene! Direktes Editieren der Config.cfg und Autoexec.cfg"},
        {"ende", "Ende", "Programm vollständig beenden"},
    };
    window.show();
    // Each button's top must be at or below the previous button's bottom, so the buttons stand in
    // the table's order without overlapping.
    int previousBottom = 0;
    for (const auto& row : expected) {
        auto* button = child<QPushButton>(window, row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(row.caption));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.tooltip));
        // At least 1800 by 540 twips, wider where the caption needs it.
        EXPECT_GE(button->width(), 120) << row.name;
        // Both bounds assume 15 twips per pixel: 1800 / 15 = 120 and 540 / 15 = 36.
        EXPECT_GE(button->height(), 36) << row.name;
        EXPECT_GE(button->y(), previousBottom) << row.name;
        previousBottom = button->y() + button->height();
    }
    EXPECT_LE(previousBottom, window.height()) << "the last button is cut off";
    // The about entry is a QAction, not a button, and is found by its object name.
    auto* about = window.findChild<QAction*>(QStringLiteral("ueber"));
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), QStringLiteral("Über"));
}

TEST_F(MainWindowTest, hasNoCloseMinimiseOrMaximiseButtonAndOpensTopLeft) {
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // At 15 twips per pixel, 45 / 15 = 3 and 615 / 15 = 41.
    EXPECT_EQ(window.pos(), QPoint(3, 41)); // 45 and 615 twips
    EXPECT_EQ(window.objectName(), QStringLiteral("start"));
}

TEST_F(MainWindowTest, endAsksAndNoKeepsTheWindow) {
    // No to the quit question keeps the program running; the close() below must also leave the
    // window shown.
    prompts.expect(kQuitQuestion, Answer::No);
    click(window, "ende");
    window.show();
    window.close();
    EXPECT_TRUE(window.isVisible()) << "the main window has no way to close but Ende";
}

TEST_F(MainWindowTest, enterPressesBuyAndEscapePressesEnd) {
    window.show();
    // Return reaches the Kaufscripte button, so that button acts as the window's default; the spy
    // counts its clicked signal.
    QSignalSpy buy(child<QPushButton>(window, "kauf"), &QPushButton::clicked);
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(buy.count(), 1);
    // Escape triggers Ende, which asks the quit question; the No queued here answers it and keeps
    // the window.
    prompts.expect(kQuitQuestion, Answer::No);
    QTest::keyClick(&window, Qt::Key_Escape);
}

struct AboutWindowTest : testing::Test {
    WindowFixture fixture;
    // fixture is declared first, so its window set exists when about is shown through it.
    AboutWindow* about = fixture.windows.show<AboutWindow>();
};

TEST_F(AboutWindowTest, showsTitleAndVersion) {
    EXPECT_EQ(child<QLabel>(*about, "lblProductName")->text(), QStringLiteral("Velmorax"));
    EXPECT_EQ(child<QLabel>(*about, "lblVersion")->text(),
              QStringLiteral("Version %1").arg(QString::fromStdString(versionNumber())));
    EXPECT_EQ(child<QLabel>(*about, "imgLogo")->pixmap().size(), QSize(251, 147));
    EXPECT_TRUE(about->windowTitle().isEmpty());
}

TEST_F(AboutWindowTest, characterKeysCloseButArrowsAndModifiersDoNot) {
    // A closed about window is deleted; the QPointer turns null then, which is what qWaitFor polls
    // for.
    QPointer<AboutWindow> guard(about);
    // Arrows, function keys and modifiers must leave the window open; only the character key A
    // afterwards closes it.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_F5, Qt::Key_Shift, Qt::Key_Control}) {
        QTest::keyClick(about, key);
    }
    ASSERT_TRUE(about->isVisible());
    QTest::keyClick(about, Qt::Key_A);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
}

TEST_F(AboutWindowTest, clickOnATextKeepsItOpenAndOnTheBackgroundClosesIt) {
    QPointer<AboutWindow> guard(about);
    QTest::mouseClick(child<QLabel>(*about, "lblVersion"), Qt::LeftButton);
    QTest::mouseClick(child<QLabel>(*about, "lblProductName"), Qt::LeftButton);
    ASSERT_TRUE(about->isVisible());
    // Clicked at (4, 4) inside Frame1, away from the labels, so the click lands on the background.
    QTest::mouseClick(child<QWidget>(*about, "Frame1"), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
}

TEST_F(AboutWindowTest, clickOnTheLogoClosesIt) {
    QPointer<AboutWindow> guard(about);
    QTest::mouseClick(child<QLabel>(*about, "imgLogo"), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
}

} // namespace
} // namespace velmorax
