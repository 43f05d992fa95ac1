#!/bin/sh
# The real Zelmo.exe under wine, ringing, on a private X display: a time typed into the time
# picker three seconds ahead of the window's clock rings on the tick at which the clock shows
# that second; and a ringing alarm closed in any way ends the program at once, also while
# the window's thread runs a loop of the system's own (the menu after Alt, the system menu
# after Alt+Space, the menu bar left after Esc, a message box): within 2 s the process is
# gone with exit code 0, zelmo.ft is saved, and no sound follows.
#
# usage: wine-ringing.sh <Zelmo.exe> <zelmo-driver.exe> <wine-run.sh>
#
# The sound goes to ALSA's file plugin. Every wait polls for its condition up to a bound,
# and the whole run is bounded. Exit 0 when every check passed, 77 when Xvfb or wine is
# missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u

# shellcheck source=tests/win32/wine-session.sh
. "$(dirname "$0")/wine-session.sh"
take_arguments "ZELMO DRIVER WINE_RUN" "$@"
require_tools Xvfb wine
bound_run 170 "$@"

TITLE="zelmob V1.1"
RUN_KEY='SOFTWARE\Microsoft\Windows\CurrentVersion\Run'

ZELMO_PID=""
RUN=""
HKLM_ACCESS=""
HKCU_ACCESS=""
# The shared prefix's Run keys take writes again.
restore_run_keys() {
  [ -n "$HKLM_ACCESS" ] && drive access HKLM "$RUN_KEY" "$HKLM_ACCESS" >/dev/null 2>&1
  [ -n "$HKCU_ACCESS" ] && drive access HKCU "$RUN_KEY" "$HKCU_ACCESS" >/dev/null 2>&1
}
end_at_exit ZELMO_PID
trap 'stop_process "$ZELMO_PID"; restore_run_keys; [ -n "${KEEP:-}" ] && RUN=""; end_run' EXIT

drive() { "$WINE_RUN" "$DRIVER" "$@"; }

RUN=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-wine-ringing.XXXXXX") || exit 1
PROGRAM_DIR="$RUN/program"
mkdir -p "$PROGRAM_DIR" "$RUN/run"
cp "$ZELMO" "$PROGRAM_DIR/Zelmo.exe" || exit 1
printf '1 \317\345\360\342\340\377=A,100,P,50,C_1,150\r\n' >"$RUN/run/Speaker.txt"

start_wine "$WINE_RUN" "$RUN/sound.raw"

size_of() { wc -c <"$1" 2>/dev/null | tr -d ' ' || echo 0; }
program_ended() { ! alive "$ZELMO_PID"; }

# start_program: the program started afresh, without settings, its window widened and made
# taller so that the pickers and the publisher link show.
start_program() {
  rm -f "$PROGRAM_DIR/zelmo.ft" "$RUN/sound.raw"
  (cd "$RUN/run" && exec "$WINE_RUN" "$PROGRAM_DIR/Zelmo.exe") >>"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  drive click "$TITLE" ">" && drive click "$TITLE" "V"
}

# --- A time typed three seconds ahead rings on its second --------------------------------------

start_program
typed=$(drive alarm-ahead "$TITLE" 3)
shown=$(drive rings "$TITLE")
if [ -n "$typed" ] && [ "$shown" = "$typed" ]; then
  pass "a time typed 3 s ahead ($typed) rings on the tick at which the clock shows it"
else
  fail "a time typed 3 s ahead (${typed:-none}) rings on the tick at which the clock shows it" \
    "(the clock showed ${shown:-nothing} at the ringing)"
fi
drive close "$TITLE"
wait_for 10 program_ended && ZELMO_PID=""

# --- Closed while ringing, in each loop of the system's -------------------------------------------

# ring: "СТАРТ" with the pickers as they started, a moment gone by, and the sound heard.
ring() {
  drive click "$TITLE" "СТАРТ"
  sounding() { [ "$(size_of "$RUN/sound.raw")" -ge 48000 ]; }
  wait_for 20 sounding
}

# closed_in <what> <how it is closed>: the process ends within 2 s with code 0, leaves its
# settings, and the capture stops growing with it.
closed_in() {
  what=$1
  shift
  "$@"
  tenths=0
  while alive "$ZELMO_PID" && [ "$tenths" -lt 20 ]; do
    sleep 0.1
    tenths=$((tenths + 1))
  done
  if alive "$ZELMO_PID"; then
    fail "$what: the program ends within 2 s (still running; sound $(size_of "$RUN/sound.raw") bytes)"
    stop_process "$ZELMO_PID"
    ZELMO_PID=""
    return
  fi
  wait "$ZELMO_PID"
  status=$?
  ZELMO_PID=""
  if [ "$status" -eq 0 ]; then
    pass "$what: the program ends within 2 s ($tenths/10 s), code 0"
  else
    fail "$what: the program ends with code 0 (code $status)"
  fi
  if [ -s "$PROGRAM_DIR/zelmo.ft" ]; then
    pass "$what: zelmo.ft is saved"
  else
    fail "$what: zelmo.ft is saved"
  fi
  before=$(size_of "$RUN/sound.raw")
  sleep 0.5
  if [ "$(size_of "$RUN/sound.raw")" -eq "$before" ]; then
    pass "$what: no sound after it"
  else
    fail "$what: no sound after it (the capture still grows)"
  fi
}

# in_menu <keys>: the keys, and the window's thread in the menu loop they open.
in_menu() {
  state=$(drive keys "$TITLE" "$1")
  case "$1" in
    alt-space) expected="menu 1 popup 1" ;;
    *) expected="menu 1 popup 0" ;;
  esac
  if [ "$state" = "$expected" ]; then
    pass "$1: the window's thread runs the menu loop ($state)"
  else
    fail "$1: the window's thread runs the menu loop (it is in: ${state:-nothing})"
  fi
  drive close "$TITLE"
}

for keys in alt alt-space alt-space-esc; do
  start_program
  ring || fail "$keys: the alarm rings before the closing"
  closed_in "$keys, then WM_CLOSE from another process" in_menu "$keys"
done

# A message box open: the autostart box ticked while both Run keys refuse writes.
box_open() {
  box_text=$(drive box "Dudazo-Zazoz" open | tail -n 1)
  drive close "$TITLE"
}
HKLM_ACCESS=$(drive access HKLM "$RUN_KEY")
HKCU_ACCESS=$(drive access HKCU "$RUN_KEY")
if [ -n "$HKLM_ACCESS" ] && [ -n "$HKCU_ACCESS" ] &&
  drive access HKLM "$RUN_KEY" 'D:(A;;KRWD;;;BA)' && drive access HKCU "$RUN_KEY" 'D:(A;;KRWD;;;BA)'; then
  start_program
  ring || fail "a message box: the alarm rings before the closing"
  drive click "$TITLE" "Автозагрузка будильника"
  box_text=""
  closed_in "a message box open, then WM_CLOSE from another process" box_open
  if [ "$box_text" = "Не удалось произвести запись в реестр" ]; then
    pass "the message box was the autostart's failure: $box_text"
  else
    fail "the message box was the autostart's failure (it said: ${box_text:-nothing})"
  fi
  drive access HKLM "$RUN_KEY" "$HKLM_ACCESS" && drive access HKCU "$RUN_KEY" "$HKCU_ACCESS" &&
    HKLM_ACCESS="" && HKCU_ACCESS=""
else
  fail "the Run keys are made to refuse writes, so that a message box opens"
fi

# The other ways of closing, outside any loop of the system's.
start_program
ring
closed_in "the close button (SC_CLOSE)" drive syscommand "$TITLE" close
start_program
ring
closed_in "Alt+F4" drive keys "$TITLE" alt-f4
start_program
ring
closed_in "the end of the session (WM_ENDSESSION)" drive endsession "$TITLE"

[ "$failures" -eq 0 ] || cat "$RUN/zelmo.log"
finish
