#!/bin/sh
# The real Zelmo.exe under wine on a private X display, used as a user uses it and driven
# by a small console program of ours: "/ih" shows its box; the window is at its place and
# size and grows with ">" and "V"; the melody list and the count come from a melody base
# of the test's own; "СТАРТ" with a moment ahead counts down, with a moment gone by rings
# the chosen melody through wine's ALSA driver while the link button flashes and the window
# asks for attention (FlashWindowEx), and "СТОП" silences it and takes the request back; the
# autostart box writes the quoted Run value and, cleared, deletes it under both keys; closing
# the window exits 0 and leaves the melody choice in zelmo.ft in Windows-1251; started again,
# the program shows the box ticked for its Run value.
#
# usage: wine-desktop-run.sh <Zelmo.exe> <zelmo-driver.exe> <zelmo-tones.exe> <wine-run.sh>
#                            <artefact dir>
#
# The sound goes to ALSA's file plugin; unpaced, wine runs ahead of the clock, which
# changes none in the samples. Every wait polls for its condition up to a bound, and the
# whole run is bounded. Exit 0 when every check passed, 77 when Xvfb or wine is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u

# shellcheck source=tests/win32/wine-session.sh
. "$(dirname "$0")/wine-session.sh"
take_arguments "ZELMO DRIVER TONES WINE_RUN OUT" "$@"
require_tools Xvfb wine xev
bound_run 150 "$@"

TITLE="zelmob V1.1"
RATE=48000

ZELMO_PID=""
SPY_PID=""
RUN=""
end_at_exit ZELMO_PID SPY_PID

# drive <command> <arguments...>: one command of the driver against the window.
drive() { "$WINE_RUN" "$DRIVER" "$@"; }

# --- The run's own directories, display and sound -------------------------------------------

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-wine.XXXXXX") || exit 1
# The program lies in a directory with a blank, as under "Program Files".
PROGRAM_DIR="$RUN/my alarm"
mkdir -p "$PROGRAM_DIR" "$RUN/run" "$OUT"
cp "$ZELMO" "$PROGRAM_DIR/Zelmo.exe" || exit 1
# Two melodies of the test's own, in Windows-1251 with CR LF line ends.
printf '1 \317\345\360\342\340\377=A,100,P,50,C_1,150\r\n2 \302\362\356\360\340\377=E_1,120,A_1,80\r\n' \
  >"$RUN/run/Speaker.txt"

start_wine "$WINE_RUN" "$RUN/sound.raw"
RUN_KEY='HKLM\Software\Microsoft\Windows\CurrentVersion\Run'
LANG=C "$WINE_RUN" reg delete "$RUN_KEY" /v Zelmob.exe /f >/dev/null 2>&1

# --- "/ih": only the information box -----------------------------------------------------------

(cd "$RUN/run" && exec "$WINE_RUN" "$PROGRAM_DIR/Zelmo.exe" /ih) >"$RUN/info.log" 2>&1 &
ZELMO_PID=$!
box=$(drive box "Skhema Info")
if [ "$box" = "$(printf 'owner \nСделано в Skhema.')" ]; then
  pass "\"/ih\" shows the box \"Сделано в Skhema.\" titled \"Skhema Info\", owned by no window"
else
  fail "\"/ih\" shows the box \"Сделано в Skhema.\" titled \"Skhema Info\" (it shows: $box)"
fi
wait "$ZELMO_PID"
status=$?
ZELMO_PID=""
check "\"/ih\" exits 0 (code $status)" [ "$status" -eq 0 ]
check "\"/ih\" writes no zelmo.ft" [ ! -e "$PROGRAM_DIR/zelmo.ft" ]

# --- Start-up: the small window at its place ----------------------------------------------------

(cd "$RUN/run" && exec "$WINE_RUN" "$PROGRAM_DIR/Zelmo.exe") >"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!

# expect_output <what> <expected> <command...>: the command's output is the expected text.
expect_output() {
  what=$1
  expected=$2
  shift 2
  got=$("$@" 2>&1)
  if [ "$got" = "$expected" ]; then
    pass "$what"
  else
    fail "$what (got: $got)"
  fi
}
geometry() { drive window "$TITLE" | cut -d' ' -f1-4; }
window_is() { [ "$(geometry)" = "$1" ]; }

expect_output "the window \"$TITLE\" is 198 x 93 at 20, 105" "20 105 198 93" geometry
CLIENT=$(drive window "$TITLE" | cut -d' ' -f5-6)
expect_output "the melody list holds the base's melodies, none chosen" \
  "$(printf 'Первая\nВторая\nselected -1')" drive items "$TITLE"
expect_output "the count label counts them" "Мелодий в базе - 2 шт." drive find "$TITLE" "Мелодий"

drive click "$TITLE" ">"
wait_for 10 window_is "20 105 423 93"
expect_output "\">\" widens the window to 423" "20 105 423 93" geometry
drive click "$TITLE" "V"
wait_for 10 window_is "20 105 423 183"
expect_output "\"V\" heightens the window to 183" "20 105 423 183" geometry
import -window root -crop 423x183+20+105 +repage "$OUT/wine-full.png" 2>/dev/null

drive choose "$TITLE" 1
chosen() { drive items "$TITLE" | grep -qx 'selected 1'; }
check "a click chooses the second melody" wait_for 10 chosen

# --- A moment ahead counts down ----------------------------------------------------------------

# The time picker's hours, one up: a click on the field, then on the spin button's upper half.
drive press "$TITLE" SysDateTimePick32 1 8 8
drive press "$TITLE" msctls_updown32 0 5 3
before=$(drive text "$TITLE" SysDateTimePick32 1)
hour_ahead() { [ "$(drive text "$TITLE" SysDateTimePick32 1)" != "$before" ]; }
wait_for 5 hour_ahead
ahead=$(drive text "$TITLE" SysDateTimePick32 1)
drive click "$TITLE" "СТАРТ"
counting() { drive text "$TITLE" Edit 0 | grep -q 'минут.* секунд'; }
if wait_for 10 counting; then
  pass "\"СТАРТ\" with a moment an hour ahead counts down: $(drive text "$TITLE" Edit 0)"
else
  fail "\"СТАРТ\" with a moment an hour ahead counts down (shows: $(drive text "$TITLE" Edit 0))"
fi

# --- A moment gone by rings ----------------------------------------------------------------------

size_of() { wc -c <"$1" 2>/dev/null | tr -d ' ' || echo 0; }
drive press "$TITLE" SysDateTimePick32 1 8 8
drive press "$TITLE" msctls_updown32 0 5 12
hour_back() { ! drive text "$TITLE" SysDateTimePick32 1 | grep -q "^$ahead"; }
wait_for 5 hour_back
# The requests for attention that wine makes of FlashWindowEx: _NET_WM_STATE messages to the
# root window (DEMANDS_ATTENTION added, then removed), seen by a client that listens there.
xev -root -event substructure >"$RUN/attention.log" 2>&1 &
SPY_PID=$!
attention_asked() { [ "$(grep -c '(_NET_WM_STATE)' "$RUN/attention.log")" -ge "$1" ]; }
sleep 0.5
drive click "$TITLE" "СТАРТ"
enough=$((RATE * 2 * 3))
sound_enough() { [ "$(size_of "$RUN/sound.raw")" -ge "$enough" ]; }
if wait_for 20 sound_enough; then
  pass "\"СТАРТ\" with a moment gone by rings: 3 s of sound reached ALSA"
else
  fail "\"СТАРТ\" with a moment gone by rings (got $(size_of "$RUN/sound.raw") bytes)"
fi

# The link button's face, sampled over a few seconds: red and amber in turn.
x=$((${CLIENT% *} + 6 + 4))
y=$((${CLIENT#* } + 115 + 4))
colours=""
for _ in 1 2 3 4 5 6; do
  colours="$colours $(import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null |
    awk 'NR == 2 { print $3 }')"
  sleep 0.5
done
distinct=$(echo "$colours" | tr ' ' '\n' | sort -u | grep -c .)
if [ "$distinct" -ge 2 ]; then
  pass "the link button's colour flips while ringing:$colours"
else
  fail "the link button's colour flips while ringing:$colours"
fi

if attention_asked 1; then
  pass "the ringing window asks for attention (FlashWindowEx: _NET_WM_STATE to the root)"
else
  fail "the ringing window asks for attention (FlashWindowEx: no _NET_WM_STATE to the root)"
fi
drive click "$TITLE" "СТОП"
if wait_for 5 attention_asked 2; then
  pass "\"СТОП\" takes the request for attention back (FlashWindowEx with FLASHW_STOP)"
else
  fail "\"СТОП\" takes the request for attention back (no second _NET_WM_STATE)"
fi
stop_process "$SPY_PID"
SPY_PID=""
last=-1
quiet() {
  now=$(size_of "$RUN/sound.raw")
  [ "$now" -eq "$last" ] && return 0
  last=$now
  sleep 0.5
  return 1
}
if wait_for 20 quiet; then
  pass "\"СТОП\" silences it: no sound is written after it"
else
  fail "\"СТОП\" silences it (the capture still grows)"
fi

# --- The tones heard -------------------------------------------------------------------------------

cp "$RUN/sound.raw" "$OUT/wine-capture.raw"
"$WINE_RUN" "$TONES" "Z:$RUN/sound.raw" "$RATE" | tr -d '\r' >"$OUT/wine-tones.txt" ||
  fail "the capture could be read"
# "Вторая": E_1 120 ms, A_1 80 ms, after the pause of 100 ms that opens every pass.
near() { awk -v h="$1" -v e="$2" -v t="$3" 'BEGIN { d = h - e; exit !(d <= t && -d <= t) }'; }
tones=$(grep -vc '^total' "$OUT/wine-tones.txt")
check "the pass is repeated: $tones tones" [ "$tones" -ge 6 ]
# The last tone may have been cut short by "СТОП".
grep -v '^total' "$OUT/wine-tones.txt" | sed '$d' >"$RUN/whole-tones.txt"
n=0
bad=0
while read -r hz ms start; do
  n=$((n + 1))
  if [ $((n % 2)) -eq 1 ]; then want="659 120"; else want="880 80"; fi
  # Inside 1 Hz and one 10 ms buffer; each pass (200 ms of tones) starts 100 ms after the last.
  if ! near "$hz" "${want% *}" 1 || ! near "$ms" "${want#* }" 10; then
    bad=$((bad + 1))
    note "tone $n: $hz Hz for $ms ms, expected ${want% *} Hz for ${want#* } ms"
  fi
  [ "$n" -eq 1 ] && first_start=$start
done <"$RUN/whole-tones.txt"
if [ "$n" -gt 0 ] && [ "$bad" -eq 0 ]; then
  pass "every tone is E_1 (659 Hz) for 120 ms, then A_1 (880 Hz) for 80 ms"
else
  fail "every tone is E_1 (659 Hz) for 120 ms, then A_1 (880 Hz) for 80 ms ($bad of $n differ)"
fi
# A pass: 100 ms of silence, then the two tones; the next pass starts 300 ms after it.
second_pass=$(awk 'NR == 3 { print $3 }' "$RUN/whole-tones.txt")
if near "${second_pass:-0}" 400 10; then
  pass "the pass repeats every 300 ms, its pause included"
else
  fail "the pass repeats every 300 ms, its pause included (second pass at ${second_pass:-none} ms)"
fi
if near "${first_start:-0}" 100 10; then
  pass "the melody opens with 100 ms of silence"
else
  fail "the melody opens with 100 ms of silence (first tone at ${first_start:-none} ms)"
fi

# --- Start with the system: the quoted Run value ----------------------------------------------------

drive click "$TITLE" "Автозагрузка будильника"
WINDOWS_PATH=$(printf 'Z:%s/Zelmo.exe' "$PROGRAM_DIR" | tr / "\\\\")
run_value() {
  LANG=C "$WINE_RUN" reg query "$RUN_KEY" /v Zelmob.exe 2>/dev/null | tr -d '\r' |
    awk '$1 == "Zelmob.exe" { sub(/^[^"]*/, ""); print }'
}
run_value_written() { [ -n "$(run_value)" ]; }
wait_for 10 run_value_written
expect_output "the autostart box writes the Run value: the program path in quotes" "\"$WINDOWS_PATH\"" run_value
# Cleared, the value goes from both keys it may have been written to; ticked, it comes back.
USER_RUN_KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
LANG=C "$WINE_RUN" reg add "$USER_RUN_KEY" /v Zelmob.exe /d "\"$WINDOWS_PATH\"" /f >/dev/null 2>&1
drive click "$TITLE" "Автозагрузка будильника"
user_run_value() {
  LANG=C "$WINE_RUN" reg query "$USER_RUN_KEY" /v Zelmob.exe 2>/dev/null | grep -c Zelmob.exe
}
run_values_gone() { [ -z "$(run_value)" ] && [ "$(user_run_value)" = 0 ]; }
if wait_for 10 run_values_gone; then
  pass "clearing the autostart box deletes the Run value under HKLM and HKCU"
else
  fail "clearing the autostart box deletes the Run value under HKLM and HKCU" \
    "(HKLM: '$(run_value)', HKCU: $(user_run_value))"
fi
drive click "$TITLE" "Автозагрузка будильника"
wait_for 10 run_value_written
expect_output "ticking the autostart box again writes the Run value again" "\"$WINDOWS_PATH\"" run_value

# --- The publisher link: the shell's "open" hands the page to the browser ---------------------------

# Wine hands a web address to the programs named under WineBrowser: here a stub that notes
# its argument, so no network is needed.
printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$RUN/opened.txt" >"$RUN/browser"
chmod +x "$RUN/browser"
BROWSER_KEY='HKCU\Software\Wine\WineBrowser'
LANG=C "$WINE_RUN" reg add "$BROWSER_KEY" /v Browsers /d "$RUN/browser" /f >/dev/null 2>&1
drive click "$TITLE" "Dudazo-Zazoz"
page_opened() { [ -s "$RUN/opened.txt" ]; }
wait_for 20 page_opened
expect_output "the link button opens the publisher's page" "https://www.dudazo-zazoz.example/" \
  cat "$RUN/opened.txt"
LANG=C "$WINE_RUN" reg delete "$BROWSER_KEY" /v Browsers /f >/dev/null 2>&1

# --- Closing: the settings beside the program ---------------------------------------------------------

drive close "$TITLE"
if ended_within 20 ZELMO_PID; then
  check "WM_CLOSE ends the program with code 0 (code $STATUS)" [ "$STATUS" -eq 0 ]
else
  fail "WM_CLOSE ends the program (still running 20 s later)"
fi
# "[save]", "мелодия=1", "поверх всех окон=1" in Windows-1251, each line ended by CR LF.
printf '[save]\r\n\354\345\353\356\344\350\377=1\r\n\357\356\342\345\360\365 \342\361\345\365 \356\352\356\355=1\r\n' \
  >"$RUN/expected.ft"
if cmp -s "$RUN/expected.ft" "$PROGRAM_DIR/zelmo.ft"; then
  pass "zelmo.ft beside the program holds the melody 1 in Windows-1251"
else
  fail "zelmo.ft beside the program holds the melody 1 in Windows-1251; it holds:"
  od -c "$PROGRAM_DIR/zelmo.ft" 2>&1 | head
fi

# --- Started again: the autostart box shows the Run value of this program --------------------

(cd "$RUN/run" && exec "$WINE_RUN" "$PROGRAM_DIR/Zelmo.exe") >>"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!
expect_output "started again, the autostart box is ticked for the Run value of this program" 1 \
  drive checked "$TITLE" "Автозагрузка будильника"
drive close "$TITLE"
wait_for 20 program_ended && ZELMO_PID=""
LANG=C "$WINE_RUN" reg delete "$RUN_KEY" /v Zelmob.exe /f >/dev/null 2>&1

[ "$failures" -eq 0 ] || cat "$RUN/zelmo.log"
finish
