/*
 * Removes every bind of one key from config.cfg. removeBind first reads the file only to count
 * matching binds. It then asks the user, naming a later file whose bind would still apply, and
 * checks that the game files may be written. Finally it rewrites the file through a history
 * Change. linesWithoutBinds does the line work for both the count and the write, and isBindOf
 * decides each match.
 */
#include "core/keymap/remove_bind.h"

#include "core/console/console_text.h"
#include "core/gamefiles/change.h"
#include "core/gamefiles/messages.h"
#include "core/keymap/messages.h"
#include "core/keys/game_key_names.h"
#include "core/platform/game_files.h"
#include "core/platform/text_file.h"

namespace velmorax {

namespace {

// A match needs at least two tokens, a first token equal to "bind" in any case, and a second token
// whose gameKey form equals key. Callers therefore pass key already in gameKey form.
bool isBindOf(std::string_view command, std::string_view key) {
    std::vector<std::string_view> tokens;
    tokenizeCommand(command, tokens);
    return tokens.size() > 1 && equalsIgnoringCase(tokens[0], "bind") && gameKey(tokens[1]) == key;
}

// Takes the key's binds out of config.cfg under the file's lock, from the file as it is then;
// the lines left alone keep their bytes. The change keeps a snapshot first and becomes one
// entry of the history.
IoResult writeWithoutBinds(history::Change& change, std::string_view key) {
    return change.editLines(kConfigFileName, [&](StoredLines& lines) {
        int removed = 0;
        lines = linesWithoutBinds(lines, key, removed);
        return removed > 0;
    });
}

// The bind that wins over config.cfg's: the key's effective bind when a later file set it.
const KeyBind* laterBind(const ConfigModel& model, std::string_view key) {
    // Only a bind placed in another file counts, because a bind from config.cfg itself is the one
    // being removed.
    const KeyBind* bind = model.bind(key);
    return bind != nullptr && bind->place.file != kConfigFileName ? bind : nullptr;
}

} // namespace

std::vector<std::string> linesWithoutBinds(const std::vector<std::string>& lines,
                                           std::string_view key, int& removed) {
    removed = 0;
    std::vector<std::string> kept;
    kept.reserve(lines.size());
    for (const std::string& line : lines) {
        std::string rest;
        bool dropped = false;
        bool first = true;
        // Every command that is not a bind of the key is rejoined with ";". A line that matched
        // nothing is kept as it was, not rebuilt from these pieces.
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
    // This read only counts binds to decide whether to ask. The write reads the file again, so the
    // lines it removes follow the file as it is then.
    const std::optional<std::string> bytes = readFileBytes(pathFromUtf8(path));
    int removed = 0;
    if (bytes) {
        linesWithoutBinds(splitLines(*bytes), gameKey(key), removed);
    }
    // A missing or unreadable file leaves removed at 0 and is reported as nothing to remove.
    if (removed == 0) {
        prompts.show(messages::noBindToRemove(key));
        return RemoveBindOutcome::NothingToRemove;
    }
    if (prompts.show(removeBindQuestion(gameKey(key), model)) != Answer::Yes ||
        !mayWriteGameFiles(runningGame, prompts)) {
        return RemoveBindOutcome::Cancelled;
    }
    history::Change change(state.gameDir, {});
    change.setText(fillParts(history::kRemoveBindChange, {gameKey(key)}));
    if (!writeWithoutBinds(change, gameKey(key))) {
        prompts.show(change.snapshotFailed()
                         ? messages::snapshotFailedMessage(path, change.diskFull())
                         : messages::writeFailedMessage(path));
        return RemoveBindOutcome::Failed;
    }
    // A journal failure only shows a warning, because the file is already written and the outcome
    // stays Removed.
    if (!change.commit()) {
        prompts.show(messages::journalFailedMessage());
    }
    return RemoveBindOutcome::Removed;
}

} // namespace velmorax
