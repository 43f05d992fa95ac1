#!/bin/sh
# The Windows program under wine, measured: the size of Zelmo.exe; the time from start to
# the window, resident memory, idle CPU and wake-ups of Zelmo.exe next to a bare Win32
# window with a one-second label under the same wine, in interleaved rounds (medians and
# spread); and the stop latency of the waveOut tone device on a stream paced like a card.
# Needs ./scripts/build.sh (for the program benchmark and the paced capture) and
# ./scripts/build-windows.sh. ROUNDS (default 6) and IDLE_SECONDS (default 20) set the
# rounds and the idle measurement of each.
set -eu
cd "$(dirname "$0")/../.."
root=$PWD
windows=$root/build-windows
program_bench=$root/build/bench/program/zelmo_program_bench
paced_capture=$root/build/tests/ui/zelmo-paced-capture
idle=${IDLE_SECONDS:-20}
rounds=${ROUNDS:-6}

run=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-wine-bench.XXXXXX")
export WINEPREFIX="$run/prefix"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$run/display" 2>/dev/null &
xvfb=$!
trap 'wineserver -k 2>/dev/null; kill $xvfb 2>/dev/null; rm -rf "$run"' EXIT
while [ ! -s "$run/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$run/display")"
export DISPLAY
"$root/scripts/wine-run.sh"  # the prefix, made before the timing starts

echo "Zelmo.exe size        : $(wc -c <"$windows/app/Zelmo.exe") bytes"

# The program benchmark starts a program without arguments: these start the exes in wine.
mkdir -p "$run/zelmo" "$run/bare"
cp "$windows/app/Zelmo.exe" "$root/data/Speaker.txt" "$run/zelmo/"
cp "$windows/bench/wine/zelmo_bare_window.exe" "$run/bare/"
for name in zelmo bare; do
  exe=$(ls "$run/$name/"*.exe)
  printf '#!/bin/sh\ncd "%s"\nexec env LC_ALL=ru_RU.UTF-8 WINEDEBUG=-all wine "%s"\n' \
    "$run/$name" "$exe" >"$run/start-$name"
  chmod +x "$run/start-$name"
done

# Interleaved rounds (the bare window first in every other round) next to a running wine
# server, as a user's second start finds it; the window of each has the caption
# "zelmob V1.1".
echo "--- Zelmo.exe next to the bare Win32 window, ${rounds} rounds, ${idle} s idle each"
wineserver -p 60 2>/dev/null || true
# A round left out first: the first program of a wine server starts its services.
STOPPED_ONLY=1 BARE_CAPTION="zelmob V1.1" \
  "$program_bench" "$run/start-zelmo" "$run/start-bare" 1 1 >/dev/null 2>&1 || true
STOPPED_ONLY=1 BARE_CAPTION="zelmob V1.1" \
  "$program_bench" "$run/start-zelmo" "$run/start-bare" "$rounds" "$idle"
wineserver -k 2>/dev/null || true

echo "--- waveOut stop latency, paced at 96 000 bytes per second"
mkfifo "$run/sound.fifo"
printf 'pcm.!default { type file slave.pcm "nulldev" file "%s" format "raw" }\npcm.nulldev { type null }\n' \
  "$run/sound.fifo" >"$run/asound.conf"
"$paced_capture" "$run/sound.fifo" "$run/sound.raw" 96000 &
capture=$!
sleep 0.5
ALSA_CONFIG_PATH="$run/asound.conf" "$root/scripts/wine-run.sh" \
  "$windows/bench/wine/zelmo_waveout_stop_bench.exe" "${STOPS:-30}"
wait $capture || true
