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

# run EXPECTED_CODE ARGS...: runs the program in $work, keeps stdout and stderr. The system
# language is $lang (German unless a case sets it); the language store in $work counts first.
lang=C
run() {
    local expected=$1
    shift
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$lang" QT_QPA_PLATFORM=xcb "$velmorax" "$@" >"$work/out" 2>"$work/err")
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

# The language: the one chosen in the window (velmorax-sprache.cfg) wins, then the system's;
# German otherwise. The binds keep their format in every language.
# Each case: system language, stored choice (- for none), exit code, stream, the line expected
# first on it, arguments.
# shellcheck disable=SC1111 # the English texts quote with “ ”, as the program prints them
while IFS='|' read -r case_lang stored code stream first args; do
    lang=$case_lang
    rm -f "$work/velmorax-sprache.cfg"
    [ "$stored" = - ] || printf '%s\r\n' "$stored" >"$work/velmorax-sprache.cfg"
    # shellcheck disable=SC2086 # the arguments are words
    run "$code" $args
    head -n 1 "$work/$stream" | grep -qxF -- "$first" ||
        fail "$case_lang/$stored $args: $stream begins $(head -n 1 "$work/$stream")"
done <<CASES
en_US.UTF-8|-|0|out|Usage: velmorax [OPTION]|--help
en_GB.UTF-8|-|2|err|velmorax: Unknown option “--bogus”.|--bogus
en_US.UTF-8|-|2|err|velmorax: The folder “$work/weg” does not exist.|--binds $work/weg
en_US.UTF-8|-|1|out|config.cfg:5	“F” is a capital letter and never fires; the key is called “f”|--check $here/cstrike
de_DE.UTF-8|en|0|out|Usage: velmorax [OPTION]|--help
en_US.UTF-8|de|0|out|Aufruf: velmorax [OPTION]|--help
fr_FR.UTF-8|-|0|out|Aufruf: velmorax [OPTION]|--help
CASES
rm -f "$work/velmorax-sprache.cfg"
lang=en_US.UTF-8
run 0 --binds "$here/cstrike"
expect_out "$here/binds.expected"
lang=C

[ "$failures" -eq 0 ] && echo "command line: all checks passed"
exit $((failures > 0))
