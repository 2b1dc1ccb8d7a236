#pragma once

#include "core/generators/generator_flow.h"
#include "core/generators/messages.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace velmorax {

// The three frames of the buy window; options of one frame form one group.
enum class BuyFrame { Weapons, Pistols, Equipment };

// One option or tick box of the buy window: the number it sets when chosen, the game's buy
// command and price, and the other team's counterpart. The helper's buy order and the window's
// prices come from these rows.
struct BuyControl {
    std::string_view name;
    std::string_view caption;
    BuyFrame frame;
    bool checkBox;        // a tick box, else an option of its frame
    int BuyCodes::*field; // null for the "Keine" options
    int code;
    std::string_view command;     // empty for the "Keine" options
    int price;                    // in dollars
    std::string_view counterpart; // the other team's control of the same kind, or empty
};

// Every control of the buy window, top to bottom within each frame. Within the weapons, the
// pistols and the equipment, the rows are also the order in which a bind buys.
inline constexpr std::array<BuyControl, 34> kBuyControls{{
    {"kein1", VELMORAX_TR_NOOP("Message", "Keine"), BuyFrame::Weapons, false, nullptr, 0, "", 0,
     ""},
    {"m3super90", "M3 Super90", BuyFrame::Weapons, false, &BuyCodes::shotgun, 1, "m3", 1700, ""},
    {"xm10144", "XM10144", BuyFrame::Weapons, false, &BuyCodes::shotgun, 2, "xm1014", 3000, ""},
    {"mp5", "MP5/N", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 1, "mp5", 1500, ""},
    {"tmp", "TMP (CT)", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 2, "tmp", 1250,
     "mac10"},
    {"p90", "P90", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 3, "p90", 2350, ""},
    {"mac10", VELMORAX_TR_NOOP("Message", "Mac-10 (Terror)"), BuyFrame::Weapons, false,
     &BuyCodes::submachineGun, 4, "mac10", 1400, "tmp"},
    {"ump45", "UMP45", BuyFrame::Weapons, false, &BuyCodes::submachineGun, 5, "ump45", 1700, ""},
    {"galil", VELMORAX_TR_NOOP("Message", "Galil (Terror)"), BuyFrame::Weapons, false,
     &BuyCodes::rifle, 9, "galil", 2000, "famas"},
    {"famas", "Famas (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 10, "famas", 2250, "galil"},
    {"kalashni", VELMORAX_TR_NOOP("Message", "Automat. Kalashni (Terror)"), BuyFrame::Weapons,
     false, &BuyCodes::rifle, 1, "ak47", 2500, "m4a1"},
    {"sg552", VELMORAX_TR_NOOP("Message", "SG-552 (Terror)"), BuyFrame::Weapons, false,
     &BuyCodes::rifle, 2, "sg552", 3500, "steyraug"},
    {"m4a1", "M4A1 (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 3, "m4a1", 3100, "kalashni"},
    {"steyraug", "Steyr Aug (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 4, "aug", 3500,
     "sg552"},
    {"steyrscout", "Steyr Scout", BuyFrame::Weapons, false, &BuyCodes::rifle, 5, "scout", 2750, ""},
    {"awm", "AW/M", BuyFrame::Weapons, false, &BuyCodes::rifle, 6, "awp", 4750, ""},
    {"g3", VELMORAX_TR_NOOP("Message", "G3/SG1 (Terror)"), BuyFrame::Weapons, false,
     &BuyCodes::rifle, 7, "g3sg1", 5000, "sig550"},
    {"sig550", "SIG 550 (CT)", BuyFrame::Weapons, false, &BuyCodes::rifle, 8, "sg550", 4200, "g3"},
    {"m249", "M249", BuyFrame::Weapons, false, &BuyCodes::machineGun, 1, "m249", 5750, ""},
    {"kein2", VELMORAX_TR_NOOP("Message", "Keine"), BuyFrame::Pistols, false, nullptr, 0, "", 0,
     ""},
    {"usp", "USP Tact.", BuyFrame::Pistols, false, &BuyCodes::pistol, 1, "usp", 500, ""},
    {"glock18", "Glock 18", BuyFrame::Pistols, false, &BuyCodes::pistol, 2, "glock", 400, ""},
    {"deagle", "Desert Eagle", BuyFrame::Pistols, false, &BuyCodes::pistol, 3, "deagle", 650, ""},
    {"p228", "P228", BuyFrame::Pistols, false, &BuyCodes::pistol, 4, "p228", 600, ""},
    {"elites", VELMORAX_TR_NOOP("Message", "966 Elites (Terror)"), BuyFrame::Pistols, false,
     &BuyCodes::pistol, 5, "elites", 800, "fiveseven"},
    {"fiveseven", "Five Seven (CT)", BuyFrame::Pistols, false, &BuyCodes::pistol, 6, "fiveseven",
     750, "elites"},
    {"kein3", VELMORAX_TR_NOOP("Message", "Keine Weste"), BuyFrame::Equipment, false, nullptr, 0,
     "", 0, ""},
    {"weste", VELMORAX_TR_NOOP("Message", "Weste"), BuyFrame::Equipment, false, &BuyCodes::armour,
     1, "vest", 650, ""},
    {"westehelm", VELMORAX_TR_NOOP("Message", "Weste+Helm (ggf. nur Weste)"), BuyFrame::Equipment,
     false, &BuyCodes::armour, 2, "vesthelm", 1000, ""},
    {"flash", "Flashbang", BuyFrame::Equipment, true, &BuyCodes::flashbang, 3, "flash", 200, ""},
    {"he", "HE Grenade", BuyFrame::Equipment, true, &BuyCodes::heGrenade, 4, "hegren", 300, ""},
    {"smoke", "Smoke Grenade", BuyFrame::Equipment, true, &BuyCodes::smokeGrenade, 5, "sgren", 300,
     ""},
    {"defuse", VELMORAX_TR_NOOP("Message", "Defulsal Kit (CT)"), BuyFrame::Equipment, true,
     &BuyCodes::defuseKit, 6, "defuser", 200, ""},
    {"nvision", VELMORAX_TR_NOOP("Message", "NightVision"), BuyFrame::Equipment, true,
     &BuyCodes::nightVision, 7, "nvgs", 1250, ""},
}};

// The highest code a field of the command line takes.
constexpr int highestCode(int BuyCodes::*field) {
    int highest = 0;
    for (const BuyControl& control : kBuyControls) {
        if (control.field == field && control.code > highest) {
            highest = control.code;
        }
    }
    return highest;
}

// The team a control's item is sold to, as its caption says.
enum class BuySide { Both, Terrorist, CounterTerrorist };
BuySide buySide(const BuyControl& control);

// The game's most money, what a pistol round starts with, and how many flashbangs a player
// may carry.
inline constexpr int kMaxMoney = 16000;
inline constexpr int kPistolRoundMoney = 800;
inline constexpr int kMaxFlashbangs = 2;

// The buy commands of a purchase, in buying order, joined by "; ": the primary weapon, the
// pistol, the armour, the grenades (the flashbang as often as chosen), the defuse kit, night
// vision, then full ammunition for the guns bought. With both teams, each team-only item is
// followed by its counterpart.
std::string buyCommands(const BuyCodes& codes);

// What a purchase costs. With both teams, the dearer of the two sides.
int buyTotal(const BuyCodes& codes);

// What the window adds to a total: more than a player can have, or enough for the first round.
enum class BuyNotice { None, PistolRound, AboveMaximum };
BuyNotice buyNotice(int total);

// The entries of the buy window.
struct BuyEntries {
    std::vector<std::string> chosen; // names of the set options and ticked boxes
    std::string keyBox;
    int flashbangs = 1;     // how many flashbangs, when "flash" is chosen: 1 or 2
    bool bothTeams = false; // also buy each team-only item's counterpart
};

// The numbers for the chosen controls (the set options and the ticked boxes, by name), the
// number of flashbangs when "flash" is among them, and both teams. Every number starts at 0;
// names of no control are ignored.
BuyCodes buyCodes(const std::vector<std::string>& chosen, int flashbangs = 1,
                  bool bothTeams = false);

// The buy window's OK: something must be chosen, then the key check, the question, and
// Kaufscript.sub with the key and the thirteen numbers.
Outcome generateBuyScript(const BuyEntries& entries, const ScriptServices& services);

} // namespace velmorax
