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
# Every run has 1 GiB of address space and 20 seconds, so a runaway fails instead of hanging.
lang=C
run() {
    local expected=$1
    shift
    (cd "$work" && ulimit -v 1048576 && env -u DISPLAY -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$lang" QT_QPA_PLATFORM=xcb timeout 20 "$velmorax" "$@" >"$work/out" 2>"$work/err")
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

# Execs that branch: a file running itself under twelve spellings of its name, and seventeen
# files each running the next four times. Both end at once, the second with one finding where
# the model gives up.
fan=$work/fan
mkdir -p "$fan/self" "$fan/chain"
echo 'exec x.cfg' >"$fan/self/config.cfg"
prefix=
: >"$fan/self/check.expected"
for line in $(seq 1 12); do
    echo "exec ${prefix}x.cfg" >>"$fan/self/x.cfg"
    # shellcheck disable=SC1111 # the program quotes with „ “
    printf 'x.cfg:%d\texec „%sx.cfg“ ruft eine Datei auf, die gerade läuft (Schleife)\n' \
        "$line" "$prefix" >>"$fan/self/check.expected"
    prefix=./$prefix
done
echo 'bind F1 slot1' >>"$fan/self/x.cfg"
run 1 --check "$fan/self"
expect_out "$fan/self/check.expected"
run 0 --binds "$fan/self"
printf 'F1\tslot1\tx.cfg:13\n' | diff -u - "$work/out" >&2 || fail "--binds of the self exec"
for k in $(seq 0 15); do
    name=f$k.cfg
    [ "$k" -gt 0 ] || name=config.cfg
    printf 'exec f%d.cfg\n' $((k + 1)) $((k + 1)) $((k + 1)) $((k + 1)) >"$fan/chain/$name"
done
echo 'bind F1 slot1' >"$fan/chain/f16.cfg"
run 1 --check "$fan/chain"
[ "$(grep -c 'Zu viele exec-Aufrufe; die Auswertung endet hier$' "$work/out")" -eq 1 ] &&
    [ "$(wc -l <"$work/out")" -eq 1 ] || fail "--check of the exec fan-out: $(cat "$work/out")"
run 0 --binds "$fan/chain"
printf 'F1\tslot1\tf16.cfg:1\n' | diff -u - "$work/out" >&2 || fail "--binds of the exec fan-out"

# Control characters in a bind or a finding come out escaped, and so does the backslash: every
# line of --binds keeps its three fields, and nothing reaches the terminal raw. Each case: the
# bytes as printf %b writes them into the bind's text, and how --binds shows them.
ctl=$work/ctl
mkdir "$ctl"
n=0
while IFS='|' read -r bytes shown; do
    n=$((n + 1))
    printf 'bind "F%d" "say <%b>"\n' "$n" "$bytes" >>"$ctl/config.cfg"
    printf 'F%d\tsay <%s>\tconfig.cfg:%d\n' "$n" "$shown" "$n" >>"$ctl/binds.unsorted"
done <<'CASES'
\033]0;PWNED\007|\x1b]0;PWNED\x07
\t|\t
\r|\r
\0|\x00
\001|\x01
\177|\x7f
\302\233|\u009b
\\|\\
\\t|\\t
ä €|ä €
CASES
LC_ALL=C sort "$ctl/binds.unsorted" >"$ctl/binds.expected"
printf 'bind "\033[31mROT" slot1\nexec "a\tb.cfg"\n' >>"$ctl/config.cfg"
run 0 --binds "$ctl"
expect_out "$ctl/binds.expected"
awk -F '\t' 'NF != 3 { exit 1 }' "$work/out" || fail "a line of --binds lost its three fields"
run 1 --check "$ctl"
# The ';' in the first bind splits it when the key runs it: PWNED is a command of its own.
# shellcheck disable=SC1111 # the program quotes with „ “
printf '%s\t%s\n' config.cfg:1 'Taste „F1“ ruft „pwned“ auf, das nirgends definiert ist' \
    "config.cfg:$((n + 1))" 'Eine Taste „\x1b[31mROT“ kennt das Spiel nicht' \
    "config.cfg:$((n + 2))" 'Die Datei „a\tb.cfg“ fehlt' | diff -u - "$work/out" >&2 ||
    fail "--check with control characters"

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
