#include "app/startup.h"

#include "app/app_identity.h"
#include "generators/helper_call.h"
#include "platform/text_file.h"

namespace velmorax {

bool readPathStore(RunState& state) {
    const auto field = readFirstField(pathFromUtf8(state.workingDir + std::string(kPathStoreName)));
    // An empty first field names no directory; taking it would put the game's files into the
    // working directory.
    if (!field || field->empty()) {
        return false;
    }
    state.gameDir = *field;
    return true;
}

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
        prompts.show({"Führe Setup aus!", "Aktualisiere velmalias.cfg", Buttons::Ok, Icon::None});
        runSetup(state, prompts, launcher);
    }
    return {true, versionedCaption()};
}

void runSetup(const RunState& state, Prompts& prompts, Launcher& launcher) {
    const HelperCall call = setupCall();
    if (!launchHelper(launcher, call, state.workingDir)) {
        prompts.show(helperNotStartedMessage(call));
    }
}

bool confirmQuit(Prompts& prompts) {
    return prompts.show({"Wollen sie das Programm wirklich beenden?", "Achtung", Buttons::YesNo,
                         Icon::Warning}) == Answer::Yes;
}

} // namespace velmorax
