#include "gamedir/path_store.h"
#include "platform/paths.h"
#include "support/child_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velmorax {
namespace {

using test::TempDir;

const std::string kSep(1, kSeparator);
const std::string kDir = kSep + "spiele" + kSep + "Half-Life" + kSep + "cstrike" + kSep;
const std::string kMark = "\xEF\xBB\xBF";

RunState stateIn(const TempDir& work) {
    RunState state;
    state.workingDir = work.dirText();
    return state;
}

TEST(PathStore, readsThePathAsEditorsSaveIt) {
    TempDir work;
    const std::string umlautDir = kSep + "spiele" + kSep + "M\xC3\xBCll" + kSep;
    const struct {
        const char* name;
        std::string bytes;
        std::optional<std::string> gameDir; // none: the PathStore is broken
    } rows[] = {
        {"plain", kDir + "\r\n", kDir},
        {"byteOrderMark", kMark + kDir + "\r\n", kDir},
        {"byteOrderMarkThenQuotes", kMark + "\"" + kDir + "\"\n", kDir},
        {"byteOrderMarkMakesItUtf8", kMark + umlautDir + "\r\n", umlautDir},
        {"onlyTheMark", kMark + "\r\n", std::nullopt},
        {"nulInThePath", kDir + std::string("\0x", 2) + "\r\n", std::nullopt},
        {"nulAtTheEnd", kDir + std::string(1, '\0'), std::nullopt},
    };
    for (const auto& row : rows) {
        work.write("velmorax.cfg", row.bytes);
        RunState state = stateIn(work);
        EXPECT_EQ(readPathStore(state), row.gameDir.has_value()) << row.name;
        if (row.gameDir) {
            EXPECT_EQ(state.gameDir, *row.gameDir) << row.name;
        }
    }
}

// The field ends at a quote or a line end; a path holding one would be read back as another.
TEST(PathStore, aPathTheFieldCannotHoldIsNotWritten) {
    TempDir work;
    for (const std::string& bad : {kSep + "a\"b" + kSep, kSep + "a\rb" + kSep, kSep + "a\nb" + kSep,
                                   kSep + std::string("a\0b", 3) + kSep}) {
        EXPECT_FALSE(canStorePath(bad));
        EXPECT_EQ(pathStoreText(bad), std::nullopt);
        RunState state = stateIn(work);
        state.gameDir = bad;
        EXPECT_FALSE(writePathStore(state));
        EXPECT_FALSE(work.exists("velmorax.cfg"));
    }
    EXPECT_EQ(pathStoreText(kSep + "a,b" + kSep), "\"" + kSep + "a,b" + kSep + "\"\r\n");
}

// A settings file larger than a path can be is broken and refused by its size, before a byte of
// it is read: a child process with little memory to spare reads a sparse file of 3 GiB.
TEST(SettingsFiles, oversizedOnesAreRefusedUnread) {
    TempDir work;
    const struct {
        const char* name;
        std::uintmax_t size;
        bool read;
    } rows[] = {
        {"atTheCap", kMaxPathStoreBytes, true},
        {"justTooLarge", kMaxPathStoreBytes + 1, false},
        {"sparse3GiB", std::uintmax_t{3} << 30, false},
    };
    for (const auto& row : rows) {
        // Each begins with a valid line, which a reader without the cap would take.
        work.write("velmorax.cfg", kDir + "\r\n");
        work.write("velmorax-sprache.cfg", "en\r\n");
        std::filesystem::resize_file(work.file("velmorax.cfg"), row.size);
        std::filesystem::resize_file(work.file("velmorax-sprache.cfg"), row.size);
        const auto readBoth = [&] {
            RunState state = stateIn(work);
            const bool path = readPathStore(state);
            const bool language = readLanguageStore(state).has_value();
            return (path ? 1 : 0) + (language ? 2 : 0);
        };
        const int expected = row.read ? 3 : 0;
#ifdef _WIN32
        EXPECT_EQ(readBoth(), expected) << row.name;
#else
        EXPECT_EQ(test::runInChild(readBoth, test::addressSpaceLimit(rlim_t{256} << 20)), expected)
            << row.name;
#endif
    }
}

} // namespace
} // namespace velmorax
