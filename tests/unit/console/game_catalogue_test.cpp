/*
 * Checks the hand-typed catalogue of game commands, hold pairs and settings against what players
 * write: lookup by name and kind, near misses that must stay unknown, setting types with their
 * defaults and ranges, the shape of every table row, descriptions in German and English, and the
 * recognition of plugin commands. Most tests run a local table of cases through findGameEntry,
 * isGameCommand, describe or isPluginCommand and name the failing row in the message. The
 * well-formedness test walks the whole catalogue in order and parses each stated default with
 * number.
 */
#include "core/console/console_text.h"
#include "core/console/game_catalogue.h"
#include "core/console/game_catalogue_data.h"
#include "core/console/game_commands.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <sstream>

namespace velmorax {
namespace {

// Parses the whole text as a double with std::from_chars. An error, or any rest left unparsed as
// in "0.1x" or "50 250", gives nullopt, and a leading space or plus sign is not accepted either.
std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

TEST(GameCatalogue, namesPlayersBindAreKnownWithTheirKind) {
    const struct {
        const char* name;
        EntryKind kind;
    } cases[] = {
        // engine and client game
        {"centerview", EntryKind::Command},
        {"force_centerview", EntryKind::Command},
        {"rcon", EntryKind::Command},
        {"snapshot", EntryKind::Command},
        {"screenshot", EntryKind::Command},
        {"toggleconsole", EntryKind::Command},
        {"messagemode", EntryKind::Command},
        {"messagemode2", EntryKind::Command},
        {"cancelselect", EntryKind::Command},
        {"invprev", EntryKind::Command},
        {"invnext", EntryKind::Command},
        {"lastinv", EntryKind::Command},
        {"impulse", EntryKind::Command},
        {"slot1", EntryKind::Command},
        {"slot5", EntryKind::Command},
        {"slot10", EntryKind::Command},
        {"+mlook", EntryKind::HoldPair},
        {"+klook", EntryKind::HoldPair},
        {"+strafe", EntryKind::HoldPair},
        {"+showscores", EntryKind::HoldPair},
        {"+voicerecord", EntryKind::HoldPair},
        {"-voicerecord", EntryKind::HoldPair},
        {"+JUMP", EntryKind::HoldPair},
        // Counter-Strike
        {"spec_menu", EntryKind::Command},
        {"nightvision", EntryKind::Command},
        {"drop", EntryKind::Command},
        {"buyequip", EntryKind::Command},
        {"chooseteam", EntryKind::Command},
        {"showbriefing", EntryKind::Command},
        {"enemydown", EntryKind::Command},
        {"weapon_knife", EntryKind::Command},
        // buy commands and their second names
        {"elites", EntryKind::Command},
        {"defender", EntryKind::Command},
        {"shield", EntryKind::Command},
        {"cv47", EntryKind::Command},
        {"nighthawk", EntryKind::Command},
        {"fn57", EntryKind::Command},
        {"km45", EntryKind::Command},
        {"clarion", EntryKind::Command},
        {"krieg552", EntryKind::Command},
        {"Krieg550", EntryKind::Command},
        {"magnum", EntryKind::Command},
        {"d3au1", EntryKind::Command},
        {"9x19mm", EntryKind::Command},
        {"228compact", EntryKind::Command},
        {"12gauge", EntryKind::Command},
        {"autoshotgun", EntryKind::Command},
        {"mp", EntryKind::Command},
        {"smg", EntryKind::Command},
        {"c90", EntryKind::Command},
        {"bullpup", EntryKind::Command},
        // settings
        {"sensitivity", EntryKind::Setting},
        {"name", EntryKind::Setting},
    };
    for (const auto& row : cases) {
        // Lookup accepts mixed case (+JUMP, Krieg550), and the release half -voicerecord finds its
        // hold pair. isGameCommand is given the lower-case form of the name.
        const GameEntry* entry = findGameEntry(row.name);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->kind, row.kind) << row.name;
        EXPECT_TRUE(isGameCommand(lowerAscii(row.name))) << row.name;
    }
}

TEST(GameCatalogue, namesTheGameDoesNotKnowAreNotFound) {
    // Near misses of real names: what a player writes by mistake, and key names.
    for (const char* name : {"elite", "smoke", "slot0", "slot11", "buyammo2_4", "double_flash",
                             "kp_multiply", "ak", "nighthaw", "velm_fehlt", "amx_menu"}) {
        EXPECT_EQ(findGameEntry(name), nullptr) << name;
        EXPECT_FALSE(isGameCommand(name)) << name;
    }
    // Only a hold pair has a release half and a "+" name.
    for (const char* name : {"-centerview", "+slot1", "-sensitivity", "", "+", "-"}) {
        EXPECT_EQ(findGameEntry(name), nullptr) << name;
    }
    // A setting the catalogue lacks still counts by the engine's prefix.
    EXPECT_TRUE(isGameCommand("cl_someday"));
    // The prefix rule does not extend to a plus form, so +cl_someday is not a game command.
    EXPECT_FALSE(isGameCommand("+cl_someday"));
}

TEST(GameCatalogue, settingsCarryTypeDefaultAndRange) {
    // An empty default means the catalogue states none (rate, voice_scale). nullopt leaves that
    // side of the range open, so sensitivity has a minimum of 0 and no maximum.
    const struct {
        const char* name;
        SettingType type;
        const char* defaultValue;
        std::optional<double> minimum;
        std::optional<double> maximum;
    } cases[] = {
        {"sensitivity", SettingType::Decimal, "3", 0, std::nullopt},
        {"rate", SettingType::Integer, "", 1000, 100000},
        {"cl_updaterate", SettingType::Integer, "60", std::nullopt, 102},
        {"cl_cmdrate", SettingType::Integer, "60", std::nullopt, std::nullopt},
        {"ex_interp", SettingType::Decimal, "0.1", 0, 0.1},
        {"fps_max", SettingType::Decimal, "100", 0, std::nullopt},
        {"fps_override", SettingType::Flag, "0", 0, 1},
        {"gl_vsync", SettingType::Flag, "1", 0, 1},
        {"gamma", SettingType::Decimal, "2.5", 1.8, 3},
        {"brightness", SettingType::Decimal, "0", 0, 3},
        {"volume", SettingType::Decimal, "0.8", 0, 1},
        {"voice_enable", SettingType::Flag, "1", 0, 1},
        {"voice_scale", SettingType::Decimal, "", 0, std::nullopt},
        {"cl_crosshair_color", SettingType::Color, "50 250 50", 0, 255},
        {"cl_crosshair_size", SettingType::Choice, "auto", std::nullopt, std::nullopt},
        {"cl_crosshair_translucent", SettingType::Flag, "1", 0, 1},
        {"cl_dynamiccrosshair", SettingType::Flag, "1", 0, 1},
        {"hud_fastswitch", SettingType::Flag, "0", 0, 1},
        {"hud_centerid", SettingType::Flag, "", 0, 1},
        {"cl_righthand", SettingType::Flag, "1", 0, 1},
        {"cl_filterstuffcmd", SettingType::Flag, "0", 0, 1},
        {"zoom_sensitivity_ratio", SettingType::Decimal, "1.2", 0, std::nullopt},
        {"m_rawinput", SettingType::Flag, "0", 0, 1},
        {"m_filter", SettingType::Flag, "0", 0, 1},
    };
    for (const auto& row : cases) {
        const GameEntry* entry = findGameEntry(row.name);
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->kind, EntryKind::Setting) << row.name;
        EXPECT_EQ(entry->setting.type, row.type) << row.name;
        EXPECT_EQ(entry->setting.defaultValue, row.defaultValue) << row.name;
        EXPECT_EQ(entry->setting.minimum, row.minimum) << row.name;
        EXPECT_EQ(entry->setting.maximum, row.maximum) << row.name;
    }
    // Choice settings list their values in one space-separated string; the well-formedness test
    // checks that the default is one of those words.
    EXPECT_EQ(findGameEntry("cl_crosshair_size")->setting.choices, "auto small medium large");
}

// The tables are typed by hand: every name once, in lower case, "+" only on hold pairs, and
// every known default a value of its setting's type within its range.
TEST(GameCatalogue, everyEntryIsWellFormed) {
    const std::span<const GameEntry> entries = gameCatalogue();
    // With no entries the loop below would check nothing, so the size floor makes an empty or much
    // shorter table fail.
    ASSERT_GT(entries.size(), 300u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const GameEntry& entry = entries[i];
        const std::string_view name = entry.name;
        SCOPED_TRACE(std::string(name));
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(name, lowerAscii(name));
        // Names may not hold a space, tab, double quote or semicolon, the characters that separate
        // or quote tokens in the config lines tested elsewhere.
        EXPECT_EQ(name.find_first_of(" \t\";"), std::string_view::npos);
        EXPECT_EQ(name.starts_with('+'), entry.kind == EntryKind::HoldPair);
        if (i > 0) {
            // Requiring each name to be strictly less than the one before it checks sort order and
            // uniqueness at once, because a duplicate is not less than its twin.
            EXPECT_LT(entries[i - 1].name, name) << "twice or out of order";
        }
        // Lookup by the exact name must return the address of this very entry.
        EXPECT_EQ(findGameEntry(name), &entry);
        const SettingInfo& info = entry.setting;
        // Only settings with a stated default are checked further.
        if (entry.kind != EntryKind::Setting || info.defaultValue.empty()) {
            continue;
        }
        std::vector<double> values;
        if (info.type == SettingType::Color) {
            std::istringstream parts{std::string(info.defaultValue)};
            for (std::string part; parts >> part;) {
                // A colour default must be three numbers. A part that does not parse becomes -1,
                // which fails any range starting at 0, such as the 0..255 of cl_crosshair_color.
                values.push_back(number(part).value_or(-1));
            }
            EXPECT_EQ(values.size(), 3u);
        } else if (info.type == SettingType::Choice) {
            // A choice default must be one of the listed words. It adds no number, so the range
            // check below sees nothing for it.
            std::istringstream words{std::string(info.choices)};
            bool listed = false;
            for (std::string word; words >> word;) {
                listed = listed || word == info.defaultValue;
            }
            EXPECT_TRUE(listed);
        } else if (info.type != SettingType::Text) {
            const std::optional<double> value = number(info.defaultValue);
            ASSERT_TRUE(value.has_value());
            values.push_back(*value);
            if (info.type != SettingType::Decimal) {
                EXPECT_EQ(*value, static_cast<double>(static_cast<long long>(*value)));
            }
        }
        for (const double value : values) {
            // When a bound is missing, value_or(value) compares the value with itself, so an open
            // side always passes; for example, sensitivity 3 passes its minimum 0 and has no
            // maximum to check.
            EXPECT_GE(value, info.minimum.value_or(value));
            EXPECT_LE(value, info.maximum.value_or(value));
        }
    }
}

TEST(GameCatalogue, describesCommonCommandsInBothLanguages) {
    const struct {
        const char* name;
        Language language;
        const char* expected;
    } cases[] = {
        {"+jump", Language::German, "Springen"},
        {"+JUMP", Language::English, "Jump"},
        {"slot3", Language::German, "Messer; im Menü Punkt 3"},
        {"snapshot", Language::English, "Save a screenshot"},
        {"cl_crosshair_size", Language::German, "Größe des Zielkreuzes"},
        {"cv47", Language::German, "AK-47 kaufen"},
        {"ak47", Language::English, "Buy AK-47"},
        {"primammo", Language::English, "Buy full ammunition for the primary weapon"},
        {"defuser", Language::German, "Entschärfungsset kaufen"},
        {"enemydown", Language::German, "Funk: Feind ausgeschaltet!"},
        {"coverme", Language::English, "Radio: Cover me!"},
        // no description: the release half, a name without one, a name the game lacks
        {"-jump", Language::German, ""},
        {"cl_bobcycle", Language::English, ""},
        {"velm_fehlt", Language::German, ""},
    };
    // Lookup ignores case (+JUMP), and a second buy name shares the description of the first (cv47
    // and ak47 both describe buying the AK-47). The release half -jump has no description.
    for (const auto& row : cases) {
        EXPECT_EQ(describe(row.name, row.language), row.expected) << row.name;
    }
}

TEST(GameCatalogue, everyDescriptionBelongsToAKnownNameAndHasBothLanguages) {
    // Every description row must name a catalogue entry, so no text is kept for a name that lookup
    // cannot reach.
    for (const catalogue::DescriptionRow& row : catalogue::descriptionRows()) {
        EXPECT_NE(findGameEntry(row.name), nullptr) << row.name;
    }
    for (const GameEntry& entry : gameCatalogue()) {
        const std::string german = describe(entry.name, Language::German);
        const std::string english = describe(entry.name, Language::English);
        // A name is described in both languages or in neither, and a German text equal to the
        // English one counts as untranslated.
        EXPECT_EQ(german.empty(), english.empty()) << entry.name;
        if (!german.empty()) {
            EXPECT_NE(german, english) << entry.name << " is not translated";
        }
    }
    // Every buy row needs at least a German description.
    for (const catalogue::BuyRow& row : catalogue::buyRows()) {
        EXPECT_FALSE(describe(row.name, Language::German).empty()) << row.name;
    }
}

TEST(GameCatalogue, pluginCommandsAreRecognised) {
    const struct {
        const char* command;
        bool plugin;
    } cases[] = {
        {"amxmodmenu", true},
        {"AMXMODMENU", true},
        {"amx_votemap", true},
        {"amxx", true},
        {"admin_command", true},
        {"podbotmenu", true},
        {"bot_add_t", true},
        {"yb_menu", true},
        {"/rtv", true},
        {"say /rtv", true},
        {"say_team /top15", true},
        {"say \"/rank now\"", true},
        {"  Say /me", true},
        // the game's own, chat that is no command, and names that only look alike
        {"say hello", false},
        {"say", false},
        {"say_team hi /x", false},
        {"buy", false},
        {"slot1", false},
        {"amx", false},
        {"bot", false},
        {"robot_add", false},
        {"", false},
    };
    // The rows expect plugin names to count in any case (AMXMODMENU), but the bare words amx and
    // bot do not, nor does robot_add, which only contains bot_. Chat counts only when its text
    // starts with a slash, so "say hello" and "say_team hi /x" do not count, while quoted text,
    // leading spaces and a capital Say still do.
    for (const auto& row : cases) {
        EXPECT_EQ(isPluginCommand(row.command), row.plugin) << row.command;
    }
}

} // namespace
} // namespace velmorax
