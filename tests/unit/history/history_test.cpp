/*
 * Tests the undo history against a temporary game directory that starts with config.cfg and
 * userconfig.cfg. GameHistory drives it: change() writes through a Change and commits it, undo()
 * reads the journal, builds a plan with planUndo and carries it out with applyUndo, and files()
 * captures the bytes of four known files for comparison. The Undo and Prune suites take a table of
 * cases, run their steps or preparation, then compare files, warnings or journal state. The
 * remaining tests cover the journal line format, snapshot failures, pruning limits and line diffs.
 */
#include "core/gamefiles/change.h"
#include "core/gamefiles/journal.h"
#include "core/gamefiles/tracked_binds.h"
#include "core/history/line_diff.h"
#include "core/history/lost_binds.h"
#include "core/history/undo.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace velmorax::history {
namespace {

using test::TempDir;

// The bytes of each game file, or nothing for a file that must not exist.
using Files = std::map<std::string, std::optional<std::string>>;

// Both lines end in CRLF, and every undo that goes back far enough must give back exactly these
// bytes.
const std::string kConfig = "bind \"w\" \"+forward\"\r\nbind \"MOUSE1\" \"+attack\"\r\n";
// Not UTF-8: the undo has to give back exactly these bytes.
const std::string kUserConfig = "name \"Gr\xfc\xdf"
                                "e\"\r\nexec velmalias.cfg\r\n";
// files() looks only at these names. velmnam.cfg and velmscripts.cfg do not exist at the start, so
// they show up as nullopt until a change creates them.
const std::vector<std::string> kNames{"config.cfg", "userconfig.cfg", "velmnam.cfg",
                                      "velmscripts.cfg"};

// Holds one game directory for a test. Each change or undo reads and writes the real files and the
// velmorax-backup journal inside it, so calls see the effects of earlier calls in order.
class GameHistory {
public:
    GameHistory() {
        game.write("config.cfg", kConfig);
        game.write("userconfig.cfg", kUserConfig);
    }

    // The directory as text, which is the form Change, readJournal, planUndo and pruneJournal all
    // take here.
    std::string dir() const { return game.dirText(); }

    // A change that appends a bind to config.cfg and replaces any other files given.
    std::string change(const std::string& key, const Files& replaced = {}) {
        // A fresh Change gets its own id, and "Test" is the label that later shows up in journal
        // texts such as "Test: f → ducking".
        Change change(dir(), "Test");
        // The text starts with a line end, so after change("f") config.cfg is kConfig, then an
        // empty line, then the bind (see kAfterFirst).
        EXPECT_TRUE(change.append("config.cfg", "\r\nbind \"" + key + "\" \"ducking\"\r\n"));
        // Records the bind in the entry. undoQuestion, undoMenuText and trackedBinds read it back
        // from there.
        change.noteBind(key, "ducking");
        for (const auto& [name, bytes] : replaced) {
            // A nullopt value removes the file; a failure is reported with the file's name.
            EXPECT_TRUE(bytes ? change.replaceBytes(name, *bytes) : change.remove(name)) << name;
        }
        EXPECT_TRUE(change.commit());
        return change.id();
    }

    // Goes back to before the change; returns the files the question warns about: changed
    // outside, or "kept <name>" for one left as it is.
    std::vector<std::string> undo(const std::string& id) {
        // The journal is read fresh on every undo, so the plan reflects earlier undos and any
        // edits made outside Velmorax.
        const auto plan = planUndo(readJournal(dir()), dir(), id);
        EXPECT_TRUE(plan.has_value());
        if (!plan) {
            return {};
        }
        const IoResult result = applyUndo(dir(), *plan);
        EXPECT_TRUE(result) << result.detail;
        // The outside-changed names come first, then the "kept " names. UndoCase::warned is
        // compared as a vector, so this order is part of what is checked.
        std::vector<std::string> warned = plan->changedOutside;
        for (const auto& name : plan->unrestorable) {
            warned.push_back("kept " + name);
        }
        return warned;
    }

    // newestChange() is dereferenced directly, so this is only called once the journal has at
    // least one entry.
    std::string newestId() const { return readJournal(dir()).newestChange()->id; }

    Files files() const {
        Files files;
        for (const auto& name : kNames) {
            // A missing file maps to nullopt rather than being left out, so comparing Files also
            // checks which files exist.
            files[name] = game.exists(name) ? std::optional(game.read(name)) : std::nullopt;
        }
        return files;
    }

    TempDir game;
};

// The state GameHistory's constructor leaves behind; most cases expect to end here.
Files initialFiles() {
    return {{"config.cfg", kConfig},
            {"userconfig.cfg", kUserConfig},
            {"velmnam.cfg", std::nullopt},
            {"velmscripts.cfg", std::nullopt}};
}

struct UndoCase {
    const char* name;
    // Makes changes and undos; returns the files the last undo warned about.
    std::function<std::vector<std::string>(GameHistory&)> steps;
    // A function rather than a value, so cases can build on initialFiles() and the constants at
    // the time the test runs.
    std::function<Files()> expected;
    std::vector<std::string> warned;
};

class Undo : public testing::TestWithParam<UndoCase> {};

// Checks the warnings of the last undo first, then the bytes of all four files.
TEST_P(Undo, givesBackTheExactBytes) {
    GameHistory history;
    EXPECT_EQ(GetParam().steps(history), GetParam().warned);
    EXPECT_EQ(history.files(), GetParam().expected());
}

const std::string kAfterFirst = kConfig + "\r\nbind \"f\" \"ducking\"\r\n";
// Differs from kConfig in its first bytes, so the old content is no longer a prefix of the file.
const std::string kGameRewrite = "unbindall\r\nbind \"w\" \"+forward\"\r\n";

const UndoCase kUndoCases[] = {
    {"newestChange", [](GameHistory& h) { return h.undo(h.change("f")); }, initialFiles, {}},
    {"backOverThreeChangesWithOverlappingFiles",
     [](GameHistory& h) {
         // Undoing the first change also takes back g and h. velmnam.cfg goes because g created
         // it, and userconfig.cfg gets its non-UTF-8 bytes back from h's copy.
         const std::string first = h.change("f");
         h.change("g", {{"velmnam.cfg", "alias nametg \"name1\"\r\n"}});
         h.change("h", {{"velmnam.cfg", "x\r\n"}, {"userconfig.cfg", "exec other.cfg\r\n"}});
         return h.undo(first);
     },
     initialFiles,
     {}},
    {"middleChangeKeepsWhatCameBefore",
     [](GameHistory& h) {
         h.change("f");
         // Undoing the second change also takes back h but keeps f, so config.cfg ends up as
         // kAfterFirst and velmnam.cfg, created by g, is gone.
         const std::string second = h.change("g", {{"velmnam.cfg", "one\r\n"}});
         h.change("h", {{"velmnam.cfg", "two\r\n"}});
         return h.undo(second);
     },
     [] {
         Files files = initialFiles();
         files["config.cfg"] = kAfterFirst;
         return files;
     },
     {}},
    {"undoOfAnUndo",
     [](GameHistory& h) {
         // The first undo is itself an entry, so newestId() names that undo. Undoing it puts f's
         // append and the velmscripts.cfg it created back.
         h.undo(h.change("f", {{"velmscripts.cfg", "alias \"chat_1\" \"say hi\"\r\n"}}));
         return h.undo(h.newestId());
     },
     [] {
         Files files = initialFiles();
         files["config.cfg"] = kAfterFirst;
         files["velmscripts.cfg"] = "alias \"chat_1\" \"say hi\"\r\n";
         return files;
     },
     {}},
    {"fileCreatedByTheChangeIsRemoved",
     [](GameHistory& h) {
         // A file that did not exist before the change is removed, not left empty.
         return h.undo(h.change("f", {{"velmscripts.cfg", "a\r\n"}}));
     },
     initialFiles,
     {}},
    {"fileRemovedByTheChangeComesBack",
     [](GameHistory& h) {
         // A file the change removed comes back with its exact bytes.
         return h.undo(h.change("f", {{"userconfig.cfg", std::nullopt}}));
     },
     initialFiles,
     {}},
    {"outsideEditIsNamed",
     [](GameHistory& h) {
         const std::string first = h.change("f", {{"velmnam.cfg", "a\r\n"}});
         // The outside edit only appends after the change's end, so config.cfg is still put back
         // to kConfig. It is named as changed outside because that extra bind is lost.
         h.game.write("config.cfg", kAfterFirst + "bind \"F5\" \"enemyspot\"\r\n");
         return h.undo(first);
     },
     initialFiles,
     {"config.cfg"}},
    {"appendedFileChangedBeforeItsOldEndStaysAsItIs",
     [](GameHistory& h) {
         const std::string first = h.change("f", {{"velmnam.cfg", "a\r\n"}});
         // Once the game rewrites the file from its start, the state before can no longer be
         // recovered. config.cfg stays as it is and is reported as "kept config.cfg", while
         // velmnam.cfg is still removed.
         h.game.write("config.cfg", kGameRewrite); // the game quit
         return h.undo(first);
     },
     [] {
         Files files = initialFiles();
         files["config.cfg"] = kGameRewrite;
         return files;
     },
     {"kept config.cfg"}},
    {"appendThenLineEditInOneChange",
     [](GameHistory& h) {
         Change change(h.dir(), "Test");
         EXPECT_TRUE(change.append("config.cfg", "bind \"f\" \"ducking\"\r\n"));
         // Erasing the first line after an append means the file is no longer just an append, yet
         // undo must still return kConfig.
         EXPECT_TRUE(change.editLines("config.cfg", [](StoredLines& lines) {
             lines.erase(lines.begin());
             return true;
         }));
         // An append to a file that does not exist creates it, and undo removes it again.
         EXPECT_TRUE(change.append("velmnam.cfg", "created by an append\r\n"));
         EXPECT_TRUE(change.commit());
         return h.undo(change.id());
     },
     initialFiles,
     {}},
    {"appendedAndLaterRewrittenByAnotherChange",
     [](GameHistory& h) {
         const std::string first = h.change("f");
         h.change("g");
         // A full rewrite by another change lies between f and the undo. Undoing back to f crosses
         // it and still reaches kConfig.
         Change editor(h.dir(), "Editor");
         EXPECT_TRUE(editor.replaceBytes("config.cfg", "echo saved\r\n"));
         EXPECT_TRUE(editor.commit());
         h.change("h");
         return h.undo(first);
     },
     initialFiles,
     {}},
    {"laterPieceRewritesWhatAnEarlierPieceAppendedTo",
     [](GameHistory& h) {
         // Two pieces share this id and have no commit() call. The test expects both to count as
         // one change once each goes out of scope, with the rewrite coming after the append in the
         // same change.
         const std::string id = newChangeId();
         {
             Change window(h.dir(), "Fenster", id);
             EXPECT_TRUE(window.append("config.cfg", "bind \"f\" \"ducking\"\r\n"));
         }
         {
             Change helper(h.dir(), "Helfer", id);
             EXPECT_TRUE(helper.replaceBytes("config.cfg", "rewritten\r\n"));
         }
         return h.undo(id);
     },
     initialFiles,
     {}},
    {"journalSurvivesATornLastLine",
     [](GameHistory& h) {
         h.change("f");
         const std::string second = h.change("g", {{"velmnam.cfg", "a\r\n"}});
         const auto journal = h.game.read("velmorax-backup/journal.txt");
         // The added text has no line end. readJournal skips it as one broken line, and the undo
         // still finds the second change.
         h.game.write("velmorax-backup/journal.txt", journal + "change\t2026-half");
         EXPECT_EQ(readJournal(h.dir()).skippedLines, 1);
         return h.undo(second);
     },
     [] {
         Files files = initialFiles();
         files["config.cfg"] = kAfterFirst;
         return files;
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(History, Undo, testing::ValuesIn(kUndoCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UndoQuestion, listsTheChangesNewestFirstAndTheOutsideEdits) {
    GameHistory h;
    const std::string first = h.change("f");
    h.change("g");
    // This edit only appends, so the question says the outside changes would be lost.
    h.game.write("config.cfg", h.game.read("config.cfg") + "bind \"F5\" \"enemyspot\"\r\n");
    auto plan = planUndo(readJournal(h.dir()), h.dir(), first);
    ASSERT_TRUE(plan);
    Message question = undoQuestion(*plan);
    EXPECT_EQ(question.title, "Rückgängig machen");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    // The newest change must appear first in the text, so g's line is found before f's.
    const auto g = question.text.find("Test: g → ducking");
    const auto f = question.text.find("Test: f → ducking");
    EXPECT_LT(g, f);
    EXPECT_NE(question.text.find("\rconfig.cfg wurde seitdem außerhalb von Velmorax geändert; "
                                 "diese Änderungen gingen verloren."),
              std::string::npos);
    // The menu offers only the newest change.
    EXPECT_EQ(undoMenuText(readJournal(h.dir())), "Rückgängig: Test: g → ducking");

    // Now the first bytes differ too, so the warning changes to "the file stays as it is" and the
    // "lost" wording must not appear.
    h.game.write("config.cfg", "unbindall\r\n"); // the first bytes changed too
    plan = planUndo(readJournal(h.dir()), h.dir(), first);
    ASSERT_TRUE(plan);
    question = undoQuestion(*plan);
    EXPECT_NE(question.text.find("\rconfig.cfg wurde seitdem außerhalb von Velmorax geändert; "
                                 "der alte Stand lässt sich nicht wiederherstellen, die Datei "
                                 "bleibt, wie sie ist."),
              std::string::npos)
        << question.text;
    EXPECT_EQ(question.text.find("gingen verloren"), std::string::npos);
    EXPECT_EQ(question.icon, Icon::Warning);
}

TEST(Undo, isItselfAChangeAndATornJournalStillTakesNewLines) {
    GameHistory h;
    h.change("f");
    // A torn line without a line end at the journal's end. The undo's own line must still start on
    // a new line.
    h.game.write("velmorax-backup/journal.txt",
                 h.game.read("velmorax-backup/journal.txt") + "undo\tbroken");
    h.undo(h.newestId());
    const Journal journal = readJournal(h.dir());
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.skippedLines, 0) << "the undo's pruning drops the broken line";
    // The undo is journaled as a change of its own: its target is the undone id and its text is
    // "Rückgängig: " plus that change's text.
    EXPECT_EQ(journal.entries[1].kind, EntryKind::Undo);
    EXPECT_EQ(journal.entries[1].target, journal.entries[0].id);
    EXPECT_EQ(journal.entries[1].text, "Rückgängig: Test: f → ducking");
}

TEST(Snapshot, thatCannotBeWrittenStopsTheChange) {
    GameHistory h;
    // A plain file where the history folder should be makes every snapshot fail.
    h.game.write("velmorax-backup", "a file where the folder belongs");
    Change change(h.dir(), "Test");
    EXPECT_FALSE(change.append("config.cfg", "bind \"f\" \"ducking\"\r\n"));
    EXPECT_TRUE(change.snapshotFailed());
    // The failed append leaves every game file untouched.
    EXPECT_EQ(h.files(), initialFiles());
}

TEST(Snapshot, aWriteThatFailsOrChangesNothingLeavesNoChange) {
    GameHistory h;
    {
        Change change(h.dir(), "Test");
        // Writing bytes the file already holds, or appending nothing, succeeds but records
        // nothing. Names in a subfolder are refused.
        EXPECT_TRUE(change.replaceBytes("userconfig.cfg", kUserConfig));
        EXPECT_TRUE(change.append("config.cfg", ""));
        EXPECT_FALSE(change.replaceBytes("sub/dir.cfg", "x"));
        EXPECT_FALSE(change.append("sub/dir.cfg", "x"));
    }
    EXPECT_TRUE(readJournal(h.dir()).entries.empty());
    // No journal entry and no snapshot folder: a Change with no real write leaves nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(h.game.file("velmorax-backup")),
                            std::filesystem::directory_iterator{}),
              0); // no snapshot folder is left
}

// Counts only regular files under the folder, recursively.
std::uintmax_t folderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
        bytes += item.is_regular_file() ? item.file_size() : 0;
    }
    return bytes;
}

TEST(Snapshot, appendsKeepNoCopyAndStillUndoExactly) {
    GameHistory h;
    std::string config = "unbindall\r\n";
    // Each line also carries the non-UTF-8 byte 0xe4, and the loop grows the file to at least 256
    // KiB (262144 bytes).
    while (config.size() < 256 * 1024) {
        config += "bind \"KP_END\" \"buy; menuselect 4\"\r\n\xe4";
    }
    h.game.write("config.cfg", config);
    std::vector<std::string> ids;
    for (int i = 0; i < 30; ++i) {
        ids.push_back(h.change("F" + std::to_string(i)));
    }
    // Thirty appends must leave under a tenth of the file's size, about 26214 bytes, in the
    // history folder. This holds only if appends keep no copy of the file.
    EXPECT_LT(folderBytes(h.game.file("velmorax-backup")), config.size() / 10);
    // Undoing the eleventh change also takes back the 19 after it and is journaled as an Undo.
    // Undoing the first then goes back across that undo to the original bytes.
    h.undo(ids[10]);
    EXPECT_EQ(readJournal(h.dir()).newestChange()->kind, EntryKind::Undo);
    h.undo(ids[0]);
    EXPECT_EQ(h.game.read("config.cfg"), config);
}

TEST(Snapshot, anAppendedFileChangedBeforeItsOldEndIsNotRewritten) {
    GameHistory h;
    Change change(h.dir(), "Test");
    ASSERT_TRUE(change.append("config.cfg", "bind \"f\" \"ducking\"\r\n"));
    // The game rewrites the file after an append inside the same open Change.
    h.game.write("config.cfg", kGameRewrite);
    // The state before can no longer be cut from the file, so the file is left alone.
    EXPECT_FALSE(change.replaceBytes("config.cfg", "x\r\n"));
    // The later rewrite is refused and counts as a failed snapshot.
    EXPECT_TRUE(change.snapshotFailed());
    EXPECT_EQ(h.game.read("config.cfg"), kGameRewrite);
}

TEST(Journal, piecesUnderOneIdAreOneChange) {
    GameHistory h;
    const std::string id = newChangeId();
    {
        Change window(h.dir(), "Fenster", id);
        ASSERT_TRUE(window.replaceBytes("config.cfg", "bind \"f\" \"ducking\"\r\n"));
    }
    {
        Change helper(h.dir(), "Helfer", id);
        ASSERT_TRUE(helper.append("config.cfg", "bind \"g\" \"ducking\"\r\n"));
        ASSERT_TRUE(helper.replaceBytes("velmscripts.cfg", "a\r\n"));
    }
    const Journal journal = readJournal(h.dir());
    // The window and helper pieces form one entry. config.cfg, touched by both, is recorded once
    // next to velmscripts.cfg, which makes two file records.
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].files.size(), 2u);
    // Read on its own, among other changes, the entry is the same.
    h.change("h");
    // readEntry finds the same entry among others, and a fresh unknown id finds nothing.
    const auto entry = readEntry(h.dir(), id);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->files, journal.entries[0].files);
    EXPECT_FALSE(readEntry(h.dir(), newChangeId()).has_value());
    h.undo(id);
    EXPECT_EQ(h.files(), initialFiles());
}

TEST(Journal, fieldsWithSeparatorsAndLineEndsComeBackAsTheyWere) {
    Entry entry;
    entry.kind = EntryKind::Change;
    entry.id = "20261213-043012-abc";
    entry.time = "2026-12-13 04:30:12";
    entry.text = "Chat: F5 → say 100% | a=b\tc\rd";
    // Each record holds a name, whether the file existed, a hash, and an optional KeptPrefix of
    // byte length and hash. The last record has an empty hash and a zero-length prefix, and both
    // must survive the round trip.
    entry.files = {
        {"config.cfg", true, "0123456789abcdef", {}},
        {"velmnam.cfg", false, "", {}},
        {"autoexec.cfg", true, "fedcba9876543210", KeptPrefix{5242880, "00ff00ff00ff00ff"}},
        {"userconfig.cfg", true, "", KeptPrefix{0, "1111222233334444"}}};
    // The bind holds characters like '|', '=' and ';', which must come back unchanged.
    entry.binds = {{"F5", "say 100%|=; x"}};
    entry.drops = {"KP_ENTER"};
    const std::string line = formatEntry(entry);
    // However many tabs and line ends the fields hold, the formatted entry is a single line.
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    Entry back;
    ASSERT_TRUE(parseEntry(line, back));
    EXPECT_EQ(back.text, entry.text);
    EXPECT_EQ(back.files, entry.files);
    EXPECT_EQ(back.binds, entry.binds);
    EXPECT_EQ(back.drops, entry.drops);
    // Any byte changed, or a line cut short, is a broken line.
    std::string edited = line;
    edited[5] = 'X';
    EXPECT_FALSE(parseEntry(edited, back));
    EXPECT_FALSE(parseEntry(line.substr(0, line.size() - 3), back));
}

// A line with a correct check sum, so that only its fields decide.
std::string signedLine(const std::string& fields) {
    // Appends the part of contentHash after its first eight characters as the check field, so
    // parseEntry accepts the line unless its fields are bad.
    return fields + "\t" + contentHash(fields).substr(8);
}

TEST(Journal, readsLinesFromBeforeAppendsKeptNoCopy) {
    // Written by a Velmorax whose changes kept a copy of every file they touched.
    const std::string old =
        "change\t20261213-043012-abc\t2026-12-13 04:30:12\tChatscript: F5 → chat_gruss\t"
        "velmscripts.cfg=n=9f1c2b3a4d5e6f70|config.cfg=s=0123456789abcdef\tF5=chat_gruss\t\t\t"
        "d68c8cd8";
    Entry entry;
    ASSERT_TRUE(parseEntry(old, entry));
    // In this older form "n" reads as a file that did not exist and "s" as one that did.
    // Formatting the parsed entry gives back the very same line.
    EXPECT_EQ(entry.files,
              (std::vector<FileRecord>{{"velmscripts.cfg", false, "9f1c2b3a4d5e6f70", {}},
                                       {"config.cfg", true, "0123456789abcdef", {}}}));
    EXPECT_EQ(formatEntry(entry), old);
}

TEST(Journal, aBrokenStateBeforeIsABrokenLine) {
    const std::string head = "change\t20261213-043012-abc\t2026-12-13 04:30:12\tTest\tconfig.cfg=";
    const std::string tail = "=0123456789abcdef\t\t\t";
    Entry entry;
    // A state before written as "a", a length, ':' and a hash parses to a KeptPrefix of 12 bytes
    // with that hash.
    ASSERT_TRUE(parseEntry(signedLine(head + "a12:00ff00ff00ff00ff" + tail), entry));
    EXPECT_EQ(entry.files.at(0).prefix, (KeptPrefix{12, "00ff00ff00ff00ff"}));
    // Each of these is refused: an empty value, a wrong or unknown letter, a missing length or
    // hash, a non-digit or negative length, and a length too large to hold.
    for (const char* before : {"", "x", "a", "a12", "a:00ff", "a12:", "ax:00ff", "a-1:00ff",
                               "a1x:00ff", "a99999999999999999999999:00ff", "S"}) {
        EXPECT_FALSE(parseEntry(signedLine(head + before + tail), entry)) << before;
    }
}

TEST(Journal, anIdThatIsNoPlainFolderNameIsRefused) {
    for (const std::string& id :
         std::vector<std::string>{"../x", "a/b", "", std::string(65, 'a'), "a b"}) {
        // Ids with path separators, spaces, no characters or more than 64 characters are refused,
        // because an id becomes a folder name.
        EXPECT_FALSE(isValidId(id)) << id;
    }
    GameHistory h;
    // Given an id it cannot use, the Change still ends up with a valid one of its own.
    Change change(h.dir(), "Test", "../../escape");
    EXPECT_TRUE(isValidId(change.id()));
}

TEST(Prune, keepsTheLastHundredAndWhatAKeptUndoNeeds) {
    GameHistory h;
    // One change plus 99 more makes exactly a hundred. The undo then adds a hundred-and-first
    // entry, which pruning keeps because the undo needs every change back to the first.
    const std::string first = h.change("a", {{"userconfig.cfg", "exec other.cfg\r\n"}});
    for (int i = 0; i < 99; ++i) {
        h.change("k" + std::to_string(i));
    }
    // An undo back to the first change needs it and everything after it, although that makes
    // 101 changes.
    h.undo(first);
    EXPECT_EQ(h.files(), initialFiles());
    Journal journal = readJournal(h.dir());
    EXPECT_EQ(journal.entries.size(), 101u);
    EXPECT_TRUE(std::filesystem::exists(h.game.file("velmorax-backup/" + first)));
    // Once that undo is older than the last hundred, all of it goes.
    std::vector<std::string> ids;
    // A hundred new changes push the undo out of the kept range. The first change's folder goes
    // with it, and only the n changes remain.
    for (int i = 0; i < 100; ++i) {
        ids.push_back(h.change("n" + std::to_string(i)));
    }
    journal = readJournal(h.dir());
    ASSERT_EQ(journal.entries.size(), 100u);
    EXPECT_EQ(journal.entries.front().id, ids.front());
    EXPECT_FALSE(std::filesystem::exists(h.game.file("velmorax-backup/" + first)));
    // The oldest kept change still undoes to its exact bytes.
    h.undo(ids.front());
    // The oldest kept change came after the undo had put kConfig back, so undoing it returns
    // kConfig.
    EXPECT_EQ(h.game.read("config.cfg"), kConfig);
}

// Whatever lies in the history folder, pruning removes only the snapshot folders Velmorax
// made and the journal lines that no longer count.
struct PruneCase {
    const char* name;
    std::function<void(GameHistory&)> prepare; // changes and whatever else lies around
    std::size_t keep;
    std::function<void(GameHistory&)> check;
};

void PrintTo(const PruneCase& row, std::ostream* out) {
    *out << row.name;
}

class Prune : public testing::TestWithParam<PruneCase> {};

// Each case prunes down to its own keep count, then checks what is left on disk and in the
// journal.
TEST_P(Prune, removesOnlyWhatIsVelmoraxsAndNoLongerCounts) {
    GameHistory history;
    GetParam().prepare(history);
    const IoResult pruned = pruneJournal(history.dir(), GetParam().keep);
    ASSERT_TRUE(pruned) << pruned.detail;
    GetParam().check(history);
}

// Older than a change that is still being written could be.
constexpr std::chrono::hours kOld{2};

// A snapshot folder as a change that broke off leaves it, with the marker naming `markedAs`.
void leaveSnapshotFolder(GameHistory& h, const std::string& id, const std::string& markedAs) {
    // The folder holds a copy of a game file and a marker file whose contents name `markedAs`.
    h.game.write("velmorax-backup/" + id + "/config.cfg", kConfig);
    h.game.write("velmorax-backup/" + id + "/" + std::string(kSnapshotMarker), markedAs);
}

// Counts the raw lines, broken ones included, whereas readJournal's entries leave those out.
std::size_t journalLines(const GameHistory& h) {
    return splitLines(h.game.read("velmorax-backup/journal.txt")).size();
}

void appendLine(GameHistory& h, const std::string& line) {
    h.game.write("velmorax-backup/journal.txt",
                 h.game.read("velmorax-backup/journal.txt") + line + "\r\n");
}

// A Declined entry for one bind with a fresh id. formatEntry produces the signed line.
std::string declinedLine(const std::string& key) {
    Entry declined;
    declined.kind = EntryKind::Declined;
    declined.id = newChangeId();
    declined.binds = {{key, "ducking"}};
    return formatEntry(declined);
}

const PruneCase kPruneCases[] = {
    {"foldersOfOthersStay",
     [](GameHistory& h) {
         // The three folders have no marker and are backdated, so only missing ownership keeps
         // them alive when the journal is cut to one change.
         h.change("f");
         h.change("g");
         h.game.write("velmorax-backup/Documents/letter.txt", "Dear");
         h.game.write("velmorax-backup/Music/song.ogg", "la");
         h.game.write("velmorax-backup/20200101-000000-00000000/config.cfg", "no marker");
         for (const char* folder : {"Documents", "Music", "20200101-000000-00000000"}) {
             h.game.backdate(std::string("velmorax-backup/") + folder, kOld);
         }
     },
     1,
     [](GameHistory& h) {
         EXPECT_EQ(h.game.read("velmorax-backup/Documents/letter.txt"), "Dear");
         EXPECT_EQ(h.game.read("velmorax-backup/Music/song.ogg"), "la");
         EXPECT_EQ(h.game.read("velmorax-backup/20200101-000000-00000000/config.cfg"), "no marker");
         EXPECT_EQ(readJournal(h.dir()).entries.size(), 1u);
     }},
    {"snapshotFoldersOfChangesThatBrokeOffGoOnceOld",
     [](GameHistory& h) {
         h.change("f");
         // Folder a is old and its marker names itself, so it is removed. Folder b carries the
         // same kind of marker but is fresh, and folder c is old but its marker names another
         // folder, so both stay.
         leaveSnapshotFolder(h, "20200101-000000-0000000a", "20200101-000000-0000000a");
         h.game.backdate("velmorax-backup/20200101-000000-0000000a", kOld);
         leaveSnapshotFolder(h, "20200101-000000-0000000b", "20200101-000000-0000000b");
         leaveSnapshotFolder(h, "20200101-000000-0000000c", "another change");
         h.game.backdate("velmorax-backup/20200101-000000-0000000c", kOld);
     },
     kKeptChanges,
     [](GameHistory& h) {
         EXPECT_FALSE(h.game.exists("velmorax-backup/20200101-000000-0000000a"));
         EXPECT_TRUE(h.game.exists("velmorax-backup/20200101-000000-0000000b/config.cfg"))
             << "it may be a change still being written";
         EXPECT_TRUE(h.game.exists("velmorax-backup/20200101-000000-0000000c/config.cfg"))
             << "its marker names another folder";
     }},
    {"prunedFolderKeepsWhatOthersPutIntoIt",
     [](GameHistory& h) {
         const std::string first = h.change("f", {{"userconfig.cfg", "first\r\n"}});
         h.change("g", {{"userconfig.cfg", "second\r\n"}});
         // A file someone else put into the first change's folder. Pruning that change must remove
         // only its own copies.
         h.game.write("velmorax-backup/" + first + "/sub/keep.txt", "mine");
     },
     1,
     [](GameHistory& h) {
         const std::string kept = readJournal(h.dir()).entries.front().id;
         EXPECT_TRUE(h.game.exists("velmorax-backup/" + kept + "/userconfig.cfg"));
         int pruned = 0;
         for (const auto& item :
              std::filesystem::directory_iterator(h.game.file("velmorax-backup"))) {
             if (std::filesystem::exists(item.path() / "sub" / "keep.txt")) {
                 ++pruned;
                 // In the one pruned folder that still holds keep.txt, the userconfig.cfg copy is
                 // gone while the folder itself stays.
                 EXPECT_FALSE(std::filesystem::exists(item.path() / "userconfig.cfg"));
             }
         }
         EXPECT_EQ(pruned, 1);
     }},
    {"answersThatNoLongerCountAndBrokenLinesGo",
     [](GameHistory& h) {
         h.change("f");
         // The journal reads: change f, answer f, a broken line, change g, answer g, an empty
         // line, answer h. Only the two changes and answer h must stay.
         appendLine(h, declinedLine("f"));
         appendLine(h, "change\tbroken");
         h.change("g");
         appendLine(h, declinedLine("g"));
         appendLine(h, "");
         appendLine(h, declinedLine("h"));
     },
     kKeptChanges,
     [](GameHistory& h) {
         const Journal journal = readJournal(h.dir());
         EXPECT_EQ(journalLines(h), 3u);
         EXPECT_EQ(journal.skippedLines, 0);
         ASSERT_EQ(journal.entries.size(), 3u);
         // The last answer still stands: no change came after it.
         EXPECT_EQ(journal.entries[2].kind, EntryKind::Declined);
         EXPECT_EQ(journal.entries[2].binds.front().key, "h");
     }},
    {"longJournalShrinks",
     [](GameHistory& h) {
         h.change("f");
         std::string lines = h.game.read("velmorax-backup/journal.txt");
         for (int i = 0; i < 5000; ++i) {
             // Five thousand extra lines, alternating answers and broken undo lines. The change g
             // after them leaves no answer standing, so two lines remain.
             lines += (i % 2 == 0 ? declinedLine("k" + std::to_string(i)) : "undo\thalf") + "\r\n";
         }
         h.game.write("velmorax-backup/journal.txt", lines);
         h.change("g");
     },
     kKeptChanges,
     [](GameHistory& h) {
         EXPECT_EQ(journalLines(h), 2u);
         EXPECT_EQ(readJournal(h.dir()).entries.size(), 2u);
     }},
    {"chainOfUndosPullsInAtMostFourTimesTheKeptChanges",
     [](GameHistory& h) {
         const std::string first = h.change("a");
         for (const char* key : {"b", "c", "d", "e"}) {
             h.change(key);
         }
         // Five changes and an undo back to a, with keep set to 1. The undo pulls in what it
         // needs, but only up to four entries: c, d, e and the undo itself.
         h.undo(first);
     },
     1,
     [](GameHistory& h) {
         const Journal journal = readJournal(h.dir());
         ASSERT_EQ(journal.entries.size(), 4u);
         EXPECT_EQ(journal.entries.front().binds.front().key, "c");
         // The undo took back every bind the journal still holds.
         EXPECT_TRUE(trackedBinds(journal).empty());
         // And it can itself be undone, from its own snapshots.
         h.undo(journal.entries.back().id);
         // Undoing the undo restores e's bind, using only snapshots kept in the four remaining
         // entries.
         EXPECT_NE(h.game.read("config.cfg").find("bind \"e\" \"ducking\""), std::string::npos);
     }},
};

INSTANTIATE_TEST_SUITE_P(History, Prune, testing::ValuesIn(kPruneCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Snapshot, forgettingAnUnchangedFileKeepsAnotherPiecesSnapshot) {
    GameHistory h;
    const std::string id = newChangeId();
    {
        Change window(h.dir(), "Fenster", id);
        ASSERT_TRUE(window.replaceBytes("config.cfg", "bind \"f\" \"ducking\"\r\n"));
    }
    {
        // A piece whose only write changes nothing leaves the window's snapshot alone.
        Change helper(h.dir(), "Helfer", id);
        // Writes bytes the file already holds.
        ASSERT_TRUE(helper.replaceBytes("userconfig.cfg", kUserConfig));
    }
    EXPECT_TRUE(h.game.exists("velmorax-backup/" + id + "/config.cfg"));
    // No copy of userconfig.cfg is added, and the window's copy of config.cfg stays.
    EXPECT_FALSE(h.game.exists("velmorax-backup/" + id + "/userconfig.cfg"));
    h.undo(id);
    EXPECT_EQ(h.files(), initialFiles());
}

TEST(LineDiff, showsRemovedAndAddedLinesWithContext) {
    // A unified-style hunk: one line removed and one added, within three lines of context each
    // side. CRLF and LF endings compare equal, so the second diff is empty.
    EXPECT_EQ(lineDiff("a\r\nb\r\nc\r\n", "a\r\nc\r\nd\r\n"), "@@ -1,3 +1,3 @@\n a\n-b\n c\n+d\n");
    EXPECT_EQ(lineDiff("same\r\n", "same\n"), "");
}

TEST(LineDiff, ofAChangeComparesItsSnapshotWithTheNextState) {
    GameHistory h;
    const std::string first = h.change("f", {{"velmscripts.cfg", "a\r\n"}});
    h.change("g");
    // The diff compares the change's snapshot with the state right after it, so g's later bind
    // must not appear.
    const std::string diff = changeDiff(readJournal(h.dir()), h.dir(), first);
    EXPECT_NE(diff.find("=== config.cfg ===\n"), std::string::npos) << diff;
    EXPECT_NE(diff.find("+bind \"f\" \"ducking\"\n"), std::string::npos);
    EXPECT_EQ(diff.find("+bind \"g\""), std::string::npos) << "the next change is not this one's";
    // velmscripts.cfg did not exist before, so its section says so and its hunk starts from zero
    // lines.
    EXPECT_NE(diff.find("=== velmscripts.cfg ===\n(vorher nicht vorhanden)\n@@ -1,0 +1,1 @@\n+a\n"),
              std::string::npos)
        << diff;
}

} // namespace
} // namespace velmorax::history
