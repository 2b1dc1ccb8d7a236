#!/usr/bin/env bash
# The key window under real X key and mouse events, once with a German and once with a US
# layout: the key's position decides its name. A probe program runs CaptureKey in a loop
# against a game folder and logs each key name and each message it shows.
source "$(dirname "$0")/lib.sh"
start_x

GAME="$E2E_TMP/Half-Life/cstrike"
LOG="$E2E_TMP/keys.log"
mkdir -p "$GAME"
printf 'unbindall\r\nbind "w" "+forward"\r\nbind "f" "+duckjump"\r\n' >"$GAME/config.cfg"

# Waits for the next line of the log and compares it.
expect_line() {
    local want=$1
    LINE=$((LINE + 1))
    wait_until 20 sh -c "[ \$(wc -l <'$LOG') -ge $LINE ]" ||
        fail "no line $LINE ('$want'); log: $(tr '\n' '/' <"$LOG")"
    local got
    got=$(sed -n "${LINE}p" "$LOG")
    [[ "$got" == "$want" ]] || fail "line $LINE is '$got', expected '$want'"
}

# Waits for a visible window with this title other than the one given, and prints its id.
wait_new_window() {
    local title=$1 old=${2:-} id deadline=$((SECONDS + 30))
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true); do
            if [[ "$id" != "$old" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    fail "no new window '$title'"
}

# The key window of the next capture.
next_key_window() {
    KEY_WINDOW=$(wait_new_window Tasteneingabe "$KEY_WINDOW")
}

press() {
    next_key_window
    send_keys "$KEY_WINDOW" "$1"
}

# Answers a message box with a key.
answer() {
    local title=$1 key=$2
    BOX=$(wait_new_window "$title" "$BOX")
    send_keys "$BOX" "$key"
}

click() {
    next_key_window
    xdotool windowactivate --sync "$KEY_WINDOW" >/dev/null 2>&1 || true
    xdotool mousemove --window "$KEY_WINDOW" 60 12 click "$1"
}

run_layout() {
    local layout=$1
    shift
    echo "layout $layout"
    setxkbmap -model pc105 "$layout"
    : >"$LOG"
    LINE=0 KEY_WINDOW="" BOX=""
    "$E2E_CAPTURE_KEY" "$GAME/" "$LOG" >"$E2E_TMP/probe-$layout.log" 2>&1 &
    local probe=$!
    E2E_PIDS+=("$probe")

    # Key positions named by this layout's symbols, and the names they must give.
    while (($#)); do
        press "$1"
        expect_line "key: $2"
        shift 2
    done

    echo "  Tab: two notices, then TAB"
    press Tab
    expect_line "box: Taste:9"
    answer Velmorax Return
    expect_line "box: TAB"
    answer Velmorax Return
    expect_line "key: TAB"

    echo "  the key labelled <: warning, and the window comes back"
    press 94 # by key code: with a US layout, less is found first as Shift+comma
    expect_line "box: Tastencode 226 nicht bekannt"
    answer "Nicht bekannte Taste" Return
    # The Return that answered the box goes up in the new window and must not count.
    press F5
    expect_line "key: F5"

    echo "  mouse buttons"
    click 1
    expect_line "key: MOUSE1"
    click 3
    expect_line "key: MOUSE2"

    echo "  an earlier bind: Nein brings the window back, Ja keeps the key"
    press f
    expect_line 'box: Soll folgendes Bind überschrieben werden?: bind "f" "+duckjump"'
    answer Velmorax Escape
    press f
    expect_line 'box: Soll folgendes Bind überschrieben werden?: bind "f" "+duckjump"'
    answer Velmorax Return
    expect_line "key: f"

    kill "$probe"
}

# shellcheck disable=SC1003 # '\' is the game's name of the backslash key
# xdotool takes the first key that has a symbol: dead_circumflex also sits on the AltGr level
# of the key labelled Ä, so the key labelled ^ is given by its key code.
run_layout de z y y z udiaeresis '[' ssharp - numbersign '\' 49 '`' \
    Return ENTER KP_Enter KP_ENTER KP_Multiply '*' F5 F5 shift+a SHIFT Escape ESC
# shellcheck disable=SC1003
run_layout us y y z z bracketleft '[' minus - backslash '\' grave '`' \
    Return ENTER KP_Enter KP_ENTER KP_Multiply '*' F5 F5 shift+a SHIFT Escape ESC
echo "PASS"
