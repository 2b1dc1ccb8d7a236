#include "core/platform/messages.h"
#include "core/platform/running_game.h"
#include "support/fake_running_game.h"
#include "support/scripted_prompts.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;
#endif

namespace velmorax {
namespace {

TEST(GameProcessName, matchesTheGameUnderItsNamesAndPaths) {
    const struct {
        const char* name;
        bool game;
    } rows[] = {
        {"hl_linux", true},
        {"/home/spieler/.steam/steam/steamapps/common/Half-Life/hl_linux", true},
        {"./hl_linux", true},
        {"hl.exe", true},
        {"HL.EXE", true},
        {"cstrike.exe", true},
        {"Z:\\Spiele\\Half-Life\\hl.exe", true},
        {"C:\\Program Files (x86)\\Steam\\steamapps\\common\\Half-Life\\cstrike.exe", true},
        {"", false},
        {"hl", false},
        {"hl_linux2", false},
        {"hlds_linux", false},
        {"chl.exe", false},
        {"hl.exe.bak", false},
        {"/usr/bin/hl.exe/sleep", false},
        {"steam", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(isGameProcessName(row.name), row.game) << row.name;
    }
}

// The question while the game runs: asked only then, and only Yes lets the write go on.
TEST(MayWriteGameFiles, asksOnlyWhileTheGameRunsAndGoesOnOnlyAfterYes) {
    test::FakeRunningGame game;
    {
        test::ScriptedPrompts prompts;
        EXPECT_TRUE(mayWriteGameFiles(game, prompts));
    }
    game.running = true;
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        test::ScriptedPrompts prompts;
        prompts.expect(messages::kGameRunning, answer);
        EXPECT_EQ(mayWriteGameFiles(game, prompts), answer == Answer::Yes);
    }
    EXPECT_EQ(game.checks, 3);
}

#ifndef _WIN32

// A real process, started from a copy of sleep, with the first argument given.
class ChildProcess {
public:
    ChildProcess(const std::filesystem::path& program, const std::string& firstArgument) {
        std::string argument0 = firstArgument;
        std::string seconds = "60";
        char* argv[] = {argument0.data(), seconds.data(), nullptr};
        m_started = posix_spawn(&m_pid, program.c_str(), nullptr, nullptr, argv, environ) == 0 &&
                    showsCommandLine(firstArgument);
    }
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return m_started; }
    // Ends the process and waits until it is gone from the process list.
    void stop() {
        if (m_started) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_started = false;
        }
    }

private:
    // posix_spawn returns while the kernel may still be setting up the new program, so the
    // process list can show an empty command line for a moment.
    bool showsCommandLine(const std::string& firstArgument) const {
        const std::string cmdline = "/proc/" + std::to_string(m_pid) + "/cmdline";
        for (int attempt = 0; attempt < 1000; ++attempt) {
            std::ifstream in(cmdline, std::ios::binary);
            std::string shown;
            std::getline(in, shown, '\0');
            if (shown == firstArgument) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    pid_t m_pid = 0;
    bool m_started = false;
};

std::filesystem::path sleepProgram() {
    for (const char* path : {"/bin/sleep", "/usr/bin/sleep"}) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    return {};
}

// One test for all processes, so that no two of them run at once: each checks that the game
// is gone again after its process has ended.
TEST(RunningGameScan, seesTheGameWhileItRunsAndNotAfter) {
    const struct {
        const char* fileName;      // the copy of sleep
        const char* firstArgument; // what the process list shows as its command line
    } rows[] = {
        // Natively: the process's own name, also when started with another first argument.
        {"hl_linux", "hl_linux"},
        {"hl_linux", "game"},
        // Under Wine the process is the loader; its first argument is the Windows program.
        {"wine64-preloader", "Z:\\Spiele\\Half-Life\\hl.exe"},
        {"wine-preloader", "C:\\Half-Life\\cstrike.exe"},
    };
    ProcessRunningGame scan;
    if (scan.isRunning()) {
        GTEST_SKIP() << "a game process runs on this machine";
    }
    const std::filesystem::path sleep = sleepProgram();
    ASSERT_FALSE(sleep.empty());
    for (const auto& row : rows) {
        test::TempDir dir;
        const std::filesystem::path program = dir.file(row.fileName);
        std::filesystem::copy_file(sleep, program);
        ChildProcess child(program, row.firstArgument);
        ASSERT_TRUE(child.started()) << row.firstArgument;
        EXPECT_TRUE(scan.isRunning()) << row.firstArgument;
        child.stop();
        EXPECT_FALSE(scan.isRunning()) << row.firstArgument;
    }
}

#endif

} // namespace
} // namespace velmorax
