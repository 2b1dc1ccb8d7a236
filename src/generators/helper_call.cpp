/*
 * Describes each helper program's start as a HelperCall: its file name in bin and its arguments,
 * some marked for quotes. The per-helper functions fix each argument list, launchHelper starts the
 * program from the working directory, and launchHelperAndReport adds messages for a failed start
 * or a failed end.
 */
#include "generators/helper_call.h"

#include "platform/paths.h"
#include "platform/text_file.h"

namespace velmorax {

std::vector<std::string> HelperCall::argumentList() const {
    std::vector<std::string> list;
    list.reserve(arguments.size());
    for (const auto& argument : arguments) {
        // Only the text is passed on; the quoted flag matters to commandLine alone, where all
        // arguments share one line.
        list.push_back(argument.text);
    }
    return list;
}

std::string HelperCall::commandLine() const {
    std::string line = "bin\\" + program;
    if (generator) {
        line += ' ';
    }
    for (const auto& argument : arguments) {
        line += ' ';
        line += argument.quoted ? '"' + argument.text + '"' : argument.text;
    }
    return line;
}

std::array<int, 11> BuyCodes::inOrder() const {
    // This order is the order of Kaufscript.sub's eleven numbers after the key.
    return {pistol,    shotgun,   submachineGun, rifle,     machineGun, armour,
            flashbang, heGrenade, smokeGrenade,  defuseKit, nightVision};
}

namespace {

HelperCall::Argument plain(std::string text) {
    return {std::move(text), false};
}
HelperCall::Argument number(int value) {
    return plain(std::to_string(value));
}
HelperCall::Argument quoted(std::string text) {
    return {std::move(text), true};
}

} // namespace

HelperCall setupCall() {
    return {"Setup.sub", {}, false};
}

HelperCall chatCall(int mode, const std::string& key, const std::string& text,
                    const std::string& scriptName) {
    return {"Chatscript.sub", {number(mode), plain(key), quoted(text), quoted(scriptName)}};
}

HelperCall radioCall(int position, const std::string& key, int menu, int item) {
    return {"Radioscript.sub",
            {quoted(std::to_string(position)), plain(key), number(menu), number(item)}};
}

HelperCall buyCall(const std::string& key, const BuyCodes& codes) {
    HelperCall call{"Kaufscript.sub", {plain(key)}};
    for (const int code : codes.inOrder()) {
        // For key "f5" with Desert Eagle and Weste chosen, the arguments are f5 3 0 0 0 0 1 0 0 0
        // 0 0.
        call.arguments.push_back(number(code));
    }
    return call;
}

HelperCall otherCall(int action, const std::string& key) {
    return {"Anderescript.sub", {number(action), plain(key)}};
}

bool launchHelper(Launcher& launcher, const HelperCall& call, const std::string& workingDir,
                  ProgramFinished finished) {
    return launcher.start(binPath(workingDir, call.program), call.argumentList(), workingDir,
                          std::move(finished));
}

namespace {

constexpr std::string_view kLaunchErrorTitle = "Fehler beim ausführen einer Datei";

// The first line that holds more than blanks.
std::string firstLine(std::string_view text) {
    std::string found;
    forEachLine(text, [&found](std::string_view line) {
        // The found.empty() test keeps the first such line; later non-blank lines are not taken.
        if (found.empty() && line.find_first_not_of(" \t") != std::string_view::npos) {
            found = line;
        }
    });
    return found;
}

} // namespace

Message helperNotStartedMessage(const HelperCall& call) {
    return {"Konnte Datei bin\\" + call.program + " nicht finden!", std::string(kLaunchErrorTitle),
            Buttons::Ok, Icon::Error};
}

Message helperFailedMessage(const HelperCall& call, const ProgramExit& exit) {
    std::string text = firstLine(exit.errorOutput);
    // A helper that wrote nothing but blanks to standard error is named instead.
    if (text.empty()) {
        text = "bin\\" + call.program + " wurde mit einem Fehler beendet.";
    }
    return {text, std::string(kLaunchErrorTitle), Buttons::Ok, Icon::Error};
}

bool launchHelperAndReport(Launcher& launcher, Prompts& prompts, const HelperCall& call,
                           const std::string& workingDir,
                           std::function<void(bool succeeded)> ended) {
    // call is copied into the report, not referenced, so it still names the program if the report
    // runs after this function has returned; prompts must outlive that run.
    const auto report = [&prompts, call, ended = std::move(ended)](const ProgramExit& exit) {
        if (!exit.succeeded) {
            prompts.show(helperFailedMessage(call, exit));
        }
        // ended is optional and is told the helper's success after any error message.
        if (ended) {
            ended(exit.succeeded);
        }
    };
    const bool started = launchHelper(launcher, call, workingDir, report);
    if (!started) {
        prompts.show(helperNotStartedMessage(call));
    }
    // True means only that the program started; its outcome reaches ended through the report.
    return started;
}

} // namespace velmorax
