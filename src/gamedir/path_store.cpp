#include "gamedir/path_store.h"

#include "generators/helper_call.h"
#include "platform/code_page.h"
#include "platform/field_reader.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace velmorax {

namespace {

std::string pathStorePath(const RunState& state) {
    return state.workingDir + std::string(kPathStoreName);
}

} // namespace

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
    const auto bytes = readFileBytes(pathFromUtf8(pathStorePath(state)), kMaxPathStoreBytes);
    if (!bytes) {
        return false;
    }
    // An editor may have saved the file as UTF-8 with a byte-order mark; the rest is UTF-8 then.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    std::string_view text = *bytes;
    const bool marked = text.starts_with(kUtf8Mark);
    if (marked) {
        text.remove_prefix(kUtf8Mark.size());
    }
    const std::string field =
        decodeText(FieldReader(text).next(), marked ? CodePage::Utf8 : systemCodePage());
    // An empty first field names no directory; taking it would put the game's files into the
    // working directory. A NUL would cut the path where the system reads it, naming another one.
    if (field.empty() || field.find('\0') != std::string::npos) {
        return false;
    }
    // Files of the game directory are named by GameDir followed directly by the file name.
    state.gameDir = withTrailingSeparator(field);
    return true;
}

bool canStorePath(std::string_view gameDir) {
    return gameDir.find_first_of(std::string_view("\"\r\n\0", 4)) == std::string_view::npos;
}

std::optional<std::string> pathStoreText(const std::string& gameDir) {
    if (!canStorePath(gameDir)) {
        return std::nullopt;
    }
    const bool needsQuotes =
        gameDir.find(',') != std::string::npos || (!gameDir.empty() && gameDir.front() == ' ');
    const std::string field = needsQuotes ? '"' + gameDir + '"' : gameDir;
    return field + std::string(kCrLf);
}

bool writePathStore(const RunState& state) {
    const auto text = pathStoreText(state.gameDir);
    return text && replaceFile(pathFromUtf8(pathStorePath(state)), *text).ok;
}

std::optional<Language> readLanguageStore(const RunState& state) {
    const auto field = readFirstField(
        pathFromUtf8(state.workingDir + std::string(kLanguageStoreName)), kMaxPathStoreBytes);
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
