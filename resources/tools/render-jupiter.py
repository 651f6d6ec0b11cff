# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Renders pictures/jupiter.png: Jupiter and its four great satellites.

Each body is an orthographic view of its equirectangular map (longitude
-180..180 from left to right, east to the right, north at the top), lit from
a little to the upper left of the viewer. The satellites keep their true
sizes relative to one another but are drawn five times larger than true
scale against Jupiter, in a row under the planet in the order I to IV.

Usage: /usr/bin/python3 tools/render-jupiter.py [TEXTURE-DIRECTORY]
"""
import sys

import numpy as np
from PIL import Image

TEXTURES = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/stellarium/textures"
WIDTH, HEIGHT = 100, 129  # pixels of the picture
OVERSAMPLE = 4  # rendered this many times larger, then averaged down
LIGHT = np.array([-0.25, 0.2, 1.0]) / np.linalg.norm([-0.25, 0.2, 1.0])
LIMB_DARKENING = 0.35  # brightness lost at the limb (strong on Jupiter)

JUPITER_RADIUS = 42.0  # equatorial radius, pixels
JUPITER_FLATTENING = 0.065  # (equatorial - polar) / equatorial
JUPITER_CENTRE = (50.0, 49.0)  # pixels, x to the right, y down
GREAT_RED_SPOT_LONGITUDE = -50.0  # degrees on the map
JUPITER_CONTRAST = 1.3  # the map is paler than Jupiter in a telescope
# Mean radii in km; the satellites are spread evenly across the picture.
SATELLITES = [
    ("io", 1821.6),
    ("europa", 1560.8),
    ("ganymede", 2634.1),
    ("callisto", 2410.3),
]
JUPITER_RADIUS_KM = 71492.0
SATELLITE_MAGNIFICATION = 5.0
SATELLITE_ROW_Y = 110.0  # pixels


def render_globe(
    canvas, texture, centre, radius, flattening=0.0, central_longitude=0.0, contrast=1.0
):
    """Adds a lit orthographic view of an equirectangular map to the canvas."""
    n = OVERSAMPLE
    tex = np.asarray(Image.open(f"{TEXTURES}/{texture}.png").convert("RGB"), dtype=float) / 255.0
    tex = np.clip(tex.mean() + (tex - tex.mean()) * contrast, 0.0, 1.0)
    tex_height, tex_width, _ = tex.shape
    ys, xs = np.mgrid[0 : canvas.shape[0], 0 : canvas.shape[1]]
    u = ((xs + 0.5) / n - centre[0]) / radius
    v = (centre[1] - (ys + 0.5) / n) / (radius * (1.0 - flattening))
    inside = u * u + v * v < 1.0
    w = np.sqrt(np.clip(1.0 - u * u - v * v, 0.0, 1.0))  # towards the viewer

    latitude = np.arcsin(np.clip(v, -1.0, 1.0))
    longitude = np.arctan2(u, w) + np.radians(central_longitude)
    column = ((longitude / np.pi + 1.0) / 2.0 * tex_width).astype(int) % tex_width
    row = np.clip(((0.5 - latitude / np.pi) * tex_height).astype(int), 0, tex_height - 1)

    lambert = np.clip(u * LIGHT[0] + v * LIGHT[1] + w * LIGHT[2], 0.0, 1.0)
    shade = lambert * (1.0 - LIMB_DARKENING * (1.0 - w))
    colour = tex[row, column] * shade[..., None]
    canvas[inside] = colour[inside]


n = OVERSAMPLE
canvas = np.zeros((HEIGHT * n, WIDTH * n, 3))
render_globe(
    canvas,
    "jupiter",
    JUPITER_CENTRE,
    JUPITER_RADIUS,
    JUPITER_FLATTENING,
    GREAT_RED_SPOT_LONGITUDE + 20.0,  # the spot a little left of centre
    JUPITER_CONTRAST,
)
scale = JUPITER_RADIUS / JUPITER_RADIUS_KM * SATELLITE_MAGNIFICATION
radii = [km * scale for _, km in SATELLITES]
gap = (WIDTH - 2.0 * sum(radii)) / (len(SATELLITES) + 1)
x = gap
for (name, _), r in zip(SATELLITES, radii):
    render_globe(canvas, name, (x + r, SATELLITE_ROW_Y), r)
    x += 2.0 * r + gap

# Average each n x n block down to one pixel (this also smooths the limbs).
picture = canvas.reshape(HEIGHT, n, WIDTH, n, 3).mean(axis=(1, 3))
Image.fromarray((np.clip(picture, 0.0, 1.0) * 255 + 0.5).astype(np.uint8), "RGB").save(
    "pictures/jupiter.png", optimize=True
)
