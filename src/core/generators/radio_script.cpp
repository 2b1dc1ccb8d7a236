/*
 * Maps a radio list position to its menu and item and starts Radioscript.sub with both.
 * generateRadioScript checks the key before the selection, then asks its question.
 */
#include "core/generators/radio_script.h"

#include "core/gamefiles/game_writes.h"
#include "core/scripts/script_conventions.h"

namespace velmorax {

RadioMenuItem radioMenuItem(int position) {
    // For example, position 0 gives menu 1 item 1, position 6 gives menu 2 item 1, position 12
    // gives menu 3 item 1, and position 20 gives menu 3 item 9.
    if (position < 6) {
        return {1, position + 1};
    }
    if (position < 12) {
        return {2, position - 5};
    }
    return {3, position - 11};
}

HelperCall radioScriptCall(int position, const std::string& keyBox) {
    const RadioMenuItem menuItem = radioMenuItem(position);
    return radioCall(position, keyBox, menuItem.menu, menuItem.item);
}

Outcome generateRadioScript(const RadioEntries& entries, const ScriptServices& services) {
    Prompts& prompts = services.prompts;
    if (!checkKeyBox(prompts, entries.keyBox)) {
        return Outcome::Refused;
    }
    // A position outside the 21 messages counts as no selection, which also keeps the
    // kRadioMessages index below in range.
    const bool selected = entries.position.has_value() && *entries.position >= 0 &&
                          *entries.position < static_cast<int>(kRadioMessages.size());
    if (!selected) {
        prompts.show(messages::kRadioNothingSelected);
        return Outcome::Refused;
    }
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    return launchGenerator(services, radioScriptCall(*entries.position, entries.keyBox),
                           {entries.keyBox, std::string(kRadioMessages[*entries.position])});
}

} // namespace velmorax
