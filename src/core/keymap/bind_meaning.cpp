#include "core/keymap/bind_meaning.h"

#include "core/console/console_text.h"
#include "core/generators/buy_script.h"
#include "core/generators/radio_script.h"

#include <algorithm>
#include <map>
#include <set>

namespace velmorax {

namespace {

struct Named {
    std::string_view command;
    std::string_view name;
};

template <std::size_t N>
std::string_view lookUp(const Named (&table)[N], std::string_view command) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const Named& row) { return row.command == command; });
    return found == std::end(table) ? std::string_view{} : found->name;
}

// What a purchase calls an item where the buy window's caption without its team would not do:
// full ammunition, which every purchase with a gun ends with (buyammo1 and buyammo2 belong to
// the game's own default binds; Velmorax buys with primammo and secammo), and the items whose
// name reads otherwise in a translation.
constexpr Named kPurchaseNames[] = {
    {"primammo", VELMORAX_TR_NOOP("Message", "volle Munition")},
    {"secammo", VELMORAX_TR_NOOP("Message", "volle Pistolenmunition")},
    {"mac10", VELMORAX_TR_NOOP("Message", "Mac-10")},
    {"ak47", VELMORAX_TR_NOOP("Message", "Automat. Kalashni")},
    {"g3sg1", VELMORAX_TR_NOOP("Message", "G3/SG1")},
    {"elites", VELMORAX_TR_NOOP("Message", "966 Elites")},
    {"vesthelm", VELMORAX_TR_NOOP("Message", "Weste+Helm")},
    {"defuser", VELMORAX_TR_NOOP("Message", "Defulsal Kit")},
};

// What a buy command buys: its name above, else the caption of the buy window without its team.
std::string_view purchaseName(std::string_view command) {
    if (const std::string_view name = lookUp(kPurchaseNames, command); !name.empty()) {
        return name;
    }
    for (const BuyControl& control : kBuyControls) {
        if (!control.command.empty() && control.command == command) {
            std::string_view caption = control.caption;
            for (const std::string_view suffix : {" (CT)", " (Terror)"}) {
                if (caption.ends_with(suffix)) {
                    caption.remove_suffix(suffix.size());
                }
            }
            return caption;
        }
    }
    return {};
}

// Single commands that the other-scripts window binds.
constexpr Named kOtherCommands[] = {
    {"weapon_knife", VELMORAX_TR_NOOP("Message", "Messer ziehen")},
    {"weapon_flashbang", VELMORAX_TR_NOOP("Message", "Flashbang ziehen")},
    {"weapon_hegrenade", VELMORAX_TR_NOOP("Message", "HE-Grenade ziehen")},
    {"weapon_smokegrenade", VELMORAX_TR_NOOP("Message", "Smoke-Grenade ziehen")},
    {"adjust_crosshair", VELMORAX_TR_NOOP("Message", "Farbe des Zielkreuzes ändern")},
};

// The aliases of Velmorax's own files that keys are bound to.
constexpr Named kOwnAliases[] = {
    {"+duckjump", VELMORAX_TR_NOOP("Message", "Duckjump")},
    {"ducking", VELMORAX_TR_NOOP("Message", "Ducken an/aus")},
    {"walking", VELMORAX_TR_NOOP("Message", "Gehen an/aus")},
    {"volup", VELMORAX_TR_NOOP("Message", "Lauter")},
    {"voldown", VELMORAX_TR_NOOP("Message", "Leiser")},
    {"+schuss", VELMORAX_TR_NOOP("Message", "Angriff mit leiserem Ton")},
    {"nametg", VELMORAX_TR_NOOP("Message", "Namenswechsel: nächster Name")},
    {"ok", VELMORAX_TR_NOOP("Message", "Namenswechsel: Namen übernehmen")},
};

// A meaning made of pieces; its German text is the pieces filled in.
BindMeaning meaningOf(std::vector<TextPiece> pieces, bool byVelmorax) {
    std::string text = filledText(pieces);
    return {std::move(text), byVelmorax, std::move(pieces)};
}

// A known name: one piece, translated whole.
BindMeaning named(std::string_view name, bool byVelmorax) {
    return meaningOf({{std::string(name)}}, byVelmorax);
}

// The command itself, shown as it is.
BindMeaning asBound(std::string_view command, bool byVelmorax) {
    return {std::string(command), byVelmorax};
}

// The commands of a text, each with its first token lower-cased and the rest as written.
std::vector<std::vector<std::string>> commandsOf(std::string_view text) {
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

// "Kauft: M4A1, Weste+Helm, 2× Flashbang" when every command buys something; no pieces else.
std::vector<TextPiece> purchase(const std::vector<std::vector<std::string>>& commands) {
    std::vector<std::pair<std::string_view, int>> counted;
    for (const auto& words : commands) {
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
    if (counted.empty()) {
        return {};
    }
    std::vector<TextPiece> pieces{{VELMORAX_TR_NOOP("Message", "Kauft: ")}};
    for (std::size_t k = 0; k < counted.size(); ++k) {
        if (k > 0) {
            pieces.push_back({"%1", {", "}});
        }
        if (counted[k].second > 1) {
            pieces.push_back({"%1", {std::to_string(counted[k].second) + "× "}});
        }
        // Names the translation does not know (M4A1) stay as they are.
        pieces.push_back({std::string(counted[k].first)});
    }
    return pieces;
}

// A chat line: "say TEXT" or "say_team TEXT"; no pieces for anything else.
std::vector<TextPiece> chat(std::string_view command) {
    const auto commands = commandsOf(command);
    if (commands.size() != 1 || (commands[0][0] != "say" && commands[0][0] != "say_team")) {
        return {};
    }
    std::string text;
    for (std::size_t k = 1; k < commands[0].size(); ++k) {
        text += (k > 1 ? " " : "") + commands[0][k];
    }
    return {{commands[0][0] == "say" ? VELMORAX_TR_NOOP("Message", "Chat (alle): %1")
                                     : VELMORAX_TR_NOOP("Message", "Chat (Team): %1"),
             {text}}};
}

std::vector<TextPiece> radio(const std::vector<std::vector<std::string>>& commands) {
    if (commands.size() != 1 || commands[0].size() != 1) {
        return {};
    }
    const auto found = std::find(kRadioCommands.begin(), kRadioCommands.end(), commands[0][0]);
    if (found == kRadioCommands.end()) {
        return {};
    }
    return {
        {VELMORAX_TR_NOOP("Message", "Funk: %1"),
         {std::string(kRadioMessages[static_cast<std::size_t>(found - kRadioCommands.begin())])}}};
}

bool definedByVelmorax(const AliasDefinition& alias) {
    return lowerAscii(alias.place.file).starts_with("velm");
}

// Whether a Velmorax alias defines the name when it runs, as the name cycle defines OK.
bool definedInVelmoraxBody(std::string_view name, const ConfigModel& model) {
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

BindMeaning describeBind(std::string_view command, const ConfigModel& model) {
    const auto commands = commandsOf(command);
    if (commands.size() == 1 && commands[0].size() == 1) {
        const std::string& name = commands[0][0];
        if (const AliasDefinition* alias = model.alias(name)) {
            const bool own = definedByVelmorax(*alias);
            if (const std::string_view known = lookUp(kOwnAliases, name); !known.empty() && own) {
                return named(known, true);
            }
            if (auto pieces = chat(alias->body); !pieces.empty()) {
                return meaningOf(std::move(pieces), own);
            }
            return asBound(command, own);
        }
        if (const std::string_view known = lookUp(kOwnAliases, name);
            !known.empty() && definedInVelmoraxBody(name, model)) {
            return named(known, true);
        }
        if (const std::string_view other = lookUp(kOtherCommands, name); !other.empty()) {
            return named(other, true);
        }
    }
    if (auto pieces = purchase(commands); !pieces.empty()) {
        return meaningOf(std::move(pieces), true);
    }
    if (auto pieces = radio(commands); !pieces.empty()) {
        return meaningOf(std::move(pieces), true);
    }
    if (auto pieces = chat(command); !pieces.empty()) {
        return meaningOf(std::move(pieces), false);
    }
    return asBound(command, false);
}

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
