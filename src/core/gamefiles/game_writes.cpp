/*
 * Writes feature changes to the game directory through a history change and turns failures into
 * player messages. appendBindsAndTell builds the notice text, then appendBinds checks the lines,
 * appends them to config.cfg and notes the binds. reportIfFailed picks the message for a failed
 * write, and commitOrReport writes the journal line last.
 */
#include "core/gamefiles/game_writes.h"

#include "core/console/game_text.h"
#include "core/gamefiles/messages.h"

namespace velmorax {

// For key "F1" and command "say hi" this gives bind "F1" "say hi"; blankControls runs over the
// finished line, so a control character in the key or the command becomes a blank.
std::string bindLine(std::string_view key, std::string_view command) {
    std::string line = "bind \"";
    line.append(key).append("\" \"").append(command).append("\"");
    return blankControls(line);
}

namespace {

IoResult refuseOverlong(const std::vector<std::string>& lines) {
    return firstOverlongLine(lines) ? IoResult::failure("line longer than the console takes")
                                    : IoResult::success();
}

} // namespace

IoResult appendBinds(history::Change& change, const std::vector<KeyCommand>& binds) {
    std::vector<std::string> lines;
    for (const KeyCommand& bind : binds) {
        lines.push_back(bindLine(bind.key, bind.command));
    }
    // The check comes before any write, so config.cfg is left untouched when one line is too long.
    if (IoResult fits = refuseOverlong(lines); !fits) {
        return fits;
    }
    // The block opens with CR LF so that the first bind starts on a line of its own even when the
    // file did not end in a line break; one append puts every bind in a single write.
    std::string block(kCrLf);
    block += joinLinesCrLf(lines);
    const IoResult result = change.append(kConfigFileName, block);
    // Binds are noted only once the append succeeded, so the description and the lost-bind check
    // never name a bind that was not written.
    if (result) {
        for (const KeyCommand& bind : binds) {
            change.noteBind(std::string(bind.key), std::string(bind.command));
        }
    }
    return result;
}

namespace {

bool reportIfFailed(const history::Change& change, Prompts& prompts, const IoResult& result,
                    std::string_view name) {
    if (!result) {
        const std::string path = change.gameFile(name);
        // A snapshot failure is checked first: the file was left as it was, and the other messages
        // would wrongly say the write itself failed.
        if (change.snapshotFailed()) {
            prompts.show(messages::snapshotFailedMessage(path, change.diskFull()));
        } else if (result.detail == kFileTooLarge) {
            prompts.show(messages::fileTooLargeMessage(path));
        } else {
            prompts.show(messages::writeFailedMessage(path));
        }
    }
    return result.ok;
}

} // namespace

bool replaceGameFileOrReport(history::Change& change, Prompts& prompts, std::string_view name,
                             const std::vector<std::string>& lines) {
    IoResult result = refuseOverlong(lines);
    if (result) {
        result = change.replace(name, joinLinesCrLf(lines));
    }
    return reportIfFailed(change, prompts, result, name);
}

void commitOrReport(history::Change& change, Prompts& prompts) {
    if (!change.commit()) {
        prompts.show(messages::journalFailedMessage());
    }
}

} // namespace velmorax

namespace velmorax {

Outcome appendBindsAndTell(Prompts& prompts, const SavedNotice& saved, history::Change& change,
                           const std::vector<KeyCommand>& binds, std::string_view files) {
    std::string what;
    for (const KeyCommand& bind : binds) {
        // Two binds give their key-and-command texts joined by ", "; the text is built before the
        // write, but it is shown only when the write succeeded.
        what += (what.empty() ? "" : ", ") + messages::keyAndCommand(bind.key, bind.command);
    }
    if (!reportIfFailed(change, prompts, appendBinds(change, binds), kConfigFileName)) {
        return Outcome::WriteFailed;
    }
    // A journal that cannot be written is only reported; the outcome stays Generated because the
    // file is already written.
    commitOrReport(change, prompts);
    if (saved) {
        saved(messages::savedNotice(what, files));
    }
    return Outcome::Generated;
}

} // namespace velmorax
