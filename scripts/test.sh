#!/bin/sh
# Installs what is missing, builds, and runs every test headless: the whole suite, the
# suite again under AddressSanitizer and UndefinedBehaviorSanitizer, and the melody
# player's threading under ThreadSanitizer.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

./scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

# Optimised lightly: the sanitizers find the same faults, and the build is quicker.
./scripts/build.sh build-asan -DZELMO_SANITIZE=address,undefined -DZELMO_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

cmake -S . -B build-tsan -DZELMO_SANITIZE=thread -DZELMO_BENCH=OFF -DZELMO_QT=OFF >/dev/null
cmake --build build-tsan -j"$jobs" --target zelmo_melody_tests
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/melody/zelmo_melody_tests
echo "All tests passed."
