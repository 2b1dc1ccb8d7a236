#include "generators/radio_script.h"
#include "helper_programs.h"

#include <algorithm>
#include <array>

namespace velmorax::helpers {

namespace {

constexpr std::size_t kMaxAliasName = 31;
constexpr std::size_t kMaxChatText = 120;
constexpr std::string_view kChatPrefix = "chat_";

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

// A name for a chat script given none: the first of chat_1, chat_2 ... not yet defined.
std::string freeChatAliasName(const RunState& state) {
    std::vector<std::string> taken;
    for (const auto& line : readGameFileLines(state, kScriptFileName)) {
        taken.push_back(definedAlias(line));
    }
    for (int number = 1;; ++number) {
        std::string name = std::string(kChatPrefix) + std::to_string(number);
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) {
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
    throw HelperError("Funkmenü " + std::to_string(menu) + ", Punkt " + std::to_string(item) +
                      " gibt es nicht.");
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
    const std::string text = quoteSafe(arguments[2], kMaxChatText);
    if (text.find_first_not_of(' ') == std::string::npos) {
        throw HelperError("Die Chatzeile ist leer.");
    }
    std::string name = chatAliasName(arguments[3]);

    const RunState state = readGameDir(workingDir);
    if (name.empty()) {
        name = freeChatAliasName(state);
    }
    // The alias comes first: a bind to an alias not yet defined would do nothing.
    defineScriptAlias(state, name, (mode == 2 ? "say " : "say_team ") + text);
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
