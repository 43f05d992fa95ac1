#!/bin/sh
# The on-top box and the fixed size under window managers that do not do what they are
# asked, each started on the run's own Xvfb. icewm keeps a window above after the box is
# cleared: a second later the program says once, on stderr and in the box's tooltip (read
# by a screen reader as the box's description), that this desktop keeps the stacking to
# itself, however often the box changes; the box keeps the user's choice. fluxbox widens a
# fixed-size window on a horizontal maximise request and heightens it on a vertical one:
# the window keeps its size, and its Motif hints offer neither maximising nor resizing.
#
# usage: window-managers.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
# (the close request is not used: closing is tried under openbox)
#
# Exit 0 when every check passed, 77 when Xvfb, icewm, fluxbox, wmctrl, xdotool, xprop,
# dbus-run-session or the AT-SPI bindings for Python are missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
require_screen_reader
OWN_SESSION_BUS=yes
open_run 120 "Xvfb icewm fluxbox wmctrl xdotool xprop xwininfo dbus-run-session" "$@"
sound_into /dev/null

WM_PID=""
trap 'stop_process "$ZELMO_PID"; stop_process "$WM_PID"; end_run' EXIT
NOTE="zelmo: this desktop decides itself which windows stay on top"
notes_said() { grep -c "^$NOTE" "$RUN/zelmo.log"; }
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# start_manager <name> <command...>: the window manager, managing the display.
start_manager() {
  name=$1
  shift
  "$@" >"$RUN/$name.log" 2>&1 &
  WM_PID=$!
  wait_for 20 managing || fail "$name manages the display"
}
stop_manager() {
  stop_process "$WM_PID"
  WM_PID=""
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
}
# run_program: the program with the accessibility bus on, its window mapped.
run_program() {
  (cd "$RUN/run" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    ALSA_CONFIG_PATH="$RUN/asound.conf" "$RUN/prog/zelmo") >"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID"
  [ -n "$WINDOW" ] && reader wait
}
toggle_on_top() { reader 'do' "check box" "Поверх всех окон" Toggle || fail "Toggle of the on-top box ran"; }
# The closing itself is tried under openbox; here the program is only ended.
end_program() {
  stop_process "$ZELMO_PID"
  ZELMO_PID=""
}

# --- icewm: the removal of the on-top state is not done ------------------------------------

start_manager icewm icewm
rm -f "$RUN/prog/zelmo.ft"
if run_program; then
  toggle_on_top
  told() { [ "$(notes_said)" -ge 1 ]; }
  if wait_for 5 told; then
    pass "icewm: the box cleared while the window stays above: the note is said"
  else
    fail "icewm: the box cleared while the window stays above: the note is said"
    xprop -id "$WINDOW" _NET_WM_STATE
  fi
  toggle_on_top
  toggle_on_top
  sleep 2
  if [ "$(notes_said)" = 1 ]; then
    pass "icewm: once, however often the box changes"
  else
    fail "icewm: once, however often the box changes ($(notes_said) times)"
  fi
  if reader tree | grep -q "^check box | Поверх всех окон | .*Этот рабочий стол сам решает"; then
    pass "icewm: the box's tooltip carries the note"
  else
    fail "icewm: the box's tooltip carries the note ($(reader tree | grep 'check box | Поверх'))"
  fi
  if [ "$(reader checked "Поверх всех окон")" = 0 ]; then
    pass "icewm: the box keeps the user's choice, cleared"
  else
    fail "icewm: the box keeps the user's choice, cleared"
  fi
  end_program
  cp "$RUN/zelmo.log" "$OUT/window-managers-icewm.log"
else
  fail "icewm: the window is mapped and on the accessibility bus"
fi
stop_manager

# --- fluxbox: a maximise request ---------------------------------------------------------

start_manager fluxbox fluxbox
if run_program; then
  reader 'do' "push button" "Шире" Press || fail "Press on \"Шире\" ran"
  size() { xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
  widened() {
    WIDE=$(size)
    [ "${WIDE%x*}" -gt 400 ]
  }
  wait_for 5 widened || fail "fluxbox: \"Шире\" widens the window (it is $(size))"
  wide() { [ "$(size)" = "$WIDE" ]; }
  motif=$(xprop -id "$WINDOW" _MOTIF_WM_HINTS | sed 's/.*= //')
  # Functions: move, minimise, close; decorations: border, caption, menu, minimise.
  if [ "$motif" = "0x3, 0x2c, 0x3a, 0x0, 0x0" ]; then
    pass "fluxbox: the Motif hints offer neither maximising nor resizing"
  else
    fail "fluxbox: the Motif hints offer neither maximising nor resizing ($motif)"
  fi
  for how in maximized_horz maximized_vert maximized_vert,maximized_horz; do
    wmctrl -i -r "$WINDOW" -b "add,$how" || fail "wmctrl asked fluxbox for $how"
    # fluxbox answers at once; the window is back at its size a moment later.
    sleep 1
    if wait_for 5 wide; then
      pass "fluxbox: after a request for $how the window keeps its size"
    else
      fail "fluxbox: after a request for $how the window keeps its size ($(size), not $WIDE)"
    fi
  done
  end_program
else
  fail "fluxbox: the window is mapped and on the accessibility bus"
fi
stop_manager
finish
