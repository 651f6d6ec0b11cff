# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reduces a PNG in place to at most N colours, keeping its transparency.

Usage: /usr/bin/python3 tools/quantize.py FILE N
"""
import sys

from PIL import Image

path, colours = sys.argv[1], int(sys.argv[2])
image = Image.open(path).convert("RGBA")
# libimagequant weighs colours by how they are perceived and keeps alpha levels
# (the octree quantizer blotches a small drawing); dithering would only speckle
# so small a picture.
reduced = image.quantize(
    colors=colours, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE
)
reduced.save(path, optimize=True)
