/*
 * Tests findGamesBelowHome against fake home folders built in a TempDir. The layouts cover Steam
 * roots in the plain, Flatpak and Snap places, library lists in libraryfolders.vdf in the new and
 * the older layout, folder links that make two roots one install, and Wine prefixes. Each row
 * expects, in order and each once, the folders that hold cstrike. The rows show Wine prefixes
 * reported only when no Steam install has the game, and no deeper than the drive search reaches.
 */
#include "core/gamedir/home_installs.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

using test::TempDir;

// A fake home folder, laid out as the row says. "$HOME" in a file stands for the home's path.
struct HomeCase {
    const char* name;
    std::vector<std::string> folders;
    std::vector<std::pair<std::string, std::string>> files; // name, text
    std::vector<std::pair<std::string, std::string>> links; // link, target
    // The folder that holds cstrike, not cstrike itself.
    std::vector<std::string> installs;                      // below home
};

// The game's place below a Steam root; the install reported is its Half-Life parent.
const std::string kGame = "/steamapps/common/Half-Life/cstrike";
const std::string kFlatpak = ".var/app/com.valvesoftware.Steam";

// Writes the new VDF layout: one numbered block per library with a "path" key, whose "$HOME" is
// replaced once the real home is known.
std::string libraryList(const std::vector<std::string>& libraries) {
    std::string text = "\"libraryfolders\"\n{\n";
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        text += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"$HOME/" + libraries[i] +
                "\"\n\t}\n";
    }
    return text + "}\n";
}

// In plainSteam the second library has steamapps/common but no game, so only the root's install
// counts. In olderLayoutInConfigWithSteamApps the list sits in config/, maps numbers straight to
// paths, and uses capitalised SteamApps/Common. In wineDeeperThanTheDriveSearchIsNotFound cstrike
// lies seven folders below drive_c.
const HomeCase kHomes[] = {
    {"plainSteam",
     {".local/share/Steam" + kGame, "Spiele/Bibliothek/steamapps/common"},
     {{".local/share/Steam/steamapps/libraryfolders.vdf",
       libraryList({".local/share/Steam", "Spiele/Bibliothek"})}},
     {},
     {".local/share/Steam/steamapps/common/Half-Life"}},
    {"libraryListedByThePlainSteam",
     {".local/share/Steam/steamapps", "Spiele/Bibliothek" + kGame},
     {{".local/share/Steam/steamapps/libraryfolders.vdf",
       libraryList({".local/share/Steam", "Spiele/Bibliothek"})}},
     {},
     {"Spiele/Bibliothek/steamapps/common/Half-Life"}},
    {"flatpakOnly",
     {kFlatpak + "/.local/share/Steam" + kGame},
     {{kFlatpak + "/.local/share/Steam/steamapps/libraryfolders.vdf",
       libraryList({kFlatpak + "/.local/share/Steam"})}},
     {},
     {kFlatpak + "/.local/share/Steam/steamapps/common/Half-Life"}},
    {"snapOnly",
     {"snap/steam/common/.local/share/Steam" + kGame},
     {},
     {},
     {"snap/steam/common/.local/share/Steam/steamapps/common/Half-Life"}},
    {"steamAndPlainFolderLinkedAreOneInstall",
     {".local/share/Steam" + kGame, ".steam"},
     {{".local/share/Steam/steamapps/libraryfolders.vdf", libraryList({".local/share/Steam"})}},
     {{".steam/steam", ".local/share/Steam"}, {".steam/root", ".local/share/Steam"}},
     {".steam/steam/steamapps/common/Half-Life"}},
    {"steamAndFlatpakWithAGameEach",
     {".local/share/Steam" + kGame, kFlatpak + "/.local/share/Steam" + kGame},
     {},
     {},
     {".local/share/Steam/steamapps/common/Half-Life",
      kFlatpak + "/.local/share/Steam/steamapps/common/Half-Life"}},
    {"olderLayoutInConfigWithSteamApps",
     {".local/share/Steam/config", "Alt/SteamApps/Common/Half-Life/cstrike"},
     {{".local/share/Steam/config/libraryfolders.vdf",
       "\"LibraryFolders\"\n{\n\t\"ContentStatsID\"\t\t\"-1\"\n\t\"1\"\t\t\"$HOME/Alt\"\n}\n"}},
     {},
     {"Alt/SteamApps/Common/Half-Life"}},
    {"winePrefixOnly",
     {".wine/drive_c/Program Files (x86)/Valve/cstrike", ".wine/drive_c/Program Files/Tools"},
     {},
     {},
     {".wine/drive_c/Program Files (x86)/Valve"}},
    {"wineIsNotAskedWhenSteamHasTheGame",
     {".local/share/Steam" + kGame, ".wine/drive_c/Program Files/Valve/cstrike"},
     {},
     {},
     {".local/share/Steam/steamapps/common/Half-Life"}},
    {"wineDeeperThanTheDriveSearchIsNotFound",
     {".wine/drive_c/Program Files/a/b/c/d/e/cstrike"},
     {},
     {},
     {}},
    {"steamWithoutTheGame",
     {".local/share/Steam/steamapps/common/Half-Life/valve", kFlatpak + "/.local/share/Steam"},
     {},
     {},
     {}},
    {"emptyHome", {}, {}, {}, {}},
};

// Lets GoogleTest print a failing row by its name instead of its raw bytes.
void PrintTo(const HomeCase& row, std::ostream* out) {
    *out << row.name;
}

class FakeHome : public testing::TestWithParam<HomeCase> {};

TEST_P(FakeHome, findsEveryInstallOnce) {
    const HomeCase& row = GetParam();
    TempDir home;
    // The home as a VDF file writes it: backslashes escaped.
    std::string homeText;
    for (const char c : pathToUtf8(home.path())) {
        // VDF escapes backslashes, so Windows home paths must be written with them doubled to be
        // read back.
        homeText += c == '\\' ? std::string("\\\\") : std::string(1, c);
    }
    for (const std::string& folder : row.folders) {
        std::filesystem::create_directories(home.file(folder));
    }
    for (const auto& [name, text] : row.files) {
        std::string expanded = text;
        // Every "$HOME" is replaced, searching again from the start each time.
        for (std::size_t at; (at = expanded.find("$HOME")) != std::string::npos;) {
            expanded.replace(at, 5, homeText);
        }
        home.write(name, expanded);
    }
#ifdef _WIN32
    if (!row.links.empty()) {
        GTEST_SKIP() << "folder links need extra rights on Windows, and Steam there has none";
    }
#endif
    for (const auto& [link, target] : row.links) {
        std::error_code ec;
        // Targets are full paths inside the home; where links cannot be made, the row is skipped
        // rather than failed.
        std::filesystem::create_directory_symlink(home.file(target), home.file(link), ec);
        if (ec) {
            GTEST_SKIP() << "no folder links here: " << ec.message();
        }
    }
    std::vector<std::string> expected;
    for (const std::string& install : row.installs) {
        // make_preferred gives native separators, matching the text the function returns.
        expected.push_back(pathToUtf8(home.file(install).make_preferred()));
    }
    // The whole list is compared, so order and duplicates both matter.
    EXPECT_EQ(findGamesBelowHome(home.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Homes, FakeHome, testing::ValuesIn(kHomes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace velmorax
