/*
 * Holds the steps all generator windows share. checkKeyBox chains the two key checks.
 * launchGenerator asks first while the game runs, tags the call with a fresh change id and starts
 * the helper. It then turns the helper's end into either the saved notice or the failure callback.
 */
#include "core/generators/generator_flow.h"

#include "core/gamefiles/change.h"
#include "core/gamefiles/game_writes.h"
#include "core/gamefiles/messages.h"
#include "core/generators/messages.h"
#include "core/scripts/script_conventions.h"

namespace velmorax {

bool checkKeyBox(Prompts& prompts, std::string_view keyBox) {
    // The && skips refuseBadKeys once requireKey has refused, so at most one refusal is shown.
    return requireKey(prompts, keyBox) && refuseBadKeys(prompts, {keyBox});
}

Outcome launchGenerator(const ScriptServices& services, const HelperCall& call,
                        const HelperWork& work) {
    if (!mayWriteGameFiles(services.runningGame, services.prompts)) {
        return Outcome::Cancelled;
    }
    // The callbacks and work are copied in because the lambda runs after this call has returned;
    // an empty callback is skipped.
    const auto ended = [saved = services.saved, failed = services.helperFailed,
                        work](bool succeeded) {
        if (succeeded && saved) {
            saved(messages::savedNotice(messages::keyAndCommand(work.key, work.what), work.files));
        } else if (!succeeded && failed) {
            failed();
        }
    };
    // One click is one change of the history, whatever the helper writes.
    HelperCall recorded = call;
    recorded.changeId = history::newChangeId();
    if (!launchHelperAndReport(services.launcher, services.prompts, recorded,
                               services.state.workingDir, ended)) {
        return Outcome::LaunchFailed;
    }
    return Outcome::Started;
}

} // namespace velmorax
