#!/bin/sh
# The autostart box of the real program, and the session starting what it wrote. The program
# lies in a folder of its own without a melody base and is started from a folder that holds
# one: ticking "Автозагрузка будильника" writes an entry that starts it in that folder, so
# that the program started by GLib's launcher ("gio launch") and by systemd's autostart
# generator and user manager shows the same melody list as the run that ticked the box. A
# run that finds no melody base anywhere says so in one line naming the places looked in.
# In a folder deeper than PATH_MAX, which no path can name, ticking the box writes no entry,
# shows the message box of a failed write once, and leaves the box clear.
#
# usage: autostart-melodies.sh <zelmo> <zelmo-close-request> <zelmo-deep-folder> <data dir>
#
# The melody lists are compared as the user sees them: screenshots of the melody panel.
# Exit 0 when every check passed, 77 when Xvfb, xdotool, ImageMagick or gio is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DEEP_FOLDER DATA" "$@"
[ "$can_screenshot" = yes ] || { echo "SKIP: ImageMagick is not installed"; exit 77; }
GENERATOR=/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator
[ -x "$GENERATOR" ] || GENERATOR=/lib/systemd/user-generators/systemd-xdg-autostart-generator
if ! [ -x "$GENERATOR" ] || ! [ -x /lib/systemd/systemd ]; then
  echo "SKIP: systemd's user manager or its autostart generator is not installed"
  exit 77
fi
open_run 150 "Xvfb xdotool gio unshare dbus-daemon systemctl" "$@"
# No installed melody base: only the folder the program is started from holds one.
export XDG_DATA_HOME="$RUN/home/.local/share"
export XDG_DATA_DIRS="$RUN/system-data"
mkdir -p "$RUN/empty"
sound_into /dev/null
ENTRY="$XDG_CONFIG_HOME/autostart/zelmob.desktop"
MANAGER_PID=""
trap 'touch "$RUN/stop-manager" 2>/dev/null; stop_process "$MANAGER_PID"; end_run' EXIT

# widen: ">" and "V", so that the melody panel and the autostart box are in view.
widen() {
  click ">" 171 35 15 22
  wait_for 10 geometry_is "$LEFT,$TOP 423x93"
  click "V" 171 11 15 22
  wait_for 10 geometry_is "$LEFT,$TOP 423x183"
}
# panel <out.png>: the melody panel as it is shown, once painted.
panel() {
  wait_for 10 painted "$1" "196x50+$((LEFT + 208))+$((TOP + 5))" "196x50+0+0"
}
# same_picture <a.png> <b.png>: not a pixel differs.
same_picture() {
  [ "$("$COMPARE" -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
# window_of <pid or "any">: sets WINDOW to the program's window and ZELMO_PID to its process.
window_of() {
  find_window "$WINDOW_PATTERN" "$XVFB_PID" && [ -n "$WINDOW" ] &&
    ZELMO_PID=$(xdotool getwindowpid "$WINDOW" 2>/dev/null) && [ -n "$ZELMO_PID" ]
}
# closed <what>: the program's window closed, the program ended with code 0.
closed() {
  "$CLOSE_REQUEST" "$WINDOW_NAME" || fail "$1: the close request reached the program"
  program_gone() { ! alive "$ZELMO_PID"; }
  if wait_for 20 program_gone; then pass "$1: the program ends when its window is closed"; else
    fail "$1: the program ends when its window is closed"
  fi
  ZELMO_PID=""
}
# started_like_the_ticking_run <what>: the program that the session started runs in the
# folder of the melody base and shows the melody list of the run that ticked the box.
started_like_the_ticking_run() {
  if ! wait_for 30 window_of; then
    fail "$1 starts the program"
    return 1
  fi
  pass "$1 starts the program"
  cwd=$(readlink "/proc/$ZELMO_PID/cwd")
  if [ "$cwd" = "$RUN/run" ]; then
    pass "$1: it runs in the folder of the melody base"
  else
    fail "$1: it runs in the folder of the melody base ($cwd)"
  fi
  widen
  panel "$RUN/$2.png"
  if same_picture "$RUN/ticked.png" "$RUN/$2.png"; then
    pass "$1: it shows the melody list of the run that ticked the box"
  else
    fail "$1: it shows the melody list of the run that ticked the box"
    cp "$RUN/ticked.png" "$RUN/$2.png" "${TMPDIR:-/tmp}/" 2>/dev/null
  fi
  closed "$1"
}

# --- Ticked in a program started from the folder of its melody base --------------------------

start_zelmo || exit 1
widen
panel "$RUN/ticked.png" || fail "the melody panel is painted"
click "Автозагрузка будильника" 209 134 160 15
entry_written() { [ -s "$ENTRY" ]; }
wait_for 10 entry_written
check "the entry starts the program in the folder of its melody base" \
  sh -c "grep -qx 'Exec=$RUN/prog/zelmo' '$ENTRY' && grep -qx 'Path=$RUN/run' '$ENTRY'"
grep -q '^zelmo: no melody base' "$RUN/zelmo.log" && fail "a run with a melody base says none"
close_and_wait "$CLOSE_REQUEST" 20
ZELMO_PID=""

# --- A run that finds no melody base anywhere ------------------------------------------------

(cd "$RUN/empty" && exec env QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH="$RUN/asound.conf" \
  "$RUN/prog/zelmo") >"$RUN/empty.log" 2>&1 &
ZELMO_PID=$!
if wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID" && [ -n "$WINDOW" ]; then
  widen
  panel "$RUN/none.png"
  if same_picture "$RUN/ticked.png" "$RUN/none.png"; then
    fail "no melody base: the melody panel shows no list"
  else
    pass "no melody base: the melody panel shows no list"
  fi
  closed "no melody base"
else
  fail "no melody base: the window is mapped"
fi
said="zelmo: no melody base Speaker.txt was found; looked in the current directory, $RUN/prog/,"
said="$said $RUN/home/.local/share/zelmo/, $RUN/system-data/zelmo/"
# A sanitizer's build adds its report of leaks suppressed; no other line of the program's.
if [ "$(grep -c -x -F "$said" "$RUN/empty.log")" = 1 ] &&
  [ "$(grep -c '^zelmo:' "$RUN/empty.log")" = 1 ]; then
  pass "no melody base: one line names the places looked in"
else
  fail "no melody base: one line names the places looked in (it said:)"
  sed 's/^/      | /' "$RUN/empty.log"
fi

# --- Started by GLib's launcher, as a desktop does at login ----------------------------------

(cd / && exec env QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH="$RUN/asound.conf" gio launch "$ENTRY") \
  >"$RUN/gio.log" 2>&1
started_like_the_ticking_run "gio launch" gio || cat "$RUN/gio.log"

# --- Started by systemd's autostart generator and user manager -------------------------------

# The manager runs only where /run/systemd/system exists, as on a system booted with systemd:
# a private /run provides it. It starts the entry's unit with the display and the sound of
# the run, and stops when the run says so.
cat >"$RUN/manager.sh" <<'INNER'
set -u
mount -t tmpfs tmpfs /run || exit 3
mkdir -p /run/systemd/system
bus=$(dbus-daemon --session --address="unix:path=$XDG_RUNTIME_DIR/bus" --fork --nopidfile \
  --print-pid) || exit 3
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
/lib/systemd/systemd --user >"$XDG_RUNTIME_DIR/manager.log" 2>&1 &
manager=$!
i=0
until systemctl --user is-system-running >/dev/null 2>&1 ||
  [ "$(systemctl --user is-system-running 2>/dev/null)" = degraded ]; do
  i=$((i + 1))
  [ "$i" -gt 100 ] && { kill "$manager" "$bus"; exit 3; }
  sleep 0.1
done
systemctl --user set-environment DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
  ALSA_CONFIG_PATH="$ALSA_CONFIG_PATH" HOME="$HOME" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
  XDG_DATA_HOME="$XDG_DATA_HOME" XDG_DATA_DIRS="$XDG_DATA_DIRS"
systemctl --user start app-zelmob@autostart.service 2>>"$XDG_RUNTIME_DIR/start.log"
until [ -e "$STOP" ]; do sleep 0.1; done
kill "$manager"
wait "$manager"
kill "$bus"
exit 0
INNER
STOP="$RUN/stop-manager" ALSA_CONFIG_PATH="$RUN/asound.conf" \
  unshare --mount --propagation private sh "$RUN/manager.sh" &
MANAGER_PID=$!
started_like_the_ticking_run "systemd's generator and user manager" systemd ||
  cat "$RUN/xdg-runtime/start.log" "$RUN/xdg-runtime/manager.log" 2>/dev/null
touch "$RUN/stop-manager"
manager_ended() { ! alive "$MANAGER_PID"; }
wait_for 20 manager_ended
wait "$MANAGER_PID"
[ $? = 3 ] && fail "a systemd user manager runs in a mount namespace of its own"
MANAGER_PID=""

# --- A folder deeper than PATH_MAX ------------------------------------------------------------

rm -f "$ENTRY"
LEVELS=45 # of 101 bytes each: past PATH_MAX (4096)
"$DEEP_FOLDER" "$RUN" "$LEVELS" run "$RUN/prog/zelmo" "$RUN/run/Speaker.txt" >"$RUN/deep.log" 2>&1 &
ZELMO_PID=$!
if wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID" && [ -n "$WINDOW" ]; then
  widen
  # The box's square, which shows whether it is ticked.
  BOX="15x15+$((LEFT + 209))+$((TOP + 134))"
  # The pointer rests on the box for both pictures of it.
  xdotool mousemove --sync $((LEFT + 209 + 80)) $((TOP + 134 + 7))
  "$IMPORT" -window root -crop "$BOX" +repage "$RUN/box-before.png"
  click "Автозагрузка будильника" 209 134 160 15
  boxes() { xdotool search --onlyvisible --name '^Dudazo-Zazoz$' 2>/dev/null | wc -l; }
  box_shown() { [ "$(boxes)" -ge 1 ]; }
  if wait_for 10 box_shown && [ "$(boxes)" = 1 ]; then
    pass "deep: ticking the box shows the message box of a failed write"
  else
    fail "deep: ticking the box shows the message box of a failed write ($(boxes) shown)"
  fi
  "$CLOSE_REQUEST" "Dudazo-Zazoz" || fail "deep: the message box takes a close request"
  box_gone() { [ "$(boxes)" = 0 ]; }
  wait_for 10 box_gone
  sleep 1
  check "deep: the message box is shown once" box_gone
  check "deep: no entry is written" test ! -e "$ENTRY"
  xdotool mousemove --sync $((LEFT + 209 + 80)) $((TOP + 134 + 7))
  "$IMPORT" -window root -crop "$BOX" +repage "$RUN/box-after.png"
  check "deep: the box stays clear" same_picture "$RUN/box-before.png" "$RUN/box-after.png"
  closed "deep"
else
  fail "deep: the window is mapped"
  cat "$RUN/deep.log"
fi

finish
