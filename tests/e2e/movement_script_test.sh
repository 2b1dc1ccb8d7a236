#!/usr/bin/env bash
# A movement script through the real main window: bewegen, toggle duck, Taste fangen, the key
# F, OK and Ja. config.cfg gains an empty line and the bind, each ended by CR LF.
source "$(dirname "$0")/lib.sh"
start_x_with_game_dir
before="$E2E_TMP/config.before"
cp "$GAME/config.cfg" "$before"
start_main_window

echo "bewegen, toggle duck, Taste fangen and the key F, OK and Ja append the bind"
generate_movement_bind "$MAIN" >/dev/null
expected="$E2E_TMP/config.expected"
{ cat "$before"; printf '\r\nbind "f" "ducking"\r\n'; } >"$expected"
cmp "$expected" "$GAME/config.cfg" || fail "config.cfg: $(od -c "$GAME/config.cfg" | tail -n 4)"
app_running || fail "the program ended"
echo "PASS"
