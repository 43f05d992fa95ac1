#!/bin/sh
# The ringing window asks for attention on a native Wayland desktop: sway, headless, with
# another client (weston-flower) holding the focus. "СТАРТ" with a moment gone by rings at
# the next tick; the program then asks the compositor for an activation token for its
# surface and hands it back with the request to activate it (xdg_activation_v1, seen in
# WAYLAND_DEBUG), and sway marks the window urgent while the other keeps the focus.
#
# usage: wayland-sway.sh <zelmo> <data dir> <artefact dir>
#
# sway refuses to run as root: started as root, the run goes on as the user nobody, its
# artefacts copied into the artefact dir afterwards. Exit 0 when every check passed, 77 when
# sway, swaymsg, weston-flower, dbus-run-session, setpriv (as root) or the AT-SPI bindings
# for Python are missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO DATA OUT" "$@"
require_tools sway swaymsg weston-flower dbus-run-session
require_screen_reader
if [ "$(id -u)" = 0 ]; then
  require_tools setpriv
  away=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-sway.XXXXXX") || exit 1
  chown 65534:65534 "$away"
  TMPDIR="$away" setpriv --reuid=65534 --regid=65534 --clear-groups \
    sh "$0" "$ZELMO" "$DATA" "$away"
  status=$?
  mkdir -p "$OUT"
  cp "$away"/sway-*.log "$OUT"/ 2>/dev/null
  rm -rf "$away"
  exit "$status"
fi
own_session_bus "$@"
bound_run 90 "$@"

make_run "$ZELMO" "$DATA"
mkdir -p "$OUT"
sound_into /dev/null
SWAY_PID=""
FLOWER_PID=""
keep_logs() {
  [ -n "$RUN" ] || return 0
  cp "$RUN/sway.log" "$OUT/sway-compositor.log" 2>/dev/null
  grep -v 'wl_registry\|wl_callback' "$RUN/zelmo.log" >"$OUT/sway-zelmo.log" 2>/dev/null
}
trap 'stop_process "$ZELMO_PID"; stop_process "$FLOWER_PID"; stop_process "$SWAY_PID"; keep_logs; end_run' EXIT

printf 'xwayland disable\n' >"$RUN/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$RUN/sway.conf" >"$RUN/sway.log" 2>&1 &
SWAY_PID=$!
# sway's sockets, once it listens on both: its IPC and the Wayland one.
SWAYSOCK=""
WAYLAND_DISPLAY=""
listening() {
  for socket in "$XDG_RUNTIME_DIR"/sway-ipc.*.sock; do [ -S "$socket" ] && SWAYSOCK=$socket; done
  for socket in "$XDG_RUNTIME_DIR"/wayland-*; do
    [ -S "$socket" ] && WAYLAND_DISPLAY=$(basename "$socket")
  done
  { [ -n "$SWAYSOCK" ] && [ -n "$WAYLAND_DISPLAY" ]; } || ! alive "$SWAY_PID"
}
wait_for 20 listening
export SWAYSOCK WAYLAND_DISPLAY
unset DISPLAY
if [ -z "$SWAYSOCK" ] || [ -z "$WAYLAND_DISPLAY" ]; then
  fail "sway started, headless"
  cat "$RUN/sway.log"
  exit 1
fi
pass "sway started, headless, on $WAYLAND_DISPLAY"

# window_is <title> <field> <true|false>: sway's tree says so of the window of that title.
window_is() {
  swaymsg -t get_tree 2>/dev/null | "$PYTHON" -c '
import json, sys
def nodes(n):
    yield n
    for k in n.get("nodes", []) + n.get("floating_nodes", []):
        yield from nodes(k)
tree = json.load(sys.stdin)
sys.exit(0 if any(n.get("name") == sys.argv[1] and str(n.get(sys.argv[2])).lower() == sys.argv[3]
                  for n in nodes(tree)) else 1)' "$@"
}

(cd "$RUN/run" && exec env QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  WAYLAND_DEBUG=client ALSA_CONFIG_PATH="$RUN/asound.conf" "$RUN/prog/zelmo") \
  >/dev/null 2>"$RUN/zelmo.log" &
ZELMO_PID=$!
mapped() { window_is "$WINDOW_NAME" visible true; }
if ! wait_for 30 mapped || ! reader wait; then
  fail "the window is mapped and on the accessibility bus"
  exit 1
fi
pass "the window is mapped and on the accessibility bus"

weston-flower >/dev/null 2>&1 &
FLOWER_PID=$!
flower_focused() { window_is Flower focused true; }
wait_for 10 flower_focused || fail "another client holds the focus"

reader 'do' "push button" "СТАРТ" Press ||
  fail "the action Press of \"СТАРТ\" ran"
urgent() { window_is "$WINDOW_NAME" urgent true; }
if wait_for 10 urgent && flower_focused; then
  pass "ringing, the window is urgent while the other client keeps the focus"
else
  fail "ringing, the window is urgent while the other client keeps the focus"
fi
if grep -q 'xdg_activation_token_v1@[0-9]*\.set_surface' "$RUN/zelmo.log" &&
  grep -q 'xdg_activation_v1@[0-9]*\.activate("[^"]*", wl_surface@' "$RUN/zelmo.log"; then
  pass "the attention asked with xdg_activation_v1: a token for the surface, then activate"
else
  fail "the attention asked with xdg_activation_v1: a token for the surface, then activate"
fi
reader 'do' "push button" "СТОП" Press
finish
