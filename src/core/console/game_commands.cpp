/*
 * Decides whether a lower-case console name belongs to the engine or the game rather than to a
 * player's alias. It checks the catalogue lookup first, then rejects `+` and `-` names the
 * catalogue does not know, then accepts any name that starts with one of the settings prefixes.
 */
#include "core/console/game_commands.h"

#include "core/console/game_catalogue.h"

#include <algorithm>
#include <array>

namespace velmorax {

namespace {

// Prefixes of the engine's and the game's settings.
constexpr std::array kSettingPrefixes = {
    std::string_view("_"),      std::string_view("cl_"),        std::string_view("hud_"),
    std::string_view("r_"),     std::string_view("gl_"),        std::string_view("m_"),
    std::string_view("s_"),     std::string_view("sv_"),        std::string_view("mp_"),
    std::string_view("net_"),   std::string_view("con_"),       std::string_view("scr_"),
    std::string_view("v_"),     std::string_view("ex_"),        std::string_view("voice_"),
    std::string_view("joy"),    std::string_view("spec_"),      std::string_view("cam_"),
    std::string_view("vid_"),   std::string_view("snd_"),       std::string_view("host_"),
    std::string_view("coop"),   std::string_view("deathmatch"), std::string_view("ati_"),
    std::string_view("d_"),     std::string_view("sys_"),       std::string_view("room_"),
    std::string_view("cd_"),    std::string_view("violence_"),  std::string_view("fs_"),
    std::string_view("steam"),  std::string_view("rcon_"),      std::string_view("dem_"),
    std::string_view("chase_"), std::string_view("lookstrafe"),
};

} // namespace

bool isGameCommand(std::string_view lowerName) {
    // An empty name counts as known, so it is never taken for an alias; a catalogue hit wins
    // before any other rule.
    if (lowerName.empty() || findGameEntry(lowerName) != nullptr) {
        return true;
    }
    // A `+` or `-` name outside the catalogue is never known, whatever follows the sign.
    if (lowerName.starts_with('+') || lowerName.starts_with('-')) {
        return false;
    }
    // The prefixes are plain starts, some without an underscore: "hud_fastswitch" and "joystick"
    // count as known, "buyscript" does not.
    return std::ranges::any_of(
        kSettingPrefixes, [&](std::string_view prefix) { return lowerName.starts_with(prefix); });
}

} // namespace velmorax
