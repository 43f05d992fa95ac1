#!/bin/sh
# Where the real Zelmo.exe under wine keeps its settings: in a program folder that refuses
# writes (as Program Files does for a standard user) they go to %APPDATA%\Zelmo\zelmo.ft and
# are read from there at the next start (the copy's own file only until then); in a writable
# folder they stay beside the program, and the temporary files that killed saves left there
# are removed by the next save; a zelmo.ft that is a directory or larger than 16 MB is left as
# it is, and one line says so.
#
# usage: wine-settings-place.sh <Zelmo.exe> <zelmo-driver.exe> <wine-run.sh>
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

ZELMO_PID=""
RUN=""
LOCKED=""
unlock() {
  [ -n "$LOCKED" ] || return 0
  if [ "$(id -u)" = 0 ]; then chattr -i "$LOCKED" 2>/dev/null; else chmod 755 "$LOCKED"; fi
  LOCKED=""
}
end_at_exit ZELMO_PID
trap 'unlock; if [ -n "${APPDATA_DIR:-}" ]; then rm -rf "$APPDATA_DIR/Zelmo"; fi; end_run' EXIT

drive() { "$WINE_RUN" "$DRIVER" "$@"; }

# lock <directory>: no file may be made in it, for root as for a user.
lock() {
  if [ "$(id -u)" = 0 ]; then
    chattr +i "$1" || return 1
  else
    chmod 555 "$1" || return 1
  fi
  LOCKED=$1
  ! touch "$1/.trial" 2>/dev/null
}

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-wine-place.XXXXXX") || exit 1
mkdir -p "$RUN/locked" "$RUN/open" "$RUN/run"
cp "$ZELMO" "$RUN/locked/Zelmo.exe" && cp "$ZELMO" "$RUN/open/Zelmo.exe" || exit 1
printf '1 a=A,100\r\n2 b=C_1,100\r\n' >"$RUN/run/Speaker.txt"
start_wine "$WINE_RUN"
# The user's application data folder in the test prefix, as the program finds it; its Zelmo
# folder belongs to this test alone and goes at the end.
appdata=$("$WINE_RUN" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
APPDATA_DIR=$("$WINE_RUN" winepath -u "$appdata" 2>/dev/null | tr -d '\r')
APPDATA_DIR=${APPDATA_DIR%/}
if [ -z "$appdata" ] || [ ! -d "$APPDATA_DIR" ]; then
  fail "the prefix's %APPDATA% is found (\"$appdata\", \"$APPDATA_DIR\")"
  finish
fi
rm -rf "$APPDATA_DIR/Zelmo"

# run_once <program folder>: the program started, its window seen, closed with WM_CLOSE.
run_once() {
  (cd "$RUN/run" && exec "$WINE_RUN" "$1/Zelmo.exe") >"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  shown() { drive window "$TITLE" >/dev/null 2>&1 || ! alive "$ZELMO_PID"; }
  wait_for 30 shown
  drive close "$TITLE" >/dev/null 2>&1
  if ended_within 20 ZELMO_PID; then
    check "$2: closing exits 0 (code $STATUS)" [ "$STATUS" -eq 0 ]
  else
    fail "$2: closing ends the program (still running 20 s later)"
    stop_process "$ZELMO_PID"
    ZELMO_PID=""
  fi
}

# --- A program folder that refuses writes ------------------------------------------------------

# The copy's own file, which it may read but not write.
printf '[other]\r\nkept=yes\r\n[save]\r\n\354\345\353\356\344\350\377=2\r\n' >"$RUN/locked/zelmo.ft"
if lock "$RUN/locked"; then
  run_once "$RUN/locked" "a locked folder"
  saved="$APPDATA_DIR/Zelmo/zelmo.ft"
  if grep -q 'kept=yes' "$saved" 2>/dev/null && grep -q '=2' "$saved"; then
    pass "a locked folder: its own file is read, and all of it saved in %APPDATA%\\Zelmo\\zelmo.ft"
  else
    fail "a locked folder: its own file is read, and all of it saved in %APPDATA%\\Zelmo\\zelmo.ft"
    od -c "$saved" 2>&1 | head
  fi
  check "a locked folder: its own file is as it was" grep -q '=2' "$RUN/locked/zelmo.ft"
  # From then on the user's file is the one read: a choice there is kept through a run.
  printf '[save]\r\n\354\345\353\356\344\350\377=1\r\n' >"$saved"
  run_once "$RUN/locked" "a locked folder, again"
  if grep -q "=1" "$saved"; then
    pass "a locked folder: the choice saved in %APPDATA% is read from there"
  else
    fail "a locked folder: the choice saved in %APPDATA% is read from there; the file holds:"
    od -c "$saved" | head
  fi
  unlock
else
  fail "the program folder can be locked"
fi

# --- Temporary files of killed saves ------------------------------------------------------------

# Left by processes long gone, and one name that is no temporary file of ours.
for stale in zelmo.ft.99991.0.tmp zelmo.ft.99993.7.tmp; do : >"$RUN/open/$stale"; done
: >"$RUN/open/zelmo.ft.backup.tmp"
run_once "$RUN/open" "a writable folder"
check "a writable folder: the settings are beside the program" test -s "$RUN/open/zelmo.ft"
left=$(cd "$RUN/open" && printf '%s ' *)
if [ "$left" = "Zelmo.exe zelmo.ft zelmo.ft.backup.tmp " ]; then
  pass "a writable folder: the stale temporary files are gone, other files kept"
else
  fail "a writable folder: the stale temporary files are gone, other files kept (left: $left)"
fi

# --- A settings file that is not read ---------------------------------------------------------

# A directory in its place, then a file of 16 MB and a byte: neither is replaced, and one
# line names it and says why.
mkdir -p "$RUN/unread" && cp "$ZELMO" "$RUN/unread/Zelmo.exe"
mkdir "$RUN/unread/zelmo.ft"
run_once "$RUN/unread" "a directory in its place"
check "a directory in its place: it is left as it was" test -d "$RUN/unread/zelmo.ft"
check "a directory in its place: one line says the run's settings are not saved, and why" \
  test "$(grep -c 'the settings of this run are not saved: .*zelmo.ft: it was not read (it is a directory)' "$RUN/zelmo.log")" = 1
rmdir "$RUN/unread/zelmo.ft"
printf '[save]\r\n' >"$RUN/unread/zelmo.ft"
truncate -s $((16 * 1024 * 1024 + 1)) "$RUN/unread/zelmo.ft"
sum=$(md5sum <"$RUN/unread/zelmo.ft")
run_once "$RUN/unread" "16 MB and a byte"
check "16 MB and a byte: it is left byte for byte as it was" test "$(md5sum <"$RUN/unread/zelmo.ft")" = "$sum"
check "16 MB and a byte: one line says the run's settings are not saved, and why" \
  test "$(grep -c 'the settings of this run are not saved: .*zelmo.ft: it was not read (it is larger than 16 MB)' "$RUN/zelmo.log")" = 1
check "16 MB and a byte: nothing else is said" test "$(grep -c zelmo "$RUN/zelmo.log")" = 1

[ "$failures" -eq 0 ] || cat "$RUN/zelmo.log"
finish
