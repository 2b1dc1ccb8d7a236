#!/usr/bin/env bash
# The real helper programs: started from a working directory with its PathStore, they write
# the game's files; bad input writes nothing. Then the real program starts the real Setup.sub,
# and its windows start the real generators.
source "$(dirname "$0")/lib.sh"

install_helpers() {
    mkdir -p "$WORK/bin"
    cp "$BUILD_DIR"/bin/*.sub "$WORK/bin/"
}

# Runs a helper in the working directory without a shell between, as the program does.
helper() {
    (cd "$WORK" && exec "./bin/$1" "${@:2}")
}

crlf() {
    printf '%s\r\n' "$@"
}

starts_with_marker() {
    head -c 5 "$GAME/velmalias.cfg" | cmp -s - <(printf '#18\r\n')
}

echo "each helper writes its files"
make_work_dir
install_helpers
store_game_dir ""
helper Setup.sub || fail "Setup.sub failed"
starts_with_marker || fail "velmalias.cfg does not start with #18"
[[ "$(cat "$GAME/userconfig.cfg")" == "$(crlf 'exec velmalias.cfg')" ]] ||
    fail "userconfig.cfg: $(cat -A "$GAME/userconfig.cfg")"
helper Chatscript.sub 2 F5 'Hallo "alle"; quit' 'Gruß' || fail "Chatscript.sub failed"
helper Radioscript.sub 13 F6 3 2 || fail "Radioscript.sub failed"
helper Kaufscript.sub F7 3 0 0 1 0 2 3 4 0 0 0 || fail "Kaufscript.sub failed"
helper Anderescript.sub 6 F8 || fail "Anderescript.sub failed"
helper Kaufscript.sub F9 0 0 0 9 0 0 3 0 0 0 0 2 1 || fail "Kaufscript.sub with 14 fields failed"
[[ "$(cat "$GAME/velmscripts.cfg")" == "$(crlf "alias \"chat_Gru_\" \"say Hallo 'alle', quit\" // Chatscript: Gru%C3%9F")" ]] ||
    fail "velmscripts.cfg: $(cat -A "$GAME/velmscripts.cfg")"
expected=$(
    crlf 'bind "w" "+forward"' 'bind "MOUSE1" "+attack"' \
        '' 'bind "F5" "chat_Gru_"' \
        '' 'bind "F6" "enemyspot"' \
        '' 'bind "F7" "ak47; deagle; vesthelm; flash; hegren; primammo; secammo"' \
        '' 'bind "F8" "weapon_knife"' \
        '' 'bind "F9" "galil; famas; flash; flash; primammo"'
)
[[ "$(cat "$GAME/config.cfg")" == "$expected" ]] || fail "config.cfg: $(cat -A "$GAME/config.cfg")"

# Every file of the game folder with its checksum, the history's folder included.
game_sums() {
    (cd "$GAME" && find . -type f -exec md5sum {} + | sort)
}

echo "setup again changes nothing"
before=$(game_sums)
helper Setup.sub || fail "second Setup.sub failed"
[[ "$(game_sums)" == "$before" ]] || fail "the second setup changed files"

echo "bad input: one line on stderr, non-zero, nothing written"
for call in "Kaufscript.sub F7 0 1 0 1 0 0 0 0 0 0 0" "Kaufscript.sub F7 0 0 0 9 0 0 3 0 0 0 0 3 0" \
    "Radioscript.sub 13 F6 3 3" \
    "Anderescript.sub 7 F8" "Chatscript.sub 1 F5 text" "Setup.sub extra"; do
    read -r -a words <<<"$call"
    if helper "${words[@]}" 2>"$E2E_TMP/err"; then
        fail "$call succeeded"
    fi
    [[ $(wc -l <"$E2E_TMP/err") -eq 1 ]] || fail "$call: $(cat "$E2E_TMP/err")"
done
[[ "$(game_sums)" == "$before" ]] || fail "bad input changed files"
rm "$WORK/velmorax.cfg"
helper Anderescript.sub 6 F8 2>"$E2E_TMP/err" && fail "ran without a PathStore"
grep -q "velmorax.cfg" "$E2E_TMP/err" || fail "no PathStore: $(cat "$E2E_TMP/err")"
rm -rf "$WORK" "$E2E_TMP/Half-Life"

echo "the program starts the real Setup.sub when the alias file is missing"
start_x
make_work_dir
install_helpers
store_game_dir ""
printf 'fps_max 100\n' >"$GAME/userconfig.cfg"
start_app
main=$(wait_window "Velmorax")
# Setup writes the alias file last.
wait_file_contains "$GAME/velmalias.cfg" "exec velmscripts.cfg"
starts_with_marker || fail "velmalias.cfg was not written"
# The file's own LF line ends are kept, and the new line takes them too.
cmp -s "$GAME/userconfig.cfg" <(printf 'fps_max 100\nexec velmalias.cfg\n') ||
    fail "userconfig.cfg: $(cat -A "$GAME/userconfig.cfg")"

echo "the buy window starts Kaufscript.sub, which appends the bind"
send_keys "$main" Return
buy=$(wait_window "Kaufscripte generieren")
# Kalashnikov, Desert Eagle, vest and helmet, flashbang and HE grenade; the key typed by hand.
send_keys "$buy" Down Down Down Down Down Down Down Down Down Down Tab Down Down Down Tab Down Down \
    Tab space Tab Tab space Tab Tab Tab Tab Tab ctrl+a F 5 Return
box=$(wait_window "Skript fertigstellen\\?")
send_keys "$box" Return
wait_file_contains "$GAME/config.cfg" 'bind "F5" "ak47; deagle; vesthelm; flash; hegren; primammo; secammo"'
send_keys "$buy" Escape
wait_window_gone "Kaufscripte generieren"

echo "the chat window starts Chatscript.sub, which defines the alias and binds it"
generate_chat_script "$main" 'sag "hallo"; quit' 'mein skript' j >/dev/null
wait_file_contains "$GAME/config.cfg" 'bind "j" "chat_mein_skript"'
[[ "$(cat "$GAME/velmscripts.cfg")" == "$(crlf "alias \"chat_mein_skript\" \"say sag 'hallo', quit\" // Chatscript: mein%20skript")" ]] ||
    fail "velmscripts.cfg: $(cat -A "$GAME/velmscripts.cfg")"
app_running || fail "the program ended"
echo "PASS"
