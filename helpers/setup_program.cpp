#include "core/gamedir/path_store.h"
#include "core/gamefiles/messages.h"
#include "core/platform/game_files.h"
#include "helper_programs.h"

#include <algorithm>

namespace velmorax::helpers {

namespace {

constexpr int kLevels = 10;    // volume in tenths, 0 to 10
constexpr int kStartLevel = 8; // the game's own default volume

std::string levelText(int tenths) {
    return tenths == kLevels ? "1.0" : "0." + std::to_string(tenths);
}

std::string level(int tenths) {
    return "velm_vol" + std::to_string(tenths);
}

std::string quiet(int tenths) {
    return "velm_q" + std::to_string(tenths);
}

// While shooting the volume drops to about half of the level.
std::string quietLevel(int tenths) {
    return quiet((tenths + 1) / 2);
}

// Each level sets the volume and points volup, voldown, the level to return to and the level
// to shoot at to their neighbours; the ends point to themselves.
void addVolumeLevels(std::vector<std::string>& lines) {
    for (int tenths = 0; tenths <= kLevels; ++tenths) {
        const std::string body = "volume " + levelText(tenths) + "; alias volup " +
                                 level(std::min(tenths + 1, kLevels)) + "; alias voldown " +
                                 level(std::max(tenths - 1, 0)) + "; alias velm_volnow " +
                                 level(tenths) + "; alias velm_quiet " + quietLevel(tenths);
        lines.push_back(aliasLine(level(tenths), body));
    }
    for (int tenths = 0; tenths <= (kLevels + 1) / 2; ++tenths) {
        lines.push_back(aliasLine(quiet(tenths), "volume " + levelText(tenths)));
    }
    lines.push_back(aliasLine("volup", level(kStartLevel + 1)));
    lines.push_back(aliasLine("voldown", level(kStartLevel - 1)));
    lines.push_back(aliasLine("velm_volnow", level(kStartLevel)));
    lines.push_back(aliasLine("velm_quiet", quietLevel(kStartLevel)));
}

} // namespace

std::vector<std::string> aliasFileLines() {
    std::vector<std::string> lines{
        std::string(kAliasMarker),
        "// Velmorax: the commands its binds call. Setup.sub writes this file.",
        aliasLine("+duckjump", "+jump; +duck"),
        aliasLine("-duckjump", "-jump; -duck"),
        aliasLine("ducking", "velm_duck_on"),
        aliasLine("velm_duck_on", "+duck; alias ducking velm_duck_off"),
        aliasLine("velm_duck_off", "-duck; alias ducking velm_duck_on"),
        aliasLine("walking", "velm_walk_on"),
        aliasLine("velm_walk_on", "+speed; alias walking velm_walk_off"),
        aliasLine("velm_walk_off", "-speed; alias walking velm_walk_on"),
    };
    addVolumeLevels(lines);
    lines.push_back(aliasLine("+schuss", "velm_quiet; +attack"));
    lines.push_back(aliasLine("-schuss", "-attack; velm_volnow"));
    lines.push_back("exec " + std::string(kNameCycleFileName));
    lines.push_back("exec " + std::string(kScriptFileName));
    return lines;
}

void setupProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 0);
    const RunState state = readGameDir(workingDir);
    history::Change change(state.gameDir, history::kSetupChange,
                           history::changeIdFromEnvironment());
    // The game rewrites config.cfg when it quits; userconfig.cfg runs after it at every start.
    // It is changed first: the alias file's marker, written last, tells the next start that
    // setup is done, so a failure here has setup run again.
    editGameFile(change, kUserConfigName, [](StoredLines& lines) {
        if (std::any_of(lines.begin(), lines.end(), isAliasExecLine)) {
            return false;
        }
        lines.emplace_back(kAliasExecLine);
        return true;
    });
    replaceGameFile(change, kAliasFileName, aliasFileLines());
    commitChange(change);
}

} // namespace velmorax::helpers
