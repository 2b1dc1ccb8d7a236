/*
 * Checks that key map texts follow the chosen language. An open KeyMapWindow is switched to
 * English and back, and its title, button, key caption, findings and details must change in place.
 * meaningText and keySummaryText are read in English straight from a ConfigModel. Journal changes,
 * whose names are stored in German, must read in English in the history window and in the undo
 * question. The fixture's config.cfg execs userconfig.cfg, which execs velmalias.cfg, so the
 * aliases are reached only through that chain.
 */
#include "core/gamefiles/change.h"
#include "core/gamefiles/messages.h"
#include "core/history/undo.h"
#include "core/keymap/config_model.h"
#include "core/keymap/key_map.h"
#include "gui/common/message_text.h"
#include "gui/history/history_window.h"
#include "gui/keymap/key_map_text.h"
#include "gui/keymap/key_map_window.h"
#include "support/temp_dir.h"
#include "support/widget_helpers.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace velmorax {
namespace {

using namespace test;

// A Velmorax bind, a bind of the game's own, and a capital letter, which is a finding.
const std::string kConfig = "bind \"c\" \"ducking\"\r\n"
                            "bind \"F\" \"slot1\"\r\n"
                            "bind \"1\" \"m4a1; vesthelm; flash; flash; primammo\"\r\n"
                            "bind \"2\" \"ak47; vest; nvgs\"\r\n"
                            "bind \"3\" \"say_team gg\"\r\n"
                            "bind \"4\" \"enemyspot\"\r\n"
                            "bind \"5\" \"weapon_knife\"\r\n"
                            "bind \"6\" \"+duckjump\"\r\n"
                            "bind \"7\" \"+showscores\"\r\n"
                            "exec userconfig.cfg\r\n";

// Writes the three files into a fresh temporary game directory before every test and points the
// fixture's run state at it.
struct KeyMapLanguageTest : testing::Test {
    KeyMapLanguageTest() {
        game.write("config.cfg", kConfig);
        game.write("userconfig.cfg", "exec velmalias.cfg\r\n");
        // The aliases defined here, ducking and the +duckjump/-duckjump pair, are what keys c and
        // 6 call.
        game.write("velmalias.cfg",
                   "alias ducking velm_duck_on\r\nalias +duckjump \"+jump; +duck\"\r\n"
                   "alias -duckjump \"-jump; -duck\"\r\n");
        fixture.state.gameDir = game.dirText();
    }

    TempDir game;
    WindowFixture fixture;
};

// The German texts are kept before switching and compared whole after switching back, so a text
// left in English, or rebuilt differently, fails.
TEST_F(KeyMapLanguageTest, switchingRetranslatesTheOpenWindowAndBack) {
    KeyMapWindow* window = fixture.windows.show<KeyMapWindow>();
    window->selectKey(QStringLiteral("c"));
    auto* findings = child<QListWidget>(*window, "befunde");
    auto* details = child<QLabel>(*window, "belegung");
    // The one finding is the capital "F" on the second line of config.cfg; item(0) is read below
    // only once this holds.
    ASSERT_EQ(findings->count(), 1);
    const QString germanFinding = findings->item(0)->text();
    const QString germanDetails = details->text();
    EXPECT_EQ(germanFinding, QStringLiteral("config.cfg:2  „F“ ist ein Großbuchstabe und löst nie "
                                            "aus; die Taste heißt „f“"));
    EXPECT_TRUE(germanDetails.contains(QStringLiteral("<b>Bedeutung</b><br>Ducken an/aus")));

    // The same findings and details widgets are read again after switchTo, so the window must
    // retranslate them while it stays open.
    switchTo(Language::English);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Key map"));
    EXPECT_EQ(child<QPushButton>(*window, "bindEntfernen")->text(), QStringLiteral("Remove bind"));
    EXPECT_EQ(child<QLabel>(*window, "taste")->text(), QStringLiteral("Key c"));
    EXPECT_EQ(findings->item(0)->text(),
              QStringLiteral("config.cfg:2  “F” is a capital letter and never fires; the key is "
                             "called “f”"));
    EXPECT_TRUE(details->text().contains(QStringLiteral("<b>Meaning</b><br>Duck on/off")))
        << details->text().toStdString();
    // config.cfg:1 because c's bind is the first line of kConfig.
    EXPECT_TRUE(details->text().contains(QStringLiteral("<b>File</b><br>config.cfg:1")));

    switchTo(Language::German);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tastaturbelegung"));
    EXPECT_EQ(child<QPushButton>(*window, "bindEntfernen")->text(),
              QStringLiteral("Bind entfernen"));
    EXPECT_EQ(findings->item(0)->text(), germanFinding);
    EXPECT_EQ(details->text(), germanDetails);
}

// The model is built from the game directory with no window, while an InLanguage object holds
// English for this test.
TEST_F(KeyMapLanguageTest, meaningsAndHoverTextReadEnglish) {
    const InLanguage english(Language::English);
    const ConfigModel model = buildConfigModel(game.path());
    const struct {
        const char* key;
        const char* meaning;
    } rows[] = {
        {"c", "Duck on/off"},
        {"1", "Buys: M4A1, Kevlar+Helmet, 2× Flashbang, full ammo"},
        {"2", "Buys: AK-47, Kevlar, Night vision"},
        {"3", "Chat (team): gg"},
        {"4", "Radio: Enemy spotted"},
        {"5", "Draw knife"},
        {"6", "Duck jump"},
        {"7", "+showscores"},
    };
    // Key 1 shows how a buy list is read: flash listed twice becomes "2× Flashbang". Key 7's
    // +showscores gets no meaning text and comes back as the command itself.
    for (const auto& row : rows) {
        EXPECT_EQ(meaningText(keyInfo(model, row.key)), QString::fromUtf8(row.meaning)) << row.key;
    }
    EXPECT_EQ(keySummaryText(keyInfo(model, "c")),
              QStringLiteral("Key: c\nBind: ducking\nMeaning: Duck on/off\nFile: config.cfg:1"));
    // An unbound key gives only its name and "free".
    EXPECT_EQ(keySummaryText(keyInfo(model, "h")), QStringLiteral("Key: h\nfree"));
    // F has no Meaning line, and its finding follows as "config.cfg:2: ..." with a colon, where
    // the findings list puts two spaces.
    EXPECT_EQ(keySummaryText(keyInfo(model, "F")),
              QStringLiteral("Key: F\nBind: slot1\nFile: config.cfg:2\nconfig.cfg:2: “F” is a "
                             "capital letter and never fires; the key is called “f”"));
}

// The journal keeps each change's name in German, as old journals have it; the history window
// shows it in the language of the moment.
TEST_F(KeyMapLanguageTest, historyShowsChangeNamesInEnglish) {
    // Each call adds one journal change that appends the same bind of g to config.cfg. With empty
    // text the change is named through noteBind; otherwise setText gives the name, here filled
    // from a German template by fillParts.
    const auto record = [&](const std::string& what, const std::string& text) {
        history::Change change(fixture.state.gameDir, what);
        ASSERT_TRUE(change.append("config.cfg", "\r\nbind \"g\" \"ducking\"\r\n"));
        if (text.empty()) {
            change.noteBind("g", "ducking");
        } else {
            change.setText(text);
        }
    };
    // Only this call passes a change kind; the others pass an empty one and give their name as
    // text.
    record(history::kMovementChange, "");
    record({}, fillParts(history::kRemoveBindChange, {"g"}));
    record({}, fillParts(history::kEditorChange, {"autoexec.cfg"}));
    record({}, fillParts(history::kUndoChange, {"Chatscript: F5 → chat_gruss"}));
    // Free text that matches no template must come through as written.
    record({}, "Eigener Text: g");

    const InLanguage english(Language::English);
    auto* window = fixture.windows.show<HistoryWindow>();
    auto* list = child<QTreeWidget>(*window, "liste");
    // Newest first, so the expected names run opposite to the order recorded; column 1 holds the
    // name.
    ASSERT_EQ(list->topLevelItemCount(), 5);
    const char* expected[] = {"Eigener Text: g", "Undo: Chat script: F5 → chat_gruss",
                              "Editor: autoexec.cfg saved", "Bind of g removed",
                              "Movement script: g → ducking"};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(list->topLevelItem(row)->text(1), QString::fromUtf8(expected[row])) << row;
    }
    // The question before an undo names the changes the same way.
    const history::Journal journal = history::readJournal(fixture.state.gameDir);
    // The plan for entries[0] must name at least the movement and bind-removal changes, each
    // indented two spaces and ended by \r.
    const auto plan = history::planUndo(journal, fixture.state.gameDir, journal.entries[0].id);
    ASSERT_TRUE(plan.has_value());
    const QString question = messageText(history::undoQuestion(*plan));
    EXPECT_TRUE(question.startsWith(QStringLiteral("These changes will be undone:\r")));
    EXPECT_TRUE(question.contains(QStringLiteral("  Movement script: g → ducking\r")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QStringLiteral("  Bind of g removed\r")));
}

} // namespace
} // namespace velmorax
