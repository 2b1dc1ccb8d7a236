#include "generators/radio_script.h"
#include "helper_programs.h"
#include "platform/code_page.h"
#include "scripts/game_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velmorax::helpers {

namespace {

constexpr std::size_t kMaxAliasName = 31;
constexpr std::size_t kMaxChatText = 120;
constexpr std::string_view kChatPrefix = "chat_";

constexpr std::array<std::array<std::string_view, 9>, 3> kRadioCommands{{
    {"coverme", "takepoint", "holdpos", "regroup", "followme", "takingfire"},
    {"go", "fallback", "sticktog", "getinpos", "stormfront", "report"},
    {"roger", "enemyspot", "needbackup", "sectorclear", "inposition", "reportingin", "getout",
     "negative", "enemydown"},
}};

constexpr std::array<std::string_view, 7> kPistols{"",     "usp",    "glock",    "deagle",
                                                   "p228", "elites", "fiveseven"};
constexpr std::array<std::string_view, 3> kShotguns{"", "m3", "xm1014"};
constexpr std::array<std::string_view, 6> kSubmachineGuns{"",    "mp5",   "tmp",
                                                          "p90", "mac10", "ump45"};
constexpr std::array<std::string_view, 9> kRifles{"",      "ak47", "sg552", "m4a1", "aug",
                                                  "scout", "awp",  "g3sg1", "sg550"};
constexpr std::array<std::string_view, 2> kMachineGuns{"", "m249"};
constexpr std::array<std::string_view, 3> kArmour{"", "vest", "vesthelm"};

constexpr std::array<std::string_view, 6> kOtherCommands{"primammo; secammo",   "adjust_crosshair",
                                                         "weapon_flashbang",    "weapon_hegrenade",
                                                         "weapon_smokegrenade", "weapon_knife"};

// An equipment field: 0, or the one code it stands for.
int parseFlag(std::string_view text, int code, std::string_view what) {
    const int value = parseNumber(text, 0, code, what);
    if (value != 0 && value != code) {
        throw HelperError(std::string(what) + " muss 0 oder " + std::to_string(code) + " sein.");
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
    return kRadioCommands.at(static_cast<std::size_t>(menu - 1))
        .at(static_cast<std::size_t>(item - 1));
}

std::string buyCommands(const BuyCodes& codes) {
    std::vector<std::string_view> commands;
    const auto add = [&](std::string_view command) {
        if (!command.empty()) {
            commands.push_back(command);
        }
    };
    const auto at = [](const auto& table, int code) {
        return table.at(static_cast<std::size_t>(code));
    };
    add(at(kShotguns, codes.shotgun));
    add(at(kSubmachineGuns, codes.submachineGun));
    add(at(kRifles, codes.rifle));
    add(at(kMachineGuns, codes.machineGun));
    add(at(kPistols, codes.pistol));
    add(at(kArmour, codes.armour));
    add(codes.flashbang != 0 ? "flash" : "");
    add(codes.heGrenade != 0 ? "hegren" : "");
    add(codes.smokeGrenade != 0 ? "sgren" : "");
    add(codes.defuseKit != 0 ? "defuser" : "");
    add(codes.nightVision != 0 ? "nvgs" : "");
    const bool primary = codes.shotgun + codes.submachineGun + codes.rifle + codes.machineGun != 0;
    add(primary ? "primammo" : "");
    add(codes.pistol != 0 ? "secammo" : "");

    std::string joined;
    for (const auto command : commands) {
        joined.append(joined.empty() ? "" : "; ").append(command);
    }
    return joined;
}

std::string_view otherCommand(int action) {
    return kOtherCommands.at(static_cast<std::size_t>(action - 1));
}

void chatProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 4);
    const int mode = parseNumber(arguments[0], 1, 2, "Der Empfänger");
    const std::string key = checkedKey(arguments[1]);
    // "//" would start a comment that cuts the line in the game.
    const std::string text = breakComments(quoteSafe(arguments[2], kMaxChatText));
    if (text.find_first_not_of(' ') == std::string::npos) {
        throw HelperError("Die Chatzeile ist leer.");
    }
    const std::string& scriptName = arguments[3];
    const std::string body = (mode == 2 ? "say " : "say_team ") + text;

    const RunState state = readGameDir(workingDir);
    // The alias comes first: a bind to an alias not yet defined would do nothing. The name is
    // chosen under the file's lock, so that scripts generated at once never share one.
    std::string name;
    editGameFile(state, kScriptFileName, [&](StoredLines& lines) {
        name = claimChatAlias(lines, scriptName);
        std::string line = aliasLine(name, body);
        if (!scriptName.empty()) {
            line.append(kOwnerMark).append(encodedName(scriptName));
        }
        refuseOverlongLines(state, kScriptFileName, {line});
        lines.push_back(encodeText(line));
        return true;
    });
    appendBind(state, key, name);
}

void radioProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 4);
    const int position = parseNumber(arguments[0], 0, 20, "Die Listenposition");
    const std::string key = checkedKey(arguments[1]);
    const int menu = parseNumber(arguments[2], 1, 3, "Das Funkmenü");
    const int item = parseNumber(arguments[3], 1, 9, "Der Menüpunkt");
    if (radioMenuItem(position) != RadioMenuItem{menu, item}) {
        throw HelperError("Listenposition " + std::to_string(position) + " passt nicht zu Menü " +
                          std::to_string(menu) + ", Punkt " + std::to_string(item) + ".");
    }
    const RunState state = readGameDir(workingDir);
    appendBind(state, key, radioCommand(menu, item));
}

void buyProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 12);
    const std::string key = checkedKey(arguments[0]);
    BuyCodes codes;
    codes.pistol = parseNumber(arguments[1], 0, 6, "Die Pistole");
    codes.shotgun = parseNumber(arguments[2], 0, 2, "Die Shotgun");
    codes.submachineGun = parseNumber(arguments[3], 0, 5, "Die Maschinenpistole");
    codes.rifle = parseNumber(arguments[4], 0, 8, "Das Gewehr");
    codes.machineGun = parseNumber(arguments[5], 0, 1, "Das Maschinengewehr");
    codes.armour = parseNumber(arguments[6], 0, 2, "Die Weste");
    codes.flashbang = parseFlag(arguments[7], 3, "Die Flashbang");
    codes.heGrenade = parseFlag(arguments[8], 4, "Die HE-Granate");
    codes.smokeGrenade = parseFlag(arguments[9], 5, "Die Smoke-Granate");
    codes.defuseKit = parseFlag(arguments[10], 6, "Das Defuse-Kit");
    codes.nightVision = parseFlag(arguments[11], 7, "Die Nachtsicht");
    const int weapons = (codes.shotgun != 0) + (codes.submachineGun != 0) + (codes.rifle != 0) +
                        (codes.machineGun != 0);
    if (weapons > 1) {
        throw HelperError("Es kann nur eine primäre Waffe gekauft werden.");
    }
    const std::string commands = buyCommands(codes);
    if (commands.empty()) {
        throw HelperError("Es ist nichts zum Kaufen ausgewählt.");
    }
    const RunState state = readGameDir(workingDir);
    appendBind(state, key, commands);
}

void otherProgram(const Arguments& arguments, const std::string& workingDir) {
    requireCount(arguments, 2);
    const int action = parseNumber(arguments[0], 1, 6, "Die Aktion");
    const std::string key = checkedKey(arguments[1]);
    const RunState state = readGameDir(workingDir);
    appendBind(state, key, otherCommand(action));
}

} // namespace velmorax::helpers
