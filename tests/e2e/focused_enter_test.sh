#!/usr/bin/env bash
# Enter presses the button that has the focus, and the default button only where no button has
# it: Enter on a focused "Taste fangen" opens the key window, Enter on a focused "Abbruch"
# closes the window without a message, and Enter in a key box still means OK.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
before="$E2E_TMP/config.before"
cp "$GAME/config.cfg" "$before"
start_main_window

# Fails when a window with this title shows up within a second.
expect_no_window() {
    if wait_until 1 xdotool search --onlyvisible --name "^$1\$"; then
        fail "window '$1' appeared"
    fi
}

echo "movement window: Enter on the focused Taste fangen opens the key window"
send_keys "$MAIN" Tab Tab Return # from Kaufscripte down to Bewegungsscripts
movement=$(wait_window "Bewegungsscripts")
# The focus starts on duckjump; the key box, then Taste fangen.
send_keys "$movement" Tab Tab Return
keys=$(wait_window "Tasteneingabe")
send_keys "$keys" f
wait_window_gone "Tasteneingabe"
expect_no_window "Tastenbelegung fehlt"

echo "movement window: Enter on the focused Abbruch closes it without a message"
send_keys "$movement" Tab Tab Return # OK, then Abbruch
wait_window_gone "Bewegungsscripts"
expect_no_window "Skript fertigstellen\\?"
cmp "$before" "$GAME/config.cfg" || fail "config.cfg changed"

echo "buy window: Enter on the focused Abbruch closes it without a message"
send_keys "$MAIN" shift+Tab shift+Tab Return # back up to Kaufscripte
buy=$(wait_window "Kaufscripte generieren")
# The focus starts on the first option; Shift+Tab goes round to the last control, Abbruch.
send_keys "$buy" shift+Tab Return
wait_window_gone "Kaufscripte generieren"
expect_no_window "Keine Auswahl getroffen!"
[[ ! -e "$WORK/started.log" ]] || fail "a helper was started: $(cat "$WORK/started.log")"

echo "Enter in the key box still means OK"
send_keys "$MAIN" Return
buy=$(wait_window "Kaufscripte generieren")
send_keys "$buy" shift+Tab shift+Tab shift+Tab shift+Tab Return # Abbruch, OK, Taste fangen, key box
box=$(wait_window "Keine Auswahl getroffen!")
send_keys "$box" Return
wait_window_gone "Keine Auswahl getroffen!"
app_running || fail "the program ended"
echo "PASS"
