#include "core/startup/startup.h"

#include "core/platform/app_identity.h"
#include "core/platform/field_reader.h"
#include "core/platform/game_files.h"
#include "core/platform/text_file.h"
#include "core/startup/messages.h"

#include <algorithm>

namespace velmorax {

namespace {

// Setup adds the exec line to userconfig.cfg before it writes the alias file's marker; a
// userconfig.cfg without it (setup stopped half-way, or the player removed it) leaves every
// alias dead, so setup is needed again.
bool userConfigRunsAliasFile(const RunState& state) {
    const auto bytes = readFileBytes(pathFromUtf8(state.gameFile(kUserConfigName)));
    if (!bytes) {
        return false;
    }
    const auto lines = splitLines(*bytes);
    return std::any_of(lines.begin(), lines.end(),
                       [](const std::string& line) { return isAliasExecLine(line); });
}

} // namespace

StartupResult runStartup(RunState& state, Prompts& prompts, Launcher& launcher,
                         const LocateGameDir& locateGameDir) {
    const std::string plainCaption(kAppTitle);
    if (!readPathStore(state)) {
        return {locateGameDir(), plainCaption};
    }
    const auto marker = readFirstField(pathFromUtf8(state.gameFile(kAliasFileName)));
    if (!marker) {
        runSetup(state, prompts, launcher);
        return {true, plainCaption};
    }
    if (*marker != kAliasMarker) {
        prompts.show(messages::kSetupNotice);
        runSetup(state, prompts, launcher);
    } else if (!userConfigRunsAliasFile(state)) {
        runSetup(state, prompts, launcher);
    }
    return {true, versionedCaption()};
}

void setLanguage(RunState& state, Prompts& prompts, Language language) {
    state.language = language;
    if (!writeLanguageStore(state, language)) {
        prompts.show(messages::kLanguageNotStored);
    }
}

bool confirmQuit(Prompts& prompts) {
    return prompts.show(messages::kQuitQuestion) == Answer::Yes;
}

} // namespace velmorax
