/*
 * Shared steps of every generator window's OK: the key check and starting the helper.
 */
#include "generators/generator_flow.h"

#include "generators/messages.h"
#include "scripts/script_conventions.h"

namespace velmorax {

bool checkKeyBox(Prompts& prompts, std::string_view keyBox) {
    // refuseQuotes is reached only when requireKey passes, so a missing key is reported before any
    // quote.
    return requireKey(prompts, keyBox) && refuseQuotes(prompts, {keyBox});
}

GeneratorOutcome launchGenerator(const GeneratorServices& services, const HelperCall& call) {
    if (!launchHelper(services.launcher, call, services.state.workingDir)) {
        services.prompts.show(messages::helperNotStartedMessage(call.program));
        return GeneratorOutcome::Stopped;
    }
    return GeneratorOutcome::Launched;
}

} // namespace velmorax
