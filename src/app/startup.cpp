/*
 * Settles the start before the main window shows. Without a path store, the first-run search
 * decides whether to go on; otherwise the alias file's first field decides whether setup runs.
 */
#include "app/startup.h"

#include "app/messages.h"
#include "platform/app_identity.h"
#include "platform/text_file.h"

namespace velmorax {

StartupResult runStartup(RunState& state, Prompts& prompts, Launcher& launcher,
                         const LocateGameDir& locateGameDir) {
    const std::string plainCaption(kAppTitle);
    if (!readPathStore(state)) {
        return {locateGameDir(), plainCaption};
    }
    const auto marker = readFirstField(pathFromUtf8(state.gameFile(kAliasFileName)));
    // Without a first field, setup runs with no notice and the caption stays plain.
    if (!marker) {
        runSetup(state, prompts, launcher);
        return {true, plainCaption};
    }
    if (*marker != kAliasMarker) {
        prompts.show(messages::kSetupNotice);
        runSetup(state, prompts, launcher);
    }
    return {true, versionedCaption()};
}

bool confirmQuit(Prompts& prompts) {
    return prompts.show(messages::kQuitQuestion) == Answer::Yes;
}

} // namespace velmorax
