#include "scripts/script_conventions.h"

#include "history/messages.h"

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

IoResult appendBinds(history::Change& change, const std::vector<Bind>& binds) {
    std::string block(kCrLf);
    for (const auto& bind : binds) {
        block += bindLine(bind.key, bind.command);
        block += kCrLf;
    }
    const IoResult result = change.append(kConfigFileName, block);
    if (result) {
        for (const auto& bind : binds) {
            change.noteBind(bind.key, bind.command);
        }
    }
    return result;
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

namespace {

bool reportIfFailed(const history::Change& change, Prompts& prompts, const IoResult& result,
                    std::string_view name) {
    if (!result) {
        const std::string path = change.gameFile(name);
        prompts.show(change.snapshotFailed() ? history::snapshotFailedMessage(path)
                                             : writeFailedMessage(path));
    }
    return result.ok;
}

} // namespace

bool appendBindsOrReport(history::Change& change, Prompts& prompts,
                         const std::vector<Bind>& binds) {
    return reportIfFailed(change, prompts, appendBinds(change, binds), kConfigFileName);
}

bool replaceGameFileOrReport(history::Change& change, Prompts& prompts, std::string_view name,
                             const std::vector<std::string>& lines) {
    return reportIfFailed(change, prompts, change.replace(name, joinLinesCrLf(lines)), name);
}

void commitOrReport(history::Change& change, Prompts& prompts) {
    if (!change.commit()) {
        prompts.show(history::journalFailedMessage());
    }
}

} // namespace velmorax
