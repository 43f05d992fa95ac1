#!/bin/sh
# The Debian package's program as a user meets it: the package unpacked into a fresh root
# (dpkg-deb -x), its program started from there on a private X display by a user who cannot
# write the program's directory, from directories that hold no melody base. The melody list
# holds the installed melodies, a melody chosen with the keyboard survives a restart through
# ~/.config/zelmo/zelmo.ft, the window's class is the launcher entry's StartupWMClass, and
# the unpacked root is left exactly as it was.
#
# usage: package-run.sh <zelmo_1.1_amd64.deb> <zelmo-close-request> <artefact dir>
#
# Run as root, the program runs as the user "nobody"; run as another user, the program's
# directory is made read-only first. A screenshot of the widened window is left in the
# artefact dir. Exit 0 when every check passed, 77 when Xvfb or xdotool is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 <package> <close-request> <artefact dir>" >&2
  exit 2
fi
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool xprop dpkg-deb
bound_run 120 "$@"

DEB=$(realpath "$1")
CLOSE_REQUEST=$(realpath "$2")
OUT=$3

WINDOW_NAME="zelmob V1.1"
WINDOW_PATTERN='^zelmob V1\.1$'
LEFT=20
TOP=105

ZELMO_PID=""
RUN=""
end_at_exit ZELMO_PID
# The unpacked root is read-only: made writable again to be removed.
trap 'if [ -n "$RUN" ]; then chmod -R u+w "$RUN" 2>/dev/null; fi; end_run' EXIT

# In /tmp, whatever TMPDIR says: the other user must be able to reach it.
RUN=$(mktemp -d /tmp/zelmo-package.XXXXXX) || exit 1
chmod 755 "$RUN"
ROOT="$RUN/root"
dpkg-deb -x "$DEB" "$ROOT" || exit 1
mkdir -p "$RUN/home" "$RUN/elsewhere" "$RUN/xdg-runtime" "$OUT"
chmod 700 "$RUN/xdg-runtime"

# The user: "nobody" when that runs as root; else that user, with the directory read-only.
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$RUN/home" "$RUN/xdg-runtime"
  AS_USER="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  note "the program runs as the user nobody"
else
  chmod a-w "$ROOT/usr/bin"
  AS_USER=""
fi
isolate_user "$RUN/home"
export XDG_RUNTIME_DIR="$RUN/xdg-runtime"
# Where the unpacked root's share/ is the system's data directory, as /usr/share is once the
# package is installed.
export XDG_DATA_DIRS="$ROOT/usr/share"

# All in the unpacked root, with the content of every file, to see none changed.
snapshot() { (cd "$ROOT" && find . -printf '%p %m %s\n' | sort && find . -type f -exec md5sum {} + | sort); }
snapshot >"$RUN/before"

start_display
echo "display $DISPLAY, run in $RUN"

# start <directory>: the installed program started from there.
start() {
  # shellcheck disable=SC2086
  (cd "$1" && exec $AS_USER env QT_QPA_PLATFORM=xcb "$ROOT/usr/bin/zelmo") \
    >>"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  if wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID" && [ -n "$WINDOW" ]; then
    pass "the installed program started from $1 shows its window"
    return 0
  fi
  fail "the installed program started from $1 shows its window"
  cat "$RUN/zelmo.log"
  return 1
}

# close: as the window manager asks it, and the program ends with code 0.
close() {
  "$CLOSE_REQUEST" "$WINDOW_NAME" || fail "the close request was sent"
  program_ended() { ! alive "$ZELMO_PID"; }
  if wait_for 20 program_ended; then
    wait "$ZELMO_PID"
    status=$?
    ZELMO_PID=""
    check "the program exits with code 0 (code $status)" [ "$status" -eq 0 ]
  else
    fail "the program ends when its window is closed"
  fi
}

SETTINGS="$RUN/home/.config/zelmo/zelmo.ft"
# The melody remembered in the user's settings file, read as the Windows-1251 text it is.
remembered() {
  LC_ALL=C sed -n 's/^\xEC\xE5\xEB\xEE\xE4\xE8\xFF=//p' "$SETTINGS" 2>/dev/null | tr -d '\r'
}
# The melodies of the installed base: the lines that hold a blank with a "=" after it.
melodies=$(LC_ALL=C grep -c '^[^ ]* .*=' "$ROOT/usr/share/zelmo/Speaker.txt")
last=$((melodies - 1))

# --- First run: the installed melodies, and the last one chosen ----------------------------

start "$RUN/elsewhere" || finish
class=$(xprop -id "$WINDOW" WM_CLASS 2>/dev/null | sed -n 's/.*", "\(.*\)"$/\1/p')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$ROOT"/usr/share/applications/*.desktop)
check "the window's class ($class) is the launcher entry's StartupWMClass ($wm_class)" \
  [ "${class:-none}" = "$wm_class" ]

click ">" 171 35 15 22
click "V" 171 11 15 22
wait_for 10 geometry_is "$LEFT,$TOP 423x183" || fail "the window widens and heightens"
screenshot "$OUT/package-full.png" "423x183+$LEFT+$TOP" "225x183+198+0"

# The list's first line, then the last one with the keyboard: the index chosen is the
# number of melodies in the list less one.
click "the melody list" 216 19 180 12
xdotool key --delay 100 End
close
if [ "$(remembered)" = "$last" ]; then
  pass "the list holds the $melodies installed melodies: the last one, $last, is remembered"
else
  fail "the last of the $melodies installed melodies, $last, is remembered in $SETTINGS" \
    "(it holds \"$(remembered)\")"
fi

# --- Second run, from elsewhere: the choice is read back ---------------------------------

start / || finish
close
check "the chosen melody $last survives a restart through ~/.config/zelmo/zelmo.ft" \
  [ "$(remembered)" = "$last" ]

snapshot >"$RUN/after"
if cmp -s "$RUN/before" "$RUN/after"; then
  pass "the program's directory and all unpacked are untouched"
else
  fail "the unpacked root is untouched:"
  diff "$RUN/before" "$RUN/after"
fi
finish
