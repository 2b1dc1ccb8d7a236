/*
 * Turns a bind's command into a short German description and lists the aliases a command calls.
 * describeBind tries the kinds in a fixed order: Velmorax's own aliases, aliases that chat, single
 * other-script commands, purchases, radio messages, chat lines, and at last the command as
 * written. Each answer also says whether it counts as Velmorax's own. commandsOf feeds every test,
 * with each command's first word lower-cased.
 */
#include "config/bind_meaning.h"

#include "config/console_text.h"
#include "generators/buy_script.h"
#include "generators/radio_script.h"

#include <algorithm>
#include <map>
#include <set>

namespace velmorax {

namespace {

struct Named {
    std::string_view command;
    std::string_view name;
};

// A linear search; an unknown command gives an empty view, which callers treat as no match.
template <std::size_t N>
std::string_view lookUp(const Named (&table)[N], std::string_view command) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const Named& row) { return row.command == command; });
    return found == std::end(table) ? std::string_view{} : found->name;
}

// Full ammunition, which every purchase with a gun ends with. buyammo1 and buyammo2 belong to
// the game's own default binds; Velmorax buys with primammo and secammo.
constexpr Named kAmmunition[] = {
    {"primammo", "volle Munition"},
    {"secammo", "volle Pistolenmunition"},
};

// What a buy command buys, under the caption of the buy window without its team.
std::string_view purchaseName(std::string_view command) {
    // Controls with an empty command are skipped, so they never match.
    for (const BuyControl& control : kBuyControls) {
        if (!control.command.empty() && control.command == command) {
            std::string_view caption = control.caption;
            // Each listed suffix is removed when present, so for example a caption "Weste+Helm
            // (CT)" is returned as "Weste+Helm".
            for (const std::string_view suffix : {" (CT)", " (Terror)", " (ggf. nur Weste)"}) {
                if (caption.ends_with(suffix)) {
                    caption.remove_suffix(suffix.size());
                }
            }
            return caption;
        }
    }
    // Ammunition commands are not buy controls, so they are looked up last.
    return lookUp(kAmmunition, command);
}

// Single commands that the other-scripts window binds.
constexpr Named kOtherCommands[] = {
    {"weapon_knife", "Messer ziehen"},
    {"weapon_flashbang", "Flashbang ziehen"},
    {"weapon_hegrenade", "HE-Grenade ziehen"},
    {"weapon_smokegrenade", "Smoke-Grenade ziehen"},
    {"adjust_crosshair", "Farbe des Zielkreuzes ändern"},
};

// The aliases of Velmorax's own files that keys are bound to.
constexpr Named kOwnAliases[] = {
    {"+duckjump", "Duckjump"},
    {"ducking", "Ducken an/aus"},
    {"walking", "Gehen an/aus"},
    {"volup", "Lauter"},
    {"voldown", "Leiser"},
    {"+schuss", "Angriff mit leiserem Ton"},
    {"nametg", "Namenswechsel: nächster Name"},
    {"ok", "Namenswechsel: Namen übernehmen"},
};

// The commands of a text, each with its first token lower-cased and the rest as written.
std::vector<std::vector<std::string>> commandsOf(std::string_view text) {
    // An empty command adds nothing, so every inner vector holds at least one word, which
    // aliasChain and the other helpers index without a check.
    std::vector<std::vector<std::string>> commands;
    std::vector<std::string_view> tokens;
    forEachCommand(text, [&](std::string_view command, bool) {
        tokenizeCommand(command, tokens);
        if (!tokens.empty()) {
            std::vector<std::string> words{lowerAscii(tokens[0])};
            words.insert(words.end(), tokens.begin() + 1, tokens.end());
            commands.push_back(std::move(words));
        }
    });
    return commands;
}

// "Kauft: M4A1, Weste+Helm, 2× Flashbang" when every command buys something.
std::string purchase(const std::vector<std::vector<std::string>>& commands) {
    // Names are kept in the order first bought, each with its count.
    std::vector<std::pair<std::string_view, int>> counted;
    for (const auto& words : commands) {
        // A single command that is not a bare purchase, whether it has an argument or is an
        // unknown name, empties the whole result, so a mixed bind is never called a purchase.
        const std::string_view name = words.size() == 1 ? purchaseName(words[0]) : "";
        if (name.empty()) {
            return {};
        }
        const auto same = std::find_if(counted.begin(), counted.end(),
                                       [&](const auto& entry) { return entry.first == name; });
        if (same == counted.end()) {
            counted.emplace_back(name, 1);
        } else {
            ++same->second;
        }
    }
    std::string text = "Kauft: ";
    for (std::size_t k = 0; k < counted.size(); ++k) {
        text += k > 0 ? ", " : "";
        // Only names bought more than once get a count: buying a, a, b gives "Kauft: 2× A, B",
        // where A and B are the captions.
        text += counted[k].second > 1 ? std::to_string(counted[k].second) + "× " : "";
        text += counted[k].first;
    }
    return text;
}

// A chat line: "say TEXT" or "say_team TEXT".
std::string chat(std::string_view command) {
    const auto commands = commandsOf(command);
    // Only a single say or say_team command counts; "say hi; say ho" holds two commands and is not
    // a chat line.
    if (commands.size() != 1 || (commands[0][0] != "say" && commands[0][0] != "say_team")) {
        return {};
    }
    std::string text;
    for (std::size_t k = 1; k < commands[0].size(); ++k) {
        // The words after the first are joined with one blank each.
        text += (k > 1 ? " " : "") + commands[0][k];
    }
    return (commands[0][0] == "say" ? "Chat (alle): " : "Chat (Team): ") + text;
}

// A bare radio command is found by its position in kRadioCommands, and the message at the same
// position in kRadioMessages becomes the caption, so the two lists must stay in step.
std::string radio(const std::vector<std::vector<std::string>>& commands) {
    if (commands.size() != 1 || commands[0].size() != 1) {
        return {};
    }
    const auto found = std::find(kRadioCommands.begin(), kRadioCommands.end(), commands[0][0]);
    if (found == kRadioCommands.end()) {
        return {};
    }
    return "Funk: " +
           std::string(kRadioMessages[static_cast<std::size_t>(found - kRadioCommands.begin())]);
}

bool definedByVelmorax(const AliasDefinition& alias) {
    // An alias counts as Velmorax's own when the file that defined it begins with "velm" in any
    // case.
    return lowerAscii(alias.place.file).starts_with("velm");
}

// Whether a Velmorax alias defines the name when it runs, as the name cycle defines OK.
bool definedInVelmoraxBody(std::string_view name, const ConfigModel& model) {
    // Only aliases from Velmorax's files are searched; the name is expected lower-cased, as
    // commandsOf gives it.
    for (const auto& [aliasName, alias] : model.aliases) {
        if (!definedByVelmorax(alias)) {
            continue;
        }
        for (const auto& words : commandsOf(alias.body)) {
            if (words.size() > 1 && words[0] == "alias" && lowerAscii(words[1]) == name) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// A bare single word is tried first as an alias, then as one of the known names; anything else
// falls through to the checks on whole command lists.
BindMeaning describeBind(std::string_view command, const ConfigModel& model) {
    const auto commands = commandsOf(command);
    if (commands.size() == 1 && commands[0].size() == 1) {
        const std::string& name = commands[0][0];
        if (const AliasDefinition* alias = model.alias(name)) {
            const bool own = definedByVelmorax(*alias);
            // A known name defined by another file is not given Velmorax's description.
            if (const std::string_view known = lookUp(kOwnAliases, name); !known.empty() && own) {
                return {std::string(known), true};
            }
            if (std::string text = chat(alias->body); !text.empty()) {
                return {text, own};
            }
            // An alias that is neither a known name nor a chat line is shown as written.
            return {std::string(command), own};
        }
        // No alias of that name stands at start, but a Velmorax alias may define it when it runs,
        // as the name cycle does with "ok".
        if (const std::string_view known = lookUp(kOwnAliases, name);
            !known.empty() && definedInVelmoraxBody(name, model)) {
            return {std::string(known), true};
        }
        if (const std::string_view other = lookUp(kOtherCommands, name); !other.empty()) {
            return {std::string(other), true};
        }
    }
    // Purchases and radio calls count as Velmorax's own; a plain chat line does not.
    if (std::string text = purchase(commands); !text.empty()) {
        return {text, true};
    }
    if (std::string text = radio(commands); !text.empty()) {
        return {text, true};
    }
    if (std::string text = chat(command); !text.empty()) {
        return {text, false};
    }
    return {std::string(command), false};
}

// Lists each alias reachable from the command, depth first, one line per alias as "name: body",
// indented by two blanks per level, down to `levels` levels; with levels 0 nothing is listed.
std::vector<std::string> aliasChain(std::string_view command, const ConfigModel& model,
                                    int levels) {
    std::vector<std::string> lines;
    std::set<std::string> shown;
    const auto follow = [&](auto& self, std::string_view text, int level) -> void {
        if (level >= levels) {
            return;
        }
        for (const auto& words : commandsOf(text)) {
            const AliasDefinition* alias = model.alias(words[0]);
            // words[0] is lower-cased, so an alias is listed once however it is spelled, and a
            // cycle of aliases stops at the first repeat.
            if (alias == nullptr || !shown.insert(words[0]).second) {
                continue;
            }
            lines.push_back(std::string(2 * static_cast<std::size_t>(level), ' ') + alias->name +
                            ": " + alias->body);
            self(self, alias->body, level + 1);
        }
    };
    follow(follow, command, 0);
    return lines;
}

} // namespace velmorax
