#!/bin/sh
# The real program on a desktop whose sound goes through PipeWire, with no ALSA plugin for
# it: pipewire, wireplumber and pipewire-pulse run for the test on a bus of its own, with
# a null sink made by pw-cli whose monitor pw-record records, and dunst shows the
# notices on the test's X display. ALSA's "default" is a card that is not there, so every
# tone heard went through the sound server.
#
# Checked: the stream is named for the program, carries its id and is not among the event
# sounds, and rings with the desktop's event sounds muted; the recorded notes have the
# melody's frequencies and lengths, and "СТОП" silences them; while it rings the window has the urgency hint (xprop WM_HINTS) and dunst shows the
# notice, and both are gone after "СТОП"; without the sound server the alarm rings without
# sound, says so once in one line however often it rings, and its notice says so too.
#
# usage: sound-server.sh <zelmo> <zelmo-close-request> <zelmo-tones> <data dir> <artefact dir>
#          <application id>
#
# Exit 0 when every check passed, 77 when a tool is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST TONES DATA OUT APP_ID" "$@"
open_run 150 "Xvfb xdotool xprop dbus-daemon dbus-send pipewire wireplumber pipewire-pulse \
  pw-cli pw-record pw-cat pw-dump pw-metadata jq dunst dunstctl" "$@"

RATE=48000
SERVER_PIDS=""
# The run's own processes, by their ids, then those of the shared cleanup.
cleanup_server() {
  for pid in $SERVER_PIDS; do stop_process "$pid"; done
  end_run
}
trap cleanup_server EXIT

# started <name> <command...>: in the background, its id kept for the cleanup.
started() {
  name=$1
  shift
  "$@" >"$RUN/$name.log" 2>&1 &
  SERVER_PIDS="$! $SERVER_PIDS"
  LAST_PID=$!
}

# --- The bus, the sound server, the notification daemon ------------------------------------

# A bus that starts no service by itself (the user's service manager among them).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
cat >"$RUN/bus.conf" <<CONF
<busconfig><type>session</type><listen>$DBUS_SESSION_BUS_ADDRESS</listen>
<auth>EXTERNAL</auth><policy context="default"><allow send_destination="*"/>
<allow receive_sender="*"/><allow own="*"/></policy></busconfig>
CONF
started bus dbus-daemon --config-file="$RUN/bus.conf" --nofork
bus_up() { [ -S "$XDG_RUNTIME_DIR/bus" ]; }
wait_for 10 bus_up || fail "the session bus started"

started pipewire pipewire
pipewire_up() { [ -S "$XDG_RUNTIME_DIR/pipewire-0" ]; }
wait_for 10 pipewire_up || fail "pipewire started"
started wireplumber wireplumber
started pipewire-pulse pipewire-pulse
PULSE_PID=$LAST_PID
pulse_up() { [ -S "$XDG_RUNTIME_DIR/pulse/native" ]; }
wait_for 10 pulse_up || fail "pipewire-pulse serves the PulseAudio protocol"
pw-cli create-node adapter '{ factory.name=support.null-audio-sink node.name=test-null
  media.class=Audio/Sink object.linger=true audio.position=[FL FR] }' >"$RUN/pw-cli.log" 2>&1
sink_up() { pw-cli ls Node 2>/dev/null | grep -q 'node.name = "test-null"'; }
wait_for 10 sink_up || fail "the null sink test-null is made"

started dunst dunst
notices_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications 2>/dev/null |
    grep -q 'boolean true'
}
wait_for 10 notices_up || fail "dunst serves the notifications"

# --- The desktop's event sounds muted -----------------------------------------------------

# What the desktop's volume of event sounds keeps: pipewire-pulse holds PulseAudio's
# "sink-input-by-media-role:event" in the route settings under PipeWire's name of the role.
EVENT_KEY='restore.stream.Output/Audio.media.role:Notification'
pw-metadata -n route-settings 0 "$EVENT_KEY" '{ "mute": true, "volumes": [ 0.0 ] }' \
  Spa:String:JSON >"$RUN/pw-metadata.log" 2>&1 || fail "the event sounds' volume is muted"
# stream_props <jq condition>: the properties of the playback streams that match it, and
# their volumes and mute, one line each.
stream_props() {
  pw-dump 2>/dev/null | jq -c ".[] | select(.info.props[\"media.class\"] == \"Stream/Output/Audio\")
    | select($1) | .info.props + {mute: [.info.params.Props[]?.mute][0]}"
}
# An event sound of five seconds of silence: 48 kHz, mono, 16 bits.
printf 'RIFF\044\123\007\000WAVEfmt \020\000\000\000\001\000\001\000\200\273\000\000' \
  >"$RUN/bell.wav"
printf '\000\167\001\000\002\000\020\000data\000\123\007\000' >>"$RUN/bell.wav"
head -c 480000 /dev/zero >>"$RUN/bell.wav"
started bell pw-cat --playback --media-role Notification "$RUN/bell.wav"
BELL_PID=$LAST_PID
bell_muted() { stream_props '.info.props["media.role"] == "Notification"' | grep -q '"mute":true'; }
check "an event sound plays muted, as the desktop's volume of event sounds says" \
  wait_for 5 bell_muted
stop_process "$BELL_PID"

# No card behind ALSA's "default": what is heard came through the sound server.
echo 'pcm.!default { type hw card 99 device 0 }' >"$RUN/asound.conf"

# The window found anew: the toolkit makes it anew when its on-top state is set at start.
urgent() {
  find_window "$WINDOW_PATTERN" "$ZELMO_PID"
  xprop -id "$WINDOW" WM_HINTS 2>/dev/null | grep -q 'urgency hint bit is set'
}
displayed() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }

# ring <seconds>: the widened window's "СТАРТ" with the moment of its making gone by, then
# <seconds> of ringing.
ring() {
  click ">" 171 35 15 22
  click "V" 171 11 15 22
  wait_for 10 geometry_is "$LEFT,$TOP 423x183" || fail "the window is widened (it is $GEOMETRY)"
  second_gone() { [ "$(date +%s)" -ge $((mapped_at + 2)) ]; }
  wait_for 10 second_gone
  click "СТАРТ" 209 103 95 15
  sleep "$1"
}

# --- Ringing through the sound server -----------------------------------------------------

started record pw-record --target test-null -P '{ stream.capture.sink=true }' --rate "$RATE" \
  --channels 1 --format s16 "$RUN/server.wav"
RECORD_PID=$LAST_PID
sleep 0.5
start_zelmo || exit 1
mapped_at=$(date +%s)
ring 2.5
check "the window asks for attention while it rings (WM_HINTS urgency)" urgent
stream_props ".info.props[\"application.id\"] == \"$APP_ID\"" >"$OUT/server-stream.json"
note "the stream: $(cat "$OUT/server-stream.json")"
# stream_has <jq condition>: the program's stream, as the sound server lists it, meets it.
stream_has() { [ "$(jq -c "select($1)" "$OUT/server-stream.json" | grep -c .)" = 1 ]; }
for property in '.["media.name"] == "Будильник"' '.["application.name"] == "Zelmo"' \
  '.["media.role"] != "event" and .["media.role"] != "Notification"' '.mute == false'; do
  check "the program's stream has $property" stream_has "$property"
done
if wait_for 5 displayed 1; then
  pass "dunst shows the notice while it rings"
else
  fail "dunst shows the notice while it rings ($(dunstctl count displayed 2>&1) displayed)"
fi
screenshot "$OUT/server-notice.png" "1024x768+0+0" "423x183+$LEFT+$TOP"
click "СТОП" 311 103 95 15
sleep 1
stop_process "$RECORD_PID"
not_urgent() { ! urgent; }
check "the urgency hint is cleared after \"СТОП\"" wait_for 5 not_urgent
check "the notice is gone after \"СТОП\"" wait_for 5 displayed 0
history=$(dunstctl history 2>/dev/null)
echo "$history" >"$OUT/server-notices.json"
for shown in '"Будильник"' 'Мелодия: Утро (Григ)' 'Время: ' '"Zelmo"'; do
  case "$history" in
    *"$shown"*) pass "the notice dunst showed has $shown" ;;
    *) fail "the notice dunst showed has $shown (see $OUT/server-notices.json)" ;;
  esac
done

# The tones: the recording without its 44-byte WAV header, as raw samples.
tail -c +45 "$RUN/server.wav" >"$RUN/server.raw"
"$TONES" "$RUN/server.raw" "$RATE" >"$OUT/server-tones.txt" || fail "the recording could be read"
echo "tones (Hz, ms, starting at ms):"
sed 's/^/      /' "$OUT/server-tones.txt"
near() { awk -v h="$1" -v e="$2" -v t="$3" 'BEGIN { d = h - e; exit !(d <= t && -d <= t) }'; }
# The default melody, "Утро (Григ)": B_1 360, Gp_1 180, Fp_1 360, E_1 180 first.
n=0
for expected in "988 360" "831 180" "740 360" "659 180"; do
  n=$((n + 1))
  hz=${expected% *}
  ms=${expected#* }
  heard=$(awk -v n="$n" '$1 != "total" && ++k == n { print $1, $2 }' "$OUT/server-tones.txt")
  what="tone $n through the sound server is $hz Hz for $ms ms (heard ${heard:-none})"
  if [ -n "$heard" ] && near "${heard% *}" "$hz" 1 && near "${heard#* }" "$ms" 5; then
    pass "$what"
  else
    fail "$what"
  fi
done
# One second was recorded after the "СТОП" click: its last 700 ms are silent.
total=$(awk '$1 == "total" { print $2 }' "$OUT/server-tones.txt")
last_end=$(awk '$1 != "total" { end = $3 + $2 } END { print end + 0 }' "$OUT/server-tones.txt")
if awk -v t="${total:-0}" -v e="$last_end" 'BEGIN { exit !(e > 0 && t - e >= 700) }'; then
  pass "\"СТОП\" silences the sound server (last tone ends at $last_end of $total ms)"
else
  fail "\"СТОП\" silences the sound server (last tone ends at $last_end of ${total:-?} ms)"
fi
if grep -q . "$RUN/zelmo.log"; then
  fail "the program said nothing while the sound server played"
  cat "$RUN/zelmo.log"
fi

close_and_wait "$CLOSE_REQUEST" 10
check "closing ends the program with code 0" [ "${ZELMO_STATUS:-none}" = 0 ]

# --- Without the sound server: one line for the run, and the notice says it ---------------

stop_process "$PULSE_PID"
dunstctl history-clear >/dev/null 2>&1
start_zelmo || exit 1
mapped_at=$(date +%s)
ring 1.5
click "СТОП" 311 103 95 15
sleep 0.3
click "СТАРТ" 209 103 95 15
sleep 1.5
click "СТОП" 311 103 95 15
wait_for 5 displayed 0
history=$(dunstctl history 2>/dev/null)
echo "$history" >"$OUT/silent-notices.json"
case "$history" in
  *"Без звука"*) pass "the notice of a ringing without sound says so" ;;
  *) fail "the notice of a ringing without sound says so (see $OUT/silent-notices.json)" ;;
esac
close_and_wait "$CLOSE_REQUEST" 10
check "closing ends the program with code 0" [ "${ZELMO_STATUS:-none}" = 0 ]
cp "$RUN/zelmo.log" "$OUT/silent-zelmo.log"
lines=$(grep -c . "$RUN/zelmo.log")
if [ "$lines" = 1 ] && grep -q 'without sound' "$RUN/zelmo.log"; then
  pass "two ringings without sound are told of in one line: $(cat "$RUN/zelmo.log")"
else
  fail "two ringings without sound are told of in one line (said $lines lines):"
  cat "$RUN/zelmo.log"
fi

finish
