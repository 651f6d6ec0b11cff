#!/bin/sh
# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the application icon at every size from icon/caelix.svg, then
# reduces the 32-pixel window icon to at most 16 colours (alpha kept).
# Needs rsvg-convert (librsvg2-bin) and Debian's python3-pil
# (hence /usr/bin/python3). Run from resources/.
set -eu
for size in 16 22 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" icon/caelix.svg -o "icon/caelix-$size.png"
done
/usr/bin/python3 tools/quantize.py icon/caelix-32.png 16
