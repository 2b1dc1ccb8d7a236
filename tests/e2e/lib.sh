# shellcheck shell=bash
# Shared steps of the end-to-end tests: a private X server with a window manager, a working
# directory with a game folder, and waiting for windows and files instead of sleeping.
set -euo pipefail

E2E_TMP=$(mktemp -d /tmp/velmorax-e2e.XXXXXX)
export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
E2E_PIDS=()
# The program speaks the system's language. The tests read German windows, whatever the
# machine's locale, unless a test sets the language itself before start_app.
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=C.UTF-8

e2e_cleanup() {
    local pid
    for pid in "${E2E_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [[ -n "${DISPLAY:-}" ]]; then
        echo "windows on screen:" >&2
        xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/  /' >&2 || true
    fi
    exit 1
}

# Waits until a command succeeds, for at most $1 seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display and a window manager on it.
start_x() {
    local display_file="$E2E_TMP/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
    E2E_PIDS+=($!)
    wait_until 60 test -s "$display_file" || fail "Xvfb did not start"
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
    # A window manager that dies while starting (seen on a loaded machine) is started again.
    local attempt wm_pid
    for attempt in 1 2 3; do
        openbox --sm-disable >>"$E2E_TMP/openbox.log" 2>&1 &
        wm_pid=$!
        E2E_PIDS+=("$wm_pid")
        if wait_until 40 sh -c "kill -0 $wm_pid && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"; then
            return 0
        fi
        kill "$wm_pid" 2>/dev/null || true
        echo "window manager start $attempt failed; openbox said:" >&2
        cat "$E2E_TMP/openbox.log" >&2 || true
    done
    fail "window manager did not start"
}

# Makes a working directory with a game folder. Sets WORK and GAME.
make_work_dir() {
    WORK="$E2E_TMP/work"
    GAME="$E2E_TMP/Half-Life/cstrike"
    mkdir -p "$WORK" "$GAME"
    printf 'bind "w" "+forward"\r\nbind "MOUSE1" "+attack"\r\n' >"$GAME/config.cfg"
}

# Points the PathStore at the game folder and writes an alias file with the given marker, and
# the line in userconfig.cfg that runs it, as setup leaves them.
store_game_dir() {
    printf '%s/\r\n' "$GAME" >"$WORK/velmorax.cfg"
    if [[ -n "${1:-}" ]]; then
        printf '%s\r\nalias x y\r\n' "$1" >"$GAME/velmalias.cfg"
        printf 'exec velmalias.cfg\r\n' >"$GAME/userconfig.cfg"
    fi
}

# Puts recording stand-ins for the helper programs into bin/.
install_recorders() {
    mkdir -p "$WORK/bin"
    local name
    for name in Setup Chatscript Radioscript Kaufscript Anderescript; do
        cp "$E2E_RECORDER" "$WORK/bin/$name.sub"
    done
}

# The usual beginning: a display, and a working directory with recording helpers and a game
# folder that setup has prepared.
start_x_with_game_dir() {
    start_x
    make_work_dir
    install_recorders
    store_game_dir "#18"
}

# Starts the program and waits for its main window. Sets APP_PID and MAIN, the window's id.
start_main_window() {
    start_app
    # shellcheck disable=SC2034 # read by the tests
    MAIN=$(wait_window "Velmorax V$VELMORAX_VERSION")
}

# Ctrl+Z in the main window and Ja to "Rückgängig machen"; config.cfg must then be byte for
# byte the file given.
undo_in_main_window() {
    local before=$1 box
    send_keys "$MAIN" ctrl+z
    box=$(wait_window "Rückgängig machen")
    send_keys "$box" Return
    wait_window_gone "Rückgängig machen"
    wait_until 30 cmp -s "$before" "$GAME/config.cfg" ||
        fail "config.cfg: $(od -c "$GAME/config.cfg" | tail -n 4)"
}

# Starts the program in the working directory. Sets APP_PID.
start_app() {
    (cd "$WORK" && exec "$VELMORAX") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

# Waits for a visible window with exactly this title and prints its id.
wait_window() {
    local title=$1 seconds=${2:-60} id=""
    local deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "window '$title' did not appear"
}

# Waits until no visible window has this title.
wait_window_gone() {
    wait_until "${2:-60}" sh -c "! xdotool search --onlyvisible --name '^$1\$'" ||
        fail "window '$1' did not close"
}

# Gives a window the focus and sends it keys.
send_keys() {
    local id=$1
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id"
    xdotool key --clearmodifiers --delay 50 "$@"
}

# Clicks the centre of a window's child area given in window coordinates.
click_at() {
    local id=$1 x=$2 y=$3
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    xdotool mousemove --window "$id" "$x" "$y" click 1
}

# Opens the chat window from the main window, types the chat line and the script name, puts
# the key into the key box, presses OK and answers the question with Ja. Prints the window id.
generate_chat_script() {
    local main=$1 text=$2 name=$3 key=$4 chat box
    click_at "$main" 68 45 # the first button, "Chatscripte"
    chat=$(wait_window "Chatscripte generieren")
    # The focus starts in the chat line; Tab leads to the name, the set option and the key box.
    xdotool windowactivate --sync "$chat" >/dev/null 2>&1 || true
    xdotool type --delay 30 "$text"
    send_keys "$chat" Tab
    xdotool type --delay 30 "$name"
    send_keys "$chat" Tab Tab ctrl+a "$key" Return
    box=$(wait_window "Skript fertigstellen\\?")
    send_keys "$box" Return
    echo "$chat"
}

# Opens the movement window from the main window, picks toggle duck, captures the key F and
# answers OK and Ja; waits for the bind in config.cfg. Prints the movement window's id.
generate_movement_bind() {
    local main=$1 movement keys box
    # The fifth button of the column; the focus starts on the third, the default Kaufscripte.
    send_keys "$main" Tab Tab space
    movement=$(wait_window "Bewegungsscripts")
    # The focus starts on duckjump: Down selects toggleduck, two tabs reach Taste fangen.
    send_keys "$movement" Down Tab Tab space
    keys=$(wait_window "Tasteneingabe")
    send_keys "$keys" f
    wait_window_gone "Tasteneingabe"
    # The focus is back on Taste fangen, where Enter would capture again; Tab leads to OK.
    send_keys "$movement" Tab Return
    box=$(wait_window "Skript fertigstellen\\?")
    send_keys "$box" Return
    wait_file_contains "$GAME/config.cfg" 'bind "f" "ducking"'
    echo "$movement"
}

wait_file_contains() {
    local file=$1 text=$2
    wait_until "${3:-60}" grep -qF -- "$text" "$file" || fail "$file does not contain '$text'"
}

app_running() {
    kill -0 "$APP_PID" 2>/dev/null
}
