#include "core/console/game_commands.h"

#include <array>
#include <set>
#include <string>

namespace velmorax {

namespace {

const std::set<std::string_view, std::less<>> kCommands = {
    // buying
    "buy", "buyequip", "buyammo1", "buyammo2", "primammo", "secammo", "autobuy", "rebuy", "glock",
    "usp", "p228", "deagle", "elites", "fiveseven", "m3", "xm1014", "mp5", "tmp", "p90", "mac10",
    "ump45", "galil", "famas", "ak47", "sg552", "m4a1", "aug", "scout", "awp", "g3sg1", "sg550",
    "m249", "vest", "vesthelm", "flash", "hegren", "sgren", "defuser", "nvgs", "cl_autobuy",
    "cl_rebuy", "cl_setautobuy", "cl_setrebuy",
    // radio, chat, voice
    "radio1", "radio2", "radio3", "menuselect", "coverme", "takepoint", "holdpos", "regroup",
    "followme", "takingfire", "go", "fallback", "sticktog", "getinpos", "stormfront", "report",
    "roger", "enemyspot", "needbackup", "sectorclear", "inposition", "reportingin", "getout",
    "negative", "enemydown", "say", "say_team", "messagemode", "messagemode2", "voice_showbanned",
    "voice_modenable", "voice_scale", "voice_enable",
    // weapons, inventory, game
    "weapon_knife", "weapon_flashbang", "weapon_hegrenade", "weapon_smokegrenade", "weapon_c4",
    "adjust_crosshair", "slot1", "slot2", "slot3", "slot4", "slot5", "slot6", "slot7", "slot8",
    "slot9", "slot10", "invprev", "invnext", "lastinv", "drop", "impulse", "nightvision",
    "cancelselect", "sizeup", "sizedown", "toggleconsole", "cheer", "showbriefing", "chooseteam",
    "jointeam", "joinclass", "spectate", "specmode", "spec_menu", "fullupdate", "timeleft",
    "listplayers", "use", "kill", "vote", "votemap", "ignorerad", "ignoremsg", "showvoicemenu",
    // engine
    "snapshot", "screenshot", "save", "load", "quit", "exit", "pause", "name", "echo", "exec",
    "alias", "bind", "unbind", "unbindall", "wait", "developer", "volume", "sensitivity", "connect",
    "disconnect", "retry", "reconnect", "record", "stop", "playdemo", "timedemo", "viewdemo", "map",
    "changelevel", "kick", "status", "clear", "condump", "cmd", "rate", "writecfg", "version",
    "fps_max", "fps_modem", "gamma", "brightness", "lookspring", "lookstrafe", "crosshair",
    "bgmvolume", "suitvolume", "hisound", "model", "team", "topcolor", "bottomcolor", "skin",
    "setinfo", "fov", "default_fov", "zoom_sensitivity_ratio", "joystick", "mp3volume", "mp3", "cd",
    "viewsize", "motdfile", "spk", "speak", "play", "playvol", "stopsound", "soundlist", "toggle",
    "incrementvar", "cvarlist", "cmdlist", "clientinfo", "stuffcmds", "escape", "togglebrowser",
    "gameui_activate", "gameui_hide", "showinfo", "unpause", "setpause",
    // hold actions
    "+jump", "+duck", "+speed", "+attack", "+attack2", "+forward", "+back", "+moveleft",
    "+moveright", "+left", "+right", "+use", "+reload", "+showscores", "+moveup", "+movedown",
    "+mlook", "+klook", "+jlook", "+lookup", "+lookdown", "+strafe", "+commandmenu", "+voicerecord",
    "+graph", "+break", "+alt1", "+camin", "+camout", "+camdistance", "+nvgadjust"};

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
    if (lowerName.empty()) {
        return true;
    }
    if (lowerName.front() == '-') {
        return kCommands.contains(std::string("+").append(lowerName.substr(1)));
    }
    if (kCommands.contains(lowerName)) {
        return true;
    }
    for (const std::string_view prefix : kSettingPrefixes) {
        if (lowerName.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

} // namespace velmorax
