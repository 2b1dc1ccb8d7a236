/*
 * Reads and writes two one-line text files in the working directory. The path store's first field
 * names the game directory, and the language store holds a language code. Both are written whole,
 * each as one field followed by CRLF, through replaceFile. The path is read back through
 * FieldReader and decodeText. The file also holds a test for the alias exec line and a wrapper
 * that starts the setup helper.
 */
#include "core/gamedir/path_store.h"

#include "core/generators/helper_call.h"
#include "core/platform/code_page.h"
#include "core/platform/field_reader.h"
#include "core/platform/paths.h"
#include "core/platform/text_file.h"

namespace velmorax {

namespace {

std::string pathStorePath(const RunState& state) {
    return state.workingDir + std::string(kPathStoreName);
}

} // namespace

// Removes every double quote and lowercases only ASCII A to Z, then compares the text without
// leading or trailing blanks and tabs to kAliasExecLine. A line of only blanks finds no first
// character and gives false.
bool isAliasExecLine(std::string_view line) {
    std::string out;
    for (const char c : line) {
        if (c != '"') {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
    }
    const auto first = out.find_first_not_of(" \t");
    const auto last = out.find_last_not_of(" \t");
    return first != std::string::npos && out.substr(first, last - first + 1) == kAliasExecLine;
}

bool readPathStore(RunState& state) {
    // The read is capped at kMaxPathStoreBytes. A missing or unreadable file gives false and
    // leaves gameDir unchanged.
    const auto bytes = readFileBytes(pathFromUtf8(pathStorePath(state)), kMaxPathStoreBytes);
    if (!bytes) {
        return false;
    }
    const std::string field = decodeText(FieldReader(*bytes).next());
    // An empty first field names no directory; taking it would put the game's files into the
    // working directory.
    if (field.empty()) {
        return false;
    }
    // Files of the game directory are named by GameDir followed directly by the file name.
    state.gameDir = withTrailingSeparator(field);
    return true;
}

std::string pathStoreText(const std::string& gameDir) {
    const bool needsQuotes =
        gameDir.find(',') != std::string::npos || (!gameDir.empty() && gameDir.front() == ' ');
    const std::string field = needsQuotes ? '"' + gameDir + '"' : gameDir;
    return field + std::string(kCrLf);
}

bool writePathStore(const RunState& state) {
    return replaceFile(pathFromUtf8(pathStorePath(state)), pathStoreText(state.gameDir)).ok;
}

std::optional<Language> readLanguageStore(const RunState& state) {
    const auto field =
        readFirstField(pathFromUtf8(state.workingDir + std::string(kLanguageStoreName)));
    return field ? languageOfCode(*field) : std::nullopt;
}

bool writeLanguageStore(const RunState& state, Language language) {
    return replaceFile(pathFromUtf8(state.workingDir + std::string(kLanguageStoreName)),
                       std::string(languageCode(language)) + std::string(kCrLf))
        .ok;
}

void runSetup(const RunState& state, Prompts& prompts, Launcher& launcher) {
    launchHelperAndReport(launcher, prompts, setupCall(), state.workingDir);
}

} // namespace velmorax
