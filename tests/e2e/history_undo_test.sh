#!/usr/bin/env bash
# Undo through the main window: a movement bind is generated, Ctrl+Z in the main window asks
# "Rückgängig machen", Ja puts config.cfg back byte for byte; the history window lists both
# and closes on Esc.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
before="$E2E_TMP/config.before"
cp "$GAME/config.cfg" "$before"
start_main_window

echo "a movement bind through its window"
movement=$(generate_movement_bind "$MAIN")
send_keys "$movement" Escape
wait_window_gone "Bewegungsscripts"

echo "Ctrl+Z in the main window and Ja"
undo_in_main_window "$before"

echo "Ctrl+H shows the history; Esc closes it"
send_keys "$MAIN" ctrl+h
history=$(wait_window "Verlauf")
grep -c 'Bewegungsscript: f' "$GAME/velmorax-backup/journal.txt" >/dev/null ||
    fail "the journal lacks the change"
send_keys "$history" Escape
wait_window_gone "Verlauf"
app_running || fail "the program ended"
echo "PASS"
