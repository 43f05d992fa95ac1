#!/bin/sh
# The Windows program under wine, measured: the size of Zelmo.exe; the time from start to
# the window, cold (no wine server running) and warm; resident memory and idle CPU and
# wake-ups of Zelmo.exe next to a bare Win32 window with a one-second label, in the same
# run; and the stop latency of the waveOut tone device on a stream paced like a card.
# Needs ./scripts/build.sh (for the program benchmark and the paced capture) and
# ./scripts/build-windows.sh. IDLE_SECONDS shortens the idle measurement (default 60).
set -eu
cd "$(dirname "$0")/../.."
root=$PWD
windows=$root/build-windows
program_bench=$root/build/bench/program/zelmo_program_bench
paced_capture=$root/build/tests/ui/zelmo-paced-capture
idle=${IDLE_SECONDS:-60}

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

echo "--- Zelmo.exe, cold (no wine server running), with ${idle} s idle"
wineserver -k 2>/dev/null || true
"$program_bench" "$run/start-zelmo" "$idle"
echo "--- Zelmo.exe, warm"
wineserver -p 30 2>/dev/null || true
"$program_bench" "$run/start-zelmo" 1 >"$run/warm.txt"
head -1 "$run/warm.txt"
echo "--- bare Win32 window with a one-second label, warm, with ${idle} s idle"
"$program_bench" "$run/start-bare" "$idle"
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
