/*
 * Drives runStartup through a fixture with two temporary folders: a working folder holding the
 * path store velmorax.cfg, and a game folder holding velmalias.cfg and userconfig.cfg. Scripted
 * prompts stand in for message boxes and a recording launcher for starting Setup.sub. Each test
 * checks the caption, whether the main window shows, the gameDir left in RunState, how often the
 * discovery callback ran and what was launched. Cases cover a current or outdated alias marker, a
 * missing or broken path store, a userconfig.cfg that does or does not exec the alias file, and a
 * setup that cannot start or fails later.
 */
#include "core/generators/messages.h"
#include "core/platform/app_identity.h"
#include "core/startup/messages.h"
#include "core/startup/startup.h"
#include "helper_programs.h"
#include "support/recording_launcher.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace velmorax {
namespace {

using test::RecordingLauncher;
using test::ScriptedPrompts;
using test::TempDir;

using messages::kSetupNotice;
const Message kSetupMissing = messages::helperNotStartedMessage("Setup.sub");

class Startup : public testing::Test {
protected:
    // runStartup reads velmorax.cfg from workingDir, which is why tests write the path store into
    // work and expect gameDir to come out as game's folder text.
    Startup() { state.workingDir = work.dirText(); }

    // A PathStore pointing at the game folder, an alias file with the given bytes and a
    // userconfig.cfg that runs it.
    void prepare(const std::string& aliasBytes) {
        work.write("velmorax.cfg", game.dirText() + "\r\n");
        game.write("velmalias.cfg", aliasBytes);
        game.write("userconfig.cfg", "exec velmalias.cfg\r\n");
    }

    // Each call runs startup on the files as they are now; the discovery callback counts its calls
    // and returns locateResult, which tests set to false to make discovery fail.
    StartupResult run() {
        return runStartup(state, prompts, launcher, [this] {
            ++locateCalls;
            return locateResult;
        });
    }

    TempDir work;
    TempDir game;
    RunState state;
    ScriptedPrompts prompts;
    RecordingLauncher launcher;
    int locateCalls = 0;
    bool locateResult = true;
};

// A first field of exactly #18 is current: the caption carries the version, the stored folder
// becomes gameDir and nothing is launched.
TEST_F(Startup, currentAliasFileShowsVersionAndRunsNoSetup) {
    prepare("#18\r\nalias x y\r\n");
    const StartupResult result = run();
    EXPECT_TRUE(result.showMainWindow);
    // The one test that pins the caption as the player sees it.
    EXPECT_EQ(result.caption, "Velmorax V2.9.6");
    EXPECT_EQ(state.gameDir, game.dirText());
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(Startup, markerFollowedByCommaIsCurrent) {
    prepare("#18,anything else\r\n");
    EXPECT_EQ(run().caption, versionedCaption());
    EXPECT_TRUE(launcher.calls.empty());
}

// An older marker shows the setup notice first, then launches Setup.sub from the working folder's
// bin path with no arguments; the caption still carries the version.
TEST_F(Startup, outdatedAliasFileAsksThenRunsSetupAndShowsVersion) {
    prepare("#17\r\n");
    prompts.expect(kSetupNotice);
    EXPECT_EQ(run().caption, versionedCaption());
    ASSERT_EQ(launcher.calls.size(), 1u);
    EXPECT_EQ(launcher.calls[0].program, binPath(work.dirText(), "Setup.sub"));
    EXPECT_TRUE(launcher.calls[0].arguments.empty());
}

TEST_F(Startup, markerComparisonIsExact) {
    // A trailing blank, a leading blank with an extra digit and a shorter number: none equals #18
    // exactly, so each prompts and launches, three launches in all.
    for (const std::string bytes : {"#18 \r\n", " #180\r\n", "#1\r\n"}) {
        prepare(bytes);
        prompts.expect(kSetupNotice);
        run();
    }
    EXPECT_EQ(launcher.calls.size(), 3u);
}

// No notice is scripted: with no marker to read, setup starts without a prompt and the caption
// lacks the version, first with no alias file, then with an empty one.
TEST_F(Startup, missingOrEmptyAliasFileRunsSetupSilently) {
    work.write("velmorax.cfg", game.dirText() + "\r\n");
    EXPECT_EQ(run().caption, "Velmorax");
    game.write("velmalias.cfg", "");
    EXPECT_EQ(run().caption, "Velmorax");
    EXPECT_EQ(launcher.calls.size(), 2u);
}

TEST_F(Startup, unreadableAliasFileRunsSetupSilently) {
    prepare("#18\r\n");
    std::filesystem::remove(game.file("velmalias.cfg"));
    std::filesystem::create_directory(game.file("velmalias.cfg"));
    EXPECT_EQ(run().caption, "Velmorax");
    EXPECT_EQ(launcher.calls.size(), 1u);
}

TEST_F(Startup, pathStoreWithoutSeparatorGetsOne) {
    prepare("#18\r\n");
    // dirText ends in a separator; dropping it checks that startup adds one back before it stores
    // gameDir.
    std::string dir = game.dirText();
    dir.pop_back();
    work.write("velmorax.cfg", dir + "\r\n");
    EXPECT_EQ(run().caption, versionedCaption());
    EXPECT_EQ(state.gameDir, game.dirText());
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(Startup, oversizedPathStoreIsBroken) {
    std::string bytes = game.dirText() + "\r\n";
    // Padding with 'x' past kMaxPathStoreBytes makes a store that begins with a valid folder still
    // count as broken, so discovery runs once.
    bytes.resize(kMaxPathStoreBytes + 1, 'x');
    work.write("velmorax.cfg", bytes);
    locateResult = false;
    EXPECT_FALSE(run().showMainWindow);
    EXPECT_EQ(locateCalls, 1);
}

// The alias file is of no use unless userconfig.cfg runs it: setup is needed, without a message.
TEST_F(Startup, userConfigThatDoesNotRunTheAliasFileRunsSetup) {
    // The alias file always holds #18, so the caption keeps the version; only the launch depends
    // on userconfig.cfg. The exec check ignores case, quotes and surrounding blanks, and a // line
    // does not count.
    const struct {
        const char* name;
        const char* bytes; // nullptr: no userconfig.cfg
        bool runsAliasFile;
    } cases[] = {
        {"missing", nullptr, false},
        {"other lines only", "bind x y\r\n", false},
        {"commented out", "// exec velmalias.cfg\r\n", false},
        {"exec line among others", "bind x y\nexec velmalias.cfg\n", true},
        {"quoted, other case, blanks", "  EXEC \"velmalias.cfg\"\t\r\n", true},
    };
    for (const auto& row : cases) {
        prepare("#18\r\n");
        std::filesystem::remove(game.file("userconfig.cfg"));
        if (row.bytes != nullptr) {
            game.write("userconfig.cfg", row.bytes);
        }
        launcher.calls.clear();
        EXPECT_EQ(run().caption, versionedCaption()) << row.name;
        EXPECT_EQ(launcher.calls.size(), row.runsAliasFile ? 0u : 1u) << row.name;
    }
}

// Setup that cannot change userconfig.cfg writes no marker, so the next start runs it again.
TEST_F(Startup, setupStoppedByAReadOnlyUserConfigRunsAgainAtTheNextStart) {
    work.write("velmorax.cfg", game.dirText() + "\r\n");
    game.write("userconfig.cfg", "bind x y\r\n");
    std::filesystem::permissions(game.file("userconfig.cfg"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    std::ostringstream errors;
    // The real setup helper runs against the working folder; a nonzero result, an error naming
    // userconfig.cfg and unchanged bytes show that the failure wrote nothing, so the next start
    // launches setup again.
    EXPECT_NE(helpers::runHelper("Setup.sub", helpers::setupProgram, {}, work.dirText(), errors),
              0);
    EXPECT_NE(errors.str().find("userconfig.cfg"), std::string::npos) << errors.str();
    EXPECT_EQ(game.read("userconfig.cfg"), "bind x y\r\n");
    run();
    EXPECT_EQ(launcher.calls.size(), 1u);

    // Once the file may be written, setup finishes and the start after it needs none.
    std::filesystem::permissions(game.file("userconfig.cfg"), std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(helpers::runHelper("Setup.sub", helpers::setupProgram, {}, work.dirText(), errors),
              0);
    launcher.calls.clear();
    // The finished setup wrote the marker and the exec line, so this start shows the version and
    // launches nothing.
    EXPECT_EQ(run().caption, versionedCaption());
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(Startup, pathStoreIsReadUpToTheFirstComma) {
    work.write("velmorax.cfg", game.dirText() + ",rest\r\n");
    game.write("velmalias.cfg", "#18\r\n");
    EXPECT_EQ(run().caption, versionedCaption());
    EXPECT_EQ(state.gameDir, game.dirText());
}

TEST_F(Startup, missingOrEmptyPathStoreRunsTheDiscoveryOnly) {
    const StartupResult missing = run();
    EXPECT_EQ(missing.caption, "Velmorax");
    EXPECT_TRUE(missing.showMainWindow);
    // An empty file, a lone line end and an empty first field all count as missing; with discovery
    // failing each hides the window, four discovery calls in all and no launch.
    for (const std::string bytes : {"", "\r\n", ",x\r\n"}) {
        work.write("velmorax.cfg", bytes);
        locateResult = false;
        EXPECT_FALSE(run().showMainWindow) << bytes;
    }
    EXPECT_EQ(locateCalls, 4);
    EXPECT_EQ(state.gameDir, "nichts");
    EXPECT_TRUE(launcher.calls.empty());
}

TEST_F(Startup, setupThatCannotStartIsReportedAndTheRunGoesOn) {
    prepare("#17\r\n");
    // The launcher refuses to start the helper: the notice comes first, then the message naming
    // Setup.sub, and the window still shows.
    launcher.startSucceeds = false;
    prompts.expect(kSetupNotice).expect(kSetupMissing);
    EXPECT_TRUE(run().showMainWindow);
}

TEST_F(Startup, setupThatFailsIsReportedWithItsOwnLineOnceItHasEnded) {
    prepare("");
    launcher.exitAtOnce.reset();
    EXPECT_TRUE(run().showMainWindow);
    ASSERT_EQ(launcher.calls.size(), 1u);
    // Scripted only after run() returns, so the error must come from the finished callback: the
    // helper's output without its trailing newline, an Ok button and an error icon.
    prompts.expect({"Setup.sub: Konnte Datei userconfig.cfg nicht schreiben.",
                    "Fehler beim ausführen einer Datei", Buttons::Ok, Icon::Error});
    launcher.calls[0].finished(
        {false, "Setup.sub: Konnte Datei userconfig.cfg nicht schreiben.\n"});
}

TEST(ConfirmQuit, asksAndFollowsTheAnswer) {
    const Message& question = messages::kQuitQuestion;
    ScriptedPrompts prompts;
    prompts.expect(question, Answer::Yes).expect(question, Answer::No);
    EXPECT_TRUE(confirmQuit(prompts));
    EXPECT_FALSE(confirmQuit(prompts));
}

} // namespace
} // namespace velmorax
