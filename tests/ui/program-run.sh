# A run of the real program from a copy of its own, shared by the scripts that start it
# again and again (a stuck sound device, bad starts); it brings session.sh with it. The copy
# lies in $RUN/prog and is started from $RUN/run, which holds the melody base; its sound
# goes where sound_into says; its processes are ended by their ids on every exit.
#
# A script opens its run in two lines: take_arguments names its arguments, open_run checks
# the tools, bounds the run and starts the display.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"

WINDOW_NAME="zelmob V1.1"
WINDOW_PATTERN='^zelmob V1\.1$'
# The window's place on the screen: client coordinates of the buttons are added to it.
LEFT=20
TOP=105

# ImageMagick's own, as session.sh takes its import and convert.
# shellcheck disable=SC2034 # for the scripts that source this
COMPARE=/usr/bin/compare

# open_run <seconds> <tools> <the script's arguments...>: a run without one of the tools is
# skipped; then the script runs again under the bound (on a session bus of its own first,
# when OWN_SESSION_BUS is set), and the run's directories, the artefact dir and the display
# are made.
open_run() {
  limit=$1
  # shellcheck disable=SC2086 # one word a tool
  require_tools $2
  shift 2
  [ -n "${OWN_SESSION_BUS:-}" ] && own_session_bus "$@"
  bound_run "$limit" "$@"
  make_run "$ZELMO" "$DATA"
  if [ -n "${OUT:-}" ]; then mkdir -p "$OUT"; fi
  start_display
  echo "display $DISPLAY, run in $RUN"
}

ZELMO_PID=""
CAPTURE_PID=""
RUN=""
end_at_exit ZELMO_PID CAPTURE_PID

# make_run <zelmo> <data dir>: the run's directories, the program's copy and the melody
# base, and an environment of the run's own.
make_run() {
  RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-desktop.XXXXXX") || exit 1
  mkdir -p "$RUN/prog" "$RUN/run" "$RUN/home/.config" "$RUN/home/.cache" "$RUN/xdg-runtime"
  chmod 700 "$RUN/xdg-runtime"
  cp "$1" "$RUN/prog/zelmo" || exit 1
  cp "$2/Speaker.txt" "$RUN/run/Speaker.txt" || exit 1
  isolate_user "$RUN/home"
  export XDG_RUNTIME_DIR="$RUN/xdg-runtime"
  unset XDG_SESSION_TYPE QT_QPA_PLATFORM
}

# sound_into <file>: ALSA's configuration replaced by one whose default PCM writes raw
# samples into the file (a FIFO, for a device paced by its reader).
sound_into() {
  cat >"$RUN/asound.conf" <<CONF
pcm.!default { type file slave.pcm "nulldev" file "$1" format "raw" }
pcm.nulldev { type null }
CONF
}

# start_capture <capture program> <fifo> <out.raw> <bytes per second>: the paced reader,
# holding the FIFO (and having shrunk it) before the program can write to it.
start_capture() {
  : >"$3"
  "$1" "$2" "$3" "$4" 2>"$RUN/capture.log" &
  CAPTURE_PID=$!
  CAPTURE_FIFO=$2
  capture_listening() {
    for fd in "/proc/$CAPTURE_PID/fd/"*; do
      [ "$(readlink "$fd" 2>/dev/null)" = "$CAPTURE_FIFO" ] && return 0
    done
    return 1
  }
  wait_for 10 capture_listening || note "the capture's hold on the FIFO was not seen in /proc"
}

# start_zelmo [argument...]: the program on xcb with the run's sound; its output in
# $RUN/zelmo.log. True once its window is mapped.
start_zelmo() {
  (cd "$RUN/run" && exec env QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH="$RUN/asound.conf" \
    "$RUN/prog/zelmo" "$@") >"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID"
  if [ -z "$WINDOW" ]; then
    fail "the window \"$WINDOW_NAME\" is mapped"
    cat "$RUN/zelmo.log"
    stop_process "$ZELMO_PID"
    ZELMO_PID=""
    return 1
  fi
  pass "the window \"$WINDOW_NAME\" is mapped"
}

# close_and_wait <close-request program> <seconds>: WM_DELETE_WINDOW to the window; the
# program's exit code in $ZELMO_STATUS, empty when it still ran after the bound.
ZELMO_STATUS=""
close_and_wait() {
  check "the close request was sent to \"$WINDOW_NAME\"" "$1" "$WINDOW_NAME"
  ZELMO_STATUS=""
  # shellcheck disable=SC2034 # for the scripts that source this
  if ended_within "$2" ZELMO_PID; then ZELMO_STATUS=$STATUS; fi
}

# The settings the program writes when none was chosen: "[save]", "мелодия=4",
# "поверх всех окон=1" in Windows-1251, each line ended by CR LF.
default_settings() {
  printf '[save]\r\n\354\345\353\356\344\350\377=4\r\n\357\356\342\345\360\365 \342\361\345\365 \356\352\356\355=1\r\n'
}
