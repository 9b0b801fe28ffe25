#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the PNG sizes of the application icon from assets/icons/ploverly.svg into the
# hicolor layout under assets/icons/hicolor/. The PNGs are committed, like the other
# pictures, so that building Ploverly needs no SVG renderer. Run it after changing the SVG:
#     sh scripts/install-deps.sh dev && sh tools/make-icons/make-icons.sh
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
svg="$root/assets/icons/ploverly.svg"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "make-icons: rsvg-convert is missing (sh scripts/install-deps.sh dev)" >&2
    exit 1
fi

# The sizes desktops ask the hicolor theme for; larger ones come from the SVG itself.
for size in 16 22 24 32 48 64 128 256; do
    dir="$root/assets/icons/hicolor/${size}x${size}/apps"
    mkdir -p "$dir"
    rsvg-convert --width="$size" --height="$size" --format=png --output="$dir/ploverly.png" "$svg"
    echo "make-icons: $dir/ploverly.png"
done
