/*
 * Turns the player's buy choices into a buy script: buyCodes records each chosen control's code in
 * its BuyCodes field, and buyCommands and buyTotal walk kBuyControls against those codes to build
 * the command line and the price. timesBought and counterpartBought are the shared rules for how
 * often an item is bought and which other-team item comes with it. generateBuyScript checks the
 * choices, the key box and the player's confirmation, in that order, before it starts the
 * generator.
 */
#include "core/generators/buy_script.h"

#include "core/gamefiles/game_writes.h"
#include "core/scripts/script_conventions.h"

#include <algorithm>

namespace velmorax {

namespace {

const BuyControl* findControl(std::string_view name) {
    const auto control = std::find_if(kBuyControls.begin(), kBuyControls.end(),
                                      [name](const BuyControl& c) { return c.name == name; });
    // Null when no control has the name, so callers must check.
    return control == kBuyControls.end() ? nullptr : &*control;
}

// How often a purchase buys a control's item: the flashbang as often as counted, the rest once
// when their field holds their code.
int timesBought(const BuyControl& control, const BuyCodes& codes) {
    if (control.field == &BuyCodes::flashbang) {
        return codes.flashbangCount;
    }
    return control.field != nullptr && codes.*(control.field) == control.code ? 1 : 0;
}

// The other team's item bought with this one, when both teams are on.
const BuyControl* counterpartBought(const BuyControl& control, const BuyCodes& codes) {
    // Even with a counterpart name, this is null when no control carries that name.
    return codes.bothTeams != 0 && !control.counterpart.empty() ? findControl(control.counterpart)
                                                                : nullptr;
}

} // namespace

BuySide buySide(const BuyControl& control) {
    if (control.caption.ends_with("(CT)")) {
        return BuySide::CounterTerrorist;
    }
    return control.caption.ends_with("(Terror)") ? BuySide::Terrorist : BuySide::Both;
}

// Controls sharing a field overwrite each other, so the last chosen name wins, and names of
// unknown controls are skipped.
BuyCodes buyCodes(const std::vector<std::string>& chosen, int flashbangs, bool bothTeams) {
    BuyCodes codes;
    for (const std::string& name : chosen) {
        const BuyControl* control = findControl(name);
        if (control != nullptr && control->field != nullptr) {
            codes.*(control->field) = control->code;
        }
    }
    // The flashbang count applies only when a flashbang was chosen.
    codes.flashbangCount = codes.flashbang != 0 ? flashbangs : 0;
    codes.bothTeams = bothTeams ? 1 : 0;
    return codes;
}

std::string buyCommands(const BuyCodes& codes) {
    std::string joined;
    // Commands are joined with "; ", in the order of kBuyControls rather than the order chosen.
    const auto add = [&joined](std::string_view command) {
        joined.append(joined.empty() ? "" : "; ").append(command);
    };
    bool primary = false;
    bool pistol = false;
    for (const BuyControl& control : kBuyControls) {
        const int times = timesBought(control, codes);
        for (int i = 0; i < times; ++i) {
            add(control.command);
        }
        // The counterpart is added once, after all repeats of this item.
        if (const BuyControl* other = times > 0 ? counterpartBought(control, codes) : nullptr) {
            add(other->command);
        }
        primary = primary || (times > 0 && control.frame == BuyFrame::Weapons);
        pistol = pistol || (times > 0 && control.frame == BuyFrame::Pistols);
    }
    // Ammunition comes last, once, whatever the number of weapons or pistols.
    if (primary) {
        add("primammo");
    }
    if (pistol) {
        add("secammo");
    }
    return joined;
}

int buyTotal(const BuyCodes& codes) {
    int terrorist = 0;
    int counterTerrorist = 0;
    for (const BuyControl& control : kBuyControls) {
        const int cost = control.price * timesBought(control, codes);
        if (cost == 0) {
            continue;
        }
        const BuySide side = buySide(control);
        const BuyControl* other = counterpartBought(control, codes);
        const int otherCost = other != nullptr ? other->price : 0;
        // Without both teams, the sum of everything chosen counts on either side.
        const bool single = codes.bothTeams == 0;
        // With both teams, a CT item counts its own price for the CT side and its counterpart's
        // for the Terrorist side: a CT item at 3100 whose counterpart costs 2700 adds 3100 and
        // 2700.
        terrorist += single || side != BuySide::CounterTerrorist ? cost : otherCost;
        counterTerrorist += single || side != BuySide::Terrorist ? cost : otherCost;
    }
    // The dearer side is the total.
    return std::max(terrorist, counterTerrorist);
}

BuyNotice buyNotice(int total) {
    if (total > kMaxMoney) {
        return BuyNotice::AboveMaximum;
    }
    // Nothing chosen costs nothing; that is no purchase to judge.
    return total > 0 && total <= kPistolRoundMoney ? BuyNotice::PistolRound : BuyNotice::None;
}

Outcome generateBuyScript(const BuyEntries& entries, const ScriptServices& services) {
    Prompts& prompts = services.prompts;
    // Every choice but the "Keine" options sets a number, so all zeros means nothing chosen.
    const BuyCodes codes = buyCodes(entries.chosen, entries.flashbangs, entries.bothTeams);
    // The codes are built again from the choices alone, because `codes` holds the bothTeams flag
    // and would not be all zeros even with nothing chosen.
    if (buyCodes(entries.chosen) == BuyCodes{}) {
        prompts.show(messages::kBuyNothingChosen);
        return Outcome::Refused;
    }
    if (!checkKeyBox(prompts, entries.keyBox)) {
        return Outcome::Refused;
    }
    // Declining here is Cancelled, not Refused like the failed checks above.
    if (!confirmGenerate(prompts)) {
        return Outcome::Cancelled;
    }
    return launchGenerator(services, buyCall(entries.keyBox, codes),
                           {entries.keyBox, "Kaufscript"});
}

} // namespace velmorax
