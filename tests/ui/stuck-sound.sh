#!/bin/sh
# The real program with a sound device that stops taking samples, as a hung sound server
# does: the window must go on (its clock ticks), "СТОП" must return, and closing must save
# the settings and exit 0, all while the device is still stuck. Two devices: ALSA's file
# plugin writing into a FIFO whose reader pauses in the middle of the melody, and one
# writing into a FIFO that nobody ever opens for reading, so that opening the stream never
# ends.
#
# usage: stuck-sound.sh <zelmo> <zelmo-close-request> <zelmo-paced-capture> <data dir>
#                       <artefact dir>
#
# Exit 0 when every check passed, 77 when Xvfb, xdotool or ImageMagick is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST PACED_CAPTURE DATA OUT" "$@"
open_run 120 "Xvfb xdotool import convert compare" "$@"

BYTES_PER_SECOND=96000

size_of() { wc -c <"$1" | tr -d ' '; }
stopped() { [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" = T ]; }

# ring_and_stop <what>: starts the program, widens it, rings the melody, lets <what> hold
# the device (a function, run once the melody rings), clicks "СТОП", and checks that the
# clock goes on and that closing ends the program with the settings saved.
ring_and_stop() {
  rm -f "$RUN/prog/zelmo.ft"
  start_zelmo || return 1
  mapped_at=$(date +%s)
  click ">" 171 35 15 22
  click "V" 171 11 15 22
  wait_for 10 geometry_is "$LEFT,$TOP 423x183" || fail "the window is widened (it is $GEOMETRY)"
  second_gone() { [ "$(date +%s)" -ge $((mapped_at + 2)) ]; }
  wait_for 10 second_gone
  click "СТАРТ" 209 103 95 15
  "$1"
  click "СТОП" 311 103 95 15

  # The time panel a second apart: the clock moves while the device is stuck.
  screenshot "$RUN/clock-1.png" "163x50+$((LEFT + 5))+$((TOP + 5))" "163x50+0+0"
  sleep 1.2
  screenshot "$RUN/clock-2.png" "163x50+$((LEFT + 5))+$((TOP + 5))" "163x50+0+0"
  differing=$("$COMPARE" -metric AE "$RUN/clock-1.png" "$RUN/clock-2.png" null: 2>&1)
  if [ "${differing%% *}" != 0 ] 2>/dev/null; then
    pass "the clock goes on after \"СТОП\" ($differing pixels changed in a second)"
  else
    fail "the clock goes on after \"СТОП\" (the time panel did not change in a second)"
  fi
  cp "$RUN/clock-1.png" "$OUT/stuck-$2-clock-1.png"
  cp "$RUN/clock-2.png" "$OUT/stuck-$2-clock-2.png"

  close_and_wait "$CLOSE_REQUEST" 10
  if [ "$ZELMO_STATUS" = 0 ]; then
    pass "closing ends the program with code 0 while the device is stuck"
  else
    fail "closing ends the program with code 0 while the device is stuck" \
      "(${ZELMO_STATUS:-still running 10 s later})"
    cat "$RUN/zelmo.log"
  fi
  default_settings >"$RUN/expected.ft"
  if cmp -s "$RUN/expected.ft" "$RUN/prog/zelmo.ft"; then
    pass "zelmo.ft is saved beside the program"
  else
    fail "zelmo.ft is saved beside the program; it holds:"
    od -c "$RUN/prog/zelmo.ft"
  fi
}

# --- A reader that pauses in the middle of the melody ---------------------------------------

mkfifo "$RUN/paused.fifo" || exit 1
sound_into "$RUN/paused.fifo"
start_capture "$PACED_CAPTURE" "$RUN/paused.fifo" "$RUN/paused.raw" "$BYTES_PER_SECOND"
pause_reader() {
  ringing() { [ "$(size_of "$RUN/paused.raw")" -ge $((BYTES_PER_SECOND / 2)) ]; }
  wait_for 20 ringing || fail "the melody rings into the FIFO"
  kill -STOP "$CAPTURE_PID"
  # The pipe and the stream's buffer fill inside a few tens of milliseconds.
  sleep 0.5
}
ring_and_stop pause_reader paused
if stopped "$CAPTURE_PID"; then
  pass "the reader was still paused when the program had ended"
else
  fail "the reader was still paused when the program had ended"
fi
stop_process "$CAPTURE_PID"
CAPTURE_PID=""

# --- A FIFO that nobody opens for reading ---------------------------------------------------

mkfifo "$RUN/unread.fifo" || exit 1
sound_into "$RUN/unread.fifo"
let_it_ring() { sleep 1.5; }
ring_and_stop let_it_ring unread

finish
