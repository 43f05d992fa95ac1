#!/bin/sh
# Cross-builds the Windows program with mingw-w64 into build-windows/ (or the directory
# given), with the options given after it, and packs Zelmo-windows.zip for users:
# Zelmo.exe and the melody base Speaker.txt, side by side, with the licence and the notices
# of the runtime the program is linked with, as text files Windows opens.
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build-windows}
[ $# -gt 0 ] && shift
# Small and without debug information: the program is stripped anyway.
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"

package="$dir/package"
rm -rf "$package" "$dir/Zelmo-windows.zip"
mkdir -p "$package"
cp "$dir/app/Zelmo.exe" data/Speaker.txt packaging/windows/NOTICES.txt "$package/"
cp LICENSE "$package/LICENSE.txt"
(cd "$package" && zip -q -X ../Zelmo-windows.zip Zelmo.exe Speaker.txt LICENSE.txt NOTICES.txt)
echo "$dir/Zelmo-windows.zip"
