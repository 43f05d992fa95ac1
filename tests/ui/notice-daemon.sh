#!/bin/sh
# The ringing notice with a real notification daemon, dunst, on the test's X display and a
# session bus of the test's own, on the daemon's bad days:
#
# - killed and started again while the alarm rings: the new daemon shows the notice within
#   2 s, and "СТОП" takes it back from the new daemon (a CloseNotification to the new
#   daemon's unique name, seen on the bus; none to the one gone);
# - paused (SIGSTOP) from before the ringing until 4 s after "СТАРТ", so that it answers more
#   than 3 s late, "СТОП" clicked meanwhile: once woken it shows the notice it was asked
#   for, and the notice is taken back at once;
# - paused the same way, and the program closed meanwhile: the window is gone at once, the
#   program ends once the daemon has answered, and the notice is taken back.
#
# usage: notice-daemon.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when a tool is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
BUS_PID=""
MONITOR_PID=""
DUNST_PID=""
# The daemons first, a paused one woken so that it can take the SIGTERM.
end_at_exit DUNST_PID MONITOR_PID BUS_PID ZELMO_PID CAPTURE_PID
open_run 150 "Xvfb xdotool dbus-daemon dbus-send dbus-monitor dunst dunstctl" "$@"
sound_into "$RUN/sound.raw"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A bus that starts no service by itself: a daemon gone stays gone until the test starts one.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
cat >"$RUN/bus.conf" <<CONF
<busconfig><type>session</type><listen>$DBUS_SESSION_BUS_ADDRESS</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/>
<allow receive_sender="*"/><allow own="*"/><allow eavesdrop="true"/></policy></busconfig>
CONF
dbus-daemon --config-file="$RUN/bus.conf" --nofork >"$RUN/bus.log" 2>&1 &
# shellcheck disable=SC2034 # ended by end_run, by its name
BUS_PID=$!
bus_up() { [ -S "$XDG_RUNTIME_DIR/bus" ]; }
wait_for 10 bus_up || fail "the session bus started"
# Every call to the notification daemons, with its destination, as the bus passes it on.
dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$RUN/monitor.log" 2>&1 &
# shellcheck disable=SC2034 # ended by end_run, by its name
MONITOR_PID=$!

# The unique name that owns the notification service now; empty when none does.
owner() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.Notifications 2>/dev/null |
    tr -d ' '
}
owned() { [ -n "$(owner)" ]; }
start_dunst() {
  dunst >>"$RUN/dunst.log" 2>&1 &
  DUNST_PID=$!
  wait_for 10 owned || fail "dunst serves the notifications"
}
end_dunst() {
  stop_process "$DUNST_PID"
  DUNST_PID=""
}
displayed() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }
# calls_to <method> <unique name>: how many calls of the method the bus passed to that name.
calls_to() {
  grep -c "destination=$2 .*member=$1\$" "$RUN/monitor.log"
}

# ring: the widened window's "СТАРТ" with the moment of its making gone by, so that it rings
# at the next second.
ring() {
  click ">" 171 35 15 22
  click "V" 171 11 15 22
  wait_for 10 geometry_is "$LEFT,$TOP 423x183" || fail "the window is widened (it is $GEOMETRY)"
  second_gone() { [ "$(date +%s)" -ge $((mapped_at + 2)) ]; }
  wait_for 10 second_gone
  click "СТАРТ" 209 103 95 15
}
stop_ringing() { click "СТОП" 311 103 95 15; }

# --- Killed and started again while it rings --------------------------------------------

start_dunst
first=$(owner)
start_zelmo || exit 1
mapped_at=$(date +%s)
ring
if wait_for 5 displayed 1; then
  pass "dunst shows the notice while it rings"
else
  fail "dunst shows the notice while it rings ($(dunstctl count displayed 2>&1) displayed)"
fi
end_dunst
restarted=$(now_ms)
start_dunst
second=$(owner)
if wait_for 3 displayed 1; then
  back=$(($(now_ms) - restarted))
  if [ "$back" -le 2000 ]; then
    pass "the restarted dunst shows the notice again within 2 s ($back ms)"
  else
    fail "the restarted dunst shows the notice again within 2 s (it took $back ms)"
  fi
else
  fail "the restarted dunst shows the notice again ($(dunstctl count displayed 2>&1) displayed)"
fi
check "the notice was asked of the new dunst ($second) once" [ "$(calls_to Notify "$second")" = 1 ]
stop_ringing
check "\"СТОП\" takes the notice back from the new dunst" wait_for 5 displayed 0
case "$(dunstctl history 2>/dev/null)" in
  *'"Будильник"'*) pass "the new dunst's history holds the notice taken back" ;;
  *) fail "the new dunst's history holds the notice taken back" ;;
esac
check "the new dunst was asked once to close it" [ "$(calls_to CloseNotification "$second")" = 1 ]
closes=$(grep -c 'member=CloseNotification$' "$RUN/monitor.log")
check "no other was asked to close a notice: not the dunst gone ($first), not the service's name ($closes in all)" \
  [ "$closes" = 1 ]
close_and_wait "$CLOSE_REQUEST" 10
check "closing ends the program with code 0" [ "${ZELMO_STATUS:-none}" = 0 ]
cp "$RUN/monitor.log" "$OUT/notice-restart-bus.log"

# --- Paused from before the ringing until 4 s into it -----------------------------------

# paused_ringing <what ends it>: dunst paused, the alarm rung, "СТОП" clicked or the window
# closed 1.5 s into the ringing, dunst woken 4 s after "СТАРТ", more than 3 s after it was
# asked for the notice.
paused_ringing() {
  dunstctl history-clear >/dev/null 2>&1
  start_zelmo || return 1
  mapped_at=$(date +%s)
  kill -STOP "$DUNST_PID"
  ring
  sleep 1.5
  case $1 in
    stop) stop_ringing ;;
    close)
      "$CLOSE_REQUEST" "$WINDOW_NAME" || fail "the close request was sent"
      window_gone() { [ -z "$(xdotool search --onlyvisible --name "$WINDOW_PATTERN" 2>/dev/null)" ]; }
      check "the window is gone at once, though dunst has not answered" wait_for 1 window_gone
      ;;
  esac
  sleep 2.5
  [ "$1" = close ] && check "the program, closed, waits for the answer" alive "$ZELMO_PID"
  kill -CONT "$DUNST_PID"
}

paused_ringing stop
if wait_for 5 displayed 0; then
  pass "a notice the paused dunst shows after \"СТОП\" is taken back at once"
else
  fail "a notice the paused dunst shows after \"СТОП\" is taken back ($(dunstctl count displayed 2>&1) displayed)"
fi
case "$(dunstctl history 2>/dev/null)" in
  *'"Будильник"'*) pass "the woken dunst showed the notice it was asked for" ;;
  *) fail "the woken dunst showed the notice it was asked for" ;;
esac
close_and_wait "$CLOSE_REQUEST" 10
check "closing ends the program with code 0" [ "${ZELMO_STATUS:-none}" = 0 ]

paused_ringing close
program_ended() { ! alive "$ZELMO_PID"; }
if wait_for 10 program_ended; then
  wait "$ZELMO_PID"
  check "the program closed while dunst was paused ends with code 0" [ "$?" = 0 ]
  ZELMO_PID=""
else
  fail "the program closed while dunst was paused ends once dunst answers"
fi
check "the notice shown as it closed is taken back" wait_for 5 displayed 0
if grep -q . "$RUN/zelmo.log"; then
  fail "the program said nothing of the notices"
  cat "$RUN/zelmo.log"
fi
cp "$RUN/monitor.log" "$OUT/notice-daemon-bus.log"

finish
