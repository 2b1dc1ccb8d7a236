#!/usr/bin/env bash
# The generator windows in the real program: the buy window hands the purchase and the key
# typed into its key box to the buy generator in bin/ as separate arguments, and a chat line
# with quotes, a semicolon and blanks reaches the chat generator as one argument.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
start_main_window

echo "Enter in the main window opens the buy window"
send_keys "$MAIN" Return
buy=$(wait_window "Kaufscripte generieren")

echo "nothing chosen: the warning, nothing started"
send_keys "$buy" Return
box=$(wait_window "Keine Auswahl getroffen!")
send_keys "$box" Return
wait_window_gone "Keine Auswahl getroffen!"

echo "Kalashnikov, Desert Eagle, vest and helmet, flashbang and HE grenade, key typed by hand"
# The focus starts on the first option of the weapons frame; arrows move within a frame and
# set the option, Tab goes on to the next frame and the tick boxes.
send_keys "$buy" Down Down Down Down Down Down Down Down Down Down Tab Down Down Down Tab Down Down \
    Tab space Tab Tab space Tab Tab Tab Tab Tab ctrl+a F 5 Return
box=$(wait_window "Skript fertigstellen\\?")
send_keys "$box" Return
wait_file_contains "$WORK/started.log" "--"
expected=$(printf '%s\n' Kaufscript.sub F5 3 0 0 1 0 2 3 4 0 0 0 1 0 --)
[[ "$(cat "$WORK/started.log")" == "$expected" ]] ||
    fail "buy generator got: $(tr '\n' ' ' <"$WORK/started.log")"
app_running || fail "the program ended"

echo "the key box reads nichts again: OK now asks for a key"
send_keys "$buy" Return
box=$(wait_window "Tastenbelegung fehlt")
send_keys "$box" Return
wait_window_gone "Tastenbelegung fehlt"

echo "Esc closes the buy window"
send_keys "$buy" Escape
wait_window_gone "Kaufscripte generieren"
app_running || fail "the program ended"

echo "a chat line with quotes, a semicolon and blanks stays one argument"
rm "$WORK/started.log"
chat=$(generate_chat_script "$MAIN" 'sag "hallo"; quit' 'mein skript' j)
wait_file_contains "$WORK/started.log" "--"
expected=$(printf '%s\n' Chatscript.sub 2 j 'sag "hallo"; quit' 'mein skript' --)
[[ "$(cat "$WORK/started.log")" == "$expected" ]] ||
    fail "chat generator got: $(tr '\n' '|' <"$WORK/started.log")"
send_keys "$chat" Escape
wait_window_gone "Chatscripte generieren"
echo "PASS"
