/*
 * Builds and starts the helper programs of the bin folder. Each per-helper function fills a
 * HelperCall with a program name and arguments. launchHelper starts it, passing the change id in
 * the environment. launchHelperAndReport adds the error boxes and the ended callback. commandLine
 * only renders the call as text, while the process gets argumentList without quotes.
 */
#include "core/generators/helper_call.h"

#include "core/gamefiles/change.h"
#include "core/generators/messages.h"
#include "core/platform/paths.h"
#include "core/platform/text_file.h"

namespace velmorax {

std::vector<std::string> HelperCall::argumentList() const {
    std::vector<std::string> list;
    list.reserve(arguments.size());
    for (const auto& argument : arguments) {
        list.push_back(argument.text);
    }
    return list;
}

std::string HelperCall::commandLine() const {
    // For example, a radio call for position 13 with key F5 renders as bin\Radioscript.sub, two
    // blanks because generator is true, then "13" F5 3 2, each argument after its own blank.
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

// buyCall passes these thirteen values after the key in exactly this order.
std::array<int, 13> BuyCodes::inOrder() const {
    return {pistol,      shotgun,        submachineGun, rifle,        machineGun,
            armour,      flashbang,      heGrenade,     smokeGrenade, defuseKit,
            nightVision, flashbangCount, bothTeams};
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
    // Setup.sub gets no arguments, and because generator is false its command line has no extra
    // blank.
    return {"Setup.sub", {}, false};
}

HelperCall chatCall(int mode, const std::string& key, const std::string& text,
                    const std::string& scriptName) {
    // Only the text and the script name appear in quotes in the shown command line.
    return {"Chatscript.sub", {number(mode), plain(key), quoted(text), quoted(scriptName)}};
}

HelperCall radioCall(int position, const std::string& key, int menu, int item) {
    return {"Radioscript.sub",
            {quoted(std::to_string(position)), plain(key), number(menu), number(item)}};
}

HelperCall buyCall(const std::string& key, const BuyCodes& codes) {
    HelperCall call{"Kaufscript.sub", {plain(key)}};
    for (const int code : codes.inOrder()) {
        call.arguments.push_back(number(code));
    }
    return call;
}

HelperCall otherCall(int action, const std::string& key) {
    return {"Anderescript.sub", {number(action), plain(key)}};
}

bool launchHelper(Launcher& launcher, const HelperCall& call, const std::string& workingDir,
                  ProgramFinished finished) {
    Environment environment;
    if (!call.changeId.empty()) {
        environment.emplace_back(history::kChangeIdVariable, call.changeId);
    }
    return launcher.start(binPath(workingDir, call.program), call.argumentList(), workingDir,
                          environment, std::move(finished));
}

namespace {

// The first line that holds more than blanks.
std::string firstLine(std::string_view text) {
    std::string found;
    forEachLine(text, [&found](std::string_view line) {
        // Lines of only spaces and tabs are passed over, and once found is set, later lines are
        // ignored. Empty output yields an empty string, which makes helperFailedMessage fall back
        // to the message naming the program.
        if (found.empty() && line.find_first_not_of(" \t") != std::string_view::npos) {
            found = line;
        }
    });
    return found;
}

} // namespace

bool launchHelperAndReport(Launcher& launcher, Prompts& prompts, const HelperCall& call,
                           const std::string& workingDir,
                           std::function<void(bool succeeded)> ended) {
    // call is copied and ended moved in because the launcher calls report after this function has
    // returned; the failure box comes before ended runs.
    const auto report = [&prompts, call, ended = std::move(ended)](const ProgramExit& exit) {
        if (!exit.succeeded) {
            prompts.show(messages::helperFailedMessage(call.program, firstLine(exit.errorOutput)));
        }
        if (ended) {
            ended(exit.succeeded);
        }
    };
    const bool started = launchHelper(launcher, call, workingDir, report);
    if (!started) {
        prompts.show(messages::helperNotStartedMessage(call.program));
    }
    return started;
}

} // namespace velmorax
