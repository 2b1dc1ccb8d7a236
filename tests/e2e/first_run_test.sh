#!/usr/bin/env bash
# First run without a PathStore: the game is found in a Steam library below HOME, the offered
# path is confirmed with Enter, the PathStore is written, setup starts and the main window
# opens. Then a first run where every way is declined ends without the main window.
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

echo "Steam library: the path is offered, Enter confirms it"
WORK="$E2E_TMP/work"
mkdir -p "$WORK"
install_recorders
start_app
box=$(wait_window "Half-Life gefunden")
send_keys "$box" Return
wait_file_contains "$WORK/started.log" "Setup.sub"
main=$(wait_window "Velmorax")
[[ "$(cat "$WORK/velmorax.cfg")" == "$game"$'\r' ]] || fail "PathStore holds '$(cat "$WORK/velmorax.cfg")'"
kill "$APP_PID"
rm -rf "$WORK"

echo "everything declined: the error, then the run ends"
rm -rf "$HOME/.local/share/Steam"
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
