#!/bin/sh
# The controls driven without the mouse: by a screen reader's actions over the
# accessibility bus (AT-SPI, as Orca sends them), and by keys on the focused control. Each
# must do what a click does, seen in the window, in the window manager's state and in the
# files the program writes: ">" and "V" pressed, "Поверх всех окон" toggled (and ticked
# with Space), "Автозагрузка будильника" toggled, "V" pressed with Return, a melody chosen
# from the list and the next one with the Down arrow; closing then saves the choice and the
# on-top option. What a screen reader hears is checked too: every control's role, name,
# description and value against a table (the window a frame, the hidden toggle left out),
# the size buttons named by what they do next, and a notification once when the alarm
# rings and once at "СТОП" (caught by a listener, and spoken by orca where it is
# installed). openbox runs on the run's Xvfb, so that the window takes the keyboard focus as
# on a desktop; the session and accessibility buses are the run's own.
#
# usage: screen-reader.sh <zelmo> <zelmo-close-request> <data dir> <artefact dir>
#
# Exit 0 when every check passed, 77 when Xvfb, openbox, xdotool, dbus-run-session or the
# AT-SPI bindings for Python (python3-gi, gir1.2-atspi-2.0) are missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DATA OUT" "$@"
require_screen_reader
OWN_SESSION_BUS=yes
open_run 120 "Xvfb openbox xdotool xprop xwininfo dbus-run-session" "$@"
sound_into /dev/null

WM_PID=""
LISTENER_PID=""
ORCA_PID=""
# The driver's complaints and the program's output are kept for a failed run.
keep_logs() {
  [ -n "$RUN" ] || return 0
  cp "$RUN/driver.log" "$OUT/screen-reader-driver.log" 2>/dev/null
  cp "$RUN/zelmo.log" "$OUT/screen-reader-zelmo.log" 2>/dev/null
  cp "$RUN/orca.log" "$OUT/screen-reader-orca.log" 2>/dev/null
}
trap 'stop_process "$ORCA_PID"; stop_process "$LISTENER_PID"; stop_process "$ZELMO_PID"; stop_process "$WM_PID"; keep_logs; end_run' EXIT
openbox --config-file /dev/null >"$RUN/openbox.log" 2>&1 &
WM_PID=$!
managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 20 managing || fail "openbox manages the display"

# act <what> <role> <name> <action>
act() {
  what=$1
  shift
  reader 'do' "$@" || fail "$what: the action $3 of \"$2\" ran"
}
key() { xdotool key --clearmodifiers "$1" || fail "xdotool pressed $1"; }
focus() { reader focus "$1" "$2" || fail "\"$2\" takes the focus"; }

client_size_is() {
  [ "$(xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')" = "$1" ]
}
expect_size() {
  if wait_for 5 client_size_is "$1"; then pass "$2"; else fail "$2"; fi
}
above() { xprop -id "$WINDOW" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE_ABOVE'; }
not_above() { ! above; }
box_is() { [ "$(reader checked "$1")" = "$2" ]; }
# expect_on_top <0|1> <what>: the box and the window manager's state agree with it.
expect_on_top() {
  if [ "$1" = 1 ]; then state=above; else state=not_above; fi
  if wait_for 5 box_is "Поверх всех окон" "$1" && wait_for 5 "$state"; then
    pass "$2"
  else
    fail "$2 (box $(reader checked "Поверх всех окон"), $(xprop -id "$WINDOW" _NET_WM_STATE))"
  fi
}
list_is() { [ "$(reader selected)" = "$1" ]; }

rm -f "$RUN/prog/zelmo.ft"
(cd "$RUN/run" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  ALSA_CONFIG_PATH="$RUN/asound.conf" "$RUN/prog/zelmo") >"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!
wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID"
if [ -z "$WINDOW" ] || ! reader wait; then
  fail "the window is mapped and on the accessibility bus"
  cat "$RUN/zelmo.log" "$RUN/driver.log"
  exit 1
fi
pass "the window is mapped and on the accessibility bus"
# What a screen reader finds in the window, kept for comparing one build with another.
reader names all >"$OUT/screen-reader-tree.txt"

# --- The screen reader's actions --------------------------------------------------------------

# --- What the screen reader hears ------------------------------------------------------------

# Every control that shows, with its role, name, description and value. The pickers' value is
# the number of the part of the date or time the arrows change (the day, the hour), checked
# against their text below; the labels, whose texts are the clock's, are left out.
heard_tree() {
  reader tree | awk -F' [|] ' '$1 != "label" && $1 != "list item" && $1 != "filler" {
    if ($1 == "spin button") $4 = "<part>"
    if (NR == 1) $3 = "$PROGRAM"
    print $1 " | " $2 " | " $3 " | " $4 }'
}
cat >"$RUN/tree.expected" <<'EOF'
application | Zelmo | $PROGRAM | 
frame | zelmob V1.1 |  | 
panel | Установить дату и время сигнала : |  | 
spin button | Дата сигнала | День, в который зазвонит будильник. Стрелки вверх и вниз меняют день. | <part>
spin button | Время сигнала | Время, в которое зазвонит будильник. Стрелки вверх и вниз меняют часы. | <part>
push button | СТАРТ | Заводит будильник на выбранные дату и время. | 
panel | Текущее время |  | 
panel | До звонка осталось: |  | 
text | До звонка осталось: | Сколько осталось до звонка. | 
push button | СТОП | Останавливает звонок и снимает будильник. | 
check box | Автозагрузка будильника | Запускает будильник при входе в систему. | 
push button | Dudazo-Zazoz | Открывает страницу издателя в браузере. | 
push button | Шире | Показывает правую часть окна. | 
check box | Поверх всех окон | Держит окно будильника поверх других окон. | 
push button | Выше | Показывает нижнюю часть окна. | 
panel | Выбор мелодии будильника |  | 
list | Выбор мелодии будильника | Мелодия, которую играет будильник. | 
check box | Вид цифр | Показывает время цифрами из семи сегментов. | 
EOF
heard_tree >"$RUN/tree.heard"
if cmp -s "$RUN/tree.expected" "$RUN/tree.heard"; then
  pass "every control's role, name, description and value is what a screen reader should hear"
else
  fail "every control's role, name, description and value is what a screen reader should hear:"
  diff "$RUN/tree.expected" "$RUN/tree.heard"
fi
# The date's day and the time's hour, as the pickers show them in the Russian formats.
part_is() {
  [ "$(reader value "$1")" = "$(reader text "spin button" "$1" | cut -c1-2 | sed 's/^0//')" ]
}
if part_is 0 && part_is 1; then
  pass "the pickers' value is the day and the hour they show"
else
  fail "the pickers' value is the day and the hour they show ($(reader value 0) of" \
    "$(reader text "spin button" 0), $(reader value 1) of $(reader text "spin button" 1))"
fi

act "\"Шире\"" "push button" "Шире" Press
act "\"Выше\"" "push button" "Выше" Press
expect_size 421x162 "Press on \"Шире\" (\">\") and \"Выше\" (\"V\") opens the whole window"
named() { reader names "push button" | grep -q "| $1\$"; }
if named "Уже" && named "Ниже"; then
  pass "the size buttons are then named by what they do next: \"Уже\", \"Ниже\""
else
  fail "the size buttons are then named by what they do next: $(reader names "push button" | tr '\n' ' ')"
fi

expect_on_top 1 "without a settings file the box starts ticked and the window on top"
act "on top" "check box" "Поверх всех окон" Toggle
expect_on_top 0 "Toggle clears \"Поверх всех окон\" and takes the window off the top"
act "on top" "check box" "Поверх всех окон" Toggle
expect_on_top 1 "Toggle ticks it again and puts the window back on top"

AUTOSTART="$HOME/.config/autostart/zelmob.desktop"
act "autostart" "check box" "Автозагрузка будильника" Toggle
written() { [ -s "$AUTOSTART" ]; }
if wait_for 5 written && box_is "Автозагрузка будильника" 1; then
  pass "Toggle ticks \"Автозагрузка будильника\" and writes the autostart entry"
else
  fail "Toggle ticks \"Автозагрузка будильника\" and writes the autostart entry"
fi

act "the list" "list item" "Коробушка" Toggle
if wait_for 5 list_is 1; then
  pass "Toggle on \"Коробушка\" chooses melody 1"
else
  fail "Toggle on \"Коробушка\" chooses melody 1 (chosen: $(reader selected))"
fi

# The date picker one day on, then "СТАРТ": the countdown shows a day less the seconds gone.
date_before=$(reader text "spin button" 0)
reader step 0 Increase || fail "Increase on the date picker ran"
date_after=$(reader text "spin button" 0)
if [ -n "$date_before" ] && [ "$date_after" != "$date_before" ]; then
  pass "Increase on the date picker steps its day ($date_before, then $date_after)"
else
  fail "Increase on the date picker steps its day ($date_before, then $date_after)"
fi
# Alerts heard from here on: none while the alarm counts down.
# The driver itself in the background, so that its id is the listener's.
"$PYTHON" "$DRIVER" Zelmo alerts 60 >"$RUN/alerts.heard" 2>>"$RUN/driver.log" &
LISTENER_PID=$!
listening() { grep -q '^listening$' "$RUN/alerts.heard"; }
wait_for 10 listening || fail "the notification listener is on the accessibility bus"
act "СТАРТ" "push button" "СТАРТ" Press
counting() { reader text text 0 | grep -q '23 час.* 59 минут'; }
if wait_for 5 counting; then
  pass "Press on \"СТАРТ\" counts down to the moment picked: $(reader text text 0)"
  reader names all >"$OUT/screen-reader-tree-counting.txt"
else
  fail "Press on \"СТАРТ\" counts down to the moment picked ($(reader text text 0))"
fi
act "СТОП" "push button" "СТОП" Press

# A moment gone by (the day before today), "СТАРТ": it rings at the next tick, for several
# ticks, until "СТОП". The notification is heard once for the ringing and once at "СТОП"; nothing
# while the alarm only counted down above.
for _ in 1 2; do reader step 0 Decrease || fail "Decrease on the date picker ran"; done
# Where orca is installed, it runs meanwhile with its debug log, which holds what it speaks.
ORCA_PID=""
if command -v orca >/dev/null 2>&1; then
  orca --replace --debug-file="$RUN/orca.log" >"$RUN/orca.out" 2>&1 &
  ORCA_PID=$!
  orca_on() { grep -q "SPEECH OUTPUT: 'Screen reader on" "$RUN/orca.log" 2>/dev/null; }
  wait_for 15 orca_on || note "orca did not say it is on"
fi
act "СТАРТ" "push button" "СТАРТ" Press
ringing_told() { grep -q 'звонит' "$RUN/alerts.heard"; }
wait_for 10 ringing_told
sleep 3
act "СТОП" "push button" "СТОП" Press
stop_told() { grep -q 'остановлен' "$RUN/alerts.heard"; }
wait_for 5 stop_told
stop_process "$LISTENER_PID"
LISTENER_PID=""
printf '%s\n' \
  'object:state-changed:showing | Будильник: звонит «Коробушка». Стоп — кнопка «СТОП».' \
  'object:state-changed:showing | Будильник остановлен.' >"$RUN/alerts.expected"
if grep -v '^listening$' "$RUN/alerts.heard" | cmp -s "$RUN/alerts.expected" -; then
  pass "a notification says once what rings and how to stop it, and once that it stopped"
else
  fail "a notification says once what rings and how to stop it, and once that it stopped; heard:"
  cat "$RUN/alerts.heard"
fi
if [ -n "$ORCA_PID" ]; then
  sleep 1
  stop_process "$ORCA_PID"
  ORCA_PID=""
  spoken() { grep -c "SPEECH OUTPUT: '.*$1" "$RUN/orca.log"; }
  if [ "$(spoken 'Будильник: звонит «Коробушка». Стоп — кнопка «СТОП».')" = 1 ] &&
    [ "$(spoken 'Будильник остановлен.')" = 1 ]; then
    pass "orca speaks each once"
  else
    fail "orca speaks each once; it spoke:"
    grep "SPEECH OUTPUT" "$RUN/orca.log"
  fi
fi

# --- Keys on the focused control ---------------------------------------------------------------

focus "check box" "Поверх всех окон"
key space
expect_on_top 0 "Space on the focused box clears it and takes the window off the top"

# The list offers no focus action: Tab reaches it from the height button before it, whose
# caption reads "^" while the window is tall, and which is called "Ниже".
focus "push button" "Ниже"
key Tab
key Down
if wait_for 5 list_is 2; then
  pass "Tab into the list, then Down chooses the next melody, 2"
else
  fail "Tab into the list, then Down chooses the next melody, 2 (chosen: $(reader selected))"
fi

key shift+Tab
key Return
expect_size 421x72 "Return on the focused \"^\" makes the window short again"

# --- What the program keeps ----------------------------------------------------------------------

close_and_wait "$CLOSE_REQUEST" 20
if [ "$ZELMO_STATUS" = 0 ]; then pass "closing exits 0"; else fail "closing exits 0 (${ZELMO_STATUS:-still running})"; fi
printf '[save]\r\n\354\345\353\356\344\350\377=2\r\n\357\356\342\345\360\365 \342\361\345\365 \356\352\356\355=0\r\n' >"$RUN/expected.ft"
if cmp -s "$RUN/expected.ft" "$RUN/prog/zelmo.ft"; then
  pass "zelmo.ft keeps melody 2 and on top 0, as chosen without the mouse"
else
  fail "zelmo.ft keeps melody 2 and on top 0, as chosen without the mouse; it holds:"
  od -c "$RUN/prog/zelmo.ft"
fi
finish
