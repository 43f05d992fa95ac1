#!/bin/sh
# The real program's settings in awkward places, each a start and a close: a copy in a folder
# deeper than PATH_MAX started by a relative path keeps them beside it; a copy in a folder it
# may not write (a read-only medium) starts with its own zelmo.ft and saves all of it in the
# user's place; a zelmo.ft that is a link to a file not there yet makes that file; a program
# in a writable prefix's bin/ beside share/zelmo/ keeps them in the user's place; and a copy
# that can save nowhere says so in one line. A melody base and a settings file of 3 GB with
# the address space limited to 2 GB are refused, each in one line, and the window comes; a
# zelmo.ft that was not read (a directory, 16 MB and a byte, 3 GB) is left as it was. A
# settings file in UTF-8 with the byte-order mark is read and written back as it came.
#
# usage: odd-places.sh <zelmo> <zelmo-close-request> <zelmo-deep-folder> <data dir>
#
# Exit 0 when every check passed, 77 when Xvfb or xdotool is missing.

# The conditions polled by wait_for are functions called through it.
# shellcheck disable=SC2317

set -u
# shellcheck source=tests/ui/program-run.sh
. "$(dirname "$0")/program-run.sh"
take_arguments "ZELMO CLOSE_REQUEST DEEP_FOLDER DATA" "$@"
open_run 120 "Xvfb xdotool prlimit" "$@"
sound_into /dev/null

LOCKED=""
unlock() {
  [ -n "$LOCKED" ] || return 0
  if [ "$(id -u)" = 0 ]; then chattr -i "$LOCKED" 2>/dev/null; else chmod 755 "$LOCKED"; fi
  LOCKED=""
}
trap 'unlock; end_run' EXIT
# lock <directory>: no file may be made in it, for root as for a user.
lock() {
  if [ "$(id -u)" = 0 ]; then chattr +i "$1" || return 1; else chmod 555 "$1" || return 1; fi
  LOCKED=$1
  ! touch "$1/.trial" 2>/dev/null
}

# run_in <directory> <command> <name>: the program started there by that command (its address
# space limited to $MEMORY_LIMIT kB, if set), its window waited for, then closed; its output
# in $RUN/zelmo.log.
MEMORY_LIMIT=""
run_in() {
  limit=""
  [ -z "$MEMORY_LIMIT" ] || limit="prlimit --as=$((MEMORY_LIMIT * 1024))"
  # shellcheck disable=SC2086 # the limit is a command with its option, or nothing
  (cd "$1" && exec $limit env QT_QPA_PLATFORM=xcb ALSA_CONFIG_PATH="$RUN/asound.conf" "$2") \
    >"$RUN/zelmo.log" 2>&1 &
  ZELMO_PID=$!
  if ! wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID" || [ -z "$WINDOW" ]; then
    fail "$3: the window is mapped"
    cat "$RUN/zelmo.log"
    stop_process "$ZELMO_PID"
    ZELMO_PID=""
    return 1
  fi
  close_and_wait "$CLOSE_REQUEST" 20
  if [ "$ZELMO_STATUS" = 0 ]; then
    pass "$3: closing exits 0"
  else
    fail "$3: closing exits 0 (${ZELMO_STATUS:-still running})"
  fi
}

# --- A folder deeper than PATH_MAX -------------------------------------------------------------

LEVELS=45  # of 101 bytes each: past PATH_MAX (4096)
"$DEEP_FOLDER" "$RUN" "$LEVELS" run "$RUN/prog/zelmo" "$RUN/run/Speaker.txt" >"$RUN/zelmo.log" 2>&1 &
ZELMO_PID=$!
if wait_for 30 find_window "$WINDOW_PATTERN" "$ZELMO_PID" && [ -n "$WINDOW" ]; then
  pass "deep: the window is mapped"
  close_and_wait "$CLOSE_REQUEST" 20
  if [ "$ZELMO_STATUS" = 0 ]; then
    pass "deep: closing exits 0"
  else
    fail "deep: closing exits 0 (${ZELMO_STATUS:-still running})"
  fi
else
  fail "deep: the window is mapped"
  cat "$RUN/zelmo.log"
fi
stop_process "$ZELMO_PID"
ZELMO_PID=""
if "$DEEP_FOLDER" "$RUN" "$LEVELS" show zelmo.ft | grep -q '^\[save\]'; then
  pass "deep: the settings are saved beside the program"
else
  fail "deep: the settings are saved beside the program"
  cat "$RUN/zelmo.log"
fi
check "deep: none in the user's place" test ! -e "$XDG_CONFIG_HOME/zelmo/zelmo.ft"

# --- A portable copy on a medium it may not write -------------------------------------------

mkdir -p "$RUN/medium"
cp "$RUN/prog/zelmo" "$RUN/medium/zelmo"
printf '[other]\r\nkept=yes\r\n[save]\r\n\354\345\353\356\344\350\377=2\r\n' >"$RUN/medium/zelmo.ft"
if lock "$RUN/medium"; then
  run_in "$RUN/run" "$RUN/medium/zelmo" "read-only medium"
  saved="$XDG_CONFIG_HOME/zelmo/zelmo.ft"
  if grep -q 'kept=yes' "$saved" 2>/dev/null && grep -q "$(printf '\354\345\353\356\344\350\377=2')" "$saved"; then
    pass "read-only medium: its own choice and all else of its file are saved in the user's place"
  else
    fail "read-only medium: its own choice and all else of its file are saved in the user's place"
    od -c "$saved" 2>&1 | head
  fi
  unlock
else
  fail "the medium can be locked"
fi
rm -rf "$XDG_CONFIG_HOME/zelmo"

# --- A link to a file not there yet ----------------------------------------------------------

mkdir -p "$RUN/linked" "$RUN/elsewhere"
cp "$RUN/prog/zelmo" "$RUN/linked/zelmo"
ln -s ../elsewhere/new.ini "$RUN/linked/zelmo.ft"
run_in "$RUN/run" "$RUN/linked/zelmo" "dangling link"
check "dangling link: its target is made" test -s "$RUN/elsewhere/new.ini"
check "dangling link: it stays a link" test -L "$RUN/linked/zelmo.ft"

# --- An installed copy in a writable prefix ---------------------------------------------------

mkdir -p "$RUN/prefix/bin" "$RUN/prefix/share/zelmo"
cp "$RUN/prog/zelmo" "$RUN/prefix/bin/zelmo"
cp "$RUN/run/Speaker.txt" "$RUN/prefix/share/zelmo/"
run_in "$RUN/run" "$RUN/prefix/bin/zelmo" "installed"
check "installed: the settings are in \$XDG_CONFIG_HOME/zelmo/" test -s "$XDG_CONFIG_HOME/zelmo/zelmo.ft"
check "installed: none beside the program" test ! -e "$RUN/prefix/bin/zelmo.ft"

# --- A settings file saved as UTF-8 with the mark ----------------------------------------------

mkdir -p "$RUN/utf8"
cp "$RUN/prog/zelmo" "$RUN/utf8/zelmo"
# Another program's section, with characters that Windows-1251 has no form for.
printf '\357\273\277[другое]\r\nимя=日本 🎵\r\n[save]\r\nмелодия=2\r\n' >"$RUN/utf8/zelmo.ft"
run_in "$RUN/run" "$RUN/utf8/zelmo" "UTF-8 settings"
printf '\357\273\277[другое]\r\nимя=日本 🎵\r\n[save]\r\nмелодия=2\r\nповерх всех окон=1\r\n' \
  >"$RUN/utf8.expected"
if cmp -s "$RUN/utf8.expected" "$RUN/utf8/zelmo.ft"; then
  pass "UTF-8 settings: its choice read, and written back in UTF-8 with the mark, all else kept"
else
  fail "UTF-8 settings: its choice read, and written back in UTF-8 with the mark; it holds:"
  od -c "$RUN/utf8/zelmo.ft" | head
fi

# --- A settings file that is not read ------------------------------------------------------------

# A directory in its place, then a file of 16 MB and a byte: neither is replaced at closing,
# and one line names it and says why.
# said_once <line>: the program said that line, and nothing else of its own.
said_once() {
  [ "$(grep -cxF "$1" "$RUN/zelmo.log")" = 1 ] && [ "$(grep -c '^zelmo:' "$RUN/zelmo.log")" = 1 ]
}
mkdir -p "$RUN/unread/zelmo.ft"
cp "$RUN/prog/zelmo" "$RUN/unread/zelmo"
run_in "$RUN/run" "$RUN/unread/zelmo" "a directory in its place"
check "a directory in its place: it is left as it was" test -d "$RUN/unread/zelmo.ft"
check "a directory in its place: one line says the run's settings are not saved, and why" \
  said_once "zelmo: the settings of this run are not saved: $RUN/unread/zelmo.ft: it was not read (it is a directory)"
rmdir "$RUN/unread/zelmo.ft"
printf '[save]\r\n' >"$RUN/unread/zelmo.ft"
truncate -s $((16 * 1024 * 1024 + 1)) "$RUN/unread/zelmo.ft"
sum=$(md5sum <"$RUN/unread/zelmo.ft")
run_in "$RUN/run" "$RUN/unread/zelmo" "16 MB and a byte"
check "16 MB and a byte: it is left byte for byte as it was" test "$(md5sum <"$RUN/unread/zelmo.ft")" = "$sum"
check "16 MB and a byte: one line says the run's settings are not saved, and why" \
  said_once "zelmo: the settings of this run are not saved: $RUN/unread/zelmo.ft: it was not read (it is larger than 16 MB)"
rm -rf "$RUN/unread"

# --- Files larger than the memory ------------------------------------------------------------

# A build with a sanitizer reserves terabytes of address space at start: no limit fits it.
if ldd "$ZELMO" 2>/dev/null | grep -q 'lib[at]san'; then
  note "SKIP: 3 GB files with 2 GB of memory (a sanitizer's build)"
else
  mkdir -p "$RUN/huge" "$RUN/huge-run"
  cp "$RUN/prog/zelmo" "$RUN/huge/zelmo"
  truncate -s 3G "$RUN/huge-run/Speaker.txt" "$RUN/huge/zelmo.ft"
  MEMORY_LIMIT=2000000
  run_in "$RUN/huge-run" "$RUN/huge/zelmo" "3 GB files, 2 GB of memory"
  MEMORY_LIMIT=""
  # The melody base is refused at start, and with it the only one: the places looked in are
  # named; the settings file is refused at closing, which leaves it whole.
  base=$(grep -c "Speaker.txt is not read: it is larger than 16 MB$" "$RUN/zelmo.log")
  none=$(grep -c "^zelmo: no melody base Speaker.txt was found; looked in " "$RUN/zelmo.log")
  settings=$(grep -c "the settings of this run are not saved: $RUN/huge/zelmo.ft: it was not read (it is larger than 16 MB)$" "$RUN/zelmo.log")
  lines=$(wc -l <"$RUN/zelmo.log")
  check "3 GB files: the settings file is left as it was" \
    test "$(stat -c %s "$RUN/huge/zelmo.ft")" = 3221225472 -a "$(head -c 65536 "$RUN/huge/zelmo.ft" | tr -d '\0' | wc -c)" = 0
  if [ "$base" = 1 ] && [ "$none" = 1 ] && [ "$settings" = 1 ] && [ "$lines" = 3 ]; then
    pass "3 GB files: one line for each refused file"
  else
    fail "3 GB files: one line for each refused file (it said:)"
    sed 's/^/      | /' "$RUN/zelmo.log"
  fi
  rm -rf "$RUN/huge" "$RUN/huge-run"
fi

# --- Nowhere to save ---------------------------------------------------------------------------

mkdir -p "$RUN/nowhere"
cp "$RUN/prog/zelmo" "$RUN/nowhere/zelmo"
rm -rf "$XDG_CONFIG_HOME/zelmo"
if lock "$RUN/nowhere"; then
  saved_config=$XDG_CONFIG_HOME
  export XDG_CONFIG_HOME="$RUN/nowhere"
  run_in "$RUN/run" "$RUN/nowhere/zelmo" "nowhere"
  said=$(grep -c "^zelmo: the settings cannot be saved: $RUN/nowhere/zelmo/ may not be written$" "$RUN/zelmo.log")
  if [ "$said" = 1 ]; then
    pass "nowhere: one line names the place"
  else
    fail "nowhere: one line names the place (it said:)"
    sed 's/^/      | /' "$RUN/zelmo.log"
  fi
  export XDG_CONFIG_HOME="$saved_config"
  unlock
else
  fail "the folder can be locked"
fi

finish
