# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A minimal X11 protocol client over a display's Unix socket, standard library only.

The benchmark uses it to watch the server without disturbing the program under
test: MapNotify events on the root window tell when a top-level window is
mapped, and GetImage reads what the server shows, which is what a person sees.
Nothing here sends input; clicks and keys go through xdotool.
"""

import select
import socket
import struct
import time
import zlib

# Request opcodes and event codes of the core protocol.
_CHANGE_WINDOW_ATTRIBUTES = 2
_GET_GEOMETRY = 14
_TRANSLATE_COORDINATES = 40
_GET_IMAGE = 73
_MAP_NOTIFY = 19
_CW_EVENT_MASK = 0x800
_SUBSTRUCTURE_NOTIFY_MASK = 0x80000
_Z_PIXMAP = 2
_BAD_MATCH = 8


class XError(Exception):
    def __init__(self, code):
        super().__init__(f"X error {code}")
        self.code = code


class Display:
    def __init__(self, number):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(f"/tmp/.X11-unix/X{number}")
        self.buf = bytearray()
        self.seq = 0
        self.events = []  # (monotonic time of arrival, 32-byte event)
        self.replies = {}
        # Connection set-up: little-endian, protocol 11.0, no authorisation.
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._take(8)
        if head[0] != 1:
            raise RuntimeError("X connection refused")
        extra = self._take(struct.unpack_from("<H", head, 6)[0] * 4)
        vendor_len, = struct.unpack_from("<H", extra, 16)
        n_formats = extra[21]
        screen = 32 + (vendor_len + 3) // 4 * 4 + 8 * n_formats
        self.root, = struct.unpack_from("<I", extra, screen)
        self.width, self.height = struct.unpack_from("<HH", extra, screen + 20)
        self.depth = extra[screen + 38]

    def _fill(self, timeout=None):
        if timeout is not None:
            ready, _, _ = select.select([self.sock], [], [], max(timeout, 0))
            if not ready:
                return False
        chunk = self.sock.recv(1 << 20)
        if not chunk:
            raise RuntimeError("X connection closed")
        self.buf += chunk
        return True

    def _take(self, n):
        """The next n bytes of the stream, received straight into their buffer."""
        data = bytearray(n)
        have = min(n, len(self.buf))
        data[:have] = self.buf[:have]
        del self.buf[:have]
        view = memoryview(data)
        while have < n:
            got = self.sock.recv_into(view[have:])
            if not got:
                raise RuntimeError("X connection closed")
            have += got
        return data

    def _read_packet(self):
        packet = self._take(32)
        kind = packet[0]
        if kind == 1:
            length, = struct.unpack_from("<I", packet, 4)
            self.replies[struct.unpack_from("<H", packet, 2)[0]] = (packet, self._take(4 * length))
        elif kind == 0:
            self.replies[struct.unpack_from("<H", packet, 2)[0]] = (packet, b"")
        else:
            self.events.append((time.monotonic(), bytes(packet)))

    def _request(self, data):
        self.sock.sendall(data)
        self.seq = (self.seq + 1) & 0xFFFF
        return self.seq

    def _reply(self, seq):
        while seq not in self.replies:
            self._read_packet()
        header, body = self.replies.pop(seq)
        if header[0] == 0:
            raise XError(header[1])
        return header, body

    def watch_maps(self):
        """Reports the mapping of top-level windows from now on."""
        self._request(struct.pack("<BxHIII", _CHANGE_WINDOW_ATTRIBUTES, 4, self.root, _CW_EVENT_MASK,
                                  _SUBSTRUCTURE_NOTIFY_MASK))
        # A round trip: the selection is in force once it returns.
        self.geometry(self.root)
        self.events.clear()

    def wait_map(self, deadline):
        """The (time, window) of the next top-level window mapped, or None at the deadline.

        Menus and tooltips (override-redirect windows) are skipped."""
        while True:
            while self.events:
                when, event = self.events.pop(0)
                if event[0] & 0x7F == _MAP_NOTIFY and not event[12]:
                    return when, struct.unpack_from("<I", event, 8)[0]
            if len(self.buf) >= 32:
                self._read_packet()
                continue
            if not self._fill(deadline - time.monotonic()):
                return None

    def geometry(self, drawable):
        """(x, y, width, height) of a window relative to its parent."""
        header, _ = self._reply(self._request(struct.pack("<BxHI", _GET_GEOMETRY, 2, drawable)))
        return struct.unpack_from("<hhHH", header, 12)

    def root_position(self, window):
        """The position of a window's top left corner on the screen."""
        header, _ = self._reply(self._request(
            struct.pack("<BxHIIhh", _TRANSLATE_COORDINATES, 4, window, self.root, 0, 0)))
        return struct.unpack_from("<hh", header, 12)

    def image(self, drawable, x, y, width, height):
        """The pixels the server shows, 4 bytes each (B, G, R, unused), or None
        while the window cannot be read (not yet viewable)."""
        request = struct.pack("<BBHIhhHHI", _GET_IMAGE, _Z_PIXMAP, 5, drawable, x, y, width, height,
                              0xFFFFFFFF)
        try:
            _, body = self._reply(self._request(request))
        except XError as e:
            if e.code == _BAD_MATCH:
                return None
            raise
        return body

    def close(self):
        self.sock.close()


def pixel(image, width, x, y):
    """The (r, g, b) of one pixel of an image read by Display.image."""
    b, g, r = image[4 * (y * width + x):4 * (y * width + x) + 3]
    return r, g, b


def write_png(path, image, width, height):
    """Writes an image read by Display.image as a PNG, to look at."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        line = image[4 * width * y:4 * width * (y + 1)]
        for x in range(width):
            b, g, r = line[4 * x:4 * x + 3]
            rows += bytes((r, g, b))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows))))
        f.write(chunk(b"IEND", b""))
