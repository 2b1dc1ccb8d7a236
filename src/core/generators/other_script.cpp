/*
 * Handles the other-scripts window's OK. The volume action skips every check and opens its own
 * window. Any other action is confirmed, key-checked and passed to Anderescript.sub, with the
 * option's caption as what the key does.
 */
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
    // An action absent from kOtherScriptOptions leaves the notice with an empty caption.
    return {};
}

} // namespace

Outcome generateOtherScript(const OtherEntries& entries, const ScriptServices& services) {
    if (entries.action == kVolumeAction) {
        return Outcome::OpenVolumeWindow;
    }
    // This window asks before it checks the key.
    Prompts& prompts = services.prompts;
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    if (!checkKeyBox(prompts, entries.keyBox)) {
        return Outcome::Refused;
    }
    return launchGenerator(services, otherCall(entries.action, entries.keyBox),
                           {entries.keyBox, std::string(otherScriptCaption(entries.action))});
}

} // namespace velmorax
