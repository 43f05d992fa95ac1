#!/bin/sh
# "Поверх всех окон" under a real window manager: openbox, started on the run's own Xvfb.
# Without a settings file the option is on, so the box starts ticked and the window manager
# holds _NET_WM_STATE_ABOVE on the window; clicking the box clears the state, clicking it
# again sets it back, and the settings file keeps the last state. The same from a settings
# file that holds "поверх всех окон=0": the box starts clear and the window in the normal
# order. openbox does what it is asked, so the program says nothing about the stacking. The clicks are real pointer clicks; the state is read with xprop, as any client of
# the window manager would read it.
#
# usage: on-top-openbox.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when Xvfb, openbox, xdotool or xprop is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
open_run 120 "Xvfb openbox xdotool xprop xwininfo" "$@"
sound_into /dev/null

WM_PID=""
stop_window_manager() { stop_process "$WM_PID"; }
trap 'stop_window_manager; end_run' EXIT

# openbox with a configuration of its own, none of the user's; it is managing once it has
# named itself on the root window.
openbox --config-file /dev/null >"$RUN/openbox.log" 2>&1 &
WM_PID=$!
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if ! wait_for 20 managing; then
  fail "openbox manages the display"
  cat "$RUN/openbox.log"
  exit 1
fi
pass "openbox manages the display"

# The window manager's state of the window: true while it holds _NET_WM_STATE_ABOVE.
above() { xprop -id "$WINDOW" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
not_above() { ! above; }
# expect_above <yes|no> <what>: waits for the window manager to get there.
expect_above() {
  if [ "$1" = yes ]; then wanted=above; else wanted=not_above; fi
  if wait_for 5 "$wanted"; then
    pass "$2"
  else
    fail "$2 ($(xprop -id "$WINDOW" _NET_WM_STATE 2>&1))"
  fi
}
# The client area's place on the screen, below the frame the window manager drew.
client_place() {
  LEFT=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { print $4 }')
  TOP=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ { print $4 }')
}
client_size_is() {
  [ "$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" = "$1" ]
}

# settings <0|1>: a settings file of melody 4 and that on-top option, in Windows-1251.
settings() {
  printf '[save]\r\n\354\345\353\356\344\350\377=4\r\n'
  printf '\357\356\342\345\360\365 \342\361\345\365 \356\352\356\355=%s\r\n' "$1"
}
# on_top_saved <0|1>: the settings file beside the program holds that on-top option.
on_top_saved() {
  settings "$1" >"$RUN/expected.ft"
  cmp -s "$RUN/expected.ft" "$RUN/prog/zelmo.ft"
}

# round <name> <state at start: 1 or 0>
round() {
  name=$1
  start=$2
  # shellcheck disable=SC2119  # the program is started without arguments
  start_zelmo || return
  client_place
  note "client area at $LEFT,$TOP"
  if [ "$start" = 1 ]; then
    expect_above yes "$name: the window starts above the others"
  else
    sleep 1
    expect_above no "$name: the window starts in the normal order"
  fi
  # The on-top box lies in the part of the window that ">" and "V" open.
  click ">" 171 35 15 22
  click "V" 171 11 15 22
  wait_for 5 client_size_is 421x162 || fail "$name: \">\" and \"V\" open the whole window"
  click "Поверх всех окон" 209 119 120 15
  # The second click lands on the caption beside the first: the pointer must move, or the
  # synchronous move waits for a motion that never comes.
  if [ "$start" = 1 ]; then
    expect_above no "$name: clearing the box takes the window off the top"
    click "Поверх всех окон" 209 119 90 15
    expect_above yes "$name: ticking the box puts it back on top"
    last=1
  else
    expect_above yes "$name: ticking the box puts the window on top"
    click "Поверх всех окон" 209 119 90 15
    expect_above no "$name: clearing it takes the window off the top"
    last=0
  fi
  close_and_wait "$CLOSE_REQUEST" 20
  if [ "$ZELMO_STATUS" = 0 ]; then
    pass "$name: closing exits 0"
  else
    fail "$name: closing exits 0 (${ZELMO_STATUS:-still running})"
  fi
  if on_top_saved "$last"; then
    pass "$name: zelmo.ft keeps \"поверх всех окон=$last\""
  else
    fail "$name: zelmo.ft keeps \"поверх всех окон=$last\"; it holds:"
    od -c "$RUN/prog/zelmo.ft"
  fi
  # openbox does what it is asked: nothing to tell the user.
  if grep -q '^zelmo: this desktop decides' "$RUN/zelmo.log"; then
    fail "$name: no note on the stacking"
  else
    pass "$name: no note on the stacking"
  fi
  cp "$RUN/zelmo.log" "$OUT/on-top-openbox-$start.log"
}

rm -f "$RUN/prog/zelmo.ft"
round "no settings file" 1
settings 0 >"$RUN/prog/zelmo.ft"
round "поверх всех окон=0" 0

finish
