/*
 * Checks how buildConfigModel reads config files written into a fresh temporary directory: which
 * key binds survive, which findings it raises and in what order, and how exec, aliases, quoting,
 * comments and line limits behave. The table test writes each row's files, builds the model and
 * compares two flat texts, one of binds in key order and one of findings in run order, so a
 * failing row shows its whole difference at once. Separate tests cover the exec depth limit, the
 * overridden binds and alias lookup of one key, game key names and the drawn keyboard, the German
 * bind descriptions, and taking one key's binds out of text lines.
 */
#include "config/bind_meaning.h"
#include "config/config_model.h"
#include "config/console_text.h"
#include "config/game_key_names.h"
#include "config/keyboard_layout.h"
#include "config/remove_bind.h"
#include "keys/key_names.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

namespace velmorax {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// The binds as "KEY=COMMAND@FILE:LINE" lines, in key order.
std::string bindsText(const ConfigModel& model) {
    std::string text;
    // The table's expected texts rely on this order being the byte order of the stored key: in
    // SemicolonInsideQuotesStays ';' comes before 'a', and in
    // LongNamesIgnoreCaseOneCharacterNamesDoNot 'A', 'KP_ENTER' and 'MOUSE1' all come before 'a'.
    for (const auto& [key, bind] : model.binds) {
        text += key + '=' + bind.command + '@' + bind.place.text() + '\n';
    }
    return text;
}

// Short tags keep the expected findings of the table readable. The switch has no default, so any
// value outside the listed kinds reaches the final "?" instead of a tag.
const char* kindName(FindingKind kind) {
    switch (kind) {
    case FindingKind::KeyBoundTwice:
        return "twice";
    case FindingKind::UndefinedAlias:
        return "undefined-alias";
    case FindingKind::MissingExec:
        return "missing";
    case FindingKind::UnreadableExec:
        return "unreadable";
    case FindingKind::ExecRefused:
        return "refused";
    case FindingKind::ExecCycle:
        return "cycle";
    case FindingKind::ExecTooDeep:
        return "too-deep";
    case FindingKind::TooMuchExec:
        return "too-much";
    case FindingKind::LongLine:
        return "long-line";
    case FindingKind::SelfAlias:
        return "self-alias";
    case FindingKind::UnknownKey:
        return "unknown-key";
    case FindingKind::CapitalKey:
        return "capital";
    }
    return "?";
}

// The findings as "FILE:LINE kind [key]" lines, in the order the game runs them.
std::string findingsText(const ConfigModel& model) {
    std::string text;
    for (const Finding& finding : model.findings) {
        // The key is appended only when the finding carries one, so a cycle reads as "b.cfg:1
        // cycle" while a bind overridden by another command reads as "config.cfg:1 twice f".
        text += finding.place.text() + ' ' + kindName(finding.kind) +
                (finding.key.empty() ? "" : " " + finding.key) + '\n';
    }
    return text;
}

ConfigModel modelOf(const test::TempDir& dir, const Files& files) {
    // Files are written in the given order into the caller's directory, and write creates folders
    // such as sub/ as needed. The model is built only after every file exists, and each test
    // passes its own fresh TempDir, so rows never see each other's files.
    for (const auto& [name, text] : files) {
        dir.write(name, text);
    }
    return buildConfigModel(dir.path());
}

// One table row. name becomes the gtest test name and is what PrintTo shows, so it must be unique
// and made only of letters, digits and underscores. binds and findings hold the complete expected
// outputs of bindsText and findingsText.
struct ModelCase {
    const char* name;
    Files files;
    std::string binds;
    std::string findings;
};

// gtest prints a failing parameter through this function; without it a ModelCase would be shown as
// raw bytes.
void PrintTo(const ModelCase& row, std::ostream* out) {
    *out << row.name;
}

class ConfigModelTest : public testing::TestWithParam<ModelCase> {};

TEST_P(ConfigModelTest, BindsAndFindings) {
    const ModelCase& row = GetParam();
    test::TempDir dir;
    const ConfigModel model = modelOf(dir, row.files);
    EXPECT_EQ(bindsText(model), row.binds);
    EXPECT_EQ(findingsText(model), row.findings);
}

// Long enough that the line in OverlongCommandIsCut goes past the point where the expected command
// is cut.
const std::string kLong(1030, 'x');

// In OverlongCommandIsCut, the first 1023 characters of the line are the 12 of `bind a "say ` plus
// 1011 x's, so the expected command keeps kLong.substr(0, 1011) and loses its closing quote. In
// CommandsAfterAnExecRunAfterItsFile, the findings of a.cfg fall between NOKEY1 and NOKEY3, so
// commands after an exec on the same line wait for its file. In
// MissingExecIsFoundButOptionalFilesAreNot, only gone.cfg and the folder are reported.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfigModelTest,
    testing::Values(
        ModelCase{"UnbindallClearsEarlierBinds",
                  {{"config.cfg", "bind a slot1\r\nunbindall\r\nbind b slot2\r\n"}},
                  "b=slot2@config.cfg:3\n",
                  ""},
        ModelCase{"UnbindRemovesOneKey",
                  {{"config.cfg", "bind a slot1\nbind F5 slot2\nunbind f5\n"}},
                  "a=slot1@config.cfg:1\n",
                  ""},
        ModelCase{
            "EmptyBindLeavesKeyFree", {{"config.cfg", "bind a slot1\nbind a \"\"\n"}}, "", ""},
        ModelCase{"AutoexecRunsAfterConfigAndWins",
                  {{"config.cfg", "bind f slot1\nbind g slot2\n"},
                   {"autoexec.cfg", "bind f +duck\nbind g slot2\n"}},
                  "f=+duck@autoexec.cfg:1\ng=slot2@autoexec.cfg:2\n",
                  "config.cfg:1 twice f\n"},
        ModelCase{"ExecRunsInPlace",
                  {{"config.cfg", "bind a slot1\nexec more.cfg; bind a slot3\n"},
                   {"more.cfg", "bind a slot2\nbind b slot2\n"}},
                  "a=slot3@config.cfg:2\nb=slot2@more.cfg:2\n",
                  "more.cfg:1 twice a\n"},
        ModelCase{"CommandsAfterAnExecRunAfterItsFile",
                  {{"config.cfg", "bind NOKEY1 x; exec a.cfg; bind NOKEY3 x; bind f slot3\n"},
                   {"a.cfg", "bind NOKEY2 x\nbind f slot2\n"}},
                  "f=slot3@config.cfg:1\n",
                  "config.cfg:1 unknown-key NOKEY1\na.cfg:1 unknown-key NOKEY2\na.cfg:2 twice f\n"
                  "config.cfg:1 unknown-key NOKEY3\n"},
        ModelCase{"ExecCycleRunsOnce",
                  {{"config.cfg", "exec a.cfg\n"},
                   {"a.cfg", "bind a slot1\nexec b.cfg\n"},
                   {"b.cfg", "exec a.cfg\nbind b slot2\n"}},
                  "a=slot1@a.cfg:1\nb=slot2@b.cfg:2\n",
                  "b.cfg:1 cycle\n"},
        ModelCase{"ConfigRunningItselfIsACycleNotASecondRun",
                  {{"config.cfg", "bind NOKEY slot1\nexec ./config.cfg\nbind a slot2\n"}},
                  "a=slot2@config.cfg:3\n",
                  "config.cfg:1 unknown-key NOKEY\nconfig.cfg:2 cycle\n"},
        ModelCase{"DotSegmentsNameTheSameFile",
                  {{"config.cfg", "exec sub/a.cfg\nexec ./sub//./a.cfg\n"},
                   {"sub/a.cfg", "bind NOKEY x\nbind b slot1\nexec .//sub/a.cfg\n"}},
                  "b=slot1@sub/a.cfg:2\n",
                  "sub/a.cfg:1 unknown-key NOKEY\nsub/a.cfg:3 cycle\n"},
        ModelCase{"MissingExecIsFoundButOptionalFilesAreNot",
                  {{"config.cfg", "exec gone.cfg\nexec userconfig.cfg\nexec Autoexec.cfg\n"
                                  "exec velmscripts.cfg\nexec ./velmnam.cfg\nexec folder\n"},
                   {"folder/x.cfg", ""}},
                  "",
                  "config.cfg:1 missing\nconfig.cfg:6 missing\n"},
        ModelCase{"RefusedExec",
                  {{"config.cfg", "exec ../x.cfg\nexec /etc/x.cfg\n"}},
                  "",
                  "config.cfg:1 refused\nconfig.cfg:2 refused\n"},
        ModelCase{
            "CommentOnlyAtTokenStart",
            {{"config.cfg", "// bind a slot1; bind b slot2\nbind c \"say a//b\"\nbind d slot4 // "
                            "note\n  //bind e slot5\n"}},
            "b=slot2@config.cfg:1\nc=say a//b@config.cfg:2\nd=slot4@config.cfg:3\n",
            ""},
        ModelCase{"SemicolonInsideQuotesStays",
                  {{"config.cfg", "bind a \"say hi; slot1\"; bind b slot2\nbind \";\" slot3\n"}},
                  ";=slot3@config.cfg:2\na=say hi; slot1@config.cfg:1\nb=slot2@config.cfg:1\n",
                  ""},
        ModelCase{"QuoteWithoutEscape",
                  {{"config.cfg", "bind a \"say \\\"x\" y\n"}},
                  "a=say \\ x\" y@config.cfg:1\n",
                  ""},
        ModelCase{"SingleCharacterTokens",
                  {{"config.cfg", "bind , buyammo1\nbind ' +moveup\n"}},
                  "'=+moveup@config.cfg:2\n,=buyammo1@config.cfg:1\n",
                  ""},
        ModelCase{"LongNamesIgnoreCaseOneCharacterNamesDoNot",
                  {{"config.cfg", "bind mouse1 +attack\nbind MOUSE1 +attack2\nbind Kp_Enter "
                                  "slot1\nbind a slot2\nbind A slot3\n"}},
                  "A=slot3@config.cfg:5\nKP_ENTER=slot1@config.cfg:3\nMOUSE1=+attack2@config."
                  "cfg:2\na=slot2@config.cfg:4\n",
                  "config.cfg:5 capital A\n"},
        ModelCase{"UnknownKeyIsRefused",
                  {{"config.cfg", "bind NOSUCHKEY slot1\nbind mwheelup invprev\n"}},
                  "MWHEELUP=invprev@config.cfg:2\n",
                  "config.cfg:1 unknown-key NOSUCHKEY\n"},
        ModelCase{"OverlongCommandIsCut",
                  {{"config.cfg", "bind a \"say " + kLong + "\"\n"}},
                  "a=say " + kLong.substr(0, 1023 - 12) + "@config.cfg:1\n",
                  "config.cfg:1 long-line\n"},
        ModelCase{"LongLineOfShortCommandsIsNotCut",
                  {{"config.cfg",
                    [] {
                        // Builds one line from 200 copies of the 13-character "bind a slot1;" plus
                        // a last command. That is over 2600 characters, far past the cut seen in
                        // OverlongCommandIsCut, yet no single command is long, so the row expects
                        // no long-line finding and b still bound.
                        std::string line;
                        for (int k = 0; k < 200; ++k) {
                            line += "bind a slot1;";
                        }
                        return line + "bind b slot2\n";
                    }()}},
                  "a=slot1@config.cfg:1\nb=slot2@config.cfg:1\n",
                  ""},
        ModelCase{"BindsInsideAliasBodiesDoNotRunAtStart",
                  {{"config.cfg", "alias x \"bind q slot9; alias y slot1\"\nbind a x\nbind b y\n"}},
                  "a=x@config.cfg:2\nb=y@config.cfg:3\n",
                  ""},
        ModelCase{"BindToUndefinedAlias",
                  {{"config.cfg", "bind a velm_nichtda\nbind b \"slot1; fehlt2\"\nbind c "
                                  "+fehlt3\nbind d cl_showfps\n"}},
                  "a=velm_nichtda@config.cfg:1\nb=slot1; fehlt2@config.cfg:2\nc=+fehlt3@config."
                  "cfg:3\nd=cl_showfps@config.cfg:4\n",
                  "config.cfg:1 undefined-alias a\nconfig.cfg:2 undefined-alias b\nconfig.cfg:3 "
                  "undefined-alias c\n"},
        ModelCase{"AliasCallingItself",
                  {{"config.cfg", "alias loop \"echo x; Loop\"\nalias fine \"alias fine x\"\n"}},
                  "",
                  "config.cfg:1 self-alias\n"},
        ModelCase{"CarriageReturnsAndLoneLines",
                  {{"config.cfg", "bind a slot1\r\n\r\nbind b slot2"}},
                  "a=slot1@config.cfg:1\nb=slot2@config.cfg:3\n",
                  ""}),
    [](const testing::TestParamInfo<ModelCase>& info) { return std::string(info.param.name); });

// Each file execs the next before it binds, so its bind would run only as the chain unwinds. The
// chain is three files longer than kMaxExecDepth, and the last exec names a file that does not
// exist. The single-finding assertion therefore also shows that evaluation stopped before reaching
// that missing file.
TEST(ConfigModelExec, DepthLimitStopsARunawayChain) {
    test::TempDir dir;
    Files files{{"config.cfg", "exec c0.cfg\n"}};
    for (int k = 0; k < kMaxExecDepth + 3; ++k) {
        // k % 12 + 1 keeps the keys within F1..F12, since F13 is an unknown key name (see
        // GameKeyNames); k = 12 binds F1 again. Every bind is slot1, and rebinding a key to the
        // same command raises no finding (see g in AutoexecRunsAfterConfigAndWins), so these
        // repeats leave only the depth finding.
        files.emplace_back("c" + std::to_string(k) + ".cfg",
                           "exec c" + std::to_string(k + 1) + ".cfg\nbind F" +
                               std::to_string(k % 12 + 1) + " slot1\n");
    }
    const ConfigModel model = modelOf(dir, files);
    ASSERT_EQ(model.findings.size(), 1u);
    EXPECT_EQ(model.findings[0].kind, FindingKind::ExecTooDeep);
    // The finding sits on the exec line of the file whose exec went past the limit.
    EXPECT_EQ(model.findings[0].place.text(), "c15.cfg:1");
}

TEST(ConfigModelParts, OverriddenBindsAndAliases) {
    test::TempDir dir;
    // f is bound with three different commands, the last one through the alias Ducking. That alias
    // is defined with a capital letter in velmalias.cfg and used in lower case by autoexec.cfg.
    const ConfigModel model =
        modelOf(dir, {{"config.cfg", "bind f slot1\nexec velmalias.cfg\nbind f slot2\n"},
                      {"velmalias.cfg", "alias Ducking \"+duck\"\n"},
                      {"autoexec.cfg", "bind f ducking\n"}});
    const KeyBind* bind = model.bind("f");
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->place.text(), "autoexec.cfg:1");
    // Overridden binds keep run order: slot1 from config.cfg:1 first, then slot2 from
    // config.cfg:3.
    ASSERT_EQ(bind->overridden.size(), 2u);
    EXPECT_EQ(bind->overridden[0].command, "slot1");
    EXPECT_EQ(bind->overridden[1].place.text(), "config.cfg:3");
    // Alias lookup ignores case, while the definition it finds keeps the spelling used in its
    // file.
    const AliasDefinition* alias = model.alias("DUCKING");
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->name, "Ducking");
    EXPECT_EQ(alias->body, "+duck");
    EXPECT_EQ(alias->place.text(), "velmalias.cfg:1");
    // files lists the files in the order they ran: velmalias.cfg runs from inside config.cfg,
    // before autoexec.cfg.
    EXPECT_EQ(model.files,
              (std::vector<std::string>{"config.cfg", "velmalias.cfg", "autoexec.cfg"}));
    EXPECT_EQ(model.findingsOf("f").size(), 2u);
}

TEST(GameKeyNames, CaseAndKnownNames) {
    // Names longer than one character are stored in upper case. Single characters keep their case,
    // so a and A are different keys.
    EXPECT_EQ(gameKey("mouse1"), "MOUSE1");
    EXPECT_EQ(gameKey("a"), "a");
    EXPECT_EQ(gameKey("A"), "A");
    // Known names match in any case, as escape, kp_slash and mwheeldown show.
    for (const char* known : {"a", "[", "`", "ESC", "escape", "KP_ENTER", "mwheeldown", "MOUSE5",
                              "SEMICOLON", "AUX32", "*", "F12", "kp_slash"}) {
        EXPECT_EQ(classifyKeyName(known), KeyNameKind::Known) << known;
    }
    // F13, MOUSE6 and AUX33 each lie one past a known range (F12, MOUSE5, AUX32), and an empty
    // name is unknown too.
    for (const char* unknown : {"F13", "MOUSE6", "KP_MULTIPLY", "WIN", "", "AUX33"}) {
        EXPECT_EQ(classifyKeyName(unknown), KeyNameKind::Unknown) << unknown;
    }
    // A single capital letter gets its own kind rather than Unknown; in the table, bind A still
    // binds but raises a capital finding.
    EXPECT_EQ(classifyKeyName("Z"), KeyNameKind::Capital);
}

TEST(KeyboardLayout, everyNamedKeyIsDrawnUnderItsGermanLabel) {
    std::set<std::string> drawn;
    for (const auto caps : {keyboardCaps(), mouseCaps()}) {
        for (const KeyCap& cap : caps) {
            // Caps without a game name are drawn but bind nothing, so only named caps are checked
            // against the key names and collected.
            if (!cap.gameName.empty()) {
                EXPECT_EQ(classifyKeyName(cap.gameName), KeyNameKind::Known) << cap.gameName;
                drawn.insert(std::string(cap.gameName));
            }
            // Every cap must lie inside the drawn area of kLayoutWidth by kLayoutHeight.
            EXPECT_LE(cap.x + cap.w, kLayoutWidth) << cap.germanLabel;
            EXPECT_LE(cap.y + cap.h, kLayoutHeight) << cap.germanLabel;
        }
    }
    // Every row of the key name table must have a drawn cap, so no bindable key is missing from
    // the picture; the names in the next loop are checked the same way.
    for (const KeyNameRow& row : keyNameTable()) {
        EXPECT_TRUE(drawn.contains(std::string(row.name))) << row.name;
    }
    for (const char* name : {"ENTER", "KP_ENTER", "MOUSE1", "MOUSE5", "MWHEELUP", "MWHEELDOWN"}) {
        EXPECT_TRUE(drawn.contains(name)) << name;
    }
    // Keys whose German label differs from the US one. The game name follows the US label, so the
    // key labelled Z on a German board is the US Y key and binds as y.
    const struct {
        const char* german;
        const char* us;
        const char* game;
    } swapped[] = {{"Z", "Y", "y"}, {"Y", "Z", "z"},   {"Ü", "[", "["}, {"Ö", ";", ";"},
                   {"ß", "-", "-"}, {"#", "\\", "\\"}, {"^", "`", "`"}};
    for (const auto& row : swapped) {
        // keyboardCaps is fetched for each row and searched by German label; if a label is not
        // found, that row stops before its checks.
        const auto caps = keyboardCaps();
        const auto cap = std::find_if(caps.begin(), caps.end(),
                                      [&](const KeyCap& c) { return c.germanLabel == row.german; });
        ASSERT_NE(cap, caps.end()) << row.german;
        EXPECT_EQ(cap->usLabel, row.us) << row.german;
        EXPECT_EQ(cap->gameName, row.game) << row.german;
    }
}

TEST(BindMeaning, GermanDescriptions) {
    test::TempDir dir;
    const ConfigModel model = modelOf(
        dir, {{"config.cfg", "exec velmalias.cfg\nexec velmscripts.cfg\nalias mine \"say x\"\n"},
              {"velmalias.cfg", "alias +duckjump \"+jump; +duck\"\nalias ducking velm_duck_on\n"
                                "alias volup velm_vol9\nalias name1 \"alias OK exec x.cfg\"\n"},
              {"velmscripts.cfg", "alias chat_gg \"say_team gut gemacht\"\n"}});
    struct Row {
        const char* command;
        const char* text;
        bool byVelmorax;
    };
    // Game commands without a description, such as +showscores and buyammo1, come back unchanged
    // with byVelmorax false. The aliases from velmalias.cfg and velmscripts.cfg are expected as
    // byVelmorax, but mine from config.cfg is not. A buy line counts repeated items, so "flash;
    // flash" reads as "2× Flashbang".
    const Row rows[] = {
        {"+duckjump", "Duckjump", true},
        {"ducking", "Ducken an/aus", true},
        {"volup", "Lauter", true},
        {"OK", "Namenswechsel: Namen übernehmen", true},
        {"chat_gg", "Chat (Team): gut gemacht", true},
        {"mine", "Chat (alle): x", false},
        {"say hallo", "Chat (alle): hallo", false},
        {"m4a1; vesthelm; flash; flash; primammo",
         "Kauft: M4A1, Weste+Helm, 2× Flashbang, "
         "volle Munition",
         true},
        {"enemyspot", "Funk: Enemy spotted", true},
        {"weapon_knife", "Messer ziehen", true},
        {"+showscores", "+showscores", false},
        {"buyammo1", "buyammo1", false},
        {"", "", false}, // an empty bind buys nothing
    };
    for (const Row& row : rows) {
        const BindMeaning meaning = describeBind(row.command, model);
        EXPECT_EQ(meaning.text, row.text) << row.command;
        EXPECT_EQ(meaning.byVelmorax, row.byVelmorax) << row.command;
    }
    // aliasChain follows each alias of a command line in order and gives each one as "name: body".
    EXPECT_EQ(aliasChain("+duckjump; ducking", model),
              (std::vector<std::string>{"+duckjump: +jump; +duck", "ducking: velm_duck_on"}));
}

TEST(RemoveBind, takesOnlyTheKeysBindsOutOfTheLines) {
    // The rows show the rules. The bind word matches in any case and a quoted key counts, but the
    // one-character key F is not f, and a commented line stays. Only the bind and its separator
    // leave a line, so " bind b y" keeps its leading space. A bind inside a quoted command is not
    // counted again. A line left empty is dropped, while an empty input line from which nothing
    // was removed stays.
    const struct {
        const char* key;
        std::vector<std::string> lines;
        std::vector<std::string> kept;
        int removed;
    } rows[] = {
        {"f", {"bind f slot1", "bind \"F\" x", "BIND \"f\" \"+duck\""}, {"bind \"F\" x"}, 2},
        {"MOUSE1", {"bind mouse1 +attack", "// bind MOUSE1 x"}, {"// bind MOUSE1 x"}, 1},
        {"a", {"bind a x; bind b y", "echo a;bind a z ;echo b"}, {" bind b y", "echo a;echo b"}, 2},
        {"a", {"bind \"a\" \"say x; bind a y\""}, {}, 1},
        {"q", {"bind w x", ""}, {"bind w x", ""}, 0},
    };
    for (const auto& row : rows) {
        // Starting at -1 lets the last row, which removes nothing, prove that the function writes
        // 0.
        int removed = -1;
        EXPECT_EQ(linesWithoutBinds(row.lines, row.key, removed), row.kept) << row.key;
        EXPECT_EQ(removed, row.removed) << row.key;
    }
}

} // namespace
} // namespace velmorax
