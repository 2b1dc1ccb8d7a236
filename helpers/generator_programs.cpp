#include "core/console/game_text.h"
#include "core/gamefiles/messages.h"
#include "core/generators/buy_script.h"
#include "core/generators/radio_script.h"
#include "core/platform/code_page.h"
#include "helper_programs.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmorax::helpers {

namespace {

constexpr std::size_t kMaxAliasName = 31;
constexpr std::size_t kMaxChatText = 120;
constexpr std::string_view kChatPrefix = "chat_";

constexpr std::array<std::string_view, 6> kOtherCommands{"primammo; secammo",   "adjust_crosshair",
                                                         "weapon_flashbang",    "weapon_hegrenade",
                                                         "weapon_smokegrenade", "weapon_knife"};

// An equipment field: 0, or the one code it stands for.
int parseFlag(std::string_view text, int code, const Wording& what) {
    const int value = parseNumber(text, 0, code, what);
    if (value != 0 && value != code) {
        throw HelperError({"%1 muss 0 oder %2 sein.", "%1 must be 0 or %2."},
                          {worded(what), std::to_string(code)});
    }
    return value;
}

// The end of a chat script's alias line that records which script owns the alias, so that only
// the same script replaces it. The name is percent-encoded: the record is plain ASCII without
// quotes or semicolons, and the game reads it as a comment.
constexpr std::string_view kOwnerMark = " // Chatscript: ";

// The owner record of a script name: the name percent-encoded, or for a name too long to keep the
// line within the console's limit, "~" and a 64-bit FNV-1a digest of it.
std::string encodedName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    constexpr std::size_t kMaxRecord = 200;
    std::string out;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '_' || c == '-' || c == '.') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    if (out.size() <= kMaxRecord) {
        return out;
    }
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (const char c : name) {
        digest = (digest ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    std::string record = "~";
    for (int shift = 60; shift >= 0; shift -= 4) {
        record += kHex[(digest >> shift) & 0xF];
    }
    return record;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// The owner record of a stored line, encoded; empty when it has none.
std::string_view ownerOf(std::string_view line) {
    const std::size_t mark = line.rfind(kOwnerMark);
    return mark == std::string_view::npos ? std::string_view{}
                                          : line.substr(mark + kOwnerMark.size());
}

// Where a chat script's definition goes in velmscripts.cfg: the alias it had before when the
// same script (the same name) is generated again, else a name no other definition uses, compared
// without regard to case as the game compares alias names. Removes the script's own earlier
// definition.
std::string claimChatAlias(StoredLines& lines, std::string_view scriptName) {
    const std::string owner = encodedName(scriptName);
    std::vector<std::string> taken;
    std::string own;
    std::erase_if(lines, [&](const std::string& line) {
        const std::string alias = definedAlias(line);
        if (alias.empty()) {
            return false;
        }
        if (!scriptName.empty() && ownerOf(line) == owner) {
            own = alias;
            return true;
        }
        taken.push_back(lower(alias));
        return false;
    });
    if (!own.empty()) {
        return own;
    }
    const auto isFree = [&taken](const std::string& name) {
        return std::find(taken.begin(), taken.end(), lower(name)) == taken.end();
    };
    const std::string base =
        scriptName.empty() ? std::string(kChatPrefix) + "1" : chatAliasName(scriptName);
    if (isFree(base)) {
        return base;
    }
    for (int number = 2;; ++number) {
        const std::string suffix = "_" + std::to_string(number);
        // A script given no name counts chat_1, chat_2 ...; others get a suffix.
        std::string name = scriptName.empty()
                               ? std::string(kChatPrefix) + std::to_string(number)
                               : base.substr(0, kMaxAliasName - suffix.size()) + suffix;
        if (isFree(name)) {
            return name;
        }
    }
}

} // namespace

std::string chatAliasName(std::string_view scriptName) {
    if (scriptName.empty()) {
        return {};
    }
    std::string name(kChatPrefix);
    for (const char c : scriptName) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
            continue; // the rest of a UTF-8 character already turned into '_'
        }
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-';
        name += kept ? c : '_';
    }
    name.resize(std::min(name.size(), kMaxAliasName));
    return name;
}

std::string_view radioCommand(int menu, int item) {
    for (std::size_t position = 0; position < kRadioCommands.size(); ++position) {
        if (radioMenuItem(static_cast<int>(position)) == RadioMenuItem{menu, item}) {
            return kRadioCommands[position];
        }
    }
    throw HelperError({"Funkmenü %1, Punkt %2 gibt es nicht.", "Radio menu %1 has no item %2."},
                      {std::to_string(menu), std::to_string(item)});
}

std::string_view otherCommand(int action) {
    return kOtherCommands.at(static_cast<std::size_t>(action - 1));
}

void chatProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 4);
    const int mode = parseNumber(arguments[0], 1, 2, {"Der Empfänger", "The recipient"});
    const std::string key = checkedKey(arguments[1]);
    // "//" would start a comment that cuts the line in the game.
    const std::string text = breakComments(quoteSafe(arguments[2], kMaxChatText));
    if (text.find_first_not_of(' ') == std::string::npos) {
        throw HelperError({"Die Chatzeile ist leer.", "The chat line is empty."});
    }
    const std::string& scriptName = arguments[3];
    const std::string body = (mode == 2 ? "say " : "say_team ") + text;

    const RunState state = readGameDir(workingDir);
    history::Change change(state.gameDir, history::kChatChange, history::changeIdFromEnvironment());
    // The alias comes first: a bind to an alias not yet defined would do nothing. The name is
    // chosen under the file's lock, so that scripts generated at once never share one.
    std::string name;
    editGameFile(change, kScriptFileName, [&](StoredLines& lines) {
        name = claimChatAlias(lines, scriptName);
        std::string line = aliasLine(name, body);
        if (!scriptName.empty()) {
            line.append(kOwnerMark).append(encodedName(scriptName));
        }
        refuseOverlongLines(change, kScriptFileName, {line});
        lines.push_back(encodeText(line));
        return true;
    });
    appendBind(change, key, name);
    commitChange(change);
}

void radioProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 4);
    const int position =
        parseNumber(arguments[0], 0, 20, {"Die Listenposition", "The list position"});
    const std::string key = checkedKey(arguments[1]);
    const int menu = parseNumber(arguments[2], 1, 3, {"Das Funkmenü", "The radio menu"});
    const int item = parseNumber(arguments[3], 1, 9, {"Der Menüpunkt", "The menu item"});
    if (radioMenuItem(position) != RadioMenuItem{menu, item}) {
        throw HelperError({"Listenposition %1 passt nicht zu Menü %2, Punkt %3.",
                           "List position %1 does not match radio menu %2, item %3."},
                          {std::to_string(position), std::to_string(menu), std::to_string(item)});
    }
    const RunState state = readGameDir(workingDir);
    history::Change change(state.gameDir, history::kRadioChange,
                           history::changeIdFromEnvironment());
    appendBind(change, key, radioCommand(menu, item));
    commitChange(change);
}

void buyProgram(const Arguments& arguments, const std::string& workingDir) {
    // Twelve fields, or thirteen or fourteen with the number of flashbangs and both teams.
    if (arguments.size() < 12 || arguments.size() > 14) {
        throw HelperError({"Falsche Anzahl von Argumenten: 12 bis 14 erwartet, %1 erhalten.",
                           "Wrong number of arguments: 12 to 14 expected, %1 given."},
                          {std::to_string(arguments.size())});
    }
    const std::string key = checkedKey(arguments[0]);
    BuyCodes codes;
    const auto field = [&](std::size_t index, int BuyCodes::*member, const Wording& what) {
        codes.*member = parseNumber(arguments[index], 0, highestCode(member), what);
    };
    const auto flag = [&](std::size_t index, int BuyCodes::*member, const Wording& what) {
        codes.*member = parseFlag(arguments[index], highestCode(member), what);
    };
    field(1, &BuyCodes::pistol, {"Die Pistole", "The pistol"});
    field(2, &BuyCodes::shotgun, {"Die Shotgun", "The shotgun"});
    field(3, &BuyCodes::submachineGun, {"Die Maschinenpistole", "The SMG"});
    field(4, &BuyCodes::rifle, {"Das Gewehr", "The rifle"});
    field(5, &BuyCodes::machineGun, {"Das Maschinengewehr", "The machine gun"});
    field(6, &BuyCodes::armour, {"Die Weste", "The Kevlar"});
    flag(7, &BuyCodes::flashbang, {"Die Flashbang", "The flashbang"});
    flag(8, &BuyCodes::heGrenade, {"Die HE-Granate", "The HE grenade"});
    flag(9, &BuyCodes::smokeGrenade, {"Die Smoke-Granate", "The smoke grenade"});
    flag(10, &BuyCodes::defuseKit, {"Das Defuse-Kit", "The defuse kit"});
    flag(11, &BuyCodes::nightVision, {"Die Nachtsicht", "Night vision"});
    codes.flashbangCount =
        arguments.size() > 12
            ? parseNumber(arguments[12], 0, kMaxFlashbangs,
                          {"Die Anzahl der Flashbangs", "The number of flashbangs"})
            : (codes.flashbang != 0 ? 1 : 0);
    codes.bothTeams = arguments.size() > 13
                          ? parseNumber(arguments[13], 0, 1,
                                        {"Das Feld für beide Teams", "The field for both teams"})
                          : 0;
    const int weapons = (codes.shotgun != 0) + (codes.submachineGun != 0) + (codes.rifle != 0) +
                        (codes.machineGun != 0);
    if (weapons > 1) {
        throw HelperError({"Es kann nur eine primäre Waffe gekauft werden.",
                           "Only one primary weapon can be bought."});
    }
    const std::string commands = buyCommands(codes);
    if (commands.empty()) {
        throw HelperError({"Es ist nichts zum Kaufen ausgewählt.", "Nothing is chosen to buy."});
    }
    const RunState state = readGameDir(workingDir);
    history::Change change(state.gameDir, history::kBuyChange, history::changeIdFromEnvironment());
    appendBind(change, key, commands);
    commitChange(change);
}

void otherProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 2);
    const int action = parseNumber(arguments[0], 1, 6, {"Die Aktion", "The action"});
    const std::string key = checkedKey(arguments[1]);
    const RunState state = readGameDir(workingDir);
    history::Change change(state.gameDir, history::kOtherChange,
                           history::changeIdFromEnvironment());
    appendBind(change, key, otherCommand(action));
    commitChange(change);
}

} // namespace velmorax::helpers
