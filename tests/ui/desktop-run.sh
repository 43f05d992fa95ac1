#!/bin/sh
# The real program on a private X display, used as a user uses it: a portable copy, the
# program and its melody base in a folder of its own, started from another directory. The
# window appears at its place and size, the size buttons widen and heighten it, "СТАРТ"
# with a moment gone by rings the default melody of the base beside the program through
# ALSA, "СТОП" ends the sound, ticking "Автозагрузка будильника" writes the autostart entry,
# closing the window leaves the settings file beside the program and exits 0, and the entry
# starts the program again, in its own directory, as the desktop does at login; there the
# box starts ticked, and clearing it removes the entry.
#
# usage: desktop-run.sh <zelmo> <zelmo-close-request> <zelmo-paced-capture> <zelmo-tones>
#                       <data dir> <artefact dir>
#
# The sound goes to ALSA's file plugin, whose file is a FIFO read at the pace of a 48 kHz
# mono 16-bit card; the raw samples are then listed as tones. Every wait polls for its
# condition up to a generous bound, the whole run is bounded, and no window manager is
# needed. Screenshots, the tone list, the capture and the program's log are left in the
# artefact dir. Exit 0 when every check passed, 77 when Xvfb or xdotool is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u

if [ $# -ne 6 ]; then
  echo "usage: $0 <zelmo> <close-request> <paced-capture> <tones> <data dir> <artefact dir>" >&2
  exit 2
fi

# shellcheck source=tests/ui/session.sh
. "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool
bound_run 120 "$@"

ZELMO=$1
CLOSE_REQUEST=$2
PACED_CAPTURE=$3
TONES=$4
DATA=$5
OUT=$6

WINDOW_NAME="zelmob V1.1"
WINDOW_PATTERN='^zelmob V1\.1$'
# The window's place on the screen: client coordinates of the buttons are added to it.
LEFT=20
TOP=105
RATE=48000
BYTES_PER_SECOND=96000

# Processes of that run, ended by their ids on every exit.
ZELMO_PID=""
CAPTURE_PID=""
LAUNCHED_PID=""
RUN=""

end_at_exit ZELMO_PID LAUNCHED_PID CAPTURE_PID

# --- The run's own directories, display and sound -----------------------------------------

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-desktop.XXXXXX") || exit 1
# A portable copy: the program and its melody base in a folder of its own, whose name holds
# a blank and Cyrillic letters, started from another directory that holds no melody base.
PROG="$RUN/Мой будильник"
mkdir -p "$PROG" "$RUN/run" "$RUN/home/.config" "$RUN/home/.cache" "$RUN/xdg-runtime"
chmod 700 "$RUN/xdg-runtime"
cp "$ZELMO" "$PROG/zelmo" || exit 1
cp "$DATA/Speaker.txt" "$PROG/Speaker.txt" || exit 1
mkdir -p "$OUT"
rm -f "$OUT/zelmo-small.png" "$OUT/zelmo-full.png" "$OUT/desktop-tones.txt" \
  "$OUT/desktop-capture.raw" "$OUT/desktop-zelmo.log"

isolate_user "$RUN/home"
export XDG_RUNTIME_DIR="$RUN/xdg-runtime"

start_display
echo "display $DISPLAY, run in $RUN"

# ALSA's configuration replaced by one whose default PCM writes raw samples into the FIFO.
mkfifo "$RUN/sound.fifo" || exit 1
cat >"$RUN/asound.conf" <<EOF
pcm.!default { type file slave.pcm "nulldev" file "$RUN/sound.fifo" format "raw" }
pcm.nulldev { type null }
EOF
: >"$RUN/sound.raw"
"$PACED_CAPTURE" "$RUN/sound.fifo" "$RUN/sound.raw" "$BYTES_PER_SECOND" 2>"$RUN/capture.log" &
CAPTURE_PID=$!
# The reader holds the FIFO (and has shrunk it) before the program can write to it.
capture_listening() {
  for fd in "/proc/$CAPTURE_PID/fd/"*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$RUN/sound.fifo" ] && return 0
  done
  return 1
}
wait_for 10 capture_listening || note "the capture's hold on the FIFO was not seen in /proc"

# --- Start-up: the small window at its place ------------------------------------------------

(cd "$RUN/run" && exec env QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH="$RUN/asound.conf" \
  "$PROG/zelmo") >"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!

wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID"
if [ -z "$WINDOW" ]; then
  fail "the window \"$WINDOW_NAME\" is mapped"
  cat "$RUN/zelmo.log"
  exit 1
fi
pass "the window \"$WINDOW_NAME\" is mapped"
mapped_at=$(date +%s)

if wait_for 10 geometry_is "$LEFT,$TOP 198x93"; then
  pass "the window is at $LEFT,$TOP with 198x93"
else
  fail "the window is at $LEFT,$TOP with 198x93 (it is at $GEOMETRY)"
fi

screenshot "$OUT/zelmo-small.png" "198x93+$LEFT+$TOP" "198x93+0+0"

# --- The size buttons: the whole window ----------------------------------------------------

click ">" 171 35 15 22
if wait_for 10 geometry_is "$LEFT,$TOP 423x93"; then
  pass "\">\" widens the window to 423"
else
  fail "\">\" widens the window to 423 (it is $GEOMETRY)"
fi
click "V" 171 11 15 22
if wait_for 10 geometry_is "$LEFT,$TOP 423x183"; then
  pass "\"V\" heightens the window to 183"
else
  fail "\"V\" heightens the window to 183 (it is $GEOMETRY)"
fi
# The widened part holds the melody list and the alarm buttons.
screenshot "$OUT/zelmo-full.png" "423x183+$LEFT+$TOP" "225x183+198+0"

# --- Ringing: a moment gone by rings the default melody -------------------------------------

# The pickers hold the moment the window was made; a second later it has gone by.
second_gone() { [ "$(date +%s)" -ge $((mapped_at + 2)) ]; }
wait_for 10 second_gone
click "СТАРТ" 209 103 95 15

size_of() { wc -c <"$1" | tr -d ' '; }
enough_sound=$((BYTES_PER_SECOND * 16 / 10))
sound_enough() { [ "$(size_of "$RUN/sound.raw")" -ge "$enough_sound" ] || ! alive "$CAPTURE_PID"; }
wait_for 30 sound_enough
if [ "$(size_of "$RUN/sound.raw")" -ge "$enough_sound" ]; then
  pass "\"СТАРТ\" with a moment gone by rings: 1.6 s of sound reached ALSA"
else
  fail "\"СТАРТ\" with a moment gone by rings: 1.6 s of sound reached ALSA" \
    "(got $(size_of "$RUN/sound.raw") bytes)"
fi

size_at_stop=$(size_of "$RUN/sound.raw")
click "СТОП" 311 103 95 15
if ended_within 20 CAPTURE_PID; then
  if [ "$STATUS" -eq 0 ]; then
    pass "\"СТОП\" ends the sound: the player closed the PCM and no more audio is written"
  else
    fail "the capture of the sound ended cleanly (exit $STATUS)"
    cat "$RUN/capture.log"
  fi
else
  fail "\"СТОП\" ends the sound: the PCM was still open 20 s after the click"
fi
size_final=$(size_of "$RUN/sound.raw")
# Information only, as it depends on the machine's load: it takes in xdotool's own time
# (about 0.1 s), the pipe page and the last period.
note "sound after the \"СТОП\" click was sent: $(((size_final - size_at_stop) * 1000 / BYTES_PER_SECOND)) ms"

# --- The tones heard -----------------------------------------------------------------------

cp "$RUN/sound.raw" "$OUT/desktop-capture.raw"
"$TONES" "$RUN/sound.raw" "$RATE" >"$OUT/desktop-tones.txt" || fail "the capture could be read"
echo "tones (Hz, ms, starting at ms):"
sed 's/^/      /' "$OUT/desktop-tones.txt"

# The default melody, "Утро (Григ)", is line 5 of the melody base: B_1 360, Gp_1 180, Fp_1
# 360, E_1 180 first. Its notes in hertz are the rounded frequencies of the note table.
melody=$(LC_ALL=C sed -n '5{s/^[^=]*=//;s/\r$//;p}' "$DATA/Speaker.txt")
case "$melody" in
  B_1,360,Gp_1,180,Fp_1,360,E_1,180,*) ;;
  *) fail "line 5 of Speaker.txt starts with B_1,360,Gp_1,180,Fp_1,360,E_1,180 (it is $melody)" ;;
esac
# One pass of the melody: the sum of its lengths, after the pause of 100 ms that opens it.
pass_ms=$(echo "$melody" | awk -F, '{ for (i = 2; i <= NF; i += 2) s += $i } END { print s + 100 }')

# near <heard> <expected> <tolerance>
near() { awk -v h="$1" -v e="$2" -v t="$3" 'BEGIN { d = h - e; exit !(d <= t && -d <= t) }'; }
n=0
for expected in "988 360" "831 180" "740 360" "659 180"; do
  n=$((n + 1))
  hz=${expected% *}
  ms=${expected#* }
  heard=$(awk -v n="$n" '$1 != "total" && ++k == n { print $1, $2 }' "$OUT/desktop-tones.txt")
  if [ -z "$heard" ]; then
    fail "tone $n of the melody, $hz Hz for $ms ms, is heard (the capture ends before it)"
    continue
  fi
  what="tone $n is $hz Hz for $ms ms (heard $(echo "$heard" | sed 's/ / Hz for /') ms)"
  # Inside 1 Hz, and inside one 10 ms period of the stream.
  if near "${heard% *}" "$hz" 1 && near "${heard#* }" "$ms" 10; then
    pass "$what"
  else
    fail "$what"
  fi
done

first_start=$(awk '$1 != "total" { print $3; exit }' "$OUT/desktop-tones.txt")
if [ -n "$first_start" ] && awk -v t="$first_start" 'BEGIN { exit !(t >= 90 && t <= 110) }'; then
  pass "the melody opens with 100 ms of silence (first tone at $first_start ms)"
else
  fail "the melody opens with 100 ms of silence (first tone at ${first_start:-none} ms)"
fi
total_ms=$(awk '$1 == "total" { print $2 }' "$OUT/desktop-tones.txt")
if awk -v t="${total_ms:-0}" -v p="$pass_ms" 'BEGIN { exit !(t > 0 && t < p) }'; then
  pass "the sound was cut short by \"СТОП\": $total_ms ms of the pass of $pass_ms ms"
else
  fail "the sound was cut short by \"СТОП\": $total_ms ms of the pass of $pass_ms ms"
fi

# --- Start with the session: the box writes the entry ----------------------------------------

click "Автозагрузка будильника" 209 134 160 15
entry_written() { [ -s "$XDG_CONFIG_HOME/autostart/zelmob.desktop" ]; }
if wait_for 10 entry_written; then
  pass "ticking \"Автозагрузка будильника\" writes the autostart entry"
else
  fail "ticking \"Автозагрузка будильника\" writes the autostart entry"
fi

# --- Closing: the settings beside the program -----------------------------------------------

check "the close request was sent to \"$WINDOW_NAME\"" "$CLOSE_REQUEST" "$WINDOW_NAME"
if ended_within 20 ZELMO_PID; then
  check "the program exits with code 0 when its window is closed (code $STATUS)" \
    [ "$STATUS" -eq 0 ]
else
  fail "the program exits when its window is closed (still running 20 s later)"
fi
cp "$RUN/zelmo.log" "$OUT/desktop-zelmo.log"

# "[save]", "мелодия=4", "поверх всех окон=1" in Windows-1251, each line ended by CR LF.
printf '[save]\r\n\354\345\353\356\344\350\377=4\r\n\357\356\342\345\360\365 \342\361\345\365 \356\352\356\355=1\r\n' \
  >"$RUN/expected.ft"
if [ -f "$PROG/zelmo.ft" ] && cmp -s "$RUN/expected.ft" "$PROG/zelmo.ft"; then
  pass "zelmo.ft beside the program holds the melody 4 and on top 1"
elif [ -f "$PROG/zelmo.ft" ]; then
  fail "zelmo.ft beside the program holds the melody 4 and on top 1; it holds:"
  od -c "$PROG/zelmo.ft"
else
  fail "zelmo.ft is saved beside the program"
fi
if [ -e "$RUN/run/zelmo.ft" ]; then
  fail "no zelmo.ft in the current directory"
else
  pass "no zelmo.ft in the current directory"
fi

# --- Start with the session: the entry written by the box starts the program -------------

ENTRY="$XDG_CONFIG_HOME/autostart/zelmob.desktop"
if grep -qx "TryExec=$PROG/zelmo" "$ENTRY" 2>/dev/null; then
  pass "the autostart entry is skipped once the program is gone: TryExec=$PROG/zelmo"
else
  fail "the autostart entry holds TryExec=$PROG/zelmo; it holds:"
  cat "$ENTRY" 2>/dev/null
fi
if command -v gio >/dev/null 2>&1; then
  # As the desktop starts it at login, from wherever its session starts.
  (cd / && QT_QPA_PLATFORM=xcb gio launch "$ENTRY") >"$RUN/launched.log" 2>&1
  if wait_for 30 find_window "$WINDOW_PATTERN" "$XVFB_PID" && [ -n "$WINDOW" ]; then
    LAUNCHED_PID=$(xdotool getwindowpid "$WINDOW" 2>/dev/null)
    pass "the autostart entry starts the program in a folder named with blanks and Cyrillic"
    if [ "$(readlink "/proc/$LAUNCHED_PID/cwd")" = "$PROG" ]; then
      pass "the program started by the entry runs in its own directory"
    else
      fail "the program started by the entry runs in $PROG (it runs in" \
        "$(readlink "/proc/$LAUNCHED_PID/cwd"))"
    fi
    # The box shows the entry that started it: a click clears it and removes the entry.
    wait_for 10 geometry_is "$LEFT,$TOP 198x93"
    click ">" 171 35 15 22
    wait_for 10 geometry_is "$LEFT,$TOP 423x93"
    click "V" 171 11 15 22
    wait_for 10 geometry_is "$LEFT,$TOP 423x183"
    click "Автозагрузка будильника" 209 134 160 15
    entry_removed() { ! [ -e "$ENTRY" ]; }
    if wait_for 10 entry_removed; then
      pass "the box starts ticked for the entry, and clearing it removes the entry"
    else
      fail "the box starts ticked for the entry, and clearing it removes the entry"
    fi
    "$CLOSE_REQUEST" "$WINDOW_NAME" || fail "the close request reached the program started by the entry"
    launched_ended() { ! alive "$LAUNCHED_PID"; }
    wait_for 20 launched_ended && LAUNCHED_PID=""
  else
    fail "the autostart entry starts the program (gio launch said:)"
    cat "$RUN/launched.log"
  fi
else
  echo "SKIP: starting the autostart entry (gio is not installed)"
fi

finish
