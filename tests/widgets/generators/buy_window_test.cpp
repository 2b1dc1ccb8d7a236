/*
 * Exercises the buy script designer, shown through the window fixture. The tests cover each item's
 * price label, the running total and pistol-round notice, the flashbang count box, the arguments
 * OK hands to the launcher, and the window's natural size. Helpers read the total label, the
 * notice label and the flashbang box by object name, and clicks go through the shared click
 * helper.
 */
#include "core/generators/buy_script.h"
#include "core/scripts/messages.h"
#include "gui/common/qt_text.h"
#include "gui/generators/buy_script_window.h"
#include "support/widget_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

namespace velmorax {
namespace {

using namespace test;

struct BuyDesignerTest : testing::Test {
    QString total() { return child<QLabel>(*window, "Gesamt")->text(); }
    QString notice() { return child<QLabel>(*window, "Hinweis")->text(); }
    QComboBox* flashbangs() { return child<QComboBox>(*window, "flashanzahl"); }

    WindowFixture fixture;
    // fixture is declared first, so it exists before show builds the window from it.
    BuyScriptWindow* window = fixture.windows.show<BuyScriptWindow>();
};

TEST_F(BuyDesignerTest, everyItemShowsItsPriceRightAlignedBesideIt) {
    for (const BuyControl& control : kBuyControls) {
        SCOPED_TRACE(control.name);
        auto* button = child<QAbstractButton>(*window, std::string(control.name).c_str());
        auto* price =
            window->findChild<QLabel*>(QStringLiteral("preis_") + toQString(control.name));
        // Controls with no field in kBuyControls carry no price label; every other one has a label
        // named preis_ plus its own name.
        if (control.field == nullptr) {
            EXPECT_EQ(price, nullptr);
            continue;
        }
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->text(), QStringLiteral("$%1").arg(control.price));
        EXPECT_TRUE(price->alignment() & Qt::AlignRight);
        EXPECT_EQ(price->parentWidget(), button->parentWidget());
        // In a column of its own: right of the control, on its line.
        EXPECT_GT(price->geometry().left(), button->geometry().left());
        // Centres less than one control height apart means the price sits on the control's line.
        EXPECT_LT(std::abs(price->geometry().center().y() - button->geometry().center().y()),
                  button->height());
    }
    EXPECT_EQ(child<QLabel>(*window, "preis_famas")->text(), QStringLiteral("$2250"));
    EXPECT_EQ(child<QLabel>(*window, "preis_m249")->text(), QStringLiteral("$5750"));
}

TEST_F(BuyDesignerTest, theTotalFollowsEveryChoice) {
    EXPECT_EQ(total(), QStringLiteral("Gesamt: $0"));
    EXPECT_EQ(notice(), QString());
    const std::pair<const char*, const char*> steps[] = {
        {"kalashni", "Gesamt: $2500"}, {"deagle", "Gesamt: $3150"}, {"westehelm", "Gesamt: $4150"},
        {"flash", "Gesamt: $4350"},    {"m4a1", "Gesamt: $4950"},   {"weste", "Gesamt: $4600"},
        {"defuse", "Gesamt: $4800"},   {"kein2", "Gesamt: $4150"},
    };
    // Each total follows from the one before: deagle adds 650 to 2500 giving 3150, m4a1 after
    // kalashni adds only 600, and kein2 takes 650 off 4800 giving 4150.
    for (const auto& [name, expected] : steps) {
        click(*window, name);
        EXPECT_EQ(total(), QString::fromUtf8(expected)) << name;
    }
    // A second flashbang adds another 200, the same as the first.
    flashbangs()->setCurrentIndex(1);
    EXPECT_EQ(total(), QStringLiteral("Gesamt: $4350"));
    click(*window, "beideteams"); // the T side pays the AK-47 and no defuse kit: less
    EXPECT_EQ(total(), QStringLiteral("Gesamt: $4350"));
    click(*window, "g3"); // with the G3/SG1 against the SG550 the T side is the dearer one
    EXPECT_EQ(total(), QStringLiteral("Gesamt: $6050"));
}

TEST_F(BuyDesignerTest, thePistolRoundNoticeStopsAtEightHundred) {
    click(*window, "usp");
    click(*window, "he");
    EXPECT_EQ(total(), QStringLiteral("Gesamt: $800"));
    // The notice shows at exactly $800 and is gone at $1000.
    EXPECT_EQ(notice(), QStringLiteral("– reicht für die Pistolenrunde"));
    click(*window, "flash");
    EXPECT_EQ(total(), QStringLiteral("Gesamt: $1000"));
    EXPECT_EQ(notice(), QString());
}

TEST_F(BuyDesignerTest, theFlashbangCountIsOneOrTwoAndOnlyWithTheFlashbang) {
    ASSERT_EQ(flashbangs()->count(), 2);
    EXPECT_EQ(flashbangs()->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(flashbangs()->itemText(1), QStringLiteral("2"));
    EXPECT_FALSE(flashbangs()->isEnabled());
    click(*window, "flash");
    EXPECT_TRUE(flashbangs()->isEnabled());
    click(*window, "flash");
    EXPECT_FALSE(flashbangs()->isEnabled());
}

TEST_F(BuyDesignerTest, okPassesTheFlashbangCountAndBothTeams) {
    auto* bothTeams = child<QCheckBox>(*window, "beideteams");
    EXPECT_EQ(bothTeams->text(), QStringLiteral("Auch das Gegenstück des anderen Teams kaufen"));
    EXPECT_FALSE(bothTeams->isChecked());
    for (const char* name : {"famas", "flash", "beideteams"}) {
        click(*window, name);
    }
    flashbangs()->setCurrentIndex(1);
    // The key capture answers F6 when tastenbelegung is clicked, and OK asks for a confirmation,
    // answered Yes, before launching; that key is the first argument.
    fixture.keyCapture.willReturn("F6");
    click(*window, "tastenbelegung");
    fixture.prompts.expect(messages::kConfirmGenerate, Answer::Yes);
    click(*window, "ok");
    ASSERT_EQ(fixture.launcher.calls.size(), 1u);
    EXPECT_EQ(fixture.launcher.calls[0].arguments,
              (std::vector<std::string>{"F6", "0", "0", "0", "10", "0", "0", "3", "0", "0", "0",
                                        "0", "2", "1"}));
}

TEST_F(BuyDesignerTest, fitsASmallScreenAtItsNaturalSize) {
    const QSize size = window->sizeHint();
    EXPECT_LE(size.width(), 1366);
    // 768 less 48 for the task bar and 32 for the title bar leaves 688.
    EXPECT_LE(size.height(), 768 - 48 - 32); // room for a task bar and the title bar
}

} // namespace
} // namespace velmorax
