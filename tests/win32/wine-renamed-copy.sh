#!/bin/sh
# A copy of the Windows program under another name, under wine on a private X display: run
# as Alarm.exe, the autostart box writes a Run value that names Alarm.exe, the file that
# runs; a Zelmo.exe beside it, started next, shows the box clear, for that value starts not
# it; Alarm.exe, started again, shows it ticked.
#
# usage: wine-renamed-copy.sh <Zelmo.exe> <zelmo-driver.exe> <wine-run.sh>
#
# Exit 0 when every check passed, 77 when Xvfb or wine is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u

# shellcheck source=tests/win32/wine-session.sh
. "$(dirname "$0")/wine-session.sh"
take_arguments "ZELMO DRIVER WINE_RUN" "$@"
require_tools Xvfb wine
bound_run 120 "$@"

TITLE="zelmob V1.1"
BOX="Автозагрузка будильника"
RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'

ZELMO_PID=""
RUN=""
cleanup() {
  stop_process "$ZELMO_PID"
  LANG=C "$WINE_RUN" reg delete "$RUN_KEY" /v Zelmob.exe /f >/dev/null 2>&1
  stop_process "$XVFB_PID"
  [ -n "$RUN" ] && rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

drive() { "$WINE_RUN" "$DRIVER" "$@" 2>/dev/null | tr -d '\r'; }

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-renamed.XXXXXX") || exit 1
mkdir -p "$RUN/app"
cp "$ZELMO" "$RUN/app/Alarm.exe" || exit 1
cp "$ZELMO" "$RUN/app/Zelmo.exe" || exit 1
printf '1 \317\345\360\342\340\377=A,100\r\n' >"$RUN/app/Speaker.txt"
start_wine "$WINE_RUN"
LANG=C "$WINE_RUN" reg delete "$RUN_KEY" /v Zelmob.exe /f >/dev/null 2>&1

run_value() {
  LANG=C "$WINE_RUN" reg query "$RUN_KEY" /v Zelmob.exe 2>/dev/null | tr -d '\r' |
    awk '$1 == "Zelmob.exe" { sub(/^ *Zelmob.exe *REG_SZ */, ""); print }'
}
program_ended() { ! alive "$ZELMO_PID"; }
# start <file>: that copy started from its folder, its window there.
start() {
  (cd "$RUN/app" && exec "$WINE_RUN" "$RUN/app/$1") >>"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  [ -n "$(drive window "$TITLE")" ] || fail "$1: the window is shown"
}
# stop <file>: the window closed, the program ended.
stop() {
  drive close "$TITLE" >/dev/null
  if wait_for 20 program_ended; then ZELMO_PID=""; else fail "$1 ends when its window closes"; fi
}

# --- Run as Alarm.exe: the value names Alarm.exe ---------------------------------------------

start Alarm.exe
drive click "$TITLE" "$BOX" >/dev/null
run_value_written() { [ -n "$(run_value)" ]; }
wait_for 10 run_value_written
# shellcheck disable=SC1003 # a backslash for the Windows path, not an escaped quote
ALARM=$(printf 'Z:%s\\Alarm.exe' "$RUN/app" | tr / '\\')
if [ "$(run_value)" = "$ALARM" ]; then
  pass "run as Alarm.exe, the Run value names Alarm.exe in its folder"
else
  fail "run as Alarm.exe, the Run value names Alarm.exe in its folder; it is:"
  run_value | od -c | head -5
fi
stop Alarm.exe

# --- Zelmo.exe beside it: not started by that value ------------------------------------------

start Zelmo.exe
if [ "$(drive checked "$TITLE" "$BOX")" = 0 ]; then
  pass "Zelmo.exe beside it shows the box clear"
else
  fail "Zelmo.exe beside it shows the box clear"
fi
stop Zelmo.exe
check "starting Zelmo.exe leaves the value as it was" [ "$(run_value)" = "$ALARM" ]

# --- Alarm.exe again: its own value ----------------------------------------------------------

start Alarm.exe
if [ "$(drive checked "$TITLE" "$BOX")" = 1 ]; then
  pass "Alarm.exe, started again, shows the box ticked"
else
  fail "Alarm.exe, started again, shows the box ticked"
fi
stop Alarm.exe

[ "$failures" -eq 0 ] || cat "$RUN/zelmo.log"
finish
