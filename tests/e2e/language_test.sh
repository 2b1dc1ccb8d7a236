#!/usr/bin/env bash
# The program follows the system's language: with an English locale the movement window reads
# "Movement scripts"; with a German one, and with the C locale (no translation), it keeps its
# own German, "Bewegungsscripts".
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir

# Starts the program in one locale, opens the movement window from the main window and
# expects its caption; then ends the program.
movement_caption_in() {
    local locale=$1 language=$2 caption=$3 main
    echo "LANG=$locale: the movement window reads '$caption'"
    export LANG=$locale LC_ALL=$locale LANGUAGE=$language
    start_app
    main=$(wait_window "Velmorax V$VELMORAX_VERSION")
    # The fifth button of the column; the focus starts on the third, the default Kaufscripte.
    send_keys "$main" Tab Tab space
    wait_window "$caption" >/dev/null
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    wait_window_gone "$caption"
}

movement_caption_in en_US.UTF-8 en_US "Movement scripts"
movement_caption_in de_DE.UTF-8 de_DE "Bewegungsscripts"
movement_caption_in C "" "Bewegungsscripts"
[[ ! -e "$WORK/velmorax-sprache.cfg" ]] || fail "a language was stored without a choice"
echo "PASS"
