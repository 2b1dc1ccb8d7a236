#!/usr/bin/env bash
# A movement script through the real main window: bewegen, toggle duck, Taste fangen, the key
# F, OK and Ja. config.cfg gains an empty line and the bind, each ended by CR LF.
source "$(dirname "$0")/lib.sh"
start_x
make_work_dir
install_recorders
store_game_dir "#18"
before="$E2E_TMP/config.before"
cp "$GAME/config.cfg" "$before"
start_app
main=$(wait_window "Velmorax V$VELMORAX_VERSION")

echo "bewegen opens the movement window"
# The fifth button of the column; the focus starts on the third, the default Kaufscripte.
send_keys "$main" Tab Tab space
movement=$(wait_window "Bewegungsscripts")

echo "toggle duck, then Taste fangen and the key F"
# The focus starts on duckjump: Down selects toggleduck, two tabs reach Taste fangen.
send_keys "$movement" Down Tab Tab space
keys=$(wait_window "Tasteneingabe")
send_keys "$keys" f
wait_window_gone "Tasteneingabe"

echo "OK and Ja append the bind"
# The focus is back on Taste fangen, where Enter would capture again; Tab leads to OK.
send_keys "$movement" Tab Return
box=$(wait_window "Skript fertigstellen\\?")
send_keys "$box" Return
wait_file_contains "$GAME/config.cfg" 'bind "f" "ducking"'
expected="$E2E_TMP/config.expected"
{ cat "$before"; printf '\r\nbind "f" "ducking"\r\n'; } >"$expected"
cmp "$expected" "$GAME/config.cfg" || fail "config.cfg: $(od -c "$GAME/config.cfg" | tail -n 4)"
app_running || fail "the program ended"
echo "PASS"
