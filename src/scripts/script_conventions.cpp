#include "scripts/script_conventions.h"

namespace velmorax {

namespace messages {
const Message kConfirmGenerate{"Wollen sie wirklich das Skript generieren?",
                               "Skript fertigstellen?", Buttons::YesNo, Icon::Question};
const Message kGenerationCancelled{"Generierung wurde abgebrochen!", "Abbruch", Buttons::Ok,
                                   Icon::Information};
const Message kKeyMissing{
    "Sie müssen noch eine Taste belegen, mit der sie das Skript ausführen wollen",
    "Tastenbelegung fehlt", Buttons::Ok, Icon::Warning};
const Message kQuoteRefused{"Tasten und Namen dürfen keine Anführungszeichen (\") enthalten!",
                            "Ungültige Eingabe", Buttons::Ok, Icon::Warning};
} // namespace messages

std::string bindLine(std::string_view key, std::string_view command) {
    std::string line = "bind \"";
    line.append(key).append("\" \"").append(command).append("\"");
    return line;
}

IoResult appendBindLines(const RunState& state, const std::vector<std::string>& bindLines) {
    std::string block(kCrLf);
    block += joinLinesCrLf(bindLines);
    return appendText(pathFromUtf8(state.gameFile(kConfigFileName)), block);
}

bool confirmGenerate(Prompts& prompts) {
    if (prompts.show(messages::kConfirmGenerate) == Answer::Yes) {
        return true;
    }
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

std::string keyAndCommand(std::string_view key, std::string_view command) {
    std::string text(key);
    text.append(" → ").append(command);
    return text;
}

std::string savedNotice(std::string_view what, std::string_view files) {
    std::string text = "Gespeichert: ";
    if (what.empty()) {
        return text.append(files);
    }
    text.append(what).append(" (").append(files).append(")");
    return text;
}

Message writeFailedMessage(std::string_view path) {
    std::string text = "Konnte Datei ";
    text.append(path).append(" nicht schreiben!");
    return {text, "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error};
}

namespace {

bool reportIfFailed(Prompts& prompts, const IoResult& result, const std::string& path) {
    if (!result) {
        prompts.show(writeFailedMessage(path));
    }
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
    return reportIfFailed(prompts, replaceFile(pathFromUtf8(path), joinLinesCrLf(lines)), path);
}

} // namespace velmorax

namespace velmorax {

Outcome appendBindsAndTell(const ScriptServices& services, const std::vector<KeyCommand>& binds,
                           std::string_view files) {
    std::vector<std::string> lines;
    std::string what;
    for (const KeyCommand& bind : binds) {
        lines.push_back(bindLine(bind.key, bind.command));
        what += (what.empty() ? "" : ", ") + keyAndCommand(bind.key, bind.command);
    }
    if (!appendBindLinesOrReport(services.state, services.prompts, lines)) {
        return Outcome::WriteFailed;
    }
    if (services.saved) {
        services.saved(savedNotice(what, files));
    }
    return Outcome::Generated;
}

} // namespace velmorax
