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

Message writeFailedMessage(std::string_view path) {
    std::string text = "Konnte Datei ";
    text.append(path).append(" nicht schreiben!");
    return {text, "Fehler beim Schreiben einer Datei", Buttons::Ok, Icon::Error};
}

} // namespace velmorax
