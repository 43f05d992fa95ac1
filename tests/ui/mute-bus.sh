#!/bin/sh
# The real program on a session bus that takes connections and never answers: a socket
# that is mute from the start, and a real bus daemon paused with SIGSTOP (as a stuck session
# leaves it). Either way the window must appear at once, the program must say in one line that
# it goes on without the bus, the alarm must ring, and closing must end the program with code 0.
#
# usage: mute-bus.sh <zelmo> <zelmo-close-request> <zelmo-mute-socket> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when Xvfb, xdotool, ImageMagick or dbus-daemon is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST MUTE_SOCKET DATA OUT" "$@"
open_run 120 "Xvfb xdotool import convert dbus-daemon" "$@"

BUS_PID=""
end_bus() {
  [ -n "$BUS_PID" ] && kill -CONT "$BUS_PID" 2>/dev/null
  stop_process "$BUS_PID"
  BUS_PID=""
}
trap 'end_bus; end_run' EXIT

now_ms() { echo $(($(date +%s%N) / 1000000)); }
size_of() { wc -c <"$1" | tr -d ' '; }
MUTE_LINE="zelmo: the session bus does not answer; this run goes on without it"

# on_a_mute_bus <name> <bus address>: the program started on that bus, the alarm rung and
# the window closed.
on_a_mute_bus() {
  name=$1
  export DBUS_SESSION_BUS_ADDRESS="$2"
  rm -f "$RUN/prog/zelmo.ft" "$RUN/sound.raw"
  sound_into "$RUN/sound.raw"
  started=$(now_ms)
  start_zelmo || return 1
  took=$(($(now_ms) - started))
  # The bus gets half a second to answer; what stood before was a window that never came.
  if [ "$took" -le 3000 ]; then
    pass "$name: the window appears at once ($took ms)"
  else
    fail "$name: the window appears at once (it took $took ms)"
  fi
  said=$(grep -c "^$MUTE_LINE" "$RUN/zelmo.log")
  if [ "$said" = 1 ]; then
    pass "$name: one line says the bus is left alone"
  else
    fail "$name: one line says the bus is left alone (it said:)"
    sed 's/^/      | /' "$RUN/zelmo.log"
  fi
  click ">" 171 35 15 22
  click "V" 171 11 15 22
  wait_for 10 geometry_is "$LEFT,$TOP 423x183" || fail "$name: the window is widened ($GEOMETRY)"
  # The time pickers start at the moment the window opened: a second later it has passed.
  sleep 1.1
  click "СТАРТ" 209 103 95 15
  ringing() { [ -s "$RUN/sound.raw" ] && [ "$(size_of "$RUN/sound.raw")" -ge 48000 ]; }
  check "$name: the alarm rings" wait_for 10 ringing
  click "СТОП" 311 103 95 15
  close_and_wait "$CLOSE_REQUEST" 10
  if [ "$ZELMO_STATUS" = 0 ]; then
    pass "$name: closing ends the program with code 0"
  else
    fail "$name: closing ends the program with code 0 (${ZELMO_STATUS:-still running 10 s later})"
  fi
  check "$name: the settings are saved" test -s "$RUN/prog/zelmo.ft"
}

# --- A socket that never answers -------------------------------------------------------------

"$MUTE_SOCKET" "$RUN/mute.sock" >"$RUN/mute.log" 2>&1 &
BUS_PID=$!
listening() { grep -q listening "$RUN/mute.log"; }
check "the mute socket listens" wait_for 10 listening
on_a_mute_bus "a mute socket" "unix:path=$RUN/mute.sock"
end_bus

# --- A bus daemon paused ---------------------------------------------------------------------

cat >"$RUN/bus.conf" <<CONF
<busconfig><type>session</type><listen>unix:path=$RUN/paused.sock</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/>
<allow receive_sender="*"/><allow own="*"/></policy></busconfig>
CONF
dbus-daemon --config-file="$RUN/bus.conf" --nofork --print-address >"$RUN/bus.address" 2>"$RUN/bus.log" &
BUS_PID=$!
bus_up() { [ -s "$RUN/bus.address" ]; }
check "the bus daemon started" wait_for 10 bus_up
kill -STOP "$BUS_PID"
on_a_mute_bus "a paused bus daemon" "$(head -n 1 "$RUN/bus.address")"
end_bus

finish
