/*
 * Gives each helper program its shared plumbing. helperMain decodes the process arguments from the
 * system code page, finds the working directory and hands both to runHelper. runHelper runs the
 * body and turns any thrown std::exception into one line on standard error and exit code 1. Inside
 * a body, the argument checks, readGameDir and the file writers all stop the run by throwing
 * HelperError, worded in German or English as kLanguageVariable selects. The writers go through
 * one history::Change, and commitChange follows them to enter that change into the history.
 */
#include "helper_kit.h"

#include "core/console/game_text.h"
#include "core/gamedir/path_store.h"
#include "core/gamefiles/game_writes.h"
#include "core/platform/code_page.h"
#include "core/platform/paths.h"
#include "core/platform/prompts.h"
#include "core/platform/text_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace velmorax::helpers {

namespace {

// Covers the C0 controls below space and DEL; the cast to unsigned char keeps UTF-8 bytes of 0x80
// and above out, where a signed char would see them as negative and count them as controls.
bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// Builds the error for a failed write of game file name: the three known detail codes are swapped
// for worded reasons, any other detail is shown as given, and a failed snapshot gets its own
// message saying the file was left unchanged.
HelperError fileError(const history::Change& change, std::string_view name,
                      std::string_view detail) {
    // The failures the player can do something about: wait and try again, make room on the
    // disk, or raise the limit.
    std::string reason(detail);
    if (detail == kLockTimedOut) {
        reason = worded({"ein anderes Programm schreibt sie gerade; bitte erneut versuchen",
                         "another program is writing it just now; please try again"});
    } else if (detail == kDiskFull) {
        reason = worded({"der Datenträger ist voll", "the disk is full"});
    } else if (detail == kFileTooLarge) {
        reason = worded({"Datei zu groß: die Grenze für Dateigrößen ist erreicht",
                         "file too big: the file size limit is reached"});
    }
    // Checked only after the reason is worded, since both messages quote it as %2.
    if (change.snapshotFailed()) {
        return HelperError({"Konnte keine Sicherung von %1 im Ordner velmorax-backup anlegen "
                            "(%2). Die Datei wurde nicht verändert.",
                            "Could not back up %1 in the folder velmorax-backup (%2). The file "
                            "was not changed."},
                           {change.gameFile(name), reason});
    }
    return HelperError(
        {"Konnte Datei %1 nicht schreiben (%2).", "Could not write the file %1 (%2)."},
        {change.gameFile(name), reason});
}

} // namespace

// Replaces byte by byte, so multi-byte UTF-8 characters are kept whole while, for example, "a\nb"
// becomes "a?b".
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), isControl, '?');
    return line;
}

void refuseOverlongLines(const history::Change& change, std::string_view name,
                         const std::vector<std::string>& lines) {
    // The message names the limit kMaxConsoleLine, not the line that exceeds it.
    if (firstOverlongLine(lines)) {
        throw fileError(change, name,
                        worded({"eine Zeile wäre länger als %1 Zeichen",
                                "a line would be longer than %1 characters"},
                               {std::to_string(kMaxConsoleLine)}));
    }
}

// Exact count: extra arguments are refused as well as missing ones, so a count of 2 with three
// given reports "2 expected, 3 given".
void requireCount(const Arguments& arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw HelperError({"Falsche Anzahl von Argumenten: %1 erwartet, %2 erhalten.",
                           "Wrong number of arguments: %1 expected, %2 given."},
                          {std::to_string(count), std::to_string(arguments.size())});
    }
}

int parseNumber(std::string_view text, int min, int max, const Wording& what) {
    const std::string name = worded(what);
    // At most three digits and no sign, so std::stoi below cannot throw or overflow; "007" passes
    // as 7, while "-1", "1000" and " 5" are all reported as not a number.
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw HelperError({"%1 ist keine Zahl: \"%2\".", "%1 is not a number: \"%2\"."},
                          {name, std::string(text)});
    }
    const int value = std::stoi(std::string(text));
    // The range is inclusive at both ends; with min 1 and max 6, "7" gets the out-of-range message
    // with both bounds quoted.
    if (value < min || value > max) {
        throw HelperError(
            {"%1 %2 liegt nicht zwischen %3 und %4.", "%1 %2 is not between %3 and %4."},
            {name, std::to_string(value), std::to_string(min), std::to_string(max)});
    }
    return value;
}

std::string checkedKey(std::string_view key) {
    if (key.empty()) {
        throw HelperError({"Die Taste fehlt.", "The key is missing."});
    }
    if (key.find('"') != std::string_view::npos || std::any_of(key.begin(), key.end(), isControl)) {
        throw HelperError({"Die Taste darf keine Anführungszeichen oder Steuerzeichen enthalten.",
                           "The key must not contain quotes or control characters."});
    }
    if (characterCount(key) > kMaxKeyName) {
        throw HelperError(
            {"Die Taste ist länger als %1 Zeichen.", "The key is longer than %1 characters."},
            {std::to_string(kMaxKeyName)});
    }
    return std::string(key);
}

Language helperLanguage(const char* variable) {
    return variable == nullptr ? Language::German
                               : languageOfCode(variable).value_or(Language::German);
}

// Reads the environment on every call rather than keeping the language, so these messages and the
// language readGameDir stores come from the same variable.
std::string worded(const Wording& wording, const std::vector<std::string>& parts) {
    const bool english = helperLanguage(std::getenv(kLanguageVariable)) == Language::English;
    return fillParts(english ? wording.english : wording.german, parts);
}

RunState readGameDir(const std::string& workingDir) {
    RunState state;
    state.workingDir = workingDir;
    state.language = helperLanguage(std::getenv(kLanguageVariable));
    if (!readPathStore(state)) {
        throw HelperError({"Konnte %1 in %2 nicht lesen: das Spielverzeichnis ist unbekannt.",
                           "Could not read %1 in %2: the game folder is unknown."},
                          {std::string(kPathStoreName), workingDir});
    }
    // The error_code overload keeps a failing filesystem query from throwing; any such failure
    // counts as the directory being absent.
    std::error_code ec;
    if (!std::filesystem::is_directory(pathFromUtf8(state.gameDir), ec)) {
        throw HelperError(
            {"Das Spielverzeichnis %1 gibt es nicht.", "The game folder %1 does not exist."},
            {state.gameDir});
    }
    return state;
}

// Only the exact prefix alias " at the very start counts, so leading spaces give empty, and so
// does a line with no closing quote; alias "volup" "velm_vol9" yields volup.
std::string definedAlias(std::string_view line) {
    constexpr std::string_view kStart = "alias \"";
    if (!line.starts_with(kStart)) {
        return {};
    }
    const std::size_t end = line.find('"', kStart.size());
    return end == std::string_view::npos
               ? std::string{}
               : std::string(line.substr(kStart.size(), end - kStart.size()));
}

// Inserts name and body as given, without escaping; ("+duckjump", "+jump; +duck") gives alias
// "+duckjump" "+jump; +duck".
std::string aliasLine(std::string_view name, std::string_view body) {
    std::string line = "alias \"";
    line.append(name).append("\" \"").append(body).append("\"");
    return line;
}

void replaceGameFile(history::Change& change, std::string_view name,
                     const std::vector<std::string>& lines) {
    // Refused before change.replace is called, so an overlong line leaves the game file untouched.
    refuseOverlongLines(change, name, lines);
    const IoResult result = change.replace(name, joinLinesCrLf(lines));
    if (!result) {
        throw fileError(change, name, result.detail);
    }
}

void editGameFile(history::Change& change, std::string_view name,
                  const std::function<bool(StoredLines&)>& edit) {
    // The edit callback decides whether anything is written; only a failing IoResult becomes an
    // error here.
    const IoResult result = change.editLines(name, edit);
    if (!result) {
        throw fileError(change, name, result.detail);
    }
}

void appendBind(history::Change& change, std::string_view key, std::string_view command) {
    // Passes a single key and command pair to appendBinds, and reports any failure against
    // kConfigFileName.
    const IoResult result = appendBinds(change, {{key, command}});
    if (!result) {
        throw fileError(change, kConfigFileName, result.detail);
    }
}

void commitChange(history::Change& change) {
    // The files are already written at this point, so the message tells the player the change
    // stands even though its history entry is missing.
    if (!change.commit()) {
        throw HelperError({"Die Änderung ist geschrieben, konnte aber nicht in den Verlauf "
                           "(velmorax-backup) eingetragen werden.",
                           "The change is written, but it could not be entered in the history "
                           "(velmorax-backup)."});
    }
}

// HelperError text is already one worded line and is printed after the program name; any other
// std::exception is wrapped as an unexpected error, and exceptions not derived from std::exception
// are not caught.
int runHelper(std::string_view program, const HelperBody& body, const Arguments& arguments,
              const std::string& workingDir, std::ostream& errors) {
    try {
        body(arguments, workingDir);
        return 0;
    } catch (const HelperError& error) {
        errors << program << ": " << oneLine(error.what()) << '\n';
    } catch (const std::exception& error) {
        errors << program << ": "
               << oneLine(
                      worded({"Unerwarteter Fehler: %1", "Unexpected error: %1"}, {error.what()}))
               << '\n';
    }
    return 1;
}

// ignoreFileSizeSignal is called before any argument is read or any file touched.
int helperMain(std::string_view program, const HelperBody& body, int argc, char** argv) {
    ignoreFileSizeSignal();
    // The arguments come in the system code page (the ANSI code page on Windows); inside, text
    // is UTF-8.
    Arguments arguments;
    // argv[0] is skipped, so arguments holds only what was passed on the command line.
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(decodeText(argv[i]));
    }
    std::error_code ec;
    const auto current = std::filesystem::current_path(ec);
    // This failure happens outside runHelper, so it is printed straight to std::cerr, still in the
    // language the environment selects.
    if (ec) {
        std::cerr << program << ": "
                  << worded({"Das Arbeitsverzeichnis ist unbekannt.",
                             "The working directory is unknown."})
                  << '\n';
        return 1;
    }
    // withTrailingSeparator gives the directory the trailing separator that HelperBody expects.
    return runHelper(program, body, arguments, withTrailingSeparator(pathToUtf8(current)),
                     std::cerr);
}

} // namespace velmorax::helpers
