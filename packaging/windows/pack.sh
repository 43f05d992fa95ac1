#!/bin/sh
# Packs the Windows program for users: a zip of one folder Zelmo/ with Zelmo.exe, the melody
# base Speaker.txt, the licence LICENSE.txt, the notices of the runtime linked into the
# program and a short README.txt in Russian. The texts get CR LF line ends and the README a
# UTF-8 byte order mark, so that every Notepad shows them right.
#
# usage: pack.sh <zip> <Zelmo.exe> <Speaker.txt> <LICENSE> <folder of README.txt and the notices>
# A LICENSE that does not exist is written from the project's licence terms.
set -eu
[ $# -eq 5 ] || { echo "usage: $0 <zip> <Zelmo.exe> <Speaker.txt> <LICENSE> <texts>" >&2; exit 2; }
zip_file=$1
exe=$2
melodies=$3
license=$4
texts=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/Zelmo"
mkdir "$folder"

crlf() { sed 's/\r$//; s/$/\r/' "$1"; }

cp "$exe" "$folder/Zelmo.exe"
cp "$melodies" "$folder/Speaker.txt"
if [ -f "$license" ]; then
  crlf "$license" >"$folder/LICENSE.txt"
else
  cat >"$work/LICENSE" <<'MIT'
MIT License

Copyright (c) 2026 the Zelmo authors

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
MIT
  crlf "$work/LICENSE" >"$folder/LICENSE.txt"
fi
crlf "$texts/winpthreads-LICENSE.txt" >"$folder/winpthreads-LICENSE.txt"
{
  printf '\357\273\277'
  crlf "$texts/README.txt"
} >"$folder/README.txt"

# The same bytes for the same files: no extra attributes, the files' times set once.
touch -t 202601010000 "$folder" "$folder"/*
rm -f "$zip_file"
(cd "$work" && zip -q -X -r - Zelmo) >"$zip_file.tmp"
mv "$zip_file.tmp" "$zip_file"
