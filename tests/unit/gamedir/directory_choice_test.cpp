/*
 * Checks acceptConfigFile, which accepts a folder only when the chosen file name is exactly
 * "config.cfg". On success it returns true and stores the folder, with a separator appended, as
 * state.gameDir.
 */
#include "core/gamedir/directory_choice.h"
#include "core/platform/paths.h"

#include <gtest/gtest.h>

namespace velmorax {
namespace {

TEST(AcceptConfigFile, onlyConfigCfgInExactCaseIsTaken) {
    // Built from kSeparator so the same rows hold on both platforms.
    const std::string sep(1, kSeparator);
    const struct {
        std::string folder;
        std::string file;
        std::string gameDir; // "nichts": not taken
    } rows[] = {
        {sep + "spiele" + sep + "cstrike", "config.cfg", sep + "spiele" + sep + "cstrike" + sep},
        {sep, "config.cfg", sep + sep}, // a drive root keeps its own separator too
        {sep + "x", "Config.cfg", "nichts"},
        {sep + "x", "CONFIG.CFG", "nichts"},
        {sep + "x", "autoexec.cfg", "nichts"},
        {sep + "x", "", "nichts"},
    };
    for (const auto& row : rows) {
        // A fresh RunState for each row keeps one row's game folder from leaking into the next.
        RunState state;
        // True exactly for the rows whose expected folder is not "nichts": other case, another
        // file and an empty name are all rejected.
        EXPECT_EQ(acceptConfigFile(state, row.folder, row.file), row.gameDir != "nichts");
        EXPECT_EQ(state.gameDir, row.gameDir) << row.folder << " " << row.file;
    }
}

} // namespace
} // namespace velmorax
