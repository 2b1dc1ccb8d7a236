/*
 * Implements the checks and writes that the script flows share: building a bind line, asking
 * before generating, refusing missing keys, quotes and overlong key names, and writing lines to
 * the game directory. Each check shows its own message and returns false, so a flow stops at its
 * first failed check. Before any write, every line is checked for length; one overlong line means
 * nothing is written. A failed write shows the failure message naming the file.
 */
#include "scripts/script_conventions.h"

#include "scripts/game_text.h"
#include "scripts/messages.h"

namespace velmorax {

std::string bindLine(std::string_view key, std::string_view command) {
    // Example: key F and command ducking give bind "F" "ducking". Control characters anywhere in
    // the line become blanks.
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

IoResult appendBindLines(const RunState& state, const std::vector<std::string>& bindLines) {
    // The length check runs before the file is touched, so a refused block leaves config.cfg
    // unchanged.
    if (IoResult fits = refuseOverlong(bindLines); !fits) {
        return fits;
    }
    // Starting the block with a line break keeps the first bind off the file's last line when that
    // line has no ending.
    std::string block(kCrLf);
    block += joinLinesCrLf(bindLines);
    return appendText(pathFromUtf8(state.gameFile(kConfigFileName)), block);
}

bool confirmGenerate(Prompts& prompts) {
    if (prompts.show(messages::kConfirmGenerate) == Answer::Yes) {
        return true;
    }
    // Any answer other than Yes counts as a refusal and shows the cancel notice.
    prompts.show(messages::kGenerationCancelled);
    return false;
}

bool requireKey(Prompts& prompts, std::string_view keyBox) {
    if (hasKey(keyBox)) {
        return true;
    }
    prompts.show(messages::kKeyMissing);
    return false;
}

bool refuseQuotes(Prompts& prompts, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        if (text.find('"') != std::string_view::npos) {
            prompts.show(messages::kQuoteRefused);
            return false;
        }
    }
    return true;
}

bool refuseBadKeys(Prompts& prompts, std::initializer_list<std::string_view> keys) {
    // All keys are checked for quotes before any is checked for length, so a key failing both
    // checks gets the quote message.
    if (!refuseQuotes(prompts, keys)) {
        return false;
    }
    for (const std::string_view key : keys) {
        // A name of exactly kMaxKeyName characters still passes.
        if (characterCount(key) > kMaxKeyName) {
            prompts.show(messages::kKeyTooLong);
            return false;
        }
    }
    return true;
}

namespace {

bool reportIfFailed(Prompts& prompts, const IoResult& result, const std::string& path) {
    if (!result) {
        prompts.show(messages::writeFailedMessage(path));
    }
    // The message appears only on failure, but the result's ok flag is returned either way.
    return result.ok;
}

} // namespace

bool appendBindLinesOrReport(const RunState& state, Prompts& prompts,
                             const std::vector<std::string>& bindLines) {
    return reportIfFailed(prompts, appendBindLines(state, bindLines),
                          state.gameFile(kConfigFileName));
}

bool replaceGameFileOrReport(const RunState& state, Prompts& prompts, std::string_view name,
                             const std::vector<std::string>& lines) {
    const std::string path = state.gameFile(name);
    // An overlong line yields a failure that goes through the same report as a failed write.
    IoResult result = refuseOverlong(lines);
    if (result) {
        result = replaceFile(pathFromUtf8(path), joinLinesCrLf(lines));
    }
    return reportIfFailed(prompts, result, path);
}

} // namespace velmorax

namespace velmorax {

Outcome appendBindsAndTell(const ScriptServices& services, const std::vector<KeyCommand>& binds,
                           std::string_view files) {
    std::vector<std::string> lines;
    std::string what;
    for (const KeyCommand& bind : binds) {
        lines.push_back(bindLine(bind.key, bind.command));
        // Example: binds F/ducking and G/walking give "F → ducking, G → walking" for the notice.
        what += (what.empty() ? "" : ", ") + messages::keyAndCommand(bind.key, bind.command);
    }
    if (!appendBindLinesOrReport(services.state, services.prompts, lines)) {
        return Outcome::WriteFailed;
    }
    // saved may be empty; then the write still counts as Generated and no notice is shown.
    if (services.saved) {
        services.saved(messages::savedNotice(what, files));
    }
    return Outcome::Generated;
}

} // namespace velmorax
