# Shared by the desktop test scripts, sourced first: the start of a script (its usage and
# its bound), the run's own directories and private X display, the checks' tally, processes ended by their
# ids on every exit, bounded waits, and the window found, measured, photographed and
# clicked as a user sees it.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

WINDOW_NAME="zelmob V1.1"
WINDOW_PATTERN='^zelmob V1\.1$'
# The window's place on the screen: client coordinates of the buttons are added to it.
LEFT=20
TOP=105

# script_start <seconds> <argument count wanted> <usage> <the script's arguments...>: exits 2
# with the usage on a wrong count; runs the script again under a bound of <seconds>, on
# whose end every process of the run gets SIGTERM.
script_start() {
  bound=$1
  wanted=$2
  usage=$3
  shift 3
  if [ $# -ne "$wanted" ]; then
    echo "usage: $0 $usage" >&2
    exit 2
  fi
  if [ -z "${ZELMO_DESKTOP_BOUNDED:-}" ] && command -v timeout >/dev/null 2>&1; then
    ZELMO_DESKTOP_BOUNDED=1 exec timeout -k 10 "$bound" sh "$0" "$@"
  fi
}

checks=0
failures=0
pass() {
  checks=$((checks + 1))
  echo "PASS: $*"
}
fail() {
  checks=$((checks + 1))
  failures=$((failures + 1))
  echo "FAIL: $*"
}
note() { echo "      $*"; }
# The tally, and the script's exit code.
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "PASS: all $checks checks"
    exit 0
  fi
  echo "FAIL: $failures of $checks checks"
  exit 1
}

# Processes of this run, ended by their ids on every exit.
ZELMO_PID=""
CAPTURE_PID=""
XVFB_PID=""
RUN=""

alive() {
  [ -n "$1" ] || return 1
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

# A stopped process (SIGSTOP) is woken first, so that it can take the SIGTERM.
stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  kill -CONT "$1" 2>/dev/null
  deadline=$(($(date +%s) + 5))
  while alive "$1" && [ "$(date +%s)" -le "$deadline" ]; do sleep 0.1; done
  alive "$1" && kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

cleanup() {
  stop_process "$ZELMO_PID"
  stop_process "$CAPTURE_PID"
  stop_process "$XVFB_PID"
  [ -n "$RUN" ] && rm -rf "$RUN"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_for <seconds> <command...>: polls the command every 0.1 s until it succeeds.
wait_for() {
  limit=$(($(date +%s) + $1 + 1))
  shift
  while ! "$@"; do
    [ "$(date +%s)" -gt "$limit" ] && return 1
    sleep 0.1
  done
  return 0
}

# require_tools <tool...>: exit 77 (skipped) when one is missing.
require_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

# make_run <zelmo> <data dir>: the run's directories, the program beside nothing of the
# user's, the melody base in its working directory, and an environment of its own.
make_run() {
  RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-desktop.XXXXXX") || exit 1
  mkdir -p "$RUN/prog" "$RUN/run" "$RUN/home/.config" "$RUN/home/.cache" "$RUN/xdg-runtime"
  chmod 700 "$RUN/xdg-runtime"
  cp "$1" "$RUN/prog/zelmo" || exit 1
  cp "$2/Speaker.txt" "$RUN/run/Speaker.txt" || exit 1
  # Nothing of the real user's is read or written by anything started from here.
  export HOME="$RUN/home"
  export XDG_CONFIG_HOME="$RUN/home/.config"
  export XDG_CACHE_HOME="$RUN/home/.cache"
  export XDG_RUNTIME_DIR="$RUN/xdg-runtime"
  unset WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY XDG_SESSION_TYPE QT_QPA_PLATFORM
  # Scaling and styles of the user's desktop would change the window's size and looks.
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
}

# start_display: a private Xvfb, exported as DISPLAY. The server writes its display number
# once it accepts connections; -br: a black root, so an unpainted window is told from a
# painted one.
start_display() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -br \
    3>"$RUN/display" 2>"$RUN/xvfb.log" &
  XVFB_PID=$!
  display_ready() { [ -s "$RUN/display" ] || ! alive "$XVFB_PID"; }
  wait_for 30 display_ready
  if ! [ -s "$RUN/display" ]; then
    fail "Xvfb started"
    cat "$RUN/xvfb.log"
    exit 1
  fi
  DISPLAY=":$(cat "$RUN/display")"
  export DISPLAY
  echo "display $DISPLAY, run in $RUN"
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

# start_zelmo [argument...]: the program from the run's working directory, on xcb, with the
# run's sound, its output in $RUN/zelmo.log.
start_zelmo() {
  (cd "$RUN/run" && exec env QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH="$RUN/asound.conf" \
    "$RUN/prog/zelmo" "$@") >"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
}

WINDOW=""
find_window() {
  WINDOW=$(xdotool search --onlyvisible --name "$WINDOW_PATTERN" 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] || ! alive "$ZELMO_PID"
}
# window_mapped: waits for the window; false (with the program's log shown) when it never
# came.
window_mapped() {
  wait_for 30 find_window
  if [ -z "$WINDOW" ]; then
    fail "the window \"$WINDOW_NAME\" is mapped"
    cat "$RUN/zelmo.log"
    return 1
  fi
  pass "the window \"$WINDOW_NAME\" is mapped"
}

GEOMETRY=""
geometry_is() {
  GEOMETRY=$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { v[$1] = $2 }
             END { printf "%s,%s %sx%s", v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }')
  [ "$GEOMETRY" = "$1" ]
}

# screenshot <out.png> <geometry of the window> <part that must be painted>: polls until
# the part shows more than a few colours, so that the window has been painted.
can_screenshot=no
command -v import >/dev/null 2>&1 && command -v convert >/dev/null 2>&1 && can_screenshot=yes
painted() {
  import -window root -crop "$2" +repage "$1" 2>/dev/null || return 1
  colours=$(convert "$1" -crop "$3" -format %k info: 2>/dev/null)
  [ "${colours:-0}" -gt 16 ]
}
screenshot() {
  if [ "$can_screenshot" = no ]; then
    echo "SKIP: screenshot $(basename "$1") (ImageMagick is not installed)"
  elif wait_for 10 painted "$1" "$2" "$3"; then
    pass "screenshot $1"
  else
    fail "screenshot $1 shows the painted window"
  fi
}

# click <caption> <x> <y> <width> <height>: the middle of a button given in client coordinates.
click() {
  xdotool mousemove --sync $((LEFT + $2 + $4 / 2)) $((TOP + $3 + $5 / 2)) click 1 ||
    fail "xdotool clicked \"$1\""
}

# close_and_wait <close-request program> <seconds>: WM_DELETE_WINDOW to the window; the
# program's exit code in $ZELMO_STATUS, empty when it was still running after the bound.
ZELMO_STATUS=""
close_and_wait() {
  if "$1" "$WINDOW_NAME"; then
    pass "the close request was sent to \"$WINDOW_NAME\""
  else
    fail "the close request was sent to \"$WINDOW_NAME\""
  fi
  program_ended() { ! alive "$ZELMO_PID"; }
  ZELMO_STATUS=""
  if wait_for "$2" program_ended; then
    wait "$ZELMO_PID"
    ZELMO_STATUS=$?
    ZELMO_PID=""
  fi
}

# The settings the program writes when nothing was chosen: "[save]", "мелодия=4",
# "поверх всех окон=1" in Windows-1251, each line ended by CR LF.
default_settings() {
  printf '[save]\r\n\354\345\353\356\344\350\377=4\r\n\357\356\342\345\360\365 \342\361\345\365 \356\352\356\355=1\r\n'
}
