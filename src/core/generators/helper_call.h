#pragma once

#include "core/platform/launcher.h"
#include "core/platform/prompts.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace velmorax {

// One start of a helper program in the bin folder: its file name and its arguments.
struct HelperCall {
    struct Argument {
        std::string text;
        bool quoted = false; // shown in double quotes in the command-line text
        bool operator==(const Argument&) const = default;
    };

    std::string program; // file name inside bin, for example "Chatscript.sub"
    std::vector<Argument> arguments;
    bool generator = true; // a generator's path is followed by one extra blank
    // The change of the game directory's history that the helper records its writes into, so
    // that they count as the user action that started it; empty: a change of its own.
    std::string changeId = {};

    // The argument list handed to the process, one entry per argument, without quotes.
    std::vector<std::string> argumentList() const;
    // The program's own description of the call, for example
    // bin\Radioscript.sub  "13" F5 3 2
    std::string commandLine() const;
};

// The numbers of a purchase, in command-line order: eleven that every caller passes, and two
// optional ones after them.
struct BuyCodes {
    int pistol = 0;
    int shotgun = 0;
    int submachineGun = 0;
    int rifle = 0;
    int machineGun = 0;
    int armour = 0;
    int flashbang = 0;
    int heGrenade = 0;
    int smokeGrenade = 0;
    int defuseKit = 0;
    int nightVision = 0;
    // How many flashbangs are bought (0 to 2). The flashbang field above is 3 when this is not
    // 0; without the thirteenth field, a 3 there stands for one.
    int flashbangCount = 0;
    int bothTeams = 0; // 1: each team-only item is followed by its counterpart

    std::array<int, 13> inOrder() const;
    bool operator==(const BuyCodes&) const = default;
};

HelperCall setupCall();
// mode 1 sends to the own team, mode 2 to all players.
HelperCall chatCall(int mode, const std::string& key, const std::string& text,
                    const std::string& scriptName);
HelperCall radioCall(int position, const std::string& key, int menu, int item);
HelperCall buyCall(const std::string& key, const BuyCodes& codes);
HelperCall otherCall(int action, const std::string& key);

// Starts a helper relative to the working directory, without waiting. Returns whether it
// started; `finished` is called when it has ended.
bool launchHelper(Launcher& launcher, const HelperCall& call, const std::string& workingDir,
                  ProgramFinished finished);

// Starts a helper. Tells the player when it cannot be started or when it fails, and calls
// `ended` with whether it ended well, after the error box of a failure. Returns whether it
// started.
bool launchHelperAndReport(Launcher& launcher, Prompts& prompts, const HelperCall& call,
                           const std::string& workingDir,
                           std::function<void(bool succeeded)> ended = {});

} // namespace velmorax
