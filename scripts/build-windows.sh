#!/bin/sh
# Cross-builds the Windows program with mingw-w64 into build-windows/ (or the directory
# given), with the options given after it, and with it Zelmo-windows.zip for users: a
# folder Zelmo/ with Zelmo.exe, the melody base Speaker.txt, LICENSE.txt, the runtime's
# notices and README.txt.
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
[ $# -gt 0 ] && shift
# Small and without debug information: the program is stripped anyway.
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel "$@" >/dev/null
cmake --build "$dir" -j"${JOBS:-$(nproc)}"
echo "$dir/Zelmo-windows.zip"
