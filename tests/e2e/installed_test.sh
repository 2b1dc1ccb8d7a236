#!/usr/bin/env bash
# The installed program: the install layout, the desktop entry, and one start through the
# desktop entry from the install folder (and from a folder of the user's own when the install
# folder is read-only).
source "$(dirname "$0")/lib.sh"

prefix="$E2E_TMP/Velmorax Spiele"
cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

echo "install layout"
for file in velmorax velmorax-start; do
    [[ -x "$prefix/$file" ]] || fail "$file is missing or not executable"
done
[[ -f "$prefix/README.md" ]] || fail "README.md is missing"
desktop="$prefix/share/applications/velmorax.desktop"
[[ -f "$desktop" ]] || fail "the desktop file is missing"
[[ -f "$prefix/share/icons/hicolor/scalable/apps/velmorax.svg" ]] || fail "the icon is missing"
desktop-file-validate "$desktop" || fail "the desktop file is not valid"
grep -qxF "Path=$prefix" "$desktop" || fail "the desktop file does not start in the install folder"
if [[ -x "$BUILD_DIR/bin/Setup.sub" ]]; then
    for name in Setup Chatscript Radioscript Kaufscript Anderescript; do
        [[ -x "$prefix/bin/$name.sub" ]] || fail "bin/$name.sub is missing"
    done
fi

# Starts the program as a desktop launcher does: in the folder given by Path, with the
# command given by Exec (one quoted path). Arguments before that run it, e.g. as another user.
start_from_desktop_entry() {
    local path exec
    path=$(sed -n 's/^Path=//p' "$desktop")
    exec=$(sed -n 's/^Exec=//p' "$desktop")
    exec=${exec#\"}
    exec=${exec%\"}
    [[ -x "$exec" ]] || fail "Exec does not name the installed launcher: $exec"
    (cd "$path" && exec "$@" "$exec") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    E2E_PIDS+=("$APP_PID")
}

quit_app() {
    send_keys "$1" Escape
    send_keys "$(wait_window "Achtung")" Return
    wait_until 20 sh -c "! kill -0 $APP_PID" || fail "the program did not end after Ja"
}

start_x
GAME="$E2E_TMP/Half-Life/cstrike"
mkdir -p "$GAME"
printf '#18\r\n' >"$GAME/velmalias.cfg"
printf 'exec velmalias.cfg\r\n' >"$GAME/userconfig.cfg"

echo "starts in the install folder and reads velmorax.cfg there"
printf '%s/\r\n' "$GAME" >"$prefix/velmorax.cfg"
start_from_desktop_entry
quit_app "$(wait_window "Velmorax V$VELMORAX_VERSION")"

echo "read-only install folder: runs in the user's own folder"
rm "$prefix/velmorax.cfg"
chmod a-w "$prefix"
# Root may write anywhere, so the program then runs as an ordinary user.
user=()
if ((EUID == 0)); then
    chmod 755 "$E2E_TMP"
    user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env)
fi
export XDG_DATA_HOME="$E2E_TMP/data"
own="$XDG_DATA_HOME/velmorax"
mkdir -p "$own" "$E2E_TMP/runtime-user"
printf '%s/\r\n' "$GAME" >"$own/velmorax.cfg"
if ((EUID == 0)); then
    chown -R nobody "$XDG_DATA_HOME" "$E2E_TMP/runtime-user"
    chmod 700 "$E2E_TMP/runtime-user"
fi
start_from_desktop_entry "${user[@]}" env DISPLAY="$DISPLAY" XDG_DATA_HOME="$XDG_DATA_HOME" \
    XDG_RUNTIME_DIR="$E2E_TMP/runtime-user" HOME="$E2E_TMP/data"
quit_app "$(wait_window "Velmorax V$VELMORAX_VERSION")"
[[ "$(readlink "$own/bin")" == "$prefix/bin" ]] || fail "the user's bin does not link to the installed one"
chmod u+w "$prefix"
echo "PASS"
