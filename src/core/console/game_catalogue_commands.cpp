// The game's commands and hold pairs by the part of the game that brings them. Names are facts
// gathered from public sources, named at each group; no code was taken from them.

#include "core/console/game_catalogue_data.h"

namespace velmorax::catalogue {

namespace {

// Engine commands. From Xash3D FWGS, a public reimplementation of the GoldSrc engine (the
// client's command registrations: console, keys, demos, sound, connection), checked against the
// earlier engines of its family and players' cmdlist dumps of Counter-Strike 1.6.
constexpr std::string_view kEngineCommands[] = {
    "alias",         "bind",      "cd",         "changelevel", "clear",       "clientinfo",
    "cmd",           "cmdlist",   "condump",    "connect",     "cvarlist",    "demos",
    "disconnect",    "echo",      "escape",     "exec",        "exit",        "god",
    "kick",          "kill",      "load",       "map",         "messagemode", "messagemode2",
    "mp3",           "noclip",    "notarget",   "pause",       "play",        "playdemo",
    "playvol",       "pointfile", "quit",       "rcon",        "reconnect",   "record",
    "retry",         "save",      "screenshot", "setinfo",     "setpause",    "sizedown",
    "sizeup",        "snapshot",  "soundlist",  "speak",       "spk",         "startdemos",
    "status",        "stop",      "stopsound",  "stuffcmds",   "timedemo",    "timerefresh",
    "toggleconsole", "unbind",    "unbindall",  "unpause",     "version",     "viewdemo",
    "wait",
};

// The client game's commands and hold pairs: the Half-Life SDK's client code
// (ValveSoftware/halflife, cl_dll: input, view, camera, weapon selection, voice, VGUI), which
// Counter-Strike's client builds on.
constexpr std::string_view kClientCommands[] = {
    "cancelselect", "centerview",
    "firstperson",  "force_centerview",
    "impulse",      "invnext",
    "invprev",      "joyadvancedupdate",
    "slot1",        "slot2",
    "slot3",        "slot4",
    "slot5",        "slot6",
    "slot7",        "slot8",
    "slot9",        "slot10",
    "snapto",       "thirdperson",
    "togglescores", "voice_showbanned",
};
constexpr std::string_view kClientHoldPairs[] = {
    "+alt1",        "+attack",       "+attack2",   "+back",         "+break",      "+camdistance",
    "+camin",       "+cammousemove", "+camout",    "+campitchdown", "+campitchup", "+camyawleft",
    "+camyawright", "+commandmenu",  "+duck",      "+forward",      "+graph",      "+jlook",
    "+jump",        "+klook",        "+left",      "+lookdown",     "+lookup",     "+mlook",
    "+movedown",    "+moveleft",     "+moveright", "+moveup",       "+reload",     "+right",
    "+score",       "+showscores",   "+speed",     "+strafe",       "+use",        "+voicerecord",
};

// Counter-Strike's own client: crosshair, buying, spectating. From cs16-client (a public
// reimplementation of the Counter-Strike 1.6 client) and the game's default key binds.
constexpr std::string_view kCsClientCommands[] = {
    "adjust_crosshair", "autobuy",       "rebuy",          "spec_autodirector",
    "spec_decal",       "spec_drawcone", "spec_drawnames", "spec_drawstatus",
    "spec_help",        "spec_menu",     "spec_mode",      "spec_pip",
};
constexpr std::string_view kCsClientHoldPairs[] = {"+nvgadjust"};

// Counter-Strike's game code: the commands a client sends to the server. From ReGameDLL_CS, a
// public reimplementation of the Counter-Strike 1.6 game code (its client command handling);
// the buy and radio commands are in their own tables below.
constexpr std::string_view kCsCommands[] = {
    "become_vip",
    "buy",
    "buyammo1",
    "buyammo2",
    "buyequip",
    "chooseteam",
    "cl_autobuy",
    "cl_rebuy",
    "cl_setautobuy",
    "cl_setrebuy",
    "client_buy_close",
    "client_buy_open",
    "drop",
    "follow",
    "follownext",
    "fov",
    "fullupdate",
    "ignoremsg",
    "ignorerad",
    "joinclass",
    "jointeam",
    "lastinv",
    "listmaps",
    "listplayers",
    "menuselect",
    "nightvision",
    "radio1",
    "radio2",
    "radio3",
    "say",
    "say_team",
    "showbriefing",
    "smartradio",
    "spec_set_ad",
    "specmode",
    "spectate",
    "timeleft",
    "use",
    "vote",
    "votemap",
    // drawing a weapon by its class name
    "weapon_ak47",
    "weapon_aug",
    "weapon_awp",
    "weapon_c4",
    "weapon_deagle",
    "weapon_elite",
    "weapon_famas",
    "weapon_fiveseven",
    "weapon_flashbang",
    "weapon_g3sg1",
    "weapon_galil",
    "weapon_glock18",
    "weapon_hegrenade",
    "weapon_knife",
    "weapon_m249",
    "weapon_m3",
    "weapon_m4a1",
    "weapon_mac10",
    "weapon_mp5navy",
    "weapon_p228",
    "weapon_p90",
    "weapon_scout",
    "weapon_sg550",
    "weapon_sg552",
    "weapon_shield",
    "weapon_smokegrenade",
    "weapon_tmp",
    "weapon_ump45",
    "weapon_usp",
    "weapon_xm1014",
};

// Names this program already took for the game's before the sources above were gathered, seen
// in players' configs and cmdlist dumps but not confirmed there; kept so that a bind to one of
// them is not reported.
constexpr std::string_view kEarlierNames[] = {
    "cheer",         "gameui_activate", "gameui_hide",   "incrementvar", "showinfo",
    "showvoicemenu", "toggle",          "togglebrowser", "writecfg",
};

constexpr NameGroup kGroups[] = {
    {EntryKind::Command, EntryOrigin::Engine, kEngineCommands},
    {EntryKind::Command, EntryOrigin::ClientGame, kClientCommands},
    {EntryKind::HoldPair, EntryOrigin::ClientGame, kClientHoldPairs},
    {EntryKind::Command, EntryOrigin::CounterStrike, kCsClientCommands},
    {EntryKind::HoldPair, EntryOrigin::CounterStrike, kCsClientHoldPairs},
    {EntryKind::Command, EntryOrigin::CounterStrike, kCsCommands},
    {EntryKind::Command, EntryOrigin::Engine, kEarlierNames},
};

// Counter-Strike 1.6's buy commands with every second name the 1.6 buy menus brought. From
// ReGameDLL_CS (its table of buy names per weapon and its list of equipment commands), matched
// against the buy name lists of public AMX Mod X plugins.
constexpr BuyRow kBuyRows[] = {
    // pistols
    {"glock", "Glock 18", "Glock 18"},
    {"9x19mm", "Glock 18", "Glock 18"},
    {"usp", "USP", "USP"},
    {"km45", "USP", "USP"},
    {"p228", "P228", "P228"},
    {"228compact", "P228", "P228"},
    {"deagle", "Desert Eagle", "Desert Eagle"},
    {"nighthawk", "Desert Eagle", "Desert Eagle"},
    {"elites", "Dual Elites", "Dual Elites"},
    {"fiveseven", "Five-SeveN", "Five-SeveN"},
    {"fn57", "Five-SeveN", "Five-SeveN"},
    // shotguns
    {"m3", "M3", "M3"},
    {"12gauge", "M3", "M3"},
    {"xm1014", "XM1014", "XM1014"},
    {"autoshotgun", "XM1014", "XM1014"},
    // submachine guns
    {"mac10", "MAC-10", "MAC-10"},
    {"tmp", "TMP", "TMP"},
    {"mp", "TMP", "TMP"},
    {"mp5", "MP5", "MP5"},
    {"smg", "MP5", "MP5"},
    {"ump45", "UMP 45", "UMP 45"},
    {"p90", "P90", "P90"},
    {"c90", "P90", "P90"},
    // rifles and the machine gun
    {"galil", "Galil", "Galil"},
    {"defender", "Galil", "Galil"},
    {"famas", "FAMAS", "FAMAS"},
    {"clarion", "FAMAS", "FAMAS"},
    {"ak47", "AK-47", "AK-47"},
    {"cv47", "AK-47", "AK-47"},
    {"m4a1", "M4A1", "M4A1"},
    {"sg552", "SG 552", "SG 552"},
    {"krieg552", "SG 552", "SG 552"},
    {"aug", "AUG", "AUG"},
    {"bullpup", "AUG", "AUG"},
    {"scout", "Scout", "Scout"},
    {"awp", "AWP", "AWP"},
    {"magnum", "AWP", "AWP"},
    {"g3sg1", "G3SG1", "G3SG1"},
    {"d3au1", "G3SG1", "G3SG1"},
    {"sg550", "SG 550", "SG 550"},
    {"krieg550", "SG 550", "SG 550"},
    {"m249", "M249", "M249"},
    // equipment and ammunition
    {"vest", "Weste", "Kevlar vest"},
    {"vesthelm", "Weste und Helm", "Kevlar vest and helmet"},
    {"flash", "Blendgranate", "flashbang"},
    {"hegren", "HE-Granate", "HE grenade"},
    {"sgren", "Rauchgranate", "smoke grenade"},
    {"defuser", "Entschärfungsset", "defuse kit"},
    {"nvgs", "Nachtsichtgerät", "night vision goggles"},
    {"shield", "Taktisches Schild", "tactical shield"},
    {"primammo", "Volle Munition für die Hauptwaffe", "full ammunition for the primary weapon"},
    {"secammo", "Volle Munition für die Pistole", "full ammunition for the pistol"},
};

// The radio messages' own commands, from ReGameDLL_CS's radio table, with the message each one
// sends (in English the game's words, in German our own).
constexpr DescriptionRow kRadioRows[] = {
    {"coverme", "Gib mir Deckung!", "Cover me!"},
    {"takepoint", "Übernimm die Spitze!", "You take the point."},
    {"holdpos", "Halte diese Stellung!", "Hold this position."},
    {"regroup", "Team, sammeln!", "Regroup, team."},
    {"followme", "Folgt mir!", "Follow me."},
    {"takingfire", "Stehe unter Beschuss, brauche Hilfe!", "Taking fire, need assistance!"},
    {"go", "Los, los, los!", "Go, go, go!"},
    {"fallback", "Team, zurückziehen!", "Team, fall back!"},
    {"sticktog", "Team, zusammenbleiben!", "Stick together, team."},
    {"getinpos", "In Stellung gehen und auf mein Zeichen warten!",
     "Get in position and wait for my go."},
    {"stormfront", "Sturm nach vorn!", "Storm the front!"},
    {"report", "Team, meldet euch!", "Report in, team."},
    {"roger", "Verstanden!", "Affirmative, roger that."},
    {"enemyspot", "Feind gesichtet!", "Enemy spotted."},
    {"needbackup", "Brauche Verstärkung!", "Need backup."},
    {"sectorclear", "Sektor gesichert!", "Sector clear."},
    {"inposition", "Bin in Stellung!", "I'm in position."},
    {"reportingin", "Melde mich!", "Reporting in."},
    {"getout", "Raus da, das fliegt gleich in die Luft!", "Get out of there, it's gonna blow!"},
    {"negative", "Negativ!", "Negative."},
    {"enemydown", "Feind ausgeschaltet!", "Enemy down."},
};

} // namespace

std::span<const NameGroup> nameGroups() {
    return kGroups;
}

std::span<const BuyRow> buyRows() {
    return kBuyRows;
}

std::span<const DescriptionRow> radioRows() {
    return kRadioRows;
}

} // namespace velmorax::catalogue
