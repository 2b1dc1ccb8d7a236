#!/bin/bash
# The command line of the real program: exact output for a fixture game directory, the exit
# codes, and no window: Qt is forced onto a display that does not exist, so a program that
# started its GUI would fail.
set -u
here=$(cd "$(dirname "$0")" && pwd)
velmorax=${VELMORAX:?VELMORAX names the program}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# run EXPECTED_CODE ARGS...: runs the program in $work, keeps stdout and stderr.
run() {
    local expected=$1
    shift
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$velmorax" "$@" \
        >"$work/out" 2>"$work/err")
    local code=$?
    [ "$code" -eq "$expected" ] || fail "$* exited $code, expected $expected"
}

expect_out() {
    diff -u "$1" "$work/out" >&2 || fail "stdout of the last run differs from $1"
}

expect_err() {
    grep -qF -- "$1" "$work/err" || fail "stderr lacks '$1': $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "stdout is not empty: $(cat "$work/out")"
}

run 0 --binds "$here/cstrike"
expect_out "$here/binds.expected"
run 1 --check "$here/cstrike/"
expect_out "$here/check.expected"

# Without GAMEDIR the folder comes from velmorax.cfg in the working directory.
printf '%s/cstrike/\r\n' "$here" >"$work/velmorax.cfg"
run 0 --binds
expect_out "$here/binds.expected"
rm "$work/velmorax.cfg"
run 2 --check
expect_err "velmorax.cfg im Arbeitsverzeichnis nennt keinen"

run 0 --check "$here/../../examples/cstrike"
[ ! -s "$work/out" ] || fail "the sample directory has findings: $(cat "$work/out")"

run 0 --version
printf 'velmorax %s\n' "${VELMORAX_VERSION:?}" | diff -u - "$work/out" >&2 || fail "--version"
run 0 --help
head -n 1 "$work/out" | grep -qx 'Aufruf: velmorax \[OPTION\]' || fail "--help: $(cat "$work/out")"

run 2 --bogus
expect_err 'Unbekannte Option „--bogus“'
run 2 --binds "$here/cstrike" zwei
expect_err 'Zu viele Angaben nach „--binds“'
run 2 --version extra
expect_err 'Zu viele Angaben nach „--version“'
run 2 --binds "$work/weg"
expect_err "existiert nicht"
mkdir "$work/leer"
run 2 --check "$work/leer"
expect_err "keine lesbare config.cfg"

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
