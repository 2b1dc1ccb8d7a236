#include "core/scripts/name_script.h"
#include "core/scripts/messages.h"
#include "core/scripts/script_conventions.h"

#include "core/console/game_text.h"
#include "core/gamefiles/messages.h"
#include "core/platform/game_files.h"

#include <algorithm>
#include <string_view>

namespace velmorax {

std::string initialName(int number) {
    return "Name " + std::to_string(number);
}

std::string nameCycleFileName() {
    return std::string(kNameCycleFileName);
}

std::string nameFileName(int number) {
    return "velmnam" + std::to_string(number) + ".cfg";
}

namespace {

// A name as the game takes it: cut at 31 characters, control characters as blanks.
std::string gameName(const std::string& name) {
    return blankControls(firstCharacters(name, kMaxName));
}

// The name as it is echoed inside an alias body. The game splits a running alias at every
// semicolon, so one in the name would start a command of its own; a comma reads the same. A
// "//" would begin a comment that cuts the rest of the echo.
std::string echoedName(const std::string& name) {
    std::string echoed = breakComments(gameName(name));
    std::replace(echoed.begin(), echoed.end(), ';', ',');
    return echoed;
}

} // namespace

std::string nameQuestion(const std::string& name, Language language) {
    return language == Language::English ? "Switch to " + name + "?"
                                         : "Moechtest du zu " + name + " wechseln?";
}

std::vector<std::string> nameCycleLines(const NameScriptEntries& entries, Language language) {
    std::vector<std::string> lines;
    for (int k = 1; k <= entries.count; ++k) {
        // The last name points the cycle back to the first.
        const int next = k < entries.count ? k + 1 : 1;
        lines.push_back("alias name" + std::to_string(k) + " \"alias nametg name" +
                        std::to_string(next) + "; developer 1; echo " +
                        nameQuestion(echoedName(entries.names[k - 1]), language) +
                        "; developer 0; alias OK exec " + nameFileName(k) + "\"");
    }
    lines.emplace_back("alias nametg \"name1\"");
    return lines;
}

std::string nameFileLine(const std::string& name) {
    return "name \"" + gameName(name) + "\"";
}

Outcome generateNameScript(const ScriptServices& services, const NameScriptEntries& entries) {
    Prompts& prompts = services.prompts;
    for (int k = 1; k <= entries.count; ++k) {
        const std::string& name = entries.names[k - 1];
        if (name.empty() || name == initialName(k)) {
            prompts.show(messages::kNamesMissing);
            return Outcome::Refused;
        }
    }
    if (!hasKey(entries.switchKey) || !hasKey(entries.applyKey)) {
        prompts.show(messages::kNameKeysMissing);
        return Outcome::Refused;
    }
    for (int k = 1; k <= entries.count; ++k) {
        if (!refuseQuotes(prompts, {entries.names[k - 1]})) {
            return Outcome::Refused;
        }
    }
    if (!refuseBadKeys(prompts, {entries.switchKey, entries.applyKey})) {
        return Outcome::Refused;
    }
    return writeNameScript(services, entries);
}

Outcome writeNameScript(const ScriptServices& services, const NameScriptEntries& entries) {
    const RunState& state = services.state;
    Prompts& prompts = services.prompts;
    if (!confirmGenerate(prompts) || !mayWriteGameFiles(services.runningGame, prompts)) {
        return Outcome::Cancelled;
    }
    // The files that velmnam.cfg refers to come first, so that it never points at a file that
    // is not there; config.cfg, which calls the cycle, comes last.
    history::Change change(state.gameDir, history::kNameChange);
    for (int k = 1; k <= entries.count; ++k) {
        if (!replaceGameFileOrReport(change, prompts, nameFileName(k),
                                     {nameFileLine(entries.names[k - 1])})) {
            return Outcome::WriteFailed;
        }
    }
    if (!replaceGameFileOrReport(change, prompts, nameCycleFileName(),
                                 nameCycleLines(entries, state.language))) {
        return Outcome::WriteFailed;
    }
    return appendBindsAndTell(services.prompts, services.saved, change,
                              {{entries.switchKey, "nametg"}, {entries.applyKey, "OK"}},
                              "config.cfg, " + nameCycleFileName());
}

} // namespace velmorax
