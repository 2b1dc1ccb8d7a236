#include "gui/common/qt_launcher.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace velmorax {
namespace {

#ifndef Q_OS_WIN

// A real program through QtLauncher: the window learns, without waiting, how it ended and
// what it wrote to its standard error.
TEST(QtLauncher, reportsHowTheProgramEndedThroughTheEventLoop) {
    const struct {
        const char* script;
        ProgramExit exit;
    } rows[] = {
        {"echo fertig", {true, ""}},
        {"echo 'Chatscript.sub: Konnte Datei x nicht schreiben.' >&2; exit 1",
         {false, "Chatscript.sub: Konnte Datei x nicht schreiben.\n"}},
        {"kill -9 $$", {false, ""}},
        // The variables given are added to the program's environment.
        {"test \"$VELMORAX_CHANGE\" = 20261213-0500 && test -n \"$PATH\"", {true, ""}},
    };
    for (const auto& row : rows) {
        QtLauncher launcher;
        std::optional<ProgramExit> ended;
        ASSERT_TRUE(launcher.start("/bin/sh", {"-c", row.script}, "/",
                                   {{"VELMORAX_CHANGE", "20261213-0500"}},
                                   [&ended](const ProgramExit& exit) { ended = exit; }));
        EXPECT_FALSE(ended.has_value()) << "reported before the event loop ran";
        ASSERT_TRUE(QTest::qWaitFor([&ended] { return ended.has_value(); }, 10000)) << row.script;
        EXPECT_EQ(ended->succeeded, row.exit.succeeded) << row.script;
        EXPECT_EQ(ended->errorOutput, row.exit.errorOutput) << row.script;
    }
}

TEST(QtLauncher, aMissingProgramDoesNotStart) {
    QtLauncher launcher;
    bool called = false;
    EXPECT_FALSE(launcher.start("/nicht/da/Setup.sub", {}, "/", {},
                                [&called](const ProgramExit&) { called = true; }));
    QTest::qWait(50);
    EXPECT_FALSE(called);
}

#endif

} // namespace
} // namespace velmorax
