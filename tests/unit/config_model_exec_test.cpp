// The config model on exec chains that branch without end, and on files it may not read. The
// runaway fixtures are built in a child process with a time and memory limit of its own, so a
// model that multiplies its work fails the test instead of hanging the machine.
#include "config/config_model.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#ifndef _WIN32
#include "support/child_process.h"

#include <cstdio>
#include <unistd.h>
#endif

namespace velmorax {
namespace {

using test::TempDir;

// The findings as "FILE:LINE message" lines, and the binds as "KEY=COMMAND@FILE:LINE" lines.
std::string describe(const ConfigModel& model) {
    std::string text;
    for (const Finding& finding : model.findings) {
        text += finding.place.text() + ' ' + finding.message + '\n';
    }
    for (const auto& [key, bind] : model.binds) {
        text += key + '=' + bind.command + '@' + bind.place.text() + '\n';
    }
    return text;
}

#ifndef _WIN32
// Runs `work` in a child process and returns what it returned. The child may take ten seconds
// and map 512 MiB more than the test (where that can be limited); `asUser` runs it as that
// user. Otherwise the text says how it ended.
std::string inChild(const std::function<std::string()>& work, uid_t asUser = ::geteuid()) {
    std::FILE* out = std::tmpfile();
    if (out == nullptr) {
        return "<no temporary file>";
    }
    const int code = test::runInChild(
        [&] {
            ::alarm(10);
            if (asUser != ::geteuid() && (::setgid(asUser) != 0 || ::setuid(asUser) != 0)) {
                return 3;
            }
            const std::string result = work();
            return std::fwrite(result.data(), 1, result.size(), out) == result.size() &&
                           std::fflush(out) == 0
                       ? 0
                       : 4;
        },
        test::addressSpaceLimit(rlim_t{512} << 20));
    std::string result;
    std::rewind(out);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, out)) > 0;) {
        result.append(buffer, got);
    }
    std::fclose(out);
    if (code < 0) {
        return "<killed by signal " + std::to_string(-code) + ">";
    }
    return code == 0 ? result : "<exit " + std::to_string(code) + ">";
}
#else
std::string inChild(const std::function<std::string()>& work) {
    return work();
}
#endif

std::string modelOf(const TempDir& dir) {
    return inChild([&] { return describe(buildConfigModel(dir.path())); });
}

// x.cfg runs itself under twelve spellings of its name: each is the file already running.
TEST(ConfigModelFanOut, selfExecUnderManySpellingsIsOneFile) {
    TempDir dir;
    dir.write("config.cfg", "exec x.cfg\n");
    std::string lines;
    std::string expected;
    std::string prefix;
    for (int k = 1; k <= 12; ++k) {
        lines += "exec " + prefix + "x.cfg\n";
        expected += "x.cfg:" + std::to_string(k) + " exec „" + prefix +
                    "x.cfg“ ruft eine Datei auf, die gerade läuft (Schleife)\n";
        prefix += "./";
    }
    dir.write("x.cfg", lines + "bind F1 slot1\n");
    EXPECT_EQ(modelOf(dir), expected + "F1=slot1@x.cfg:13\n");
}

// Seventeen files, each running the next four times: 4^16 runs of the last one, cut off by the
// budget with one finding, and nothing runs after it.
TEST(ConfigModelFanOut, branchingChainStopsAtTheBudget) {
    TempDir dir;
    for (int k = 0; k < 17; ++k) {
        const std::string name = k == 0 ? "config.cfg" : "f" + std::to_string(k) + ".cfg";
        const std::string next = "exec f" + std::to_string(k + 1) + ".cfg\n";
        dir.write(name, k < 16 ? next + next + next + next : "bind F1 slot1\n");
    }
    dir.write("autoexec.cfg", "bind F2 slot2\n");
    const std::string model = modelOf(dir);
    EXPECT_EQ(std::count(model.begin(), model.end(), '\n'), 2) << model;
    EXPECT_NE(model.find(" Zu viele exec-Aufrufe; die Auswertung endet hier\nF1=slot1@f16.cfg:1\n"),
              std::string::npos)
        << model;
    EXPECT_EQ(model.find("F2="), std::string::npos) << model;
}

// A long file run again and again: the lines of its repeats are counted too.
TEST(ConfigModelFanOut, repeatedLongFileStopsAtTheBudget) {
    TempDir dir;
    const int lines = 10'000;
    const int runs = kMaxRepeatedLines / lines + 5;
    std::string config;
    for (int k = 0; k < runs; ++k) {
        config += "exec long.cfg\n";
    }
    dir.write("config.cfg", config);
    std::string text;
    for (int k = 0; k < lines; ++k) {
        text += "echo x\n";
    }
    dir.write("long.cfg", text + "bind F1 slot1\n");
    const int stopsAt = kMaxRepeatedLines % (lines + 1) + 1;
    EXPECT_EQ(modelOf(dir), "long.cfg:" + std::to_string(stopsAt) +
                                " Zu viele exec-Aufrufe; die Auswertung endet hier\n"
                                "F1=slot1@long.cfg:10001\n");
}

#ifndef _WIN32
// An exec'd file without read permission is there but cannot be read. A privileged process
// reads it anyway, so the model runs as nobody then.
TEST(ConfigModelExec, unreadableFileIsNotReportedMissing) {
    TempDir dir;
    dir.write("config.cfg", "exec secret.cfg\nexec gone.cfg\n");
    dir.write("secret.cfg", "bind F1 slot1\n");
    std::filesystem::permissions(dir.file("secret.cfg"), std::filesystem::perms::none);
    constexpr uid_t kNobody = 65534;
    const uid_t user = ::geteuid() == 0 ? kNobody : ::geteuid();
    for (const char* name : {".", "config.cfg", "secret.cfg"}) {
        ASSERT_EQ(::chown(dir.file(name).c_str(), user, user), 0) << name;
    }
    EXPECT_EQ(inChild([&] { return describe(buildConfigModel(dir.path())); }, user),
              "config.cfg:1 Die Datei „secret.cfg“ kann nicht gelesen werden\n"
              "config.cfg:2 Die Datei „gone.cfg“ fehlt\n");
}

// A link to a running file is that file.
TEST(ConfigModelExec, linkToARunningFileIsACycle) {
    TempDir dir;
    dir.write("config.cfg", "exec a.cfg\n");
    dir.write("a.cfg", "bind F1 slot1\nexec link.cfg\n");
    std::filesystem::create_symlink("a.cfg", dir.file("link.cfg"));
    EXPECT_EQ(modelOf(dir),
              "a.cfg:2 exec „link.cfg“ ruft eine Datei auf, die gerade läuft (Schleife)\n"
              "F1=slot1@a.cfg:1\n");
}
#endif

} // namespace
} // namespace velmorax
