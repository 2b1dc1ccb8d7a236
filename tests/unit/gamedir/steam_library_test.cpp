/*
 * Tests the Steam libraryfolders.vdf parser and the search for the game folder across Steam
 * libraries. parseVdf returns nullopt for text that does not parse. libraryFolders then picks the
 * absolute library paths out of a parsed document. findGamesInSteam reads each Steam folder's
 * steamapps/libraryfolders.vdf in turn and returns every library's Half-Life folder that holds a
 * cstrike folder. The SteamHome fixture builds those folder trees inside a temporary home.
 */
#include "core/gamedir/steam_library.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::TempDir;

// Where an absolute path begins: a drive letter on Windows.
#ifdef _WIN32
#define ROOT "C:"
#else
#define ROOT ""
#endif

// One document that parses, with the library paths expected from it in order; name becomes the
// test's suffix.
struct VdfCase {
    const char* name;
    std::string text;
    std::vector<std::string> libraries;
};

// The cases cover several layouts. The current layout nests a "path" key under numbered blocks,
// while the older one maps numeric keys straight to paths and skips keys such as
// TimeNextStatsReport. Backslash escapes are decoded, and bare tokens, // comments and [$...]
// conditions are accepted. Key case does not matter. Relative paths, paths with control
// characters, empty paths and blocks without a path are left out. A root key other than
// libraryfolders, or an empty text, parses but gives no libraries.
const VdfCase kGoodFiles[] = {
    {"currentLayout",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" ROOT "/home/p/.local/share/Steam\"\n"
     "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"1234\"\n\t\t}\n\t}\n"
     "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"" ROOT "/mnt/games/Steam Library\"\n\t}\n}\n",
     {ROOT "/home/p/.local/share/Steam", ROOT "/mnt/games/Steam Library"}},
    {"olderLayout",
     "\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\r\n"
     "\t\"ContentStatsID\"\t\t\"-123\"\r\n\t\"1\"\t\t\"" ROOT "/srv/steam\"\r\n}\r\n",
     {ROOT "/srv/steam"}},
    {"escapesInQuotes",
     "\"libraryfolders\" { \"0\" { \"path\" \"" ROOT "/a\\\\b \\\"c\\\"\" } }",
     {ROOT "/a\\b \"c\""}},
    {"bareTokensCommentsAndConditions",
     "// written by Steam\nlibraryfolders\n{\n  0 { path " ROOT "/x // the first\n  }\n"
     "  1 { \"path\" \"" ROOT "/y\" [$LINUX] }\n}\n",
     {ROOT "/x", ROOT "/y"}},
    {"keysInOtherCase", "\"LIBRARYFOLDERS\" { \"0\" { \"Path\" \"" ROOT "/z\" } }", {ROOT "/z"}},
    {"relativeAndControlCharactersLeftOut",
     "\"libraryfolders\" { \"0\" { \"path\" \"games\" } \"1\" { \"path\" \"" ROOT "/a\\nb\" }"
     " \"2\" { \"path\" \"\" } \"3\" { \"label\" \"" ROOT "/no/path\" } \"4\" { \"path\" \"" ROOT
     "/ok\" } }",
     {ROOT "/ok"}},
    {"otherDocument", "\"config\" { \"0\" { \"path\" \"" ROOT "/x\" } }", {}},
    {"empty", "", {}},
};

class VdfGood : public testing::TestWithParam<VdfCase> {};

// Parsing must succeed first, so a case that failed to parse cannot pass by returning an empty
// list.
TEST_P(VdfGood, listsTheLibraries) {
    const auto document = parseVdf(GetParam().text);
    ASSERT_TRUE(document.has_value());
    EXPECT_EQ(libraryFolders(*document), GetParam().libraries);
}

INSTANTIATE_TEST_SUITE_P(Files, VdfGood, testing::ValuesIn(kGoodFiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct MalformedCase {
    const char* name;
    std::string text;
};

// Each text breaks the grammar in one way: open blocks, stray braces, open quotes, keys missing a
// value or block, or a block missing its key. deepNesting opens 100000 blocks and still has to
// come back as nullopt. binaryJunk gets an explicit length so that its embedded NUL byte stays in
// the string.
const MalformedCase kMalformedFiles[] = {
    {"unclosedBlock", "\"libraryfolders\" { \"0\" { \"path\" \"/x\" }"},
    {"extraClosingBrace", "\"libraryfolders\" { } }"},
    {"unclosedQuote", "\"libraryfolders\" { \"0\" { \"path\" \"/x } }"},
    {"keyWithoutValue", "\"libraryfolders\" { \"0\" }"},
    {"blockWithoutKey", "{ \"path\" \"/x\" }"},
    {"trailingKey", "\"libraryfolders\" { } \"dangling\""},
    {"deepNesting", "\"a\" " + std::string(100000, '{')},
    {"binaryJunk", std::string("\"a\" {\0\x01\xff\"", 8)},
};

class VdfMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(VdfMalformed, givesNothing) {
    EXPECT_EQ(parseVdf(GetParam().text), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Files, VdfMalformed, testing::ValuesIn(kMalformedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A home folder with Steam folders and libraries, as the tests lay it out.
struct SteamHome : testing::Test {
    std::filesystem::path steam() const { return home.file("steam"); }
    std::filesystem::path other() const { return home.file("other"); }

    // Writes a current-layout file whose block i holds paths[i], so tests control the list order,
    // including duplicates.
    void libraries(const std::filesystem::path& steamDir, const std::vector<std::string>& paths) {
        std::string text = "\"libraryfolders\"\n{\n";
        for (std::size_t i = 0; i < paths.size(); ++i) {
            text += "\t\"" + std::to_string(i) + "\" { \"path\" \"" + paths[i] + "\" }\n";
        }
        write(steamDir, text + "}\n");
    }
    // Creates steamapps first because home.write takes a path relative to the temp home and is
    // given the file inside that folder.
    void write(const std::filesystem::path& steamDir, const std::string& text) {
        std::filesystem::create_directories(steamDir / "steamapps");
        home.write(pathToUtf8(std::filesystem::relative(steamDir, home.path())) +
                       "/steamapps/libraryfolders.vdf",
                   text);
    }
    // Only a Half-Life folder with a cstrike subfolder counts as an install. The returned path
    // uses native separators, to match what findGamesInSteam returns.
    std::string game(const std::string& library) {
        std::filesystem::create_directories(
            home.file(library + "/steamapps/common/Half-Life/cstrike"));
        return pathToUtf8(home.file(library + "/steamapps/common/Half-Life").make_preferred());
    }
    // A folder as a VDF file writes it: backslashes escaped.
    std::string at(const std::string& name) {
        std::string text;
        for (const char c : pathToUtf8(home.file(name))) {
            // Doubling each backslash lets Windows paths survive the parser's escape decoding and
            // come back unchanged.
            text += c == '\\' ? std::string("\\\\") : std::string(1, c);
        }
        return text;
    }

    TempDir home;
};

// The steam folder itself holds no game, and lib1 has Half-Life but no cstrike, so both are
// skipped. lib2 is listed twice but reported once. Results follow the file's order (lib2, lib3),
// not the order in which the folders were made.
TEST_F(SteamHome, everyLibraryHoldingTheGameGivesAnInstallInListOrder) {
    const std::string third = game("lib3");
    const std::string second = game("lib2");
    std::filesystem::create_directories(home.file("lib1/steamapps/common/Half-Life"));
    libraries(steam(), {at("steam"), at("lib1"), at("lib2"), at("lib3"), at("lib2")});
    EXPECT_EQ(findGamesInSteam({steam()}), (std::vector{second, third}));
}

// In the older layout the Steam folder counts as a library even though only "lib" is listed, so
// its own install is found.
TEST_F(SteamHome, theSteamFolderIsALibraryInTheOlderLayout) {
    const std::string own = game("steam");
    write(steam(), "\"LibraryFolders\" { \"1\" \"" + at("lib") + "\" }");
    EXPECT_EQ(findGamesInSteam({steam()}), std::vector{own});
}

// A missing folder and an unparseable file are both passed over, and the search moves on to the
// next Steam folder in the list.
TEST_F(SteamHome, theNextSteamFolderIsTriedWhenTheFirstGivesNothing) {
    const std::string found = game("lib");
    write(steam(), "\"libraryfolders\" {");
    libraries(other(), {at("lib")});
    EXPECT_EQ(findGamesInSteam({home.file("missing"), steam(), other()}), std::vector{found});
}

TEST_F(SteamHome, noGameOrNoFileGivesNoPath) {
    libraries(steam(), {at("lib")});
#ifndef _WIN32 // Windows folder names do not differ by case
    // A Cstrike folder whose case differs must not match where file names are case-sensitive.
    std::filesystem::create_directories(home.file("lib/steamapps/common/Half-Life/Cstrike"));
#endif
    EXPECT_TRUE(findGamesInSteam({steam()}).empty());
    EXPECT_TRUE(findGamesInSteam({home.file("missing")}).empty());
    EXPECT_TRUE(findGamesInSteam({}).empty());
}

} // namespace
} // namespace velmorax
