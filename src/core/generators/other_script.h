#pragma once

#include "core/generators/generator_flow.h"

#include <array>
#include <string>
#include <string_view>

namespace velmorax {

// One option of the other-scripts window. Action 0 stands for the volume scripts, which have
// a window of their own.
struct OtherScriptOption {
    std::string_view name;
    std::string_view caption;
    std::string_view tooltip;
    int action;
};

inline constexpr int kVolumeAction = 0;

inline constexpr std::array<OtherScriptOption, 7> kOtherScriptOptions{{
    {"munition", VELMORAX_TR_NOOP("Message", "Volle Munition kaufen"),
     VELMORAX_TR_NOOP("Message", "Einrichten einer Taste um volle Munition zu kaufen"), 1},
    {"zielkreuz", VELMORAX_TR_NOOP("Message", "Farbe des Zielkreuzes ändern"),
     VELMORAX_TR_NOOP("Message", "Einrichten einer Taste um die Farbe des Zielkreuzes zu ändern"),
     2},
    {"flashbang", VELMORAX_TR_NOOP("Message", "Flashbang ziehen"),
     VELMORAX_TR_NOOP("Message", "Einrichten einer Taste um die Flashbang zu ziehen"), 3},
    {"hegranate", VELMORAX_TR_NOOP("Message", "HE-Grenade ziehen"),
     VELMORAX_TR_NOOP("Message", "Einrichten einer Taste um die HE-Grenade zu ziehen"), 4},
    {"smoke", VELMORAX_TR_NOOP("Message", "Smoke-Grenade ziehen"),
     VELMORAX_TR_NOOP("Message", "Einrichten einer Taste um die Smoke-Grenade zu ziehen"), 5},
    {"messer", VELMORAX_TR_NOOP("Message", "Messer ziehen"),
     VELMORAX_TR_NOOP("Message", "Einrichten einer Taste um das Messer zu ziehen"), 6},
    {"volume", VELMORAX_TR_NOOP("Message", "Lautstärkeregler"),
     VELMORAX_TR_NOOP("Message", "Script zum Regeln der Lautstärke im Spiel"), kVolumeAction},
}};

// The entries of the other-scripts window.
struct OtherEntries {
    int action = 1; // the action of the set option
    std::string keyBox;
};

// The other-scripts window's OK: the volume option hands over to the volume window; any other
// asks first, then checks the key and starts Anderescript.sub.
Outcome generateOtherScript(const OtherEntries& entries, const ScriptServices& services);

} // namespace velmorax
