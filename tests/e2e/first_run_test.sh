#!/usr/bin/env bash
# First run without a PathStore: the game is found in a Steam library below HOME, the offered
# path is confirmed with Enter, the PathStore is written, setup starts and the main window
# opens. The same with Steam only as a Flatpak; then with the game in both, where the player
# picks one. Then a first run where every way is declined ends without the main window.
source "$(dirname "$0")/lib.sh"
start_x

export HOME="$E2E_TMP/home"
library="$E2E_TMP/Spiele Bibliothek"
mkdir -p "$HOME/.local/share/Steam/steamapps" "$library/steamapps/common/Half-Life/cstrike"
cat >"$HOME/.local/share/Steam/steamapps/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$HOME/.local/share/Steam"
		"label"		""
	}
	"1"
	{
		"path"		"$library"
		"apps"
		{
			"10"		"0"
		}
	}
}
VDF
game="$library/steamapps/common/Half-Life/cstrike/"

WORK="$E2E_TMP/work"

# A first run whose first window (title $1) is answered with Enter: setup starts, the main
# window opens and the PathStore holds the game directory $2.
first_run_takes() {
    mkdir -p "$WORK"
    install_recorders
    start_app
    send_keys "$(wait_window "$1")" Return
    wait_file_contains "$WORK/started.log" "Setup.sub"
    wait_window "Velmorax" >/dev/null
    [[ "$(cat "$WORK/velmorax.cfg")" == "$2"$'\r' ]] ||
        fail "PathStore holds '$(cat "$WORK/velmorax.cfg")'"
    kill "$APP_PID"
    rm -rf "$WORK"
}

echo "Steam library: the path is offered, Enter confirms it"
first_run_takes "Half-Life gefunden" "$game"

echo "Steam as a Flatpak only: its game is offered and stored"
export HOME="$E2E_TMP/flatpak home"
flatpak="$HOME/.var/app/com.valvesoftware.Steam/.local/share/Steam"
mkdir -p "$flatpak/steamapps/common/Half-Life/cstrike"
printf '"libraryfolders"\n{\n\t"0"\n\t{\n\t\t"path"\t\t"%s"\n\t}\n}\n' "$flatpak" \
    >"$flatpak/steamapps/libraryfolders.vdf"
flatpak_game="$flatpak/steamapps/common/Half-Life/cstrike/"
first_run_takes "Half-Life gefunden" "$flatpak_game"

echo "Steam and the Flatpak each with the game: the one played last is picked with Enter"
mkdir -p "$HOME/.local/share/Steam/steamapps/common/Half-Life/cstrike"
touch -d "2026-01-01 12:00" "$HOME/.local/share/Steam/steamapps/common/Half-Life/cstrike/config.cfg"
touch -d "2026-02-01 12:00" "$flatpak_game/config.cfg"
first_run_takes "Mehrere Spielverzeichnisse gefunden" "$flatpak_game"

echo "everything declined: the error, then the run ends"
rm -rf "$HOME/.local/share/Steam" "$HOME/.var"
mkdir -p "$WORK"
install_recorders
start_app
box=$(wait_window "Suche in Festplattenverzeichnissen[?]")
send_keys "$box" Escape
choice=$(wait_window "CS-Verzeichnis suchen")
send_keys "$choice" Escape
box=$(wait_window "Fehler")
send_keys "$box" Return
wait_until 20 sh -c "! kill -0 $APP_PID" || fail "the program did not end"
[[ ! -e "$WORK/velmorax.cfg" ]] || fail "a PathStore was written"
[[ ! -e "$WORK/started.log" ]] || fail "setup was started"
echo "PASS"
