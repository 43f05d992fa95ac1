#!/bin/sh
# Runs every benchmark against the build in build/ (./scripts/build.sh makes it).
# The program benchmark starts a bare Xvfb of its own and takes about four minutes
# (ROUNDS rounds, twice IDLE_SECONDS of idle in each).
set -eu
cd "$(dirname "$0")/.."
b=build/bench

"$b/alarm/zelmo_alarm_bench"
"$b/melody/zelmo_melody_bench"
"$b/files/zelmo_files_bench"
"$b/tones/zelmo_tones_bench"
sh bench/tones/with-sound-server.sh "$b/tones/zelmo_ringing_bench"

Xvfb :97 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
(cd data && DISPLAY=:97 "../$b/program/zelmo_program_bench" ../build/app/zelmo \
  "../$b/program/zelmo_bare_label" "${ROUNDS:-5}" "${IDLE_SECONDS:-20}")
