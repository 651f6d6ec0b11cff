# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders pictures/moon.png: the full Moon as seen from the Earth.

The lunar map is equirectangular, longitude -180..180 from left to right with
east to the right and north at the top, so the hemisphere centred on
longitude 0, latitude 0 seen from outside shows east (Mare Crisium) on the
right, as in ordinary photographs with north up.

Usage: /usr/bin/python3 tools/render-moon.py [MAP]
"""
import sys

import numpy as np
from PIL import Image

MAP = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/stellarium/textures/moon.png"
WIDTH, HEIGHT = 89, 91  # pixels of the picture
RADIUS = 43.0  # pixels of the lunar disc
OVERSAMPLE = 4  # rendered this many times larger, then averaged down
LIMB_DARKENING = 0.25  # brightness lost at the limb
# The map is darker and flatter than a photograph of the full Moon: its
# darkest and brightest percent are stretched to these levels.
DARK_LEVEL, BRIGHT_LEVEL = 0.18, 0.95

lunar_map = np.asarray(Image.open(MAP).convert("L"), dtype=float) / 255.0
map_height, map_width = lunar_map.shape

# Orthographic projection: (u, v) on the disc, u to the right, v up.
n = OVERSAMPLE
ys, xs = np.mgrid[0 : HEIGHT * n, 0 : WIDTH * n]
u = ((xs + 0.5) / n - WIDTH / 2) / RADIUS
v = (HEIGHT / 2 - (ys + 0.5) / n) / RADIUS
inside = u * u + v * v < 1.0
w = np.sqrt(np.clip(1.0 - u * u - v * v, 0.0, 1.0))  # towards the Earth

latitude = np.arcsin(np.clip(v, -1.0, 1.0))
longitude = np.arctan2(u, w)  # east positive, to the right
column = ((longitude / np.pi + 1.0) / 2.0 * map_width).astype(int) % map_width
row = np.clip(((0.5 - latitude / np.pi) * map_height).astype(int), 0, map_height - 1)

albedo = lunar_map[row, column]
darkest, brightest = np.percentile(albedo[inside], [1, 99])
albedo = DARK_LEVEL + (albedo - darkest) / (brightest - darkest) * (BRIGHT_LEVEL - DARK_LEVEL)
brightness = albedo * (1.0 - LIMB_DARKENING * (1.0 - w))
picture = np.where(inside, np.clip(brightness, 0.0, 1.0), 0.0)

# Average each n x n block down to one pixel (this also smooths the limb).
picture = picture.reshape(HEIGHT, n, WIDTH, n).mean(axis=(1, 3))
Image.fromarray((picture * 255 + 0.5).astype(np.uint8), "L").save(
    "pictures/moon.png", optimize=True
)
