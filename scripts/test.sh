#!/bin/sh
# Installs what is missing, builds, and runs every test headless: a check of the shell
# scripts, the whole suite, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the melody player's and the main window's threads under
# ThreadSanitizer, the Windows program with its tests under wine, and the fuzz targets for
# about 30 s each. Every build treats a warning as an error. Under CI=true a missing Windows
# toolchain or wine fails the run, where elsewhere that part is skipped.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
werror=-DZELMO_WERROR=ON

# shellcheck disable=SC2046 # one word a file
shellcheck -s sh $(git ls-files '*.sh') .ci/run

./scripts/build.sh build "$werror"
ctest --test-dir build --output-on-failure -j"$jobs"

# Optimised lightly and built as a few large units: the sanitizers find the same faults,
# and on a machine of two cores the build takes half the time.
./scripts/build.sh build-asan -DZELMO_SANITIZE=address,undefined -DZELMO_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_UNITY_BUILD=ON "$werror"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The player's thread, and the main window with its melody, its wake-up alarm and its notice
# on the test platform.
cmake -S . -B build-tsan -DZELMO_SANITIZE=thread -DZELMO_BENCH=OFF -DZELMO_QT=OFF "$werror" \
  >/dev/null
cmake --build build-tsan -j"$jobs" --target zelmo_melody_tests zelmo_app_tests
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/melody/zelmo_melody_tests
TSAN_OPTIONS=halt_on_error=1 ./build-tsan/tests/app/zelmo_app_tests

# The Windows build, where its cross compiler and wine are at hand: the portable suites,
# the Win32 backend and the real Zelmo.exe, all under wine in a prefix of the build's own.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 && command -v wine >/dev/null 2>&1; then
  ./scripts/build-windows.sh build-windows "$werror"
  WINEPREFIX="$PWD/build-windows/wine-prefix"
  export WINEPREFIX
  ./scripts/wine-run.sh
  status=0
  # Windows open on private displays only, never on a desktop of the developer's.
  env -u DISPLAY ctest --test-dir build-windows --output-on-failure -j"$jobs" || status=$?
  wineserver -k 2>/dev/null || true
  [ "$status" -eq 0 ] || exit "$status"
elif [ "${CI:-}" = true ]; then
  echo "FAIL: the Windows build needs mingw-w64 and wine (scripts/install-deps.sh installs them)"
  exit 1
else
  echo "SKIP: the Windows build (no mingw-w64 or wine; scripts/install-deps.sh installs them)"
fi

./fuzz/run.sh
echo "All tests passed."
