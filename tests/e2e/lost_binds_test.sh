#!/usr/bin/env bash
# Lost binds at start: a movement bind is generated, the game "quits" and rewrites config.cfg
# without it; the next start asks "Binds verloren", and Ja writes the bind back.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
start_main_window
generate_movement_bind "$MAIN" >/dev/null

echo "the run ends; the game quits and rewrites config.cfg from the binds it held"
kill "$APP_PID"
wait_until 30 sh -c "! kill -0 $APP_PID" || fail "the program did not end"
printf 'unbindall\r\nbind "w" "+forward"\r\nbind "MOUSE1" "+attack"\r\nexec userconfig.cfg\r\n' \
    >"$GAME/config.cfg"

echo "the next start asks, and Ja writes the bind back"
start_app
box=$(wait_window "Binds verloren")
send_keys "$box" Return
wait_window "Velmorax V$VELMORAX_VERSION" >/dev/null
wait_file_contains "$GAME/config.cfg" 'bind "f" "ducking"'
app_running || fail "the program ended"
echo "PASS"
