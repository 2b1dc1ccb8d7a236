// Short descriptions of the commands and settings players bind and set most, in German and
// English, written for this program. Buy and radio commands are described from their own tables.

#include "core/console/game_catalogue_data.h"

namespace velmorax::catalogue {

namespace {

// Each row is a command or setting name with its German and English description. describe() lowers
// the queried name and scans this table from the top for an exact match, so a name here must be
// lower case to be found at all. Row order does not affect lookup, except that a repeated name
// would only ever show its first row. describe() checks this table before the radio and buy
// tables, so a name placed here takes this text over any text built from those tables. Release
// names such as "-jump" have no row, so they get an empty description.
constexpr DescriptionRow kDescriptions[] = {
    // moving and acting, held
    {"+forward", "Vorwärts gehen", "Move forward"},
    {"+back", "Rückwärts gehen", "Move backward"},
    {"+moveleft", "Seitwärts nach links gehen", "Strafe left"},
    {"+moveright", "Seitwärts nach rechts gehen", "Strafe right"},
    {"+left", "Nach links drehen", "Turn left"},
    {"+right", "Nach rechts drehen", "Turn right"},
    {"+lookup", "Nach oben sehen", "Look up"},
    {"+lookdown", "Nach unten sehen", "Look down"},
    {"+moveup", "Aufwärts schwimmen", "Swim up"},
    {"+movedown", "Abwärts schwimmen", "Swim down"},
    {"+jump", "Springen", "Jump"},
    {"+duck", "Ducken", "Crouch"},
    {"+speed", "Leise gehen", "Walk silently"},
    {"+strafe", "Drehen wird zu Seitwärtsgehen", "Turning becomes strafing"},
    {"+mlook", "Mit der Maus umsehen", "Look around with the mouse"},
    {"+klook", "Mit den Tasten umsehen", "Look around with the keys"},
    {"+attack", "Schießen", "Fire"},
    {"+attack2", "Zweite Funktion der Waffe", "Secondary fire"},
    {"+reload", "Nachladen", "Reload"},
    {"+use", "Benutzen", "Use"},
    {"+showscores", "Punktetabelle zeigen", "Show the scores"},
    {"+voicerecord", "Ins Mikrofon sprechen", "Talk over the microphone"},
    {"+nvgadjust", "Nachtsichtgerät heller oder dunkler", "Adjust the night vision"},
    // weapons and slots
    {"slot1", "Hauptwaffe; im Menü Punkt 1", "Primary weapon; in a menu item 1"},
    {"slot2", "Pistole; im Menü Punkt 2", "Pistol; in a menu item 2"},
    {"slot3", "Messer; im Menü Punkt 3", "Knife; in a menu item 3"},
    {"slot4", "Granaten; im Menü Punkt 4", "Grenades; in a menu item 4"},
    {"slot5", "Bombe; im Menü Punkt 5", "Bomb; in a menu item 5"},
    {"slot6", "Im Menü Punkt 6", "In a menu item 6"},
    {"slot7", "Im Menü Punkt 7", "In a menu item 7"},
    {"slot8", "Im Menü Punkt 8", "In a menu item 8"},
    {"slot9", "Im Menü Punkt 9", "In a menu item 9"},
    {"slot10", "Im Menü Punkt 0, schließt es", "In a menu item 0, closes it"},
    {"invnext", "Nächste Waffe", "Next weapon"},
    {"invprev", "Vorige Waffe", "Previous weapon"},
    {"lastinv", "Zuletzt benutzte Waffe", "Last weapon used"},
    {"cancelselect", "Waffenauswahl abbrechen", "Cancel the weapon choice"},
    {"drop", "Waffe fallen lassen", "Drop the weapon"},
    {"weapon_knife", "Messer ziehen", "Draw the knife"},
    {"weapon_flashbang", "Blendgranate ziehen", "Draw the flashbang"},
    {"weapon_hegrenade", "HE-Granate ziehen", "Draw the HE grenade"},
    {"weapon_smokegrenade", "Rauchgranate ziehen", "Draw the smoke grenade"},
    {"weapon_c4", "Bombe ziehen", "Draw the bomb"},
    {"nightvision", "Nachtsichtgerät an/aus", "Night vision on/off"},
    {"impulse", "Impuls (100: Taschenlampe, 201: Logo sprühen)",
     "Impulse (100: flashlight, 201: spray the logo)"},
    {"adjust_crosshair", "Farbe des Zielkreuzes ändern", "Change the crosshair colour"},
    // buying
    {"buy", "Kaufmenü öffnen", "Open the buy menu"},
    {"buyequip", "Ausrüstungsmenü öffnen", "Open the equipment menu"},
    {"buyammo1", "Ein Magazin für die Hauptwaffe kaufen", "Buy a clip for the primary weapon"},
    {"buyammo2", "Ein Magazin für die Pistole kaufen", "Buy a clip for the pistol"},
    {"autobuy", "Automatisch einkaufen", "Buy automatically"},
    {"rebuy", "Letzten Einkauf wiederholen", "Buy what was bought last time"},
    // radio, chat, voice
    {"radio1", "Funkmenü: Befehle", "Radio menu: commands"},
    {"radio2", "Funkmenü: Gruppe", "Radio menu: group"},
    {"radio3", "Funkmenü: Antworten", "Radio menu: answers"},
    {"messagemode", "Nachricht an alle schreiben", "Write a message to everyone"},
    {"messagemode2", "Nachricht an das Team schreiben", "Write a message to the team"},
    {"say", "Nachricht an alle", "Message to everyone"},
    {"say_team", "Nachricht an das Team", "Message to the team"},
    // screen, console, game
    {"snapshot", "Bildschirmfoto speichern", "Save a screenshot"},
    {"screenshot", "Bildschirmfoto speichern", "Save a screenshot"},
    {"toggleconsole", "Konsole öffnen/schließen", "Open or close the console"},
    {"centerview", "Blick waagerecht ausrichten", "Level the view"},
    {"force_centerview", "Blick sofort waagerecht ausrichten", "Level the view at once"},
    {"chooseteam", "Team wählen", "Choose a team"},
    {"showbriefing", "Auftrag der Karte zeigen", "Show the map's briefing"},
    {"spec_menu", "Zuschauermenü", "Spectator menu"},
    {"timeleft", "Restzeit der Karte zeigen", "Show the time left on the map"},
    {"kill", "Selbstmord", "Kill yourself"},
    {"rcon", "Befehl an die Serverkonsole senden", "Send a command to the server console"},
    {"quit", "Spiel beenden", "Quit the game"},
    {"disconnect", "Verbindung zum Server trennen", "Disconnect from the server"},
    {"retry", "Neu mit dem Server verbinden", "Reconnect to the server"},
    // common settings
    {"sensitivity", "Mausempfindlichkeit", "Mouse sensitivity"},
    {"zoom_sensitivity_ratio", "Mausempfindlichkeit beim Zoomen", "Mouse sensitivity when zoomed"},
    {"m_rawinput", "Maus direkt lesen (nur Windows)", "Read the mouse directly (Windows only)"},
    {"m_filter", "Mausbewegung glätten", "Smooth the mouse movement"},
    {"volume", "Lautstärke", "Volume"},
    {"voice_enable", "Sprachchat an/aus", "Voice chat on/off"},
    {"voice_scale", "Lautstärke des Sprachchats", "Voice chat volume"},
    {"rate", "Datenrate vom Server (Byte/s)", "Data rate from the server (bytes/s)"},
    {"cl_updaterate", "Aktualisierungen vom Server pro Sekunde",
     "Updates from the server per second"},
    {"cl_cmdrate", "Befehle an den Server pro Sekunde", "Commands to the server per second"},
    {"ex_interp", "Interpolationszeit in Sekunden", "Interpolation time in seconds"},
    {"fps_max", "Höchste Bildrate", "Frame rate limit"},
    {"fps_override", "Bildrate über 100 erlauben", "Allow a frame rate above 100"},
    {"gl_vsync", "Vertikale Synchronisation", "Vertical sync"},
    {"brightness", "Helligkeit", "Brightness"},
    {"gamma", "Gammakorrektur", "Gamma correction"},
    {"cl_crosshair_color", "Farbe des Zielkreuzes (Rot Grün Blau)",
     "Crosshair colour (red green blue)"},
    {"cl_crosshair_size", "Größe des Zielkreuzes", "Crosshair size"},
    {"cl_crosshair_translucent", "Durchscheinendes Zielkreuz", "Translucent crosshair"},
    {"cl_dynamiccrosshair", "Zielkreuz öffnet sich beim Bewegen", "Crosshair widens when moving"},
    {"hud_fastswitch", "Waffe mit einem Tastendruck wechseln", "Switch weapons with one key press"},
    {"hud_centerid", "Spielernamen in der Bildmitte zeigen", "Show player names in the centre"},
    {"cl_righthand", "Waffe in der rechten Hand", "Weapon in the right hand"},
    {"cl_filterstuffcmd", "Einstellungen vom Server abweisen", "Refuse settings from the server"},
    {"name", "Spielername", "Player name"},
    {"developer", "Entwicklermeldungen zeigen", "Show developer messages"},
};

} // namespace

// The span views the static array, so it stays valid for the whole run and the caller never owns
// or frees it. Its length comes from the array itself, so adding a row to kDescriptions needs no
// change here. describe() takes this span through findRow, which walks it linearly.
std::span<const DescriptionRow> descriptionRows() {
    // The constexpr array converts implicitly to a span of const rows; no copy is made.
    return kDescriptions;
}

} // namespace velmorax::catalogue
