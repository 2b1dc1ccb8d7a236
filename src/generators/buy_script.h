#pragma once

#include "generators/generator_flow.h"
#include "generators/messages.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The three frames of the buy window; options of one frame form one group.
enum class BuyFrame { Weapons, Pistols, Equipment };

// One option or tick box of the buy window and the number it sets when chosen.
struct BuyControl {
    std::string_view name;
    std::string_view caption;
    BuyFrame frame;
    bool checkBox;        // a tick box, else an option of its frame
    int BuyCodes::*field; // null for the "Keine" options
    int code;
};

// Every control of the buy window, top to bottom within each frame.
inline constexpr std::array<BuyControl, 32> kBuyControls{{
    {"kein1", "Keine", BuyFrame::Weapons, false, nullptr, 0},
    {"m3super90", "M3 Super90", BuyFrame::Weapons, false, &BuyCodes::shotgun, 1},
    {"xm10144", "XM10144", BuyFrame::Weapons, false, &BuyCodes::shotgun, 2},
    {"mp5", "MP5/N", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 1},
    {"tmp", "TMP (CT)", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 2},
    {"p90", "P90", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 3},
    {"mac10", "Mac-10 (Terror)", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 4},
    {"ump45", "UMP45", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 5},
    {"kalashni", "Automat. Kalashni (Terror)", BuyFrame::Weapons, false, &BuyCodes::rifle, 1},
    {"sg552", "SG-552 (Terror)", BuyFrame::Weapons, false, &BuyCodes::rifle, 2},
    {"m4a1", "M4A1 (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 3},
    {"steyraug", "Steyr Aug (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 4},
    {"steyrscout", "Steyr Scout", BuyFrame::Weapons, false, &BuyCodes::rifle, 5},
    {"awm", "AW/M", BuyFrame::Weapons, false, &BuyCodes::rifle, 6},
    {"g3", "G3/SG1 (Terror)", BuyFrame::Weapons, false, &BuyCodes::rifle, 7},
    {"sig550", "SIG 550 (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 8},
    {"m249", "M249", BuyFrame::Weapons, false, &BuyCodes::machineGun, 1},
    {"kein2", "Keine", BuyFrame::Pistols, false, nullptr, 0},
    {"usp", "USP Tact.", BuyFrame::Pistols, false, &BuyCodes::pistol, 1},
    {"glock18", "Glock 18", BuyFrame::Pistols, false, &BuyCodes::pistol, 2},
    {"deagle", "Desert Eagle", BuyFrame::Pistols, false, &BuyCodes::pistol, 3},
    {"p228", "P228", BuyFrame::Pistols, false, &BuyCodes::pistol, 4},
    {"elites", "966 Elites (Terror)", BuyFrame::Pistols, false, &BuyCodes::pistol, 5},
    {"fiveseven", "Five Seven (CT)", BuyFrame::Pistols, false, &BuyCodes::pistol, 6},
    {"kein3", "Keine Weste", BuyFrame::Equipment, false, nullptr, 0},
    {"weste", "Weste", BuyFrame::Equipment, false, &BuyCodes::armour, 1},
    {"westehelm", "Weste+Helm (ggf. nur Weste)", BuyFrame::Equipment, false, &BuyCodes::armour, 2},
    {"flash", "Flashbang", BuyFrame::Equipment, true, &BuyCodes::flashbang, 3},
    {"he", "HE Grenade", BuyFrame::Equipment, true, &BuyCodes::heGrenade, 4},
    {"smoke", "Smoke Grenade", BuyFrame::Equipment, true, &BuyCodes::smokeGrenade, 5},
    {"defuse", "Defulsal Kit (CT)", BuyFrame::Equipment, true, &BuyCodes::defuseKit, 6},
    {"nvision", "NightVision", BuyFrame::Equipment, true, &BuyCodes::nightVision, 7},
}};

// The eleven numbers for the chosen controls: the set options and the ticked boxes, by name.
// Every number starts at 0; names of no control are ignored.
BuyCodes buyCodes(const std::vector<std::string>& chosen);

// The entries of the buy window.
struct BuyEntries {
    std::vector<std::string> chosen; // names of the set options and ticked boxes
    std::string keyBox;
};

// The buy window's OK: something must be chosen, then the key check, the question, and
// Kaufscript.sub with the key and the eleven numbers.
GeneratorOutcome generateBuyScript(const BuyEntries& entries, const GeneratorServices& services);

} // namespace velmorax
