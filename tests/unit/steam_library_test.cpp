/*
 * Checks parseVdf and libraryFolders against sample library-list files, then findGameInSteam
 * against folder trees built in a temporary home. Good files must parse and list their library
 * paths in order; malformed ones must give std::nullopt. The SteamHome fixture writes
 * steamapps/libraryfolders.vdf under a chosen Steam folder and creates game folders inside
 * libraries, so each search test sets which libraries exist and which hold the game.
 */
#include "gamedir/steam_library.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::TempDir;

struct VdfCase {
    const char* name;
    std::string text;
    std::vector<std::string> libraries;
};

// Rows cover the nested layout with path keys, the older layout with numbered keys mapped straight
// to paths, escapes in quotes, bare tokens with // comments and [$...] conditions, keys in any
// case, and dropped paths: relative, holding a control character, empty, or under another key.
// Another root name or no text parses but lists nothing.
const VdfCase kGoodFiles[] = {
    {"currentLayout",
     "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"/home/p/.local/share/Steam\"\n"
     "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"10\"\t\t\"1234\"\n\t\t}\n\t}\n"
     "\t\"1\"\n\t{\n\t\t\"path\"\t\t\"/mnt/games/Steam Library\"\n\t}\n}\n",
     {"/home/p/.local/share/Steam", "/mnt/games/Steam Library"}},
    {"olderLayout",
     "\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"1700000000\"\r\n"
     "\t\"ContentStatsID\"\t\t\"-123\"\r\n\t\"1\"\t\t\"/srv/steam\"\r\n}\r\n",
     {"/srv/steam"}},
    {"escapesInQuotes",
     "\"libraryfolders\" { \"0\" { \"path\" \"/a\\\\b \\\"c\\\"\" } }",
     {"/a\\b \"c\""}},
    {"bareTokensCommentsAndConditions",
     "// written by Steam\nlibraryfolders\n{\n  0 { path /x // the first\n  }\n"
     "  1 { \"path\" \"/y\" [$LINUX] }\n}\n",
     {"/x", "/y"}},
    {"keysInOtherCase", "\"LIBRARYFOLDERS\" { \"0\" { \"Path\" \"/z\" } }", {"/z"}},
    {"relativeAndControlCharactersLeftOut",
     "\"libraryfolders\" { \"0\" { \"path\" \"games\" } \"1\" { \"path\" \"/a\\nb\" }"
     " \"2\" { \"path\" \"\" } \"3\" { \"label\" \"/no/path\" } \"4\" { \"path\" \"/ok\" } }",
     {"/ok"}},
    {"otherDocument", "\"config\" { \"0\" { \"path\" \"/x\" } }", {}},
    {"empty", "", {}},
};

class VdfGood : public testing::TestWithParam<VdfCase> {};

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

// Each must make parseVdf return nothing: unbalanced braces or quotes, a key without value, a
// block without key, a key left over, 100000 open braces, and junk whose length of 8 keeps the NUL
// a C string would stop at.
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

    void libraries(const std::filesystem::path& steamDir, const std::vector<std::string>& paths) {
        std::string text = "\"libraryfolders\"\n{\n";
        for (std::size_t i = 0; i < paths.size(); ++i) {
            text += "\t\"" + std::to_string(i) + "\" { \"path\" \"" + paths[i] + "\" }\n";
        }
        write(steamDir, text + "}\n");
    }
    // home.write takes a path relative to home, so steamDir is made relative; the steamapps folder
    // is created first.
    void write(const std::filesystem::path& steamDir, const std::string& text) {
        std::filesystem::create_directories(steamDir / "steamapps");
        home.write(pathToUtf8(std::filesystem::relative(steamDir, home.path())) +
                       "/steamapps/libraryfolders.vdf",
                   text);
    }
    // Creates the install folder with its cstrike subfolder inside a library and returns the
    // install folder itself, the path a search must give.
    std::string game(const std::string& library) {
        std::filesystem::create_directories(
            home.file(library + "/steamapps/common/Half-Life/cstrike"));
        return pathToUtf8(home.file(library + "/steamapps/common/Half-Life"));
    }
    std::string at(const std::string& name) { return pathToUtf8(home.file(name)); }

    TempDir home;
};

// lib1 has the install folder but no cstrike in it, so it is passed over; lib2 and lib3 both
// qualify and the earlier entry, lib2, wins.
TEST_F(SteamHome, theFirstLibraryHoldingTheGameGivesTheInstallPath) {
    game("lib3");
    const std::string second = game("lib2");
    std::filesystem::create_directories(home.file("lib1/steamapps/common/Half-Life"));
    libraries(steam(), {at("steam"), at("lib1"), at("lib2"), at("lib3")});
    EXPECT_EQ(findGameInSteam({steam()}), second);
}

// The file lists only lib, which holds nothing; the game sits in the Steam folder itself, so that
// folder is searched as a library.
TEST_F(SteamHome, theSteamFolderIsALibraryInTheOlderLayout) {
    const std::string own = game("steam");
    write(steam(), "\"LibraryFolders\" { \"1\" \"" + at("lib") + "\" }");
    EXPECT_EQ(findGameInSteam({steam()}), own);
}

// A missing Steam folder and one with an unclosed block give nothing, so the search moves on to
// other.
TEST_F(SteamHome, theNextSteamFolderIsTriedWhenTheFirstGivesNothing) {
    const std::string found = game("lib");
    write(steam(), "\"libraryfolders\" {");
    libraries(other(), {at("lib")});
    EXPECT_EQ(findGameInSteam({home.file("missing"), steam(), other()}), found);
}

TEST_F(SteamHome, noGameOrNoFileGivesNoPath) {
    libraries(steam(), {at("lib")});
    // A subfolder spelled Cstrike does not count as cstrike.
    std::filesystem::create_directories(home.file("lib/steamapps/common/Half-Life/Cstrike"));
    EXPECT_EQ(findGameInSteam({steam()}), "");
    EXPECT_EQ(findGameInSteam({home.file("missing")}), "");
    EXPECT_EQ(findGameInSteam({}), "");
}

} // namespace
} // namespace velmorax
