#!/bin/sh
# Renders the program icon, drawn in data/icons/zelmo.svg, to the PNG sizes that desktops
# look for (hicolor) and that the window shows. Run after changing the drawing; the PNGs are
# kept in the repository so that a build needs no renderer. Needs rsvg-convert
# (librsvg2-bin).
set -eu
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" zelmo.svg -o "zelmo-$size.png"
done
