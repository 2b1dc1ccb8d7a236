#include "scripts/script_conventions.h"

namespace velmorax {

namespace messages {
const Message kConfirmGenerate{
    VELMORAX_TR_NOOP("Message", "Wollen sie wirklich das Skript generieren?"),
    VELMORAX_TR_NOOP("Message", "Skript fertigstellen?"), Buttons::YesNo, Icon::Question};
const Message kGenerationCancelled{VELMORAX_TR_NOOP("Message", "Generierung wurde abgebrochen!"),
                                   VELMORAX_TR_NOOP("Message", "Abbruch"), Buttons::Ok,
                                   Icon::Information};
const Message kKeyMissing{
    VELMORAX_TR_NOOP("Message",
                     "Sie müssen noch eine Taste belegen, mit der sie das Skript ausführen wollen"),
    VELMORAX_TR_NOOP("Message", "Tastenbelegung fehlt"), Buttons::Ok, Icon::Warning};
const Message kQuoteRefused{
    VELMORAX_TR_NOOP("Message", "Tasten und Namen dürfen keine Anführungszeichen (\") enthalten!"),
    VELMORAX_TR_NOOP("Message", "Ungültige Eingabe"), Buttons::Ok, Icon::Warning};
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

Message writeFailedMessage(std::string_view path) {
    return withParts({VELMORAX_TR_NOOP("Message", "Konnte Datei %1 nicht schreiben!"),
                      VELMORAX_TR_NOOP("Message", "Fehler beim Schreiben einer Datei"), Buttons::Ok,
                      Icon::Error},
                     {std::string(path)});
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
