#!/bin/sh
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build-fuzz/ and runs each for FUZZ_SECONDS seconds (30 by default), from the seeds in
# fuzz/corpus/ and what earlier runs found (build-fuzz/corpus/). A crash, a sanitizer report
# or a broken rule fails the run; the input is left in build-fuzz/ as crash-* or leak-*.
#
#   fuzz/run.sh [target...]        targets: melody_base melody_notes settings numbers
set -eu
self="$(cd "$(dirname "$0")" && pwd)/run.sh"
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-30}
clang=$(command -v clang++-14 || command -v clang++ || true)
if [ -z "$clang" ]; then
  echo "fuzz: skipped, clang is not installed (scripts/install-deps.sh installs it)"
  exit 0
fi

# One target: its log is build-fuzz/<target>.log; a fault prints its end and fails.
if [ "${1:-}" = "--one" ]; then
  target=$2
  mkdir -p "build-fuzz/corpus/$target"
  (cd build-fuzz && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 "corpus/$target" "../fuzz/corpus/$target" 2>"$target.log") || {
    tail -40 "build-fuzz/$target.log"
    echo "fuzz: $target failed; its log is build-fuzz/$target.log"
    exit 1
  }
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/$target.log")
  echo "fuzz: $target ran $runs inputs in $seconds s without a fault"
  exit 0
fi

# The program's texts are Windows-1251 bytes. Clang reads every source as UTF-8 and has no
# -fexec-charset for another page, so it compiles a copy of the sources in Windows-1251,
# whose literals it keeps byte for byte.
src=build-fuzz/src
for file in $(find core text controls platform/test options melody fuzz \
                   -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' -o -name CMakeLists.txt \)) \
            platform/*.h; do
  copy="$src/$file"
  if [ ! -f "$copy" ] || [ -n "$(find "$file" -newer "$copy")" ]; then
    mkdir -p "$(dirname "$copy")"
    iconv -f UTF-8 -t CP1251 "$file" >"$copy.part"
    mv "$copy.part" "$copy"
  fi
done

cmake -S "$src/fuzz" -B build-fuzz/out -DCMAKE_CXX_COMPILER="$clang" \
  -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build build-fuzz/out -j"$(nproc)" >/dev/null

# The targets run side by side, as many at a time as there are processors.
targets=${*:-"melody_base melody_notes settings numbers"}
echo "fuzz: $targets, $seconds s each"
# shellcheck disable=SC2086
printf '%s\n' $targets | xargs -P "$(nproc)" -I{} "$self" --one {} || {
  echo "fuzz: a target failed"
  exit 1
}
echo "fuzz: all targets ran without a fault"
