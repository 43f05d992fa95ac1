# The pieces that every run of the real program on a private X display shares, sourced by
# the scripts beside it: counted checks, waits that poll, the processes of the run ended by
# their ids, the display, and the window found, looked at and clicked as a user would.
#
# The sourcing script sets LEFT and TOP (the window's place on the screen) and RUN (its own
# directory) and calls finish at the end.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

# take_arguments <names> <the script's arguments...>: each argument in the variable of its
# name, in order; on another count, the usage (the names in lower case) and exit 2. ZELMO,
# CLOSE_REQUEST, DATA and OUT are the program, the close request, the data dir and the
# artefact dir, as program-run.sh's open_run takes them.
take_arguments() {
  names=$1
  shift
  if [ $# -ne "$(echo "$names" | wc -w)" ]; then
    echo "usage: $0 $(echo "$names" | tr 'A-Z_' 'a-z-' | sed 's/[^ ]*/<&>/g')" >&2
    exit 2
  fi
  for name in $names; do
    eval "$name=\$1"
    shift
  done
}

# require_screen_reader: the driver that reads and works the window over the accessibility
# bus, as a screen reader does (atspi-driver.py beside the scripts), and the AT-SPI bindings
# for Python it needs; without them the run is skipped. Then reader <command...> asks the
# driver about the program the screen reader hears as Zelmo, its complaints in the run's
# driver.log.
require_screen_reader() {
  DRIVER="$(cd "$(dirname "$0")" && pwd)/atspi-driver.py"
  PYTHON=/usr/bin/python3
  if ! "$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
    echo "SKIP: the AT-SPI bindings for Python are not installed (python3-gi, gir1.2-atspi-2.0)"
    exit 77
  fi
}
reader() { "$PYTHON" "$DRIVER" Zelmo "$@" 2>>"$RUN/driver.log"; }

# require_tools <tool...>: a run without one of them is skipped (exit 77).
require_tools() {
  for tool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
}

# bound_run <seconds> <the script's arguments...>: the sourcing script runs again under a
# time limit, at the end of which every process of the run gets SIGTERM.
bound_run() {
  limit=$1
  shift
  if [ -z "${ZELMO_DESKTOP_BOUNDED:-}" ] && command -v timeout >/dev/null 2>&1; then
    ZELMO_DESKTOP_BOUNDED=1 exec timeout -k 10 "$limit" sh "$0" "$@"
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
# check <what> <command...>: passes when the command succeeds.
check() {
  what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

# Exit 0 when every check passed.
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "PASS: all $checks checks"
    exit 0
  fi
  echo "FAIL: $failures of $checks checks"
  exit 1
}

# end_at_exit <variables...>: on every exit (after a hang-up, an interrupt or a termination
# too) end_run ends the processes whose ids those variables hold then, a paused one woken
# first so that it can take the SIGTERM, then the display, and removes the run's directory. A
# script with more to undo calls end_run from a trap of its own.
RUN_PROCESSES=""
end_at_exit() {
  RUN_PROCESSES=$*
  trap end_run EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
}
end_run() {
  for variable in $RUN_PROCESSES; do
    eval "pid=\${$variable:-}"
    [ -n "$pid" ] && kill -CONT "$pid" 2>/dev/null
    stop_process "$pid"
  done
  stop_process "${XVFB_PID:-}"
  if [ -n "${RUN:-}" ]; then rm -rf "$RUN"; fi
}

alive() {
  [ -n "$1" ] || return 1
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
  [ -n "$state" ] && [ "$state" != Z ] && [ "$state" != X ]
}

stop_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  deadline=$(($(date +%s) + 5))
  while alive "$1" && [ "$(date +%s)" -le "$deadline" ]; do sleep 0.1; done
  alive "$1" && kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}

# ended_within <seconds> <variable>: true once the process whose id the variable holds has
# ended, with its exit code in STATUS and the variable emptied; false when it still runs
# after the bound.
STATUS=""
ended_within() {
  waited=""
  eval "waited=\${$2:-}"
  process_ended() { ! alive "$waited"; }
  wait_for "$1" process_ended || return 1
  wait "$waited"
  # shellcheck disable=SC2034 # for the scripts that source this
  STATUS=$?
  eval "$2=''"
}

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

# None of the real user's is read or written by a program started from here; the home is
# $1, which must exist.
isolate_user() {
  export HOME="$1"
  export XDG_CONFIG_HOME="$1/.config"
  export XDG_CACHE_HOME="$1/.cache"
  unset XDG_DATA_HOME XDG_DATA_DIRS WAYLAND_DISPLAY SESSION_MANAGER XAUTHORITY
  # Scaling and styles of the user's desktop would change the window's size and looks.
  unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME
}

# Starts Xvfb and exports its DISPLAY. The server writes its display number once it accepts
# connections; -br: a black root, so an unpainted window is told from a painted one.
XVFB_PID=""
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
}

# find_window <title pattern> <pid>: sets WINDOW to the visible window of that title, or
# to none once the process has gone.
WINDOW=""
find_window() {
  WINDOW=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] || ! alive "$2"
}

GEOMETRY=""
geometry_is() {
  GEOMETRY=$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null |
    awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { v[$1] = $2 }
             END { printf "%s,%s %sx%s", v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }')
  [ "$GEOMETRY" = "$1" ]
}

# screenshot <out.png> <geometry of the window> <part that must be painted>: polls until
# the part shows more than a few colours, so that the window has been painted. ImageMagick's
# own programs, not a stand-in of that name earlier on the PATH.
IMPORT=/usr/bin/import
CONVERT=/usr/bin/convert
can_screenshot=no
[ -x "$IMPORT" ] && [ -x "$CONVERT" ] && can_screenshot=yes
painted() {
  "$IMPORT" -window root -crop "$2" +repage "$1" 2>/dev/null || return 1
  colours=$("$CONVERT" "$1" -crop "$3" -format %k info: 2>/dev/null)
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

# click <caption> <x> <y> <width> <height>: the middle of a control given in client
# coordinates.
click() {
  xdotool mousemove --sync $((LEFT + $2 + $4 / 2)) $((TOP + $3 + $5 / 2)) click 1 ||
    fail "xdotool clicked \"$1\""
}

# own_session_bus <the script's arguments...>: the sourcing script runs again on a session bus
# of its own, on which the accessibility bus is started when first asked for. Both buses
# inherit the environment given here, so their sockets lie in a directory of the run's own,
# never in the user's home or another run's.
own_session_bus() {
  [ -n "${ZELMO_OWN_SESSION_BUS:-}" ] && return 0
  bus_dir=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-bus.XXXXXX") || exit 1
  chmod 700 "$bus_dir"
  HOME="$bus_dir" XDG_RUNTIME_DIR="$bus_dir" ZELMO_OWN_SESSION_BUS=1 \
    dbus-run-session -- sh "$0" "$@"
  status=$?
  rm -rf "$bus_dir"
  exit "$status"
}
