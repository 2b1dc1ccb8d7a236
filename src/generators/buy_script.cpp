/*
 * Turns the buy window's chosen control names into the eleven BuyCodes numbers and, once every
 * check passes, starts Kaufscript.sub with them.
 */
#include "generators/buy_script.h"

#include "scripts/script_conventions.h"

#include <algorithm>

namespace velmorax {

BuyCodes buyCodes(const std::vector<std::string>& chosen) {
    BuyCodes codes;
    for (const std::string& name : chosen) {
        const auto control = std::find_if(kBuyControls.begin(), kBuyControls.end(),
                                          [&name](const BuyControl& c) { return c.name == name; });
        if (control != kBuyControls.end() && control->field != nullptr) {
            // The control's member pointer picks which of the eleven numbers to set; a later name
            // for the same field overwrites an earlier one, so "mp5" then "p90" leaves
            // submachineGun at 3.
            codes.*(control->field) = control->code;
        }
    }
    return codes;
}

GeneratorOutcome generateBuyScript(const BuyEntries& entries, const GeneratorServices& services) {
    Prompts& prompts = services.prompts;
    // Every choice but the "Keine" options sets a number, so all zeros means nothing chosen.
    const BuyCodes codes = buyCodes(entries.chosen);
    if (codes == BuyCodes{}) {
        prompts.show(messages::kBuyNothingChosen);
        return GeneratorOutcome::Stopped;
    }
    if (!checkKeyBox(prompts, entries.keyBox) || !confirmGenerate(prompts)) {
        return GeneratorOutcome::Stopped;
    }
    return launchGenerator(services, buyCall(entries.keyBox, codes));
}

} // namespace velmorax
