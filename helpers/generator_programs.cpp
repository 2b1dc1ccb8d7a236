#include "generators/buy_script.h"
#include "generators/radio_script.h"
#include "helper_programs.h"

#include <algorithm>
#include <array>

namespace velmorax::helpers {

namespace {

constexpr std::size_t kMaxAliasName = 31;
constexpr std::size_t kMaxChatText = 120;
constexpr std::string_view kChatPrefix = "chat_";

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
    // Twelve fields, or thirteen or fourteen with the number of flashbangs and both teams.
    if (arguments.size() < 12 || arguments.size() > 14) {
        throw HelperError("Falsche Anzahl von Argumenten: 12 bis 14 erwartet, " +
                          std::to_string(arguments.size()) + " erhalten.");
    }
    const std::string key = checkedKey(arguments[0]);
    BuyCodes codes;
    const auto field = [&](std::size_t index, int BuyCodes::*member, std::string_view what) {
        codes.*member = parseNumber(arguments[index], 0, highestCode(member), what);
    };
    const auto flag = [&](std::size_t index, int BuyCodes::*member, std::string_view what) {
        codes.*member = parseFlag(arguments[index], highestCode(member), what);
    };
    field(1, &BuyCodes::pistol, "Die Pistole");
    field(2, &BuyCodes::shotgun, "Die Shotgun");
    field(3, &BuyCodes::submachineGun, "Die Maschinenpistole");
    field(4, &BuyCodes::rifle, "Das Gewehr");
    field(5, &BuyCodes::machineGun, "Das Maschinengewehr");
    field(6, &BuyCodes::armour, "Die Weste");
    flag(7, &BuyCodes::flashbang, "Die Flashbang");
    flag(8, &BuyCodes::heGrenade, "Die HE-Granate");
    flag(9, &BuyCodes::smokeGrenade, "Die Smoke-Granate");
    flag(10, &BuyCodes::defuseKit, "Das Defuse-Kit");
    flag(11, &BuyCodes::nightVision, "Die Nachtsicht");
    codes.flashbangCount = arguments.size() > 12 ? parseNumber(arguments[12], 0, kMaxFlashbangs,
                                                               "Die Anzahl der Flashbangs")
                                                 : (codes.flashbang != 0 ? 1 : 0);
    codes.bothTeams =
        arguments.size() > 13 ? parseNumber(arguments[13], 0, 1, "Das Feld für beide Teams") : 0;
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
