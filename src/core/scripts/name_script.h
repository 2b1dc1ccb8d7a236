#pragma once

#include "core/gamefiles/game_writes.h"
#include "core/platform/prompts.h"
#include "core/platform/run_state.h"

#include <array>
#include <string>
#include <vector>

namespace velmorax {

// The name-change script: velmnam.cfg holds a cycle of aliases that shows one name after the
// other on screen, velmnam1.cfg to velmnam5.cfg set the name, and two binds in config.cfg
// step through the cycle and take the name shown.

inline constexpr int kMinNames = 2;
inline constexpr int kMaxNames = 5;

// The text a name box starts with: "Name 1" to "Name 5".
std::string initialName(int number);

// "velmnam.cfg", and "velmnam1.cfg" to "velmnam5.cfg" for the numbers 1 to 5.
std::string nameCycleFileName();
std::string nameFileName(int number);

struct NameScriptEntries {
    std::array<std::string, kMaxNames> names; // name1 to name5
    int count = kMinNames;                    // from Option2 to Option5
    std::string switchKey;                    // wechsel
    std::string applyKey;                     // ausfuehren
};

// The question the cycle shows on the game screen for a name, in the language of the user
// interface when the script is written. The game's console shows ASCII best: no umlauts.
std::string nameQuestion(const std::string& name, Language language);

// The lines of velmnam.cfg for the first `count` names, asking in the language given.
std::vector<std::string> nameCycleLines(const NameScriptEntries& entries,
                                        Language language = Language::German);
// The one line of the name file of a name.
std::string nameFileLine(const std::string& name);

// ok: checks the names and the keys, then WriteNameScript.
Outcome generateNameScript(const ScriptServices& services, const NameScriptEntries& entries);

// Asks, then writes the name files, velmnam.cfg and the two bind lines.
Outcome writeNameScript(const ScriptServices& services, const NameScriptEntries& entries);

} // namespace velmorax
