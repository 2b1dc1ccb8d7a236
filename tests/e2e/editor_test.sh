#!/usr/bin/env bash
# The editor opened from the real main window: shortcuts while the text has the focus, a key
# from the key window, saving after Ja, and the question when a script changed config.cfg
# since it was loaded.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
printf 'exec config.cfg\r\n' >"$GAME/autoexec.cfg"
start_main_window

echo "editieren opens the editor with autoexec.cfg"
# editieren is the seventh of the 36-pixel buttons below the menu bar.
click_at "$MAIN" 68 262
editor=$(wait_window "Ravizevuda - autoexec.cfg")

echo "Ctrl+C in the text loads config.cfg; a typed line is saved with Ctrl+S and Ja"
send_keys "$editor" ctrl+c
editor=$(wait_window "Ravizevuda - config.cfg")
send_keys "$editor" ctrl+End Return
xdotool type --delay 30 'bind "'

echo "Taste einfügen puts the captured key name at the caret"
# The menu bar reads "Datei", then "Taste einfügen".
click_at "$editor" 80 10
keys=$(wait_window "Tasteneingabe")
send_keys "$keys" k
wait_window_gone "Tasteneingabe"
xdotool windowactivate --sync "$editor" >/dev/null 2>&1 || true
xdotool type --delay 30 '" "kill"'
send_keys "$editor" ctrl+s
box=$(wait_window "Wirklich speichern\\?")
send_keys "$box" Return
wait_window_gone "Wirklich speichern\\?"
expected=$(printf 'bind "w" "+forward"\r\nbind "MOUSE1" "+attack"\r\nbind "k" "kill"\r\n' | od -c)
wait_until 20 sh -c "[ \"\$(od -c <'$GAME/config.cfg')\" = '$expected' ]" ||
    fail "config.cfg holds: $(od -c <"$GAME/config.cfg")"

echo "binds appended since loading are kept after Nein"
printf '\r\nbind "f" "+duck"\r\n' >>"$GAME/config.cfg"
before=$(od -c <"$GAME/config.cfg")
send_keys "$editor" ctrl+s
box=$(wait_window "Wirklich speichern\\?")
send_keys "$box" Return
box=$(wait_window "Datei geändert")
send_keys "$box" Escape
box=$(wait_window "Speicherabbruch")
send_keys "$box" Return
wait_window_gone "Speicherabbruch"
[[ "$(od -c <"$GAME/config.cfg")" == "$before" ]] || fail "config.cfg was changed after Nein"

echo "Ctrl+B closes the editor without a question"
send_keys "$editor" ctrl+b
wait_window_gone "Ravizevuda - config.cfg"
app_running || fail "the program ended with the editor"
echo "PASS"
