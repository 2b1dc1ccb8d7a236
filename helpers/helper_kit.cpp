#include "helper_kit.h"

#include "gamedir/path_store.h"
#include "platform/code_page.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "scripts/game_text.h"
#include "scripts/script_conventions.h"

#include <algorithm>
#include <cstdint>
#include <iostream>

namespace velmorax::helpers {

namespace {

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
}

// A message as one line: arguments quoted in it may hold line ends and other control
// characters, which would break the line or act on a terminal.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), isControl, '?');
    return line;
}

std::string fileError(const history::Change& change, std::string_view name,
                      std::string_view detail) {
    // The one failure the player can do something about: wait and try again.
    const std::string reason =
        detail == kLockTimedOut ? "ein anderes Programm schreibt sie gerade; bitte erneut versuchen"
                                : std::string(detail);
    if (change.snapshotFailed()) {
        return "Konnte keine Sicherung von " + change.gameFile(name) +
               " im Ordner velmorax-backup anlegen (" + reason +
               "). Die Datei wurde nicht verändert.";
    }
    return "Konnte Datei " + change.gameFile(name) + " nicht schreiben (" + reason + ").";
}

} // namespace

void refuseOverlongLines(const history::Change& change, std::string_view name,
                         const std::vector<std::string>& lines) {
    if (firstOverlongLine(lines)) {
        throw HelperError(fileError(change, name,
                                    "eine Zeile wäre länger als " +
                                        std::to_string(kMaxConsoleLine) + " Zeichen"));
    }
}

namespace {} // namespace

void requireCount(const Arguments& arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw HelperError("Falsche Anzahl von Argumenten: " + std::to_string(count) +
                          " erwartet, " + std::to_string(arguments.size()) + " erhalten.");
    }
}

int parseNumber(std::string_view text, int min, int max, std::string_view what) {
    const std::string name(what);
    if (text.empty() || text.size() > 3 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        throw HelperError(name + " ist keine Zahl: \"" + std::string(text) + "\".");
    }
    const int value = std::stoi(std::string(text));
    if (value < min || value > max) {
        throw HelperError(name + " " + std::to_string(value) + " liegt nicht zwischen " +
                          std::to_string(min) + " und " + std::to_string(max) + ".");
    }
    return value;
}

std::string checkedKey(std::string_view key) {
    if (key.empty()) {
        throw HelperError("Die Taste fehlt.");
    }
    if (key.find('"') != std::string_view::npos || std::any_of(key.begin(), key.end(), isControl)) {
        throw HelperError("Die Taste darf keine Anführungszeichen oder Steuerzeichen enthalten.");
    }
    if (characterCount(key) > kMaxKeyName) {
        throw HelperError("Die Taste ist länger als " + std::to_string(kMaxKeyName) + " Zeichen.");
    }
    return std::string(key);
}

RunState readGameDir(const std::string& workingDir) {
    RunState state;
    state.workingDir = workingDir;
    if (!readPathStore(state)) {
        throw HelperError("Konnte " + std::string(kPathStoreName) + " in " + workingDir +
                          " nicht lesen: das Spielverzeichnis ist unbekannt.");
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(pathFromUtf8(state.gameDir), ec)) {
        throw HelperError("Das Spielverzeichnis " + state.gameDir + " gibt es nicht.");
    }
    return state;
}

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

std::string aliasLine(std::string_view name, std::string_view body) {
    std::string line = "alias \"";
    line.append(name).append("\" \"").append(body).append("\"");
    return line;
}

void replaceGameFile(history::Change& change, std::string_view name,
                     const std::vector<std::string>& lines) {
    refuseOverlongLines(change, name, lines);
    const IoResult result = change.replace(name, joinLinesCrLf(lines));
    if (!result) {
        throw HelperError(fileError(change, name, result.detail));
    }
}

void editGameFile(history::Change& change, std::string_view name,
                  const std::function<bool(StoredLines&)>& edit) {
    const IoResult result = change.editLines(name, edit);
    if (!result) {
        throw HelperError(fileError(change, name, result.detail));
    }
}

void appendBind(history::Change& change, std::string_view key, std::string_view command) {
    const IoResult result = appendBinds(change, {{key, command}});
    if (!result) {
        throw HelperError(fileError(change, kConfigFileName, result.detail));
    }
}

void commitChange(history::Change& change) {
    if (!change.commit()) {
        throw HelperError("Die Änderung ist geschrieben, konnte aber nicht in den Verlauf "
                          "(velmorax-backup) eingetragen werden.");
    }
}

int runHelper(std::string_view program, const HelperBody& body, const Arguments& arguments,
              const std::string& workingDir, std::ostream& errors) {
    try {
        body(arguments, workingDir);
        return 0;
    } catch (const HelperError& error) {
        errors << program << ": " << oneLine(error.what()) << '\n';
    } catch (const std::exception& error) {
        errors << program << ": Unerwarteter Fehler: " << oneLine(error.what()) << '\n';
    }
    return 1;
}

int helperMain(std::string_view program, const HelperBody& body, int argc, char** argv) {
    // The arguments come in the system code page (the ANSI code page on Windows); inside, text
    // is UTF-8.
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(decodeText(argv[i]));
    }
    std::error_code ec;
    const auto current = std::filesystem::current_path(ec);
    if (ec) {
        std::cerr << program << ": Das Arbeitsverzeichnis ist unbekannt.\n";
        return 1;
    }
    return runHelper(program, body, arguments, withTrailingSeparator(pathToUtf8(current)),
                     std::cerr);
}

} // namespace velmorax::helpers
