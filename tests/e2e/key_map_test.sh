#!/usr/bin/env bash
# The key map opened from the real main window with Ctrl+K; "Bind entfernen" on the key W
# takes its line out of config.cfg after Ja, and Ctrl+Z in the main window puts it back.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
before="$E2E_TMP/config.before"
cp "$GAME/config.cfg" "$before"
start_main_window

echo "Ctrl+K opens the key map"
send_keys "$MAIN" ctrl+k
map=$(wait_window "Tastaturbelegung")
xdotool windowsize --sync "$map" 1000 520 >/dev/null 2>&1 || true
sleep 0.5

echo "a click on W selects it; Bind entfernen and Ja remove its line"
# The picture fills the left of the window, the panel with the actions its right 250 pixels;
# W is the third key of the top letter row.
click_at "$map" 96 176
click_at "$map" 867 315
box=$(wait_window "Bind entfernen")
send_keys "$box" Return
wait_window_gone "Bind entfernen"
expected=$(printf 'bind "MOUSE1" "+attack"\r\n' | od -c)
wait_until 20 sh -c "[ \"\$(od -c <'$GAME/config.cfg')\" = '$expected' ]" ||
    fail "config.cfg holds: $(od -c <"$GAME/config.cfg")"

echo "Esc closes the key map; Ctrl+Z in the main window and Ja put the line back"
send_keys "$map" Escape
wait_window_gone "Tastaturbelegung"
undo_in_main_window "$before"
app_running || fail "the program ended"
echo "PASS"
