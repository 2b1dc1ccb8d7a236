#include "core/generators/other_script.h"

#include "core/gamefiles/game_writes.h"
#include "core/scripts/script_conventions.h"

namespace velmorax {

namespace {

std::string_view otherScriptCaption(int action) {
    for (const OtherScriptOption& option : kOtherScriptOptions) {
        if (option.action == action) {
            return option.caption;
        }
    }
    return {};
}

} // namespace

GeneratorOutcome generateOtherScript(const OtherEntries& entries,
                                     const GeneratorServices& services) {
    if (entries.action == kVolumeAction) {
        return GeneratorOutcome::OpenVolumeWindow;
    }
    // This window asks before it checks the key.
    Prompts& prompts = services.prompts;
    if (!confirmGenerate(prompts) || !checkKeyBox(prompts, entries.keyBox)) {
        return GeneratorOutcome::Stopped;
    }
    return launchGenerator(services, otherCall(entries.action, entries.keyBox),
                           {entries.keyBox, std::string(otherScriptCaption(entries.action))});
}

} // namespace velmorax
