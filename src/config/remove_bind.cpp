/*
 * Removes every bind of one key from config.cfg. removeBind reads the file, and linesWithoutBinds
 * drops each bind command for the key while keeping the other commands on the same line. The user
 * is then asked, with a stronger question when a later file's bind still applies;
 * mayWriteGameFiles is checked only after a yes, and only then is the file replaced through
 * writeConfigLines.
 */
#include "config/remove_bind.h"

#include "config/console_text.h"
#include "config/game_key_names.h"
#include "config/messages.h"
#include "platform/game_files.h"
#include "platform/text_file.h"
#include "scripts/messages.h"

namespace velmorax {

namespace {

// A bare "bind" without a key never matches, "bind" is compared without regard to case, and unbind
// commands are never matched. The key is compared after gameKey, so callers pass it already passed
// through gameKey.
bool isBindOf(std::string_view command, std::string_view key) {
    std::vector<std::string_view> tokens;
    tokenizeCommand(command, tokens);
    return tokens.size() > 1 && equalsIgnoringCase(tokens[0], "bind") && gameKey(tokens[1]) == key;
}

// Replaces config.cfg with the new lines. The one place where the key map writes a file.
IoResult writeConfigLines(const RunState& state, const std::vector<std::string>& lines) {
    return replaceFile(pathFromUtf8(state.gameFile(kConfigFileName)), joinLinesCrLf(lines));
}

// The bind that wins over config.cfg's: the key's effective bind when a later file set it.
const KeyBind* laterBind(const ConfigModel& model, std::string_view key) {
    // The model's bind is the one in effect, so when its place lies in a file other than
    // config.cfg, removing config.cfg's lines would not change the key.
    const KeyBind* bind = model.bind(key);
    return bind != nullptr && bind->place.file != kConfigFileName ? bind : nullptr;
}

} // namespace

// A line with no bind of the key is kept unchanged. A line that loses one is rebuilt from its
// remaining commands joined by ';', and is dropped altogether when only blanks and tabs remain.
// removed counts the dropped commands, not the lines.
std::vector<std::string> linesWithoutBinds(const std::vector<std::string>& lines,
                                           std::string_view key, int& removed) {
    removed = 0;
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string rest;
        bool dropped = false;
        bool first = true;
        forEachCommand(line, [&](std::string_view command, bool) {
            if (isBindOf(command, key)) {
                dropped = true;
                ++removed;
                return;
            }
            rest += first ? "" : ";";
            rest += command;
            first = false;
        });
        if (!dropped) {
            kept.push_back(line);
        } else if (rest.find_first_not_of(" \t") != std::string::npos) {
            kept.push_back(rest);
        }
    }
    return kept;
}

Message removeBindQuestion(std::string_view key, const ConfigModel& model) {
    if (const KeyBind* later = laterBind(model, key)) {
        return messages::removeBindQuestion(key, later->place.file, later->place.line);
    }
    return messages::removeBindQuestion(key);
}

RemoveBindOutcome removeBind(const RunState& state, Prompts& prompts, RunningGame& runningGame,
                             const ConfigModel& model, std::string_view key) {
    const std::string path = state.gameFile(kConfigFileName);
    const std::optional<std::string> text = readTextFile(pathFromUtf8(path));
    int removed = 0;
    // A missing or unreadable config.cfg leaves removed at 0, so it is reported as nothing to
    // remove rather than as a failure.
    const std::vector<std::string> lines =
        text ? linesWithoutBinds(splitLines(*text), gameKey(key), removed)
             : std::vector<std::string>{};
    if (removed == 0) {
        prompts.show(messages::noBindToRemove(key));
        return RemoveBindOutcome::NothingToRemove;
    }
    // The write check runs only after a yes, so a no never triggers it; either refusal returns
    // Cancelled without writing.
    if (prompts.show(removeBindQuestion(gameKey(key), model)) != Answer::Yes ||
        !mayWriteGameFiles(runningGame, prompts)) {
        return RemoveBindOutcome::Cancelled;
    }
    if (!writeConfigLines(state, lines)) {
        prompts.show(messages::writeFailedMessage(path));
        return RemoveBindOutcome::Failed;
    }
    return RemoveBindOutcome::Removed;
}

} // namespace velmorax
