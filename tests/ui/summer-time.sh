#!/bin/sh
# The countdown across the night summer time begins, on the real program under libfaketime
# in Europe/Berlin: started at 01:59:30 CET, half a minute before the clock goes from 02:00
# to 03:00. The time picker's hour one step on passes over the hour that never shows, to
# 03:59:30 CEST, which comes less than an hour later; one more step, to 04:59:30, less than
# two. The countdown is read from the window over the accessibility bus.
#
# usage: summer-time.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when faketime, the zone's rules, Xvfb, xdotool,
# dbus-run-session or the AT-SPI bindings for Python are missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
if ! [ -e /usr/share/zoneinfo/Europe/Berlin ]; then
  echo "SKIP: the rules of Europe/Berlin are not installed (tzdata)"
  exit 77
fi
require_screen_reader
OWN_SESSION_BUS=yes
open_run 120 "faketime Xvfb xdotool dbus-run-session" "$@"
sound_into /dev/null
trap 'stop_process "$ZELMO_PID"; cp "$RUN/zelmo.log" "$OUT/summer-time-zelmo.log" 2>/dev/null; end_run' EXIT

countdown() { reader text text 0; }

# Only the program runs on the false clock, which starts at that moment and runs on. In a
# build with AddressSanitizer the false clock's library comes first, which the sanitizer
# is told to allow.
(cd "$RUN/run" && exec env TZ=Europe/Berlin QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  ALSA_CONFIG_PATH="$RUN/asound.conf" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" \
  faketime -f '@2024-03-31 01:59:30' "$RUN/prog/zelmo") \
  >"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!
wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID"
if [ -z "$WINDOW" ] || ! reader wait; then
  fail "the window is mapped and on the accessibility bus"
  cat "$RUN/zelmo.log" "$RUN/driver.log"
  exit 1
fi
pass "the window is mapped and on the accessibility bus"

# The time picker starts at the program's now; its first field is the hour.
# step_and_start <time the picker shows then> <pattern of the countdown> <what>
step_and_start() {
  reader step 1 Increase || fail "Increase on the time picker ran"
  picked=$(reader text "spin button" 1)
  check "the time picker's hour steps to $1 (it shows $picked)" test "$picked" = "$1"
  reader 'do' "push button" "СТАРТ" Press || fail "Press on \"СТАРТ\" ran"
  expected=$2
  counting() { countdown | grep -q "$expected"; }
  if wait_for 5 counting; then
    pass "$3: \"$(countdown)\""
  else
    fail "$3 (\"$(countdown)\")"
  fi
}
check "the time picker starts at the program's now" test "$(reader text "spin button" 1)" = 01:59:30
step_and_start 03:59:30 '^  59 минут [0-9]* секунд' \
  "03:59:30 CEST, from 01:59:3x CET, is less than an hour away"
step_and_start 04:59:30 '^ 1 час 59 минут [0-9]* секунд' \
  "04:59:30 CEST is less than two hours away"

close_and_wait "$CLOSE_REQUEST" 20
check "closing exits 0" test "${ZELMO_STATUS:-none}" = 0
finish
