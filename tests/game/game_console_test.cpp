/*
 * Pins down the console emulator's rules that the other game tests depend on. Covered are how a
 * line breaks into tokens, how text splits into commands at semicolons and newlines, and how
 * aliases, binds, exec, settings and the developer echo behave. It also checks what a quit and
 * restart keep. The tokenizer cases are table-driven, one row per case. The other tests share a
 * fixture that holds a temp directory and a GameConsole on it. They run console text, then read
 * back output, errors, recorded commands, held buttons, screen lines, binds and settings.
 */
#include "support/game_console.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace velmorax::test {
namespace {

using Lines = std::vector<std::string>;

// One tokenizer row. name becomes the case's test-name suffix and is what PrintTo shows; line is
// the input and tokens the expected result.
struct TokenCase {
    const char* name;
    const char* line;
    Lines tokens;
};

// gtest finds this overload through argument-dependent lookup and uses it when printing a failing
// parameter, so the report shows the row's name instead of the struct's raw bytes.
void PrintTo(const TokenCase& row, std::ostream* out) {
    *out << row.name;
}

class ConsoleTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(ConsoleTokens, followTheGamesRules) {
    EXPECT_EQ(GameConsole::tokenize(GetParam().line), GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Console, ConsoleTokens,
    testing::Values(TokenCase{"words", "  bind  f\tducking ", {"bind", "f", "ducking"}},
                    TokenCase{"quotes", R"(bind "F5" "say hi; x")", {"bind", "F5", "say hi; x"}},
                    TokenCase{"emptyQuotes", R"(bind "" "")", {"bind", "", ""}},
                    TokenCase{"noEscapeInQuotes", R"(say "a\"b")", {"say", "a\\", "b\""}},
                    TokenCase{"unclosedQuote", R"(name "Alpha)", {"name", "Alpha"}},
                    TokenCase{"comment", "echo a // b c", {"echo", "a"}},
                    TokenCase{"commentOnlyAtTokenStart", "echo a//b", {"echo", "a//b"}},
                    TokenCase{
                        "singleCharacters",
                        "say a,b:c'd(e){f}",
                        {"say", "a", ",", "b", ":", "c", "'", "d", "(", "e", ")", "{", "f", "}"}},
                    TokenCase{"hashIsAWord", "#18", {"#18"}}),
    [](const auto& info) { return info.param.name; });

class Console : public testing::Test {
protected:
    TempDir dir;
    GameConsole game{dir.path()};
};

TEST_F(Console, splitsAtSemicolonsOutsideQuotesAndAtEveryNewline) {
    // Traced: echo a; echo "b; c" keeps its quoted semicolon; the newline ends the line; echo d;
    // echo "e is then split at the newline even inside the quote, which leaves f" as an unknown
    // command.
    game.run("echo a; echo \"b; c\"\necho d;echo \"e\nf\"");
    EXPECT_EQ(game.output(), (Lines{"a", "b; c", "d", "e"}));
    EXPECT_EQ(game.errors(), Lines{"Unknown command: f\""});
}

TEST_F(Console, commentEndsTheTokensButNotTheLineSplit) {
    // The first line splits at ';' before comments apply: "// echo a" yields no tokens, but "echo
    // b" still runs. On the second line the comment only ends echo c's tokens, and "echo d" after
    // the semicolon still runs.
    game.run("// echo a; echo b\necho c // ; echo d");
    EXPECT_EQ(game.output(), (Lines{"b", "c", "d"}));
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Console, aliasBodyIsSplitAgainAndNamesIgnoreCase) {
    // Defined as Grab but called as grab and GRAB. Each call splits the alias body again, giving
    // two commands per call.
    game.run(R"(alias "Grab" "ak47; vesthelm"; grab; GRAB)");
    EXPECT_EQ(game.commands(), (Lines{"ak47", "vesthelm", "ak47", "vesthelm"}));
}

TEST_F(Console, aliasesRedefineThemselves) {
    // ducking starts out pointing at d_on. Each of d_on and d_off points ducking at the other, so
    // two runs of ducking toggle duck on and then off.
    game.run("alias ducking d_on\n"
             "alias d_on \"+duck; alias ducking d_off\"\n"
             "alias d_off \"-duck; alias ducking d_on\"");
    game.run("ducking");
    EXPECT_TRUE(game.held("duck"));
    game.run("ducking");
    EXPECT_FALSE(game.held("duck"));
    EXPECT_EQ(game.commands(), (Lines{"+duck", "-duck"}));
}

TEST_F(Console, realCommandsHideAliasesAndLongAliasNamesAreRefused) {
    // say is a real command, so the alias of the same name is never used and the say line itself
    // is recorded. An alias name of 31 characters works, while one of 32 is refused with one
    // error.
    game.run(R"(alias say "ak47"; say hi there)");
    const std::string longest(31, 'a');
    const std::string tooLong(32, 'b');
    game.run("alias " + tooLong + " awp; alias " + longest + " scout; " + longest);
    EXPECT_EQ(game.commands(), (Lines{"say hi there", "scout"}));
    EXPECT_EQ(game.errors(), Lines{"Alias name is too long: " + tooLong});
}

TEST_F(Console, endlessAliasIsStopped) {
    // An alias that calls itself ends with a single error instead of recursing forever.
    game.run("alias loop loop; loop");
    EXPECT_EQ(game.errors(), Lines{"endless loop"});
}

TEST_F(Console, longLineIsCut) {
    // 4 + 1100 characters are cut to a 1023-character command, with one error for the cut.
    game.run("say " + std::string(1100, 'x'));
    ASSERT_EQ(game.commands().size(), 1u);
    EXPECT_EQ(game.commands()[0].size(), 1023u);
    EXPECT_EQ(game.errors().size(), 1u);
}

TEST_F(Console, keyNamesOfOneCharacterKeepTheirCaseLongerOnesDoNot) {
    // "F" and "f" are two separate binds, so tapping f runs scout. kp_enter is matched
    // case-insensitively by KP_ENTER and Kp_Enter. A key never bound gives nullopt.
    game.run(R"(bind "F" "awp"; bind "f" "scout"; bind "kp_enter" "ak47")");
    game.tap("f");
    game.tap("KP_ENTER");
    EXPECT_EQ(game.commands(), (Lines{"scout", "ak47"}));
    EXPECT_EQ(game.binding("F"), "awp");
    EXPECT_EQ(game.binding("Kp_Enter"), "ak47");
    EXPECT_EQ(game.binding("g"), std::nullopt);
}

TEST_F(Console, plainBindingIsSplitAndRunsOnPressOnly) {
    // takeCommands empties the list here, so the empty check after release shows that releasing
    // the key ran nothing.
    game.run(R"(bind "F5" "m4a1; deagle")");
    game.press("F5");
    EXPECT_EQ(game.takeCommands(), (Lines{"m4a1", "deagle"}));
    game.release("F5");
    EXPECT_TRUE(game.commands().empty());
}

TEST_F(Console, plusBindingRunsPlusOnPressAndMinusOnRelease) {
    // The + alias runs on press and its - twin on release. The release is given as lowercase
    // "space" and still matches SPACE.
    game.run(R"(alias "+jd" "+jump; +duck"
alias "-jd" "-jump; -duck"
bind "SPACE" "+jd")");
    game.press("SPACE");
    EXPECT_TRUE(game.held("jump"));
    EXPECT_TRUE(game.held("duck"));
    game.release("space");
    EXPECT_FALSE(game.held("jump"));
    EXPECT_FALSE(game.held("duck"));
    EXPECT_EQ(game.commands(), (Lines{"+jump", "+duck", "-jump", "-duck"}));
}

TEST_F(Console, plusBindingIsNotSplitAtSemicolons) {
    // A + bind runs as one whole command: "+jump;" with its semicolon is unknown, and duck is
    // never held.
    game.run(R"(bind "SPACE" "+jump; +duck")");
    game.press("SPACE");
    EXPECT_FALSE(game.held("duck"));
    EXPECT_EQ(game.errors(), Lines{"Unknown command: +jump;"});
}

TEST_F(Console, execRunsGameDirectoryFilesInPlaceAndRefusesOtherPaths) {
    // Files use CRLF. b.cfg runs in the middle of a.cfg, so b1 sits between a1 and a2. A missing
    // file is reported on output, not as an error. Each of the four paths, with a parent, a
    // subfolder, a root or a drive, gives one error.
    dir.write("a.cfg", "echo a1\r\nexec b.cfg\r\necho a2");
    dir.write("b.cfg", "echo b1");
    game.run("exec a.cfg; echo after; exec missing.cfg");
    EXPECT_EQ(game.output(), (Lines{"a1", "b1", "a2", "after", "couldn't exec missing.cfg"}));
    game.run("exec ../a.cfg; exec \"sub\\a.cfg\"; exec /a.cfg; exec \"c:a.cfg\"");
    EXPECT_EQ(game.errors().size(), 4u);
}

TEST_F(Console, byteOrderMarkSpoilsTheFirstLine) {
    // The three mark bytes stick to the first token, so the first line is an unknown command (one
    // error) and only the second line echoes.
    dir.write("bom.cfg", "\xEF\xBB\xBF"
                         "echo first\r\necho second\r\n");
    game.run("exec bom.cfg");
    EXPECT_EQ(game.output(), Lines{"second"});
    EXPECT_EQ(game.errors().size(), 1u);
}

TEST_F(Console, echoShowsOnScreenOnlyWhileDeveloperIsOn) {
    // echo always goes to output but reaches the screen only while developer is 1. The trailing
    // developer 0 sets the setting back.
    game.run("echo quiet; developer 1; echo Moechtest du zu Alpha wechseln?; developer 0");
    EXPECT_EQ(game.output(), (Lines{"quiet", "Moechtest du zu Alpha wechseln?"}));
    EXPECT_EQ(game.takeScreen(), Lines{"Moechtest du zu Alpha wechseln?"});
    EXPECT_EQ(game.setting("developer"), "0");
}

TEST_F(Console, settingsAndNameChange) {
    // The name setting keeps 31 of the 40 characters, while the recorded command keeps the full
    // line.
    game.run("volume 0.3; name \"" + std::string(40, 'n') + "\"");
    EXPECT_EQ(game.setting("volume"), "0.3");
    EXPECT_EQ(game.setting("name"), std::string(31, 'n'));
    EXPECT_EQ(game.commands(), Lines{"name \"" + std::string(40, 'n') + "\""});
}

TEST_F(Console, nameCycleOfThreeNames) {
    // Each nameN alias points nametg at the next name, shows its question, and points OK at its
    // own file. Four F5 taps wrap from Gamma back to Alpha, so F6 then execs velmnam1.cfg.
    dir.write(
        "velmnam.cfg",
        "alias name1 \"alias nametg name2; developer 1; echo Moechtest du zu Alpha wechseln?; "
        "developer 0; alias OK exec velmnam1.cfg\"\r\n"
        "alias name2 \"alias nametg name3; developer 1; echo Moechtest du zu Beta wechseln?; "
        "developer 0; alias OK exec velmnam2.cfg\"\r\n"
        "alias name3 \"alias nametg name1; developer 1; echo Moechtest du zu Gamma "
        "wechseln?; developer 0; alias OK exec velmnam3.cfg\"\r\n"
        "alias nametg \"name1\"\r\n");
    dir.write("velmnam1.cfg", "name \"Alpha\"\r\n");
    dir.write("velmnam2.cfg", "name \"Beta\"\r\n");
    dir.write("velmnam3.cfg", "name \"Gamma\"\r\n");
    dir.write("config.cfg", "\r\nbind \"F5\" \"nametg\"\r\nbind \"F6\" \"OK\"\r\n");
    dir.write("userconfig.cfg", "exec velmnam.cfg\r\n");
    // start also runs userconfig.cfg, which here execs velmnam.cfg and defines the aliases before
    // any key is tapped.
    game.start();

    Lines shown;
    for (int press = 0; press < 4; ++press) {
        game.tap("F5");
        for (const auto& line : game.takeScreen()) {
            shown.push_back(line);
        }
    }
    EXPECT_EQ(shown, (Lines{"Moechtest du zu Alpha wechseln?", "Moechtest du zu Beta wechseln?",
                            "Moechtest du zu Gamma wechseln?", "Moechtest du zu Alpha wechseln?"}));
    game.tap("F6");
    EXPECT_EQ(game.commands(), Lines{"name \"Alpha\""});
    EXPECT_EQ(game.setting("name"), "Alpha");
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(Console, quitKeepsBindsAndSettingsButNotAliases) {
    // This config.cfg does not exec userconfig.cfg, yet "user" is output on both starts, so start
    // runs userconfig.cfg itself. After quit, a new console on the folder still has the binds and
    // the volume, but the alias is gone.
    dir.write("config.cfg", "bind \"f\" \"ducking\"\r\nvolume \"0.5\"\r\n");
    dir.write("userconfig.cfg", "echo user\r\n");
    game.start();
    EXPECT_EQ(game.output(), Lines{"user"});
    game.run("alias ducking \"+duck\"; bind \"g\" \"awp\"");
    game.quit();

    GameConsole again(dir.path());
    again.start();
    EXPECT_EQ(again.binding("f"), "ducking");
    EXPECT_EQ(again.binding("g"), "awp");
    EXPECT_EQ(again.setting("volume"), "0.5");
    EXPECT_EQ(again.alias("ducking"), std::nullopt);
    EXPECT_EQ(again.output(), Lines{"user"});
}

} // namespace
} // namespace velmorax::test
