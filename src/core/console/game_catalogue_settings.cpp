// The game's settings (console variables) with type, default and range where a public source
// gives them; an empty default or a missing bound means no source was found. Names, defaults
// and bounds are facts from the sources named at each group; no code was taken from them.

#include "core/console/game_catalogue_data.h"

namespace velmorax::catalogue {

namespace {

using enum EntryOrigin;

constexpr SettingInfo flag(std::string_view defaultValue) {
    return {SettingType::Flag, defaultValue, 0.0, 1.0, {}};
}
constexpr SettingInfo integer(std::string_view defaultValue = {},
                              std::optional<double> minimum = {},
                              std::optional<double> maximum = {}) {
    return {SettingType::Integer, defaultValue, minimum, maximum, {}};
}
constexpr SettingInfo decimal(std::string_view defaultValue = {},
                              std::optional<double> minimum = {},
                              std::optional<double> maximum = {}) {
    return {SettingType::Decimal, defaultValue, minimum, maximum, {}};
}
constexpr SettingInfo text(std::string_view defaultValue = {}) {
    return {SettingType::Text, defaultValue, {}, {}, {}};
}
constexpr SettingInfo color(std::string_view defaultValue) {
    return {SettingType::Color, defaultValue, 0.0, 255.0, {}};
}
constexpr SettingInfo choice(std::string_view defaultValue, std::string_view choices) {
    return {SettingType::Choice, defaultValue, {}, {}, choices};
}

constexpr SettingRow kSettings[] = {
    // Engine: network. Since the 2013 update cl_cmdrate and cl_updaterate default to 60, the
    // update rate is capped at 102 and rate lies between 1000 and 100000; ex_interp defaults to
    // 0.1, its greatest value (the game's public issue tracker, Xash3D FWGS).
    {"rate", Engine, integer({}, 1000, 100000)},
    {"cl_updaterate", Engine, integer("60", {}, 102)},
    {"cl_cmdrate", Engine, integer("60")},
    {"ex_interp", Engine, decimal("0.1", 0, 0.1)},
    {"cl_cmdbackup", Engine, integer()},
    {"cl_dlmax", Engine, integer()},
    {"cl_timeout", Engine, decimal("60", 0)},
    {"cl_allowdownload", Engine, flag({})},
    {"cl_allowupload", Engine, flag({})},
    {"cl_download_ingame", Engine, flag({})},
    {"cl_filterstuffcmd", Engine, flag("0")},
    {"cl_lc", Engine, flag("1")},
    {"cl_lw", Engine, flag("1")},
    {"cl_nopred", Engine, flag("0")},
    {"hpk_maxsize", Engine, decimal({}, 0)},
    {"net_graph", Engine, integer("0", 0, 3)},
    {"net_graphpos", Engine, integer()},
    {"net_graphwidth", Engine, integer()},
    {"net_scale", Engine, integer()},
    {"rcon_address", Engine, text()},
    {"rcon_password", Engine, text()},
    {"password", Engine, text()},
    {"motdfile", Engine, text()},
    // Engine: frame rate and picture. fps_max defaults to 100 and gl_vsync to 1 since 2013 (the
    // game's public issue tracker); gamma 2.5 between 1.8 and 3, brightness 0 between 0 and 3,
    // crosshair 1 (Xash3D FWGS).
    {"fps_max", Engine, decimal("100", 0)},
    {"fps_override", Engine, flag("0")},
    {"fps_modem", Engine, decimal({}, 0)},
    {"gl_vsync", Engine, flag("1")},
    {"gamma", Engine, decimal("2.5", 1.8, 3)},
    {"brightness", Engine, decimal("0", 0, 3)},
    {"lightgamma", Engine, decimal("2.5", 1.8, 3)},
    {"texgamma", Engine, decimal("2.0", 1.8, 3)},
    {"crosshair", Engine, flag("1")},
    {"viewsize", Engine, decimal()},
    {"cl_showfps", Engine, integer({}, 0)},
    {"gl_ansio", Engine, integer({}, 0)},
    {"gl_dither", Engine, flag({})},
    {"gl_fog", Engine, flag({})},
    {"gl_keeptjunctions", Engine, flag({})},
    {"gl_max_size", Engine, integer()},
    {"gl_monolights", Engine, flag({})},
    {"gl_overbright", Engine, flag({})},
    {"gl_picmip", Engine, integer({}, 0)},
    {"gl_polyoffset", Engine, decimal()},
    {"gl_round_down", Engine, integer({}, 0)},
    {"gl_spriteblend", Engine, flag({})},
    {"gl_texturemode", Engine, text()},
    {"gl_wateramp", Engine, decimal()},
    {"r_detailtextures", Engine, flag({})},
    {"r_drawviewmodel", Engine, flag("1")},
    {"max_shells", Engine, integer({}, 0)},
    {"max_smokepuffs", Engine, integer({}, 0)},
    {"mp_decals", Engine, integer({}, 0)},
    {"con_color", Engine, color("255 180 30")},
    {"developer", Engine, integer("0", 0)},
    // Engine: sound and voice. volume 0.8 between 0 (silent) and 1 (full), as this program's
    // facts about the game's console state; the voice settings from players' cvarlist dumps.
    {"volume", Engine, decimal("0.8", 0, 1)},
    {"bgmvolume", Engine, decimal({}, 0, 1)},
    {"mp3volume", Engine, decimal({}, 0, 1)},
    {"mp3fadetime", Engine, decimal({}, 0)},
    {"suitvolume", Engine, decimal({}, 0, 1)},
    {"hisound", Engine, flag({})},
    {"room_off", Engine, flag({})},
    {"room_type", Engine, integer({}, 0)},
    {"_snd_mixahead", Engine, decimal({}, 0)},
    {"voice_enable", Engine, flag("1")},
    {"voice_scale", Engine, decimal({}, 0)},
    {"voice_loopback", Engine, flag({})},
    {"voice_overdrive", Engine, decimal({}, 0)},
    // Engine: mouse and the player. m_rawinput is off by default since the 2013 update and has
    // an effect only on Windows (the game's public issue tracker).
    {"m_rawinput", Engine, flag("0")},
    {"name", Engine, text()},
    {"model", Engine, text()},
    {"team", Engine, text()},
    {"skin", Engine, text()},
    {"topcolor", Engine, integer({}, 0, 255)},
    {"bottomcolor", Engine, integer({}, 0, 255)},
    {"cl_logofile", Engine, text()},
    {"cl_logocolor", Engine, text()},

    // The client game, from the Half-Life SDK's client code (ValveSoftware/halflife, cl_dll:
    // input, mouse, view, HUD, weapon selection and voice registrations with their defaults).
    {"sensitivity", ClientGame, decimal("3", 0)},
    {"m_filter", ClientGame, flag("0")},
    {"m_pitch", ClientGame, decimal("0.022")},
    {"m_yaw", ClientGame, decimal("0.022")},
    {"m_forward", ClientGame, decimal("1")},
    {"m_side", ClientGame, decimal("0.8")},
    {"m_customaccel", ClientGame, integer("0", 0, 3)},
    {"m_customaccel_scale", ClientGame, decimal("0.04")},
    {"m_customaccel_max", ClientGame, decimal("0", 0)},
    {"m_customaccel_exponent", ClientGame, decimal("1")},
    {"m_mousethread_sleep", ClientGame, integer({}, 0)},
    {"joystick", ClientGame, flag("0")},
    {"lookspring", ClientGame, flag("0")},
    {"lookstrafe", ClientGame, flag("0")},
    {"cl_forwardspeed", ClientGame, decimal("400", 0)},
    {"cl_backspeed", ClientGame, decimal("400", 0)},
    {"cl_sidespeed", ClientGame, decimal("400", 0)},
    {"cl_upspeed", ClientGame, decimal("320", 0)},
    {"cl_yawspeed", ClientGame, decimal("210", 0)},
    {"cl_pitchspeed", ClientGame, decimal("225", 0)},
    {"cl_anglespeedkey", ClientGame, decimal("0.67", 0)},
    {"cl_movespeedkey", ClientGame, decimal("0.3", 0)},
    {"cl_pitchup", ClientGame, decimal("89")},
    {"cl_pitchdown", ClientGame, decimal("89")},
    {"cl_vsmoothing", ClientGame, decimal("0.05", 0)},
    {"cl_idealpitchscale", ClientGame, decimal("0.8")},
    {"cl_bob", ClientGame, decimal("0.01")},
    {"cl_bobcycle", ClientGame, decimal("0.8")},
    {"cl_bobup", ClientGame, decimal("0.5")},
    {"default_fov", ClientGame, integer("90", 1)},
    {"zoom_sensitivity_ratio", ClientGame, decimal("1.2", 0)},
    {"hud_fastswitch", ClientGame, flag("0")},
    {"hud_takesshots", ClientGame, flag("0")},
    {"hud_draw", ClientGame, flag("1")},
    {"hud_saytext_time", ClientGame, decimal("5", 0)},
    {"hud_deathnotice_time", ClientGame, decimal({}, 0)},
    {"hud_capturemouse", ClientGame, flag({})},
    {"hud_saytext_internal", ClientGame, flag({})},
    {"voice_modenable", ClientGame, flag("1")},
    {"voice_forcemicrecord", ClientGame, flag("1")},
    {"voice_clientdebug", ClientGame, flag("0")},
    {"cam_command", ClientGame, integer()},

    // Counter-Strike's client: crosshair, hand, models, radar, spectating. Defaults from
    // cs16-client and other public reimplementations of the Counter-Strike 1.6 client; where they
    // disagree (hud_centerid) the default is left open.
    {"cl_crosshair_color", CounterStrike, color("50 250 50")},
    {"cl_crosshair_size", CounterStrike, choice("auto", "auto small medium large")},
    {"cl_crosshair_translucent", CounterStrike, flag("1")},
    {"cl_dynamiccrosshair", CounterStrike, flag("1")},
    {"cl_observercrosshair", CounterStrike, flag("1")},
    {"hud_centerid", CounterStrike, flag({})},
    {"cl_righthand", CounterStrike, flag("1")},
    {"cl_radartype", CounterStrike, flag("0")},
    {"cl_minmodels", CounterStrike, flag("0")},
    {"cl_min_t", CounterStrike, integer("1", 1)},
    {"cl_min_ct", CounterStrike, integer("2", 1)},
    {"cl_corpsestay", CounterStrike, decimal({}, 0)},
    {"cl_shadows", CounterStrike, flag({})},
    {"fastsprites", CounterStrike, integer("0", 0, 2)},
    {"_cl_autowepswitch", CounterStrike, flag("1")},
    {"_vgui_menus", CounterStrike, flag("1")},
    {"_ah", CounterStrike, flag({})},
};

} // namespace

std::span<const SettingRow> settingRows() {
    return kSettings;
}

} // namespace velmorax::catalogue
