/*
 * Runs each helper body through runHelper in a temporary working directory, whose velmorax.cfg
 * names a cstrike game folder below it, and checks the files left there and the single error line
 * written. The HelperRun fixture builds that layout, captures the error stream and can snapshot
 * every file to prove a failed run changed nothing. Parameter tables cover rejected arguments and
 * the bind line each accepted call appends to config.cfg. The other tests cover the error
 * language, how the path store is read, the setup files, chat alias naming, and files that cannot
 * be written or hit a size limit.
 */
#include "helper_programs.h"
#include "support/child_process.h"
#include "support/environment.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace velmorax::helpers {
namespace {

using test::TempDir;

// A working directory with its PathStore and a game directory below it.
class HelperRun : public testing::Test {
protected:
    // The path store holds the game folder as one CRLF-ended line: the directory's own text, then
    // cstrike and the platform separator. Tests that need a broken store overwrite or remove it
    // afterwards.
    HelperRun() {
        dir.write("velmorax.cfg", dir.dirText() + "cstrike" + kSeparator + "\r\n");
        std::filesystem::create_directory(dir.file("cstrike"));
    }

    // Every run names itself Test.sub, so each error line must start with "Test.sub: "; the latest
    // run's errors replace lastErrors.
    int run(const HelperBody& body, const Arguments& arguments) {
        std::ostringstream errors;
        const int result = runHelper("Test.sub", body, arguments, dir.dirText(), errors);
        lastErrors = errors.str();
        return result;
    }

    // Names are relative to the game folder and use forward slashes.
    std::string game(const std::string& name) const { return dir.read("cstrike/" + name); }
    void writeGame(const std::string& name, const std::string& bytes) const {
        dir.write("cstrike/" + name, bytes);
    }

    // Every file below the working directory with its bytes.
    std::map<std::string, std::string> snapshot() const {
        // Lock files are left out so a helper's locking cannot make two snapshots differ;
        // directories map to "<dir>" so a created or removed folder also counts as a change.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
            if (isLockFile(entry.path())) {
                continue;
            }
            // Keys are relative paths with forward slashes, the same on every platform, and they
            // can be passed back to dir.read.
            const auto name = entry.path().lexically_relative(dir.path()).generic_string();
            files[name] = entry.is_regular_file() ? dir.read(name) : "<dir>";
        }
        return files;
    }

    TempDir dir;
    std::string lastErrors;
};

// One bad start of a helper; `prepare` spoils the working directory where the row needs it.
struct BadInputCase {
    const char* name;
    HelperBody body;
    Arguments arguments;
    // Null leaves the fixture's layout as it is.
    void (*prepare)(const TempDir&) = nullptr;
};

void removePathStore(const TempDir& dir) {
    std::filesystem::remove(dir.file("velmorax.cfg"));
}
void removeGameDir(const TempDir& dir) {
    std::filesystem::remove_all(dir.file("cstrike"));
}
void emptyPathStore(const TempDir& dir) {
    dir.write("velmorax.cfg", "\r\n");
}

// The key and eleven zero fields; buying nothing is itself rejected (buyNothing), so buyWith first
// puts a vest in the armour field.
const Arguments kBuyNothing{"F5", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"};

// Field numbers count the key as 0. For example, buyWith(1, "7") gives F5 7 0 0 0 0 1 0 0 0 0 0:
// an out-of-range pistol code beside a vest, so only the pistol can cause the failure.
Arguments buyWith(std::size_t field, std::string value) {
    Arguments arguments = kBuyNothing;
    arguments[6] = "1"; // a vest, so that something is bought
    arguments[field] = std::move(value);
    return arguments;
}

// Appends the optional trailing values: the flashbang count at index 12 and the both-teams flag at
// index 13.
Arguments withMore(Arguments arguments, const Arguments& more) {
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// Lets gtest print the row's name instead of the raw bytes of a struct holding a function pointer.
void PrintTo(const BadInputCase& row, std::ostream* out) {
    *out << row.name;
}

// Each row runs in a fresh HelperRun layout.
class HelperBadInput : public HelperRun, public testing::WithParamInterface<BadInputCase> {};

TEST_P(HelperBadInput, printsOneLineExitsNonZeroAndWritesNothing) {
    // config.cfg exists before the snapshot, so a bind appended by mistake shows as a changed
    // file.
    writeGame("config.cfg", "bind \"a\" \"+moveleft\"\r\n");
    if (GetParam().prepare != nullptr) {
        GetParam().prepare(dir);
    }
    const auto before = snapshot();
    EXPECT_NE(run(GetParam().body, GetParam().arguments), 0);
    EXPECT_TRUE(lastErrors.starts_with("Test.sub: ")) << lastErrors;
    // Exactly one newline: the error is one terminated line, with nothing else on the stream.
    EXPECT_EQ(std::count(lastErrors.begin(), lastErrors.end(), '\n'), 1) << lastErrors;
    // The whole tree, path store included, must be byte for byte as before.
    EXPECT_EQ(snapshot(), before);
}

// Setup takes no arguments and needs a readable, non-empty path store and an existing game folder.
// Chat needs mode 1 or 2, a key without quotes or newlines, and non-empty text. Radio's position
// must agree with menu and item. Buy rejects signs, blanks, wrong codes, two primary weapons, a
// third flashbang, a both-teams flag other than 0 or 1, fifteen fields, and lists that buy
// nothing. Other takes actions 1 to 6 and a key.
INSTANTIATE_TEST_SUITE_P(
    Helpers, HelperBadInput,
    testing::Values(
        BadInputCase{"setupWithArgument", setupProgram, {"x"}},
        BadInputCase{"setupNoPathStore", setupProgram, {}, removePathStore},
        BadInputCase{"setupEmptyPathStore", setupProgram, {}, emptyPathStore},
        BadInputCase{"setupGameDirMissing", setupProgram, {}, removeGameDir},
        BadInputCase{"chatTooFew", chatProgram, {"1", "F5", "Hallo"}},
        BadInputCase{"chatModeOutOfRange", chatProgram, {"3", "F5", "Hallo", "gruss"}},
        BadInputCase{"chatModeNotANumber", chatProgram, {"team", "F5", "Hallo", "gruss"}},
        BadInputCase{"chatKeyEmpty", chatProgram, {"1", "", "Hallo", "gruss"}},
        BadInputCase{"chatKeyWithQuote", chatProgram, {"1", "a\" \"quit", "Hallo", "gruss"}},
        BadInputCase{"chatKeyWithNewline", chatProgram, {"1", "a\nquit", "Hallo", "gruss"}},
        BadInputCase{"chatTextEmpty", chatProgram, {"1", "F5", "", "gruss"}},
        BadInputCase{"chatGameDirMissing", chatProgram, {"1", "F5", "Hallo", "g"}, removeGameDir},
        BadInputCase{"radioTooMany", radioProgram, {"13", "F5", "3", "2", "1"}},
        BadInputCase{"radioPositionOutOfRange", radioProgram, {"21", "F5", "3", "10"}},
        BadInputCase{"radioPositionNegative", radioProgram, {"-1", "F5", "1", "1"}},
        BadInputCase{"radioItemDisagrees", radioProgram, {"13", "F5", "3", "3"}},
        BadInputCase{"radioMenuDisagrees", radioProgram, {"6", "F5", "1", "7"}},
        BadInputCase{"radioNoPathStore", radioProgram, {"0", "F5", "1", "1"}, removePathStore},
        BadInputCase{"buyTooFew", buyProgram, {"F5", "1", "0"}},
        BadInputCase{"buyPistolOutOfRange", buyProgram, buyWith(1, "7")},
        BadInputCase{"buyRifleOutOfRange", buyProgram, buyWith(4, "11")},
        BadInputCase{"buyThreeFlashbangs", buyProgram, withMore(buyWith(7, "3"), {"3"})},
        BadInputCase{"buyFlashbangCountNotANumber", buyProgram, withMore(kBuyNothing, {"x"})},
        BadInputCase{"buyFlashbangCountEmpty", buyProgram, withMore(buyWith(6, "1"), {""})},
        BadInputCase{"buyFlashbangCountNegative", buyProgram, withMore(buyWith(6, "1"), {"-1"})},
        BadInputCase{"buyBothTeamsTwo", buyProgram, withMore(buyWith(6, "1"), {"0", "2"})},
        BadInputCase{"buyBothTeamsWord", buyProgram, withMore(buyWith(6, "1"), {"0", "ja"})},
        BadInputCase{"buyFifteenFields", buyProgram, withMore(buyWith(6, "1"), {"0", "0", "0"})},
        BadInputCase{"buyBothTeamsAlone", buyProgram, withMore(buyWith(6, "0"), {"0", "1"})},
        BadInputCase{"buyWithSign", buyProgram, buyWith(1, "+1")},
        BadInputCase{"buyWithBlank", buyProgram, buyWith(1, " 1")},
        BadInputCase{"buyFlashWrongCode", buyProgram, buyWith(7, "4")},
        BadInputCase{"buyNightVisionWrongCode", buyProgram, buyWith(11, "3")},
        BadInputCase{"buyTwoWeapons",
                     buyProgram,
                     {"F5", "0", "1", "0", "1", "0", "0", "0", "0", "0", "0", "0"}},
        BadInputCase{"buyNothing", buyProgram, kBuyNothing},
        BadInputCase{"buyKeyWithQuote",
                     buyProgram,
                     {"\"", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        BadInputCase{"otherActionZero", otherProgram, {"0", "F5"}},
        BadInputCase{"otherActionSeven", otherProgram, {"7", "F5"}},
        BadInputCase{"otherNotANumber", otherProgram, {"1x", "F5"}},
        BadInputCase{"otherNoKey", otherProgram, {"1"}},
        BadInputCase{"otherGameDirMissing", otherProgram, {"6", "F5"}, removeGameDir}),
    [](const auto& info) { return info.param.name; });

// The program tells its helpers the language through the environment; without it they speak
// German, as the command lines have always meant.
TEST(HelperLanguage, comesFromTheVariableTheProgramSets) {
    // Only "en" selects English; a missing variable, an empty value and any other code all give
    // German.
    EXPECT_EQ(helperLanguage(nullptr), Language::German);
    EXPECT_EQ(helperLanguage("de"), Language::German);
    EXPECT_EQ(helperLanguage("en"), Language::English);
    EXPECT_EQ(helperLanguage("fr"), Language::German);
    EXPECT_EQ(helperLanguage(""), Language::German);
}

// A helper's error line is in the language the program passed; started by hand, German.
TEST_F(HelperRun, errorLinesFollowTheLanguage) {
    // Each row is one rejected call with its error text in both languages; the language variable
    // decides which one must appear.
    const struct {
        const char* name;
        HelperBody body;
        Arguments arguments;
        const char* german;
        const char* english;
    } rows[] = {
        {"count",
         chatProgram,
         {"1"},
         "Falsche Anzahl von Argumenten: 4 erwartet, 1 erhalten.",
         "Wrong number of arguments: 4 expected, 1 given."},
        {"range",
         otherProgram,
         {"7", "F5"},
         "Die Aktion 7 liegt nicht zwischen 1 und 6.",
         "The action 7 is not between 1 and 6."},
        {"flag",
         buyProgram,
         {"F5", "0", "0", "0", "0", "0", "0", "2", "0", "0", "0", "0"},
         "Die Flashbang muss 0 oder 3 sein.",
         "The flashbang must be 0 or 3."},
        {"radio",
         radioProgram,
         {"0", "F5", "2", "1"},
         "Listenposition 0 passt nicht zu Menü 2, Punkt 1.",
         "List position 0 does not match radio menu 2, item 1."},
        {"key", otherProgram, {"1", ""}, "Die Taste fehlt.", "The key is missing."},
    };
    for (const auto& row : rows) {
        // The empty value stands for a helper started by hand and must give the same German line
        // as "de".
        for (const char* language : {"", "de", "en"}) {
            test::setEnvironment(kLanguageVariable, language);
            EXPECT_NE(run(row.body, row.arguments), 0) << row.name;
            EXPECT_EQ(lastErrors, std::string("Test.sub: ") +
                                      (language == std::string("en") ? row.english : row.german) +
                                      "\n")
                << row.name << " in " << language;
        }
    }
    test::setEnvironment(kLanguageVariable, "");
    // Without velmorax.cfg the game folder is unknown; the line names the path store and the
    // working directory.
    std::filesystem::remove(dir.file("velmorax.cfg"));
    test::setEnvironment(kLanguageVariable, "en");
    EXPECT_NE(run(setupProgram, {}), 0);
    EXPECT_EQ(lastErrors, "Test.sub: Could not read velmorax.cfg in " + dir.dirText() +
                              ": the game folder is unknown.\n");
    // Cleared again so tests that follow in this process get German lines.
    test::setEnvironment(kLanguageVariable, "");
}

// The helpers read the PathStore with the program's reader: a byte-order mark is passed over,
// and a NUL makes it broken, which the error line says in full.
TEST_F(HelperRun, readsThePathStoreAsTheProgramDoes) {
    writeGame("config.cfg", "");
    const std::string gameDir = dir.dirText() + "cstrike" + kSeparator;
    // A UTF-8 byte-order mark ahead of the path must be skipped, or the game folder would not be
    // found.
    dir.write("velmorax.cfg", "\xEF\xBB\xBF" + gameDir + "\r\n");
    ASSERT_EQ(run(otherProgram, {"6", "F5"}), 0) << lastErrors;
    // Even an empty config.cfg gets the leading empty line, so the file starts with CR LF.
    EXPECT_EQ(game("config.cfg"), "\r\nbind \"F5\" \"weapon_knife\"\r\n");

    // The NUL makes the whole store unreadable rather than cutting the path short, which would
    // have been valid. F6 differs from the earlier run, so a wrong success would show.
    dir.write("velmorax.cfg", gameDir + std::string(1, '\0') + "x\r\n");
    EXPECT_NE(run(otherProgram, {"6", "F6"}), 0);
    EXPECT_EQ(lastErrors, "Test.sub: Konnte velmorax.cfg in " + dir.dirText() +
                              " nicht lesen: das Spielverzeichnis ist unbekannt.\n");
}

TEST(HelperError, keepsItsWholeTextPastANul) {
    // The argument is six bytes: slash, a, NUL, b, newline, c. The length constructor keeps the
    // bytes past the NUL, and the message shows the NUL and the newline each as '?', so the text
    // stays on one line.
    const HelperError error({"Das Spielverzeichnis %1 gibt es nicht.", "unused"},
                            {std::string("/a\0b\nc", 6)});
    EXPECT_EQ(std::string(error.what()), "Das Spielverzeichnis /a?b?c gibt es nicht.");
}

#ifndef _WIN32
// A file-size limit just above config.cfg's size: the append fails part of the way, and the
// helper takes its bytes back and says why, instead of being ended half-way by SIGXFSZ.
TEST_F(HelperRun, aFileSizeLimitLeavesConfigAsItWas) {
    // Appending the empty line and bind "F9" "primammo; secammo" adds 33 bytes, far past the 8 the
    // limit leaves, so the write stops part of the way.
    const std::string config = "unbindall\r\nbind \"a\" \"+moveleft\"\r\n";
    writeGame("config.cfg", config);
    // errors[0] is the read end kept by the parent; errors[1] is the write end the child puts in
    // place of descriptor 2.
    int errors[2] = {-1, -1};
    ASSERT_EQ(::pipe(errors), 0);
    const int result = test::runInChild(
        [&] {
            // A pipe, which the limit does not apply to, takes the error line.
            if (::chdir(dir.path().c_str()) != 0 || ::dup2(errors[1], 2) < 0) {
                // 125 marks a failed setup in the child, distinct from the helper's exit code 1
                // expected below.
                return 125;
            }
            // helperMain gets a normal argv: the program name, action 1 and key F9, then a null
            // entry; after chdir its working directory is the fixture's.
            std::string program = "Anderescript.sub";
            std::string action = "1";
            std::string key = "F9";
            char* argv[] = {program.data(), action.data(), key.data(), nullptr};
            return helperMain("Test.sub", otherProgram, 3, argv);
        },
        test::ChildLimit{RLIMIT_FSIZE, config.size() + 8});
    ::close(errors[1]);
    // The parent closed its copy of the write end, so read returns 0 once the child's copy is gone
    // instead of blocking.
    std::string line;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;) {
        line.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(errors[0]);
    EXPECT_EQ(result, 1) << "the exit code, or the signal that ended the helper, negated";
    // The bytes written before the limit was hit are taken back.
    EXPECT_EQ(game("config.cfg"), config);
    EXPECT_EQ(line, "Test.sub: Konnte Datei " + dir.dirText() +
                        "cstrike/config.cfg nicht schreiben (Datei zu groß: die Grenze für "
                        "Dateigrößen ist erreicht).\n");
}
#endif

// The alias file starts with the line #18 and ends by executing velmnam.cfg and velmscripts.cfg.
// userconfig.cfg did not exist and is created with only the exec line.
TEST_F(HelperRun, setupWritesTheAliasFileAndTheExecLine) {
    ASSERT_EQ(run(setupProgram, {}), 0) << lastErrors;
    const std::string aliases = game("velmalias.cfg");
    EXPECT_TRUE(aliases.starts_with("#18\r\n"));
    for (const char* line :
         {"alias \"+duckjump\" \"+jump; +duck\"\r\n", "alias \"-duckjump\" \"-jump; -duck\"\r\n",
          "alias \"+schuss\" \"velm_quiet; +attack\"\r\n"}) {
        EXPECT_NE(aliases.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(aliases.ends_with("exec velmnam.cfg\r\nexec velmscripts.cfg\r\n"));
    // Together with the count below, this checks that lines end in CR LF and never in a bare LF.
    EXPECT_EQ(aliases.find('\n'), aliases.find("\r\n") + 1) << "every line ends in CR LF";
    EXPECT_EQ(std::count(aliases.begin(), aliases.end(), '\n'),
              std::count(aliases.begin(), aliases.end(), '\r'));
    EXPECT_EQ(game("userconfig.cfg"), "exec velmalias.cfg\r\n");
}

// The player's lines keep their bytes and their line ends; the new line ends as the file's first.
TEST_F(HelperRun, setupTwiceChangesNothingAndKeepsThePlayersLines) {
    // The first line ends in LF alone, the second in CR LF, the third in nothing; setup closes the
    // third with LF and ends its exec line with LF, as the first line does.
    writeGame("userconfig.cfg",
              "// meine Einstellungen\nhud_fastswitch \"1\"\r\nbind \"p\" \"say ü\"");
    // An alias file marked #17 is replaced by one marked #18.
    writeGame("velmalias.cfg", "#17\r\n");
    ASSERT_EQ(run(setupProgram, {}), 0) << lastErrors;
    EXPECT_EQ(game("userconfig.cfg"), "// meine Einstellungen\nhud_fastswitch \"1\"\r\n"
                                      "bind \"p\" \"say ü\"\nexec velmalias.cfg\n");
    EXPECT_TRUE(game("velmalias.cfg").starts_with("#18\r\n"));

    // A second run must leave every file byte for byte the same: the exec line is found and not
    // added again.
    const auto first = snapshot();
    ASSERT_EQ(run(setupProgram, {}), 0) << lastErrors;
    EXPECT_EQ(snapshot(), first);
}

TEST_F(HelperRun, setupFindsAnExecLineThePlayerWroteHimself) {
    // Leading blanks, upper case and a quoted file name still count as the exec line, so the file
    // is left untouched.
    writeGame("userconfig.cfg", "  EXEC \"velmalias.cfg\"\r\nfps_max 100\r\n");
    ASSERT_EQ(run(setupProgram, {}), 0) << lastErrors;
    EXPECT_EQ(game("userconfig.cfg"), "  EXEC \"velmalias.cfg\"\r\nfps_max 100\r\n");
}

TEST_F(HelperRun, setupReportsAReadOnlyUserConfigAndWritesNoMarker) {
    writeGame("userconfig.cfg", "fps_max 100\r\n");
    writeGame("velmalias.cfg", "#17\r\n");
    // With read permission only for the owner, writing the file fails.
    std::filesystem::permissions(dir.file("cstrike/userconfig.cfg"),
                                 std::filesystem::perms::owner_read);
    EXPECT_NE(run(setupProgram, {}), 0);
    EXPECT_NE(lastErrors.find("userconfig.cfg"), std::string::npos) << lastErrors;
    EXPECT_EQ(game("userconfig.cfg"), "fps_max 100\r\n");
    // The alias file keeps its #17 line when setup fails on userconfig.cfg.
    EXPECT_EQ(game("velmalias.cfg"), "#17\r\n");
}

TEST_F(HelperRun, chatWritesItsAliasAndAppendsTheBind) {
    // Mode 1 gives say_team and mode 2 gives say. The alias carries an owner comment naming its
    // script, and config.cfg gets an empty line and the bind after its content.
    writeGame("config.cfg", "exec userconfig.cfg\r\n");
    ASSERT_EQ(run(chatProgram, {"1", "F5", "Hallo Team", "gruss"}), 0) << lastErrors;
    EXPECT_EQ(game("velmscripts.cfg"),
              "alias \"chat_gruss\" \"say_team Hallo Team\" // Chatscript: gruss\r\n");
    EXPECT_EQ(game("config.cfg"), "exec userconfig.cfg\r\n\r\nbind \"F5\" \"chat_gruss\"\r\n");
}

TEST_F(HelperRun, chatWithTheSameNameReplacesOnlyItsOwnDefinition) {
    // The player's line and its bytes in Windows-1252 stay as they are, and so do the file's
    // line ends.
    for (const std::string end : {"\r\n", "\n"}) {
        writeGame("velmscripts.cfg", "alias \"chat_a\" \"say a\"" + end +
                                         "// Gr\xFC\xDF"
                                         "e" +
                                         end);
        ASSERT_EQ(run(chatProgram, {"2", "F5", "alt", "gruss"}), 0) << lastErrors;
        ASSERT_EQ(run(chatProgram, {"2", "F6", "neu", "gruss"}), 0) << lastErrors;
        // One chat_gruss line remains, holding the second run's text and ending as the file's own
        // lines do.
        EXPECT_EQ(game("velmscripts.cfg"), "alias \"chat_a\" \"say a\"" + end +
                                               "// Gr\xFC\xDF"
                                               "e" +
                                               end +
                                               "alias \"chat_gruss\" \"say neu\" // Chatscript: "
                                               "gruss" +
                                               end);
    }
}

// Scripts whose aliases would agree, as the game compares alias names, get aliases of their own;
// only the same script name takes its own alias again.
TEST_F(HelperRun, chatScriptsThatWouldCollideGetDistinctAliases) {
    // Both names share 26 leading n's, which fill an alias of 31 characters (chat_ plus 26). The
    // second gets chat_ plus 24 n's plus _2, again 31.
    const std::string longA = std::string(26, 'n') + "-one";
    const std::string longB = std::string(26, 'n') + "-two";
    // Blanks become underscores and names are compared without case, so a b and a_b, or Gruss and
    // gruss, would clash and the later one gets _2. Unnamed scripts take the next free number, and
    // a script named 1 meeting an automatic chat_1 takes chat_1_2.
    const struct {
        const char* name;
        std::vector<std::string> scripts; // generated in this order
        std::vector<std::string> aliases; // the alias each one is bound to
    } cases[] = {
        {"blank against underscore", {"a b", "a_b"}, {"chat_a_b", "chat_a_b_2"}},
        {"case only", {"Gruss", "gruss"}, {"chat_Gruss", "chat_gruss_2"}},
        {"same first 31 characters",
         {longA, longB},
         {"chat_" + std::string(26, 'n'), "chat_" + std::string(24, 'n') + "_2"}},
        {"automatic name before a script named 1", {"", "1"}, {"chat_1", "chat_1_2"}},
        {"script named 1 before an automatic name", {"1", ""}, {"chat_1", "chat_2"}},
        {"the same script again after another",
         {"a b", "a_b", "a_b", "a b"},
         {"chat_a_b", "chat_a_b_2", "chat_a_b_2", "chat_a_b"}},
        {"unnamed scripts never replace each other", {"", ""}, {"chat_1", "chat_2"}},
    };
    // Each row starts with no velmscripts.cfg and an empty config.cfg, so config.cfg ends up with
    // exactly this row's binds, on keys k0, k1 and so on.
    for (const auto& row : cases) {
        std::filesystem::remove(dir.file("cstrike/velmscripts.cfg"));
        writeGame("config.cfg", "");
        for (std::size_t i = 0; i < row.scripts.size(); ++i) {
            ASSERT_EQ(run(chatProgram,
                          {"2", "k" + std::to_string(i), "t" + std::to_string(i), row.scripts[i]}),
                      0)
                << row.name << lastErrors;
        }
        std::string binds;
        for (std::size_t i = 0; i < row.aliases.size(); ++i) {
            binds += "\r\nbind \"k" + std::to_string(i) + "\" \"" + row.aliases[i] + "\"\r\n";
        }
        EXPECT_EQ(game("config.cfg"), binds) << row.name;
    }
}

TEST_F(HelperRun, anEarlierDefinitionWithoutOwnerIsKept) {
    // A chat_Gruss line without an owner comment is not taken over, though it matches chat_gruss
    // without case. The new script gets chat_gruss_2 and the old line stays first.
    writeGame("velmscripts.cfg", "alias \"chat_Gruss\" \"say old\"\r\n");
    ASSERT_EQ(run(chatProgram, {"2", "F5", "neu", "gruss"}), 0) << lastErrors;
    EXPECT_EQ(game("velmscripts.cfg"),
              "alias \"chat_Gruss\" \"say old\"\r\n"
              "alias \"chat_gruss_2\" \"say neu\" // Chatscript: gruss\r\n");
}

TEST_F(HelperRun, chatNamesAndTextsAreMadeSafe) {
    const std::string longName(40, 'n');
    // In the text, a double quote becomes a single quote, a semicolon a comma, and CR and LF each
    // a blank. In the alias name, ü, ß and ! each become one underscore, while the owner comment
    // holds the name percent-encoded.
    ASSERT_EQ(run(chatProgram, {"2", "F5", "Hallo \"ihr\"; quit\r\nkill", "Grüße!"}), 0);
    // The text is cut to 120 characters, losing the ü, and the alias name to 26 characters, while
    // the owner comment keeps all 40.
    ASSERT_EQ(run(chatProgram, {"2", "F6", std::string(130, 'x') + "ü", longName}), 0);
    // A // in the text is split into / /, and unnamed scripts get chat_1 and chat_2 with no owner
    // comment.
    ASSERT_EQ(run(chatProgram, {"2", "F7", "eins // zwei", ""}), 0);
    ASSERT_EQ(run(chatProgram, {"2", "F8", "zwei", ""}), 0);
    EXPECT_EQ(game("velmscripts.cfg"),
              "alias \"chat_Gr__e_\" \"say Hallo 'ihr', quit  kill\" // Chatscript: "
              "Gr%C3%BC%C3%9Fe%21\r\n"
              "alias \"chat_" +
                  std::string(26, 'n') + "\" \"say " + std::string(120, 'x') +
                  "\" // Chatscript: " + longName +
                  "\r\n"
                  "alias \"chat_1\" \"say eins / / zwei\"\r\nalias \"chat_2\" \"say zwei\"\r\n");
}

struct BindCase {
    const char* name;
    HelperBody body;
    Arguments arguments;
    const char* bindLine;
};

void PrintTo(const BindCase& row, std::ostream* out) {
    *out << row.name;
}

class HelperBinds : public HelperRun, public testing::WithParamInterface<BindCase> {};

TEST_P(HelperBinds, appendAnEmptyLineAndTheBind) {
    writeGame("config.cfg", "unbindall\r\n");
    ASSERT_EQ(run(GetParam().body, GetParam().arguments), 0) << lastErrors;
    EXPECT_EQ(game("config.cfg"), "unbindall\r\n\r\n" + std::string(GetParam().bindLine) + "\r\n");
    // Radio, buy and other only append to config.cfg and create no alias file.
    EXPECT_FALSE(dir.exists("cstrike/velmscripts.cfg"));
}

// Radio positions run 0 to 20 over menus of 6, 6 and 9 items; position = items of earlier menus +
// item - 1, e.g. 13 = 6 + 6 + 2 - 1. Buy lists primary weapon, pistol, armour and equipment, then
// primammo and secammo for the weapons bought. A flashbang count of 0 cancels the flashbang field
// and 2 writes flash twice; the both-teams flag adds each team's weapon.
INSTANTIATE_TEST_SUITE_P(
    Helpers, HelperBinds,
    testing::Values(
        BindCase{
            "radioEnemySpotted", radioProgram, {"13", "F5", "3", "2"}, R"(bind "F5" "enemyspot")"},
        BindCase{"radioFirst", radioProgram, {"0", "x", "1", "1"}, R"(bind "x" "coverme")"},
        BindCase{
            "radioLastOfMenu1", radioProgram, {"5", "x", "1", "6"}, R"(bind "x" "takingfire")"},
        BindCase{"radioFirstOfMenu2", radioProgram, {"6", "x", "2", "1"}, R"(bind "x" "go")"},
        BindCase{"radioLastOfMenu2", radioProgram, {"11", "x", "2", "6"}, R"(bind "x" "report")"},
        BindCase{"radioLast", radioProgram, {"20", "x", "3", "9"}, R"(bind "x" "enemydown")"},
        BindCase{"buyExample",
                 buyProgram,
                 {"F5", "3", "0", "0", "1", "0", "2", "3", "4", "0", "0", "0"},
                 R"(bind "F5" "ak47; deagle; vesthelm; flash; hegren; primammo; secammo")"},
        BindCase{
            "buyEverythingElse",
            buyProgram,
            {"KP_ENTER", "6", "0", "0", "0", "1", "1", "3", "4", "5", "6", "7"},
            R"(bind "KP_ENTER" "m249; fiveseven; vest; flash; hegren; sgren; defuser; nvgs; primammo; secammo")"},
        BindCase{"buyOnlyArmour",
                 buyProgram,
                 {"v", "0", "0", "0", "0", "0", "2", "0", "0", "0", "0", "0"},
                 R"(bind "v" "vesthelm")"},
        BindCase{"buyShotgun",
                 buyProgram,
                 {"v", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                 R"(bind "v" "xm1014; primammo")"},
        BindCase{"buySmg",
                 buyProgram,
                 {"v", "2", "0", "4", "0", "0", "0", "0", "0", "0", "0", "0"},
                 R"(bind "v" "mac10; glock; primammo; secammo")"},
        BindCase{"buyTwoFlashbangs",
                 buyProgram,
                 {"f", "0", "0", "0", "0", "0", "0", "3", "0", "0", "0", "0", "2", "0"},
                 R"(bind "f" "flash; flash")"},
        BindCase{"buyTheCountReplacesTheFlashbangField",
                 buyProgram,
                 {"f", "0", "0", "0", "0", "0", "1", "3", "0", "0", "0", "0", "0"},
                 R"(bind "f" "vest")"},
        BindCase{
            "buyBothTeams",
            buyProgram,
            {"F6", "5", "0", "0", "2", "0", "2", "3", "0", "0", "6", "0", "1", "1"},
            R"(bind "F6" "sg552; aug; elites; fiveseven; vesthelm; flash; defuser; primammo; secammo")"},
        BindCase{"buyNewRifles",
                 buyProgram,
                 {"g", "0", "0", "0", "10", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                 R"(bind "g" "famas; primammo")"},
        BindCase{"buyGalilThirteenFields",
                 buyProgram,
                 {"g", "0", "0", "0", "9", "0", "0", "0", "0", "0", "0", "0", "0"},
                 R"(bind "g" "galil; primammo")"},
        BindCase{"otherAmmo", otherProgram, {"1", "F5"}, R"(bind "F5" "primammo; secammo")"},
        BindCase{"otherCrosshair", otherProgram, {"2", "F5"}, R"(bind "F5" "adjust_crosshair")"},
        BindCase{"otherKnife", otherProgram, {"6", "MOUSE3"}, R"(bind "MOUSE3" "weapon_knife")"}),
    [](const auto& info) { return info.param.name; });

TEST_F(HelperRun, reportsAConfigThatCannotBeWritten) {
    writeGame("config.cfg", "unbindall\r\n");
    // Read permission only makes the append fail; the error names config.cfg and the file keeps
    // its bytes.
    std::filesystem::permissions(dir.file("cstrike/config.cfg"),
                                 std::filesystem::perms::owner_read);
    EXPECT_NE(run(otherProgram, {"6", "F5"}), 0);
    EXPECT_NE(lastErrors.find("config.cfg"), std::string::npos) << lastErrors;
    EXPECT_EQ(game("config.cfg"), "unbindall\r\n");
}

} // namespace
} // namespace velmorax::helpers
