#!/usr/bin/env bash
# Renders the lesson's icon, packaging/icons/elektronen-urok.svg, to the PNG sizes the desktop
# and the program's windows use. Its output is committed, so building needs no SVG renderer;
# run it again after changing the SVG (it needs rsvg-convert, Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 48 128 256; do
  rsvg-convert --width "$size" --height "$size" elektronen-urok.svg --output "elektronen-urok-$size.png"
done
