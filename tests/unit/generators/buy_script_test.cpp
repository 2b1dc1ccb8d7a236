/*
 * Checks how buy-window choices become buy codes, how those codes become a buy command string and
 * a price total, and the buy table they rely on. buyCodes turns the chosen control names, the
 * flashbang count and the both-teams flag into a BuyCodes value. buyCommands and buyTotal both
 * read from that value. Other tests check the table's counterpart rules, the highest code per
 * field, and the notice thresholds for a total.
 */
#include "core/generators/buy_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace velmorax {
namespace {

using Strings = std::vector<std::string>;

// One purchase: the chosen control names, the flashbang count and both-teams flag, and the command
// string and price total expected.
struct PurchaseCase {
    const char* name;
    Strings chosen;
    int flashbangs;
    bool bothTeams;
    const char* commands;
    int total;
};

// Commands come out in a fixed order whatever the choice order: weapons, armour, grenades,
// defuser, night vision, then primammo and secammo for each weapon kind bought. With both teams,
// each item adds its counterpart and the total takes the dearer side. For example, kalashni gives
// 3100 rather than the 2500 of ak47 alone, and the defuse kit has no counterpart and adds 200. The
// kein names choose nothing.
const PurchaseCase kPurchases[] = {
    {"rifleWithPistolArmourAndGrenades",
     {"kalashni", "deagle", "westehelm", "flash", "he"},
     1,
     false,
     "ak47; deagle; vesthelm; flash; hegren; primammo; secammo",
     2500 + 650 + 1000 + 200 + 300},
    {"everyPieceOfEquipmentInOrder",
     {"m249", "fiveseven", "weste", "nvision", "defuse", "smoke", "he", "flash"},
     1,
     false,
     "m249; fiveseven; vest; flash; hegren; sgren; defuser; nvgs; primammo; secammo",
     5750 + 750 + 650 + 200 + 300 + 300 + 200 + 1250},
    {"twoFlashbangs", {"flash"}, 2, false, "flash; flash", 400},
    {"theCountMattersOnlyWithTheFlashbang", {"he"}, 2, false, "hegren", 300},
    {"galil", {"galil"}, 1, false, "galil; primammo", 2000},
    {"famas", {"famas"}, 1, false, "famas; primammo", 2250},
    {"counterpartsOff", {"m4a1", "elites"}, 1, false, "m4a1; elites; primammo; secammo", 3900},
    {"bothTeamsRifleAndPistol",
     {"galil", "elites"},
     1,
     true,
     "galil; famas; elites; fiveseven; primammo; secammo",
     2250 + 750}, // the CT side: famas and five-seven cost more than galil and elites
    {"bothTeamsAk", {"kalashni"}, 1, true, "ak47; m4a1; primammo", 3100},
    {"bothTeamsSg552", {"sg552"}, 1, true, "sg552; aug; primammo", 3500},
    {"bothTeamsSniper", {"sig550"}, 1, true, "sg550; g3sg1; primammo", 5000},
    {"bothTeamsSmg", {"tmp"}, 1, true, "tmp; mac10; primammo", 1400},
    {"bothTeamsItemForEveryone",
     {"steyrscout", "usp"},
     1,
     true,
     "scout; usp; primammo; secammo",
     3250},
    {"bothTeamsDefuseKitHasNoCounterpart",
     {"kalashni", "defuse"},
     1,
     true,
     "ak47; m4a1; defuser; primammo",
     3100 + 200},
    {"oneSideOnlyAddsUpEverythingChosen",
     {"kalashni", "defuse"},
     1,
     false,
     "ak47; defuser; primammo",
     2700},
    {"pistolRoundBudget", {"usp", "he"}, 1, false, "usp; hegren; secammo", 800},
    {"nothing", {"kein1", "kein2", "kein3"}, 1, true, "", 0},
};

class Purchase : public testing::TestWithParam<PurchaseCase> {};

TEST_P(Purchase, buysInOrderAndCosts) {
    const PurchaseCase& row = GetParam();
    const BuyCodes codes = buyCodes(row.chosen, row.flashbangs, row.bothTeams);
    EXPECT_EQ(buyCommands(codes), row.commands);
    EXPECT_EQ(buyTotal(codes), row.total);
}

INSTANTIATE_TEST_SUITE_P(Purchases, Purchase, testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BuyTable, everyItemHasACommandAPriceAndAMutualCounterpartOfTheOtherSide) {
    std::set<std::string_view> commands;
    for (const BuyControl& control : kBuyControls) {
        SCOPED_TRACE(control.name);
        // Entries with no field are the empty choices; they must have no command, and only they
        // are skipped.
        if (control.field == nullptr) {
            EXPECT_TRUE(control.command.empty());
            continue;
        }
        // Each command may appear once, so that a buy string cannot repeat a command through two
        // controls.
        EXPECT_TRUE(commands.insert(control.command).second) << "command twice";
        EXPECT_GT(control.price, 0);
        if (control.counterpart.empty()) {
            continue;
        }
        // The counterpart link must go both ways, on the same field, with the two on different
        // sides, and neither may be marked for both sides.
        const auto other =
            std::find_if(kBuyControls.begin(), kBuyControls.end(),
                         [&](const BuyControl& c) { return c.name == control.counterpart; });
        ASSERT_NE(other, kBuyControls.end());
        EXPECT_EQ(other->counterpart, control.name);
        EXPECT_EQ(other->field, control.field);
        EXPECT_NE(buySide(*other), buySide(control));
        EXPECT_NE(buySide(control), BuySide::Both);
    }
}

TEST(BuyTable, theCommandLineTakesTheNewRifles) {
    // The highest code per field is the range the command line must accept: rifles reach 10 with
    // galil 9 and famas 10.
    EXPECT_EQ(highestCode(&BuyCodes::rifle), 10);
    EXPECT_EQ(highestCode(&BuyCodes::pistol), 6);
    EXPECT_EQ(highestCode(&BuyCodes::nightVision), 7);
}

TEST(BuyNotices, atTheLimits) {
    // Exact bounds: 200 through 800 is a pistol round, 801 through 16000 gets no notice, and only
    // above 16000 is the total over the maximum. Zero gets no notice.
    const std::pair<int, BuyNotice> rows[] = {
        {0, BuyNotice::None},   {200, BuyNotice::PistolRound}, {800, BuyNotice::PistolRound},
        {801, BuyNotice::None}, {16000, BuyNotice::None},      {16001, BuyNotice::AboveMaximum},
    };
    for (const auto& [total, notice] : rows) {
        EXPECT_EQ(buyNotice(total), notice) << total;
    }
}

} // namespace
} // namespace velmorax
