#!/usr/bin/env bash
# Start-up of the real program: the caption, setup when the alias file is out of date, a
# missing bin folder, and ending the run.
source "$(dirname "$0")/lib.sh"
start_x

echo "current alias file: version caption, no setup"
make_work_dir
install_recorders
store_game_dir "#18"
start_main_window
[[ ! -e "$WORK/started.log" ]] || fail "setup was started"

echo "Ende answered with Nein keeps the program running"
send_keys "$MAIN" Escape
box=$(wait_window "Achtung")
send_keys "$box" Escape
wait_window_gone "Achtung"
app_running || fail "the program ended after Nein"

echo "Ende answered with Ja ends the program"
send_keys "$MAIN" Escape
box=$(wait_window "Achtung")
send_keys "$box" Return
wait_until 20 sh -c "! kill -0 $APP_PID" || fail "the program did not end after Ja"
rm -rf "$WORK" "$GAME"

echo "outdated alias file: notice, then setup, then the version caption"
make_work_dir
install_recorders
store_game_dir "#17"
start_app
box=$(wait_window "Aktualisiere velmalias.cfg")
send_keys "$box" Return
wait_file_contains "$WORK/started.log" "Setup.sub"
wait_window "Velmorax V$VELMORAX_VERSION" >/dev/null
kill "$APP_PID"
rm -rf "$WORK" "$GAME"

echo "bin folder missing: error, then the main window"
make_work_dir
store_game_dir ""
start_app
box=$(wait_window "Fehler beim ausführen einer Datei")
xdotool search --onlyvisible --name "^Velmorax" >/dev/null 2>&1 &&
    fail "main window shown before the error was answered"
send_keys "$box" Return
wait_window "Velmorax" >/dev/null
echo "PASS"
