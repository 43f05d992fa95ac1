#!/bin/sh
# Starts the real program the ways a user might by mistake: without a display, with a
# wrong X or Wayland display, with a window system plugin that is not there, and with the
# toolkit's own options on its command line. Each row of the table is either a clean
# failure, one line that names the X and the Wayland display and exit code 1, or a normal
# start: the window at 20, 105, 198 x 93, captioned "zelmob V1.1", laid out left to right
# as a plain start lays it out, closing with code 0.
#
# usage: bad-starts.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when Xvfb, xdotool or ImageMagick is missing.

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
open_run 150 "Xvfb xdotool import convert compare" "$@"
sound_into /dev/null

NO_DISPLAY="zelmo: no display to show the alarm on"
# A display that is not there: no server listens on it.
WRONG=":77"
[ -e "/tmp/.X11-unix/X${WRONG#:}" ] && WRONG=":7977"

# fails_cleanly <name> <expected line> <env argument...>: the program started with env and
# the arguments in $ARGS.
fails_cleanly() {
  name=$1
  expected=$2
  shift 2
  code=0
  # shellcheck disable=SC2086 # the arguments, one a word
  (cd "$RUN/run" && exec timeout 20 env "$@" "$RUN/prog/zelmo" $ARGS) >"$RUN/out.txt" 2>&1 ||
    code=$?
  if [ "$code" -eq 1 ] && [ "$(cat "$RUN/out.txt")" = "$expected" ]; then
    pass "$name: exit 1 with \"$expected\""
  else
    fail "$name: exit 1 with \"$expected\" (exit $code, said:)"
    sed 's/^/      | /' "$RUN/out.txt"
  fi
  if [ -e "$RUN/prog/zelmo.ft" ]; then
    fail "$name: no settings file written"
    rm -f "$RUN/prog/zelmo.ft"
  fi
}

# The size buttons of the painted window, which the clock never reaches: a layout mirrored
# from right to left turns ">" into "<".
button_strip() {
  screenshot "$RUN/shot.png" "198x93+$LEFT+$TOP" "198x93+0+0"
  "$CONVERT" "$RUN/shot.png" -crop 15x46+171+11 +repage "$1" 2>/dev/null
}

# starts_normally <name> <program argument...>
starts_normally() {
  name=$1
  shift
  start_zelmo "$@" || return
  if wait_for 10 geometry_is "$LEFT,$TOP 198x93"; then
    pass "$name: the window is at $LEFT,$TOP with 198x93"
  else
    fail "$name: the window is at $LEFT,$TOP with 198x93 (it is at $GEOMETRY)"
  fi
  caption=$(xdotool getwindowname "$WINDOW" 2>/dev/null)
  if [ "$caption" = "$WINDOW_NAME" ]; then
    pass "$name: the caption is \"$WINDOW_NAME\""
  else
    fail "$name: the caption is \"$WINDOW_NAME\" (it is \"$caption\")"
  fi
  button_strip "$RUN/strip.png"
  if [ -e "$RUN/plain-strip.png" ]; then
    differing=$("$COMPARE" -metric AE "$RUN/strip.png" "$RUN/plain-strip.png" null: 2>&1)
    if [ "${differing%% *}" = 0 ]; then
      pass "$name: laid out as a plain start"
    else
      fail "$name: laid out as a plain start ($differing pixels differ)"
      cp "$RUN/strip.png" "$OUT/bad-start-strip.png"
    fi
  else
    cp "$RUN/strip.png" "$RUN/plain-strip.png"
  fi
  close_and_wait "$CLOSE_REQUEST" 20
  if [ "$ZELMO_STATUS" = 0 ]; then
    pass "$name: closing exits 0"
  else
    fail "$name: closing exits 0 (${ZELMO_STATUS:-still running})"
  fi
  rm -f "$RUN/prog/zelmo.ft"
}

# --- The table ------------------------------------------------------------------------------

# Without qt6-wayland the toolkit has no Wayland plugin, which the line says.
WAYLAND_FAILS="cannot be opened"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
  WAYLAND_FAILS="needs the package qt6-wayland, which is not installed"

ARGS=""
fails_cleanly "no DISPLAY" "$NO_DISPLAY: neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY
fails_cleanly "DISPLAY=$WRONG" \
  "$NO_DISPLAY: the X display \"$WRONG\" cannot be opened, and WAYLAND_DISPLAY is not set" \
  DISPLAY="$WRONG"
fails_cleanly "WAYLAND_DISPLAY alone, not there" \
  "$NO_DISPLAY: DISPLAY is not set, and the Wayland display \"zelmo-none\" $WAYLAND_FAILS" \
  -u DISPLAY WAYLAND_DISPLAY=zelmo-none
# An X display there is the one used: the Wayland display is only named.
fails_cleanly "DISPLAY=$WRONG and WAYLAND_DISPLAY" \
  "$NO_DISPLAY: the X display \"$WRONG\" cannot be opened, and the Wayland display \"zelmo-none\" is not used while DISPLAY is set" \
  DISPLAY="$WRONG" WAYLAND_DISPLAY=zelmo-none
fails_cleanly "QT_QPA_PLATFORM=wayland without WAYLAND_DISPLAY" \
  "$NO_DISPLAY: WAYLAND_DISPLAY is not set" -u DISPLAY QT_QPA_PLATFORM=wayland
fails_cleanly "QT_QPA_PLATFORM=nosuch" \
  "$NO_DISPLAY: the window system \"nosuch\" named by QT_QPA_PLATFORM cannot be started" \
  QT_QPA_PLATFORM=nosuch
ARGS="/ih"
fails_cleanly "/ih without DISPLAY" "$NO_DISPLAY: neither DISPLAY nor WAYLAND_DISPLAY is set" -u DISPLAY

starts_normally "a plain start"
starts_normally "-platform nosuch" -platform nosuch
starts_normally "-display $WRONG" -display "$WRONG"
starts_normally "-qwindowgeometry 300x300+600+400" -qwindowgeometry 300x300+600+400
starts_normally "-title Evil" -title Evil
starts_normally "-reverse" -reverse

finish
