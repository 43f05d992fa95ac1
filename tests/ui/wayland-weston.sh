#!/bin/sh
# The program on a Wayland desktop: weston, headless, started by the run with XWayland.
# With both DISPLAY and WAYLAND_DISPLAY set and no window system named, the program runs on
# XWayland: an X client at 20, 105 whose frame is not squeezed by weston's frame window (it
# publishes no _NET_FRAME_EXTENTS), and the on-top box asks the window manager for
# _NET_WM_STATE_ABOVE (weston's does not honour it; the request is what the program owes).
# With WAYLAND_DISPLAY alone it runs natively: a window of one fixed size, its own caption
# without maximise, and one line on stderr that the desktop does not let it keep itself on
# top. Both close with code 0.
#
# usage: wayland-weston.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when weston, XWayland, the toolkit's Wayland plugin
# (qt6-wayland), xdotool, xev or ImageMagick is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
require_tools weston Xwayland weston-screenshooter xdotool xwininfo xev convert dbus-run-session
if ! ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  echo "SKIP: the toolkit's Wayland plugin is not installed (qt6-wayland)"
  exit 77
fi
require_screen_reader
# XWayland aborts when a client warps the pointer (xdotool's clicks): the controls are
# driven through the accessibility bus instead, on a session bus of the run's own.
own_session_bus "$@"
bound_run 120 "$@"
act() { reader 'do' "$@" || fail "the action $3 of \"$2\" ran"; }

make_run "$ZELMO" "$DATA"
mkdir -p "$OUT"
sound_into /dev/null
rm -f "$OUT/weston-native.png"

WESTON_PID=""
XEV_PID=""
trap 'stop_process "$XEV_PID"; stop_process "$WESTON_PID"; end_run' EXIT

# The compositor renders into memory (pixman), so that its screenshots show the windows;
# --debug lets the screenshooter in. A plain background and no panel, so that anything
# drawn above the window stands out.
SOCKET=zelmo-weston
printf '[shell]\nbackground-image=\nbackground-color=0xff204060\npanel-position=none\n' \
  >"$RUN/weston.ini"
weston --backend=headless-backend.so --use-pixman --xwayland --debug --socket=$SOCKET \
  --config="$RUN/weston.ini" --width=1024 --height=768 --log="$RUN/weston.log" >/dev/null 2>&1 &
WESTON_PID=$!
x_ready() { grep -q 'xserver listening on display' "$RUN/weston.log" 2>/dev/null; }
if ! wait_for 20 x_ready || ! [ -S "$XDG_RUNTIME_DIR/$SOCKET" ]; then
  fail "weston started with XWayland"
  cat "$RUN/weston.log"
  exit 1
fi
X_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$RUN/weston.log" | head -n 1)
pass "weston started, XWayland on $X_DISPLAY"

NOTE="zelmo: this desktop decides itself which windows stay on top"

# start_on <DISPLAY or empty>: the program with that X display and weston's socket, in a
# session that calls itself a Wayland one, as GNOME's and KDE's do; its stderr with the
# Wayland requests it makes (WAYLAND_DEBUG) in $RUN/zelmo.log.
start_on() {
  if [ -n "$1" ]; then x="DISPLAY=$1"; else x="-u DISPLAY"; fi
  # shellcheck disable=SC2086
  (cd "$RUN/run" && exec env -u QT_QPA_PLATFORM $x WAYLAND_DISPLAY=$SOCKET XDG_SESSION_TYPE=wayland \
    WAYLAND_DEBUG=client \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ALSA_CONFIG_PATH="$RUN/asound.conf" \
    "$RUN/prog/zelmo") >/dev/null 2>"$RUN/zelmo.log" &
  ZELMO_PID=$!
}
notes_said() { grep -c "^$NOTE" "$RUN/zelmo.log"; }
ended_with_zero() {
  program_ended() { ! alive "$ZELMO_PID"; }
  if wait_for 20 program_ended; then
    wait "$ZELMO_PID"
    status=$?
  else
    status="still running"
  fi
  ZELMO_PID=""
  if [ "$status" = 0 ]; then pass "$1: closing exits 0"; else fail "$1: closing exits 0 ($status)"; fi
}

# --- Both displays: XWayland -----------------------------------------------------------------

export DISPLAY="$X_DISPLAY"
rm -f "$RUN/prog/zelmo.ft"
start_on "$X_DISPLAY"
if wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID" && [ -n "$WINDOW" ]; then
  pass "DISPLAY and WAYLAND_DISPLAY: the window is an X client on XWayland"
  client_at() {
    eval "$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ { print "LEFT=" $4 }
      /Absolute upper-left Y/ { print "TOP=" $4 } /Width:/ { print "WIDTH=" $2 }
      /Height:/ { print "HEIGHT=" $2 }')"
  }
  # Right of and below the outer corner asked for, by no more than a caption and a border.
  placed() {
    client_at
    [ "$LEFT" -ge 20 ] && [ "$LEFT" -le 36 ] && [ "$TOP" -ge 105 ] && [ "$TOP" -le 153 ]
  }
  if wait_for 10 placed; then
    pass "XWayland: the window is placed at 20, 105 (client area at $LEFT, $TOP)"
  else
    fail "XWayland: the window is placed at 20, 105 (client area at $LEFT, $TOP)"
  fi
  # Without frame extents the frame window, shadow and all, is no decoration to subtract.
  if [ "$WIDTH" -ge 180 ] && [ "$HEIGHT" -ge 60 ]; then
    pass "XWayland: the client area is not squeezed (${WIDTH}x$HEIGHT)"
  else
    fail "XWayland: the client area is not squeezed (${WIDTH}x$HEIGHT)"
  fi
  xev -root -event substructure >"$RUN/xev.log" 2>&1 &
  XEV_PID=$!
  sleep 0.5
  reader wait || fail "XWayland: the window is on the accessibility bus"
  act "push button" "Шире" Press
  act "push button" "Выше" Press
  opened() { client_at; [ "$HEIGHT" -gt 120 ]; }
  wait_for 5 opened || fail "XWayland: \">\" and \"V\" open the whole window (${WIDTH}x$HEIGHT)"
  act "check box" "Поверх всех окон" Toggle
  act "check box" "Поверх всех окон" Toggle
  requests() { [ "$(grep -c '_NET_WM_STATE' "$RUN/xev.log")" -ge 2 ]; }
  if wait_for 5 requests; then
    pass "XWayland: clearing and ticking the box ask the window manager for the on-top state"
  else
    fail "XWayland: clearing and ticking the box ask the window manager for the on-top state"
    cat "$RUN/xev.log"
  fi
  stop_process "$XEV_PID"
  XEV_PID=""
  # weston's window manager has no on-top state: what the box asks, nothing holds. That is
  # said once, however often the box changed, on stderr and in the box's tooltip.
  told() { [ "$(notes_said)" -ge 1 ]; }
  wait_for 5 told
  if [ "$(notes_said)" = 1 ] &&
    reader tree | grep -q "^check box | Поверх всех окон | .*Этот рабочий стол сам решает"; then
    pass "XWayland: the desktop's note is said once, on stderr and in the box's tooltip"
  else
    fail "XWayland: the desktop's note is said once, on stderr and in the box's tooltip ($(notes_said) times)"
  fi
  check "XWayland: the close request was sent" "$CLOSE_REQUEST" "$WINDOW_NAME"
  ended_with_zero "XWayland"
else
  fail "DISPLAY and WAYLAND_DISPLAY: the window is an X client on XWayland"
  sed 's/^/      | /' "$RUN/zelmo.log" | grep -v ' -> \| <- ' | head -n 20
  stop_process "$ZELMO_PID"
  ZELMO_PID=""
fi

# --- WAYLAND_DISPLAY alone: native -----------------------------------------------------------

rm -f "$RUN/prog/zelmo.ft"
# Under the leak checker: the toolkit's Wayland plugin and the graphics libraries it loads
# keep allocations to the end and are unloaded before the report, which then names no
# library; the program's own code is checked for leaks by the X11 runs.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
start_on ""
mapped() { grep -q 'xdg_toplevel@[0-9]*\.set_title("zelmob V1.1")' "$RUN/zelmo.log"; }
if wait_for 30 mapped; then
  pass "WAYLAND_DISPLAY alone: the window is a Wayland toplevel"
else
  fail "WAYLAND_DISPLAY alone: the window is a Wayland toplevel"
fi
# The compositor is asked for one size, the outer size: the user cannot resize the window.
for request in set_min_size set_max_size; do
  last=$(grep -o "xdg_toplevel@[0-9]*\.$request([0-9]*, [0-9]*)" "$RUN/zelmo.log" | tail -n 1)
  case "$last" in
    *"(198, 93)") pass "native: $request(198, 93)" ;;
    *) fail "native: $request(198, 93) (${last:-not asked})" ;;
  esac
done
said_once() { [ "$(notes_said)" -ge 1 ]; }
wait_for 10 said_once
sleep 1
if [ "$(notes_said)" = 1 ]; then
  pass "native: says once that it cannot keep itself on top"
else
  fail "native: says once that it cannot keep itself on top (said $(notes_said) times)"
fi
if xdotool search --name "$WINDOW_PATTERN" >/dev/null 2>&1; then
  fail "native: no X window on XWayland"
else
  pass "native: no X window on XWayland"
fi

# The screen: the window's light blue client area, and above it the caption the window
# draws, of the same width, with no other title bar (the toolkit's would offer maximise).
(cd "$RUN" && WAYLAND_DISPLAY=$SOCKET timeout 10 weston-screenshooter >/dev/null 2>&1)
shot=""
for taken in "$RUN"/wayland-screenshot-*.png; do [ -f "$taken" ] && shot=$taken; done
if [ -n "$shot" ]; then
  cp "$shot" "$OUT/weston-native.png"
  client=$(convert "$shot" -fill black +opaque 'rgb(166,202,240)' -trim -format '%wx%h%O' info:)
  case "$client" in
    196x72+*)
      pass "native: the client area is 196x72 inside the outer 198x93"
      x=$(echo "$client" | sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/')
      y=$(echo "$client" | sed 's/^[0-9]*x[0-9]*+[0-9]*+\([0-9]*\)$/\1/')
      caption=$(convert "$shot" -crop "196x19+$x+$((y - 20))" +repage -format '%[pixel:p{2,9}]' info:)
      above=$(convert "$shot" -crop "196x8+$x+$((y - 30))" +repage -format '%k' info:)
      # The caption, 20 rows, and the border: above them lies the plain background.
      note "caption colour $caption; colours in the band above the window: $above"
      if [ "$caption" != 'srgb(166,202,240)' ] && [ "${above:-99}" = 1 ]; then
        pass "native: the window's own caption lies above it, and no other title bar"
      else
        fail "native: the window's own caption lies above it, and no other title bar"
      fi
      ;;
    *) fail "native: the client area is 196x72 inside the outer 198x93 (found $client)" ;;
  esac
else
  fail "native: weston took a screenshot"
fi

# Closed with the close button of the window's own caption.
act "push button" "Закрыть" Press
ended_with_zero "native"
grep -v ' -> \| <- ' "$RUN/zelmo.log" >"$OUT/weston-native-zelmo.log"

finish
