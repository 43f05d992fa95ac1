#!/bin/sh
# with-sound-server.sh <command...>: runs the command with a PipeWire sound server of its
# own (pipewire, wireplumber and pipewire-pulse on a private bus and runtime directory,
# a null sink made with pw-cli as the default), then ends those processes by their ids.
# Without PipeWire installed the command runs alone.
set -u
if ! command -v pipewire >/dev/null || ! command -v pipewire-pulse >/dev/null ||
  ! command -v wireplumber >/dev/null || ! command -v pw-cli >/dev/null; then
  echo "PipeWire is not installed (scripts/install-deps.sh installs it): no sound server"
  exec "$@"
fi
run=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-sound-server.XXXXXX") || exit 1
chmod 700 "$run"
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null; done
  for pid in $pids; do wait "$pid" 2>/dev/null; done
  rm -rf "$run"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$run" HOME="$run"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$run/bus"
cat >"$run/bus.conf" <<CONF
<busconfig><type>session</type><listen>$DBUS_SESSION_BUS_ADDRESS</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/>
<allow receive_sender="*"/><allow own="*"/></policy></busconfig>
CONF
# waits <seconds> <path>: until the socket is there.
waits() {
  i=0
  while [ ! -S "$2" ] && [ "$i" -lt $(($1 * 10)) ]; do sleep 0.1; i=$((i + 1)); done
}
dbus-daemon --config-file="$run/bus.conf" --nofork >/dev/null 2>&1 &
pids="$! $pids"
waits 10 "$run/bus"
pipewire >"$run/pipewire.log" 2>&1 &
pids="$! $pids"
server_pids=$!
waits 10 "$run/pipewire-0"
wireplumber >"$run/wireplumber.log" 2>&1 &
pids="$! $pids"
pipewire-pulse >"$run/pipewire-pulse.log" 2>&1 &
pids="$! $pids"
# The server's own processes, whose CPU the command may count.
export ZELMO_SOUND_SERVER_PIDS="$server_pids $!"
waits 10 "$run/pulse/native"
pw-cli create-node adapter '{ factory.name=support.null-audio-sink node.name=bench-null
  media.class=Audio/Sink object.linger=true audio.position=[FL FR] }' >/dev/null 2>&1
sleep 1
"$@"
