#!/bin/sh
# An install into the user's own prefix, ~/.local, started from its launcher entry by the
# desktop's launchers while ~/.local/bin is not on PATH (as before the next login): "gio
# launch" of the entry's file and "gtk-launch" of its id each start the installed program.
#
# usage: launchers.sh <build dir> <app id>
#
# The run has a home of its own and a private X display. Exit 0 when every check passed,
# 77 when Xvfb, gio or gtk-launch is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
if [ $# -ne 2 ]; then
  echo "usage: $0 <build dir> <app id>" >&2
  exit 2
fi
BUILD=$1
ID=$2
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/../ui/session.sh"
require_tools Xvfb gio gtk-launch
bound_run 90 "$@"

ZELMO_PID=""
LAUNCHER_PID=""
RUN=""
cleanup() {
  stop_process "$ZELMO_PID"
  stop_process "$LAUNCHER_PID"
  stop_process "$XVFB_PID"
  [ -n "$RUN" ] && rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-launchers.XXXXXX") || exit 1
mkdir -p "$RUN/home"
isolate_user "$RUN/home"
PREFIX="$HOME/.local"
PROGRAM="$PREFIX/bin/zelmo"
ENTRY="$PREFIX/share/applications/$ID.desktop"
if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$RUN/install.log" 2>&1; then
  fail "cmake --install --prefix ~/.local"
  cat "$RUN/install.log"
  finish
fi
# The session's PATH as a new user's is before the next login: no ~/.local/bin.
PATH=/usr/local/bin:/usr/bin:/bin
export PATH
check "the installed entry names the program by its path (Exec=$(sed -n 's/^Exec=//p' "$ENTRY"))" \
  grep -qx "Exec=$PROGRAM" "$ENTRY"
check "the installed entry's TryExec is the program's path" grep -qx "TryExec=$PROGRAM" "$ENTRY"
start_display

# The installed program's process that the launcher started, by the file it runs.
find_program_process() {
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/exe" 2>/dev/null)" = "$PROGRAM" ] || continue
    ZELMO_PID=${proc#/proc/}
    return 0
  done
  return 1
}

# launched_by <what> <launcher command...>: the launcher starts the installed program.
launched_by() {
  what=$1
  shift
  "$@" >"$RUN/launcher.log" 2>&1 &
  LAUNCHER_PID=$!
  if wait_for 20 find_program_process; then
    pass "$what starts $PROGRAM"
  else
    fail "$what starts $PROGRAM"
    sed 's/^/      /' "$RUN/launcher.log"
  fi
  stop_process "$ZELMO_PID"
  ZELMO_PID=""
  stop_process "$LAUNCHER_PID"
  LAUNCHER_PID=""
}

launched_by "gio launch of the entry's file" gio launch "$ENTRY"
launched_by "gtk-launch $ID" gtk-launch "$ID"
finish
