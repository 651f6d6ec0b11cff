#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Caelix developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Measures Caelix side by side with a bare Qt program of the same shape.

Both programs run under Xvfb (no window manager), one after the other,
alternating Caelix and the bare program, after warm-up runs. What is measured,
and how:

- start-up: from just before the program is started (fork and exec) to the
  MapNotify of its main window on the root window, and to the first moment the
  window's pixels, read back from the server, are those it settles on;
- memory: VmHWM of /proc/PID/status one second after start, and with every
  tool window open and both charts drawn;
- idle: in that state, the CPU time and the context switches of all threads
  (/proc/PID/task/*/sched) over five seconds;
- response: from the release of a real click on "Tracer" (xdotool, driven
  through its command stream so that no process start lies in between) to the
  moment the window's client area on screen is the redrawn one.

Input goes through xdotool; the server is read with a small X protocol client
(xclient.py). The programs get a bare environment: PATH, HOME, LANG, DISPLAY
and a private XDG_RUNTIME_DIR, nothing else.
"""

import argparse
import datetime
import os
import platform
import statistics
import subprocess
import sys
import tempfile
import time

import xclient

# Client area of the main window, logical pixels (4035 twips); times the
# scale factor of --scale on the screen.
MDI_HEIGHT = 269
# Time a window is given to settle before its pixels become the reference.
SETTLE_S = 1.0
# The memory figure at start is taken this long after the program starts.
MEMORY_AT_S = 1.0
IDLE_S = 5.0
# Pause after each key or click of a scenario, for the program to handle it.
STEP_S = 0.25
TIMEOUT_S = 5.0
# The "Tracer" button: left, top, width, height in pixels of the client area
# (360, 1560, 975 x 255 twips).
TRACER = (24, 104, 65, 17)

# The menu commands that open each tool window (xdotool key names). The four
# calendar items have no access key: the menu opens with its first item
# selected.
OPEN_TOOL = {
    "frmDateJulien": ["alt+c", "Return"],
    "frmJulienDate": ["alt+c", "Down", "Return"],
    "frmNbJour": ["alt+c", "Down", "Down", "Return"],
    "frmDateJour": ["alt+c", "Down", "Down", "Down", "Return"],
    "frmPhase": ["alt+l", "p"],
    "frmJupiter": ["alt+p", "j"],
    "frmCalendrier": ["alt+l", "c"],
    "frmTrajectoires": ["alt+p", "t"],
}
# From the first input field of a drawing window to its "Tracer" button: the
# five date and time fields, then the button.
TO_TRACER = ["Tab"] * 5
# From "Tracer" back to the day field.
TO_DAY = ["shift+Tab"] * 5
# The two days typed in turn before the presses, so that each press redraws.
DAYS = ["7", "21"]
# The lunar calendar: its month field, its centre in the client area
# (logical pixels: 1440, 240 twips, 375 x 285), clicked rather than reached
# by the keyboard past the window's choices and the observer's fields, and
# the two months typed in turn.
TO_MONTH = ("click", 108, 25)
MONTHS = ["3", "9"]
# The lunar calendar's year: from the month field to the choice « Année »
# (Tab stops at the checked button of each choice; the arrow checks the
# other); its year field clicked (1440, 600 twips, 615 x 285), and the years
# typed in turn.
CALENDAR_YEAR = ["Tab", "Tab", "Right"]
TO_YEAR = ("click", 116, 49)
YEARS = ["2026", "2027"]
# The satellites' paths: the spans timed, the number of days (the fourth
# field) typed when the window opens, then back to the day field; from the
# day field to "Tracer" as below.
PATHS_SPANS = (1, 8, 31, 62)


def paths_days(days):
    return ["Tab"] * 3 + list(str(days)) + ["shift+Tab"] * 3


# From the day field to "Tracer" by the keyboard: the three other fields, the
# view, the hours, the latitude, the longitude, « Visibles seulement ».
PATHS_TO_TRACER = ["Tab"] * 9
# The satellites' paths' day field, its centre in the client area (logical
# pixels: 1440, 240 twips, 375 x 285): clicked rather than reached by the
# keyboard, past the window's other choices.
PATHS_DAY_FIELD = ("click", 108, 25)
# A growing window pressed by the mouse rather than by keys.
CLICK_TRACER = None

# The windows whose "Tracer" press is timed: how the program opens it, and
# the keys back to the field typed before each press with the texts typed in
# turn (none when the press depends on no field).
DRAWING_WINDOWS = {
    "baseline": (["alt+l", "p"], None),
    "frmPhase": (OPEN_TOOL["frmPhase"], (TO_DAY, DAYS)),
    "frmJupiter": (OPEN_TOOL["frmJupiter"], (TO_DAY, DAYS)),
    "frmCalendrier": (["alt+l", "c"], (TO_MONTH, MONTHS)),
    "frmCalendrier, year": (["alt+l", "c"] + CALENDAR_YEAR, (TO_YEAR, YEARS)),
}
for _days in PATHS_SPANS:
    DRAWING_WINDOWS[f"frmTrajectoires, {_days} days"] = (["alt+p", "t"] + paths_days(_days),
                                                          (PATHS_DAY_FIELD, DAYS))
# The windows whose first press grows the window: pressed once, by the
# keyboard (the keys from the field the window opens with to "Tracer") or
# the mouse (CLICK_TRACER), before the client area is measured, which gives the resident memory a
# drawing adds.
GROWING_WINDOWS = {
    "frmCalendrier": CLICK_TRACER,
    "frmCalendrier, year": CLICK_TRACER,
}
for _days in PATHS_SPANS:
    GROWING_WINDOWS[f"frmTrajectoires, {_days} days"] = CLICK_TRACER
# Set by --scale: Qt's scale factor for both programs.
SCALE = 1.0


def program_env(display, runtime_dir):
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": os.environ.get("HOME", "/tmp"),
        "LANG": "C.UTF-8",
        "DISPLAY": f":{display}",
        "XDG_RUNTIME_DIR": runtime_dir,
    }
    if SCALE != 1.0:
        env["QT_SCALE_FACTOR"] = f"{SCALE:g}"
    return env


class Server:
    """One Xvfb with a watcher and an xdotool command stream; its screen
    1280 x 1024 logical pixels at the scale factor."""

    def __init__(self, runtime_dir):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             f"{round(1280 * SCALE)}x{round(1024 * SCALE)}x24", "-wr", "-noreset",
             "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        text = b""
        while not text.endswith(b"\n"):
            chunk = os.read(read_end, 64)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            text += chunk
        os.close(read_end)
        self.number = int(text)
        self.env = program_env(self.number, runtime_dir)
        self.x = xclient.Display(self.number)
        self.x.watch_maps()
        self.xdotool = subprocess.Popen(["xdotool", "-"], stdin=subprocess.PIPE, env=self.env, text=True)
        self.send("mousemove 0 0")

    def send(self, *commands):
        self.xdotool.stdin.write("".join(c + "\n" for c in commands))
        self.xdotool.stdin.flush()

    def keys(self, names, pause=STEP_S):
        for name in names:
            self.send(f"key {name}")
            time.sleep(pause)

    def close(self):
        self.xdotool.stdin.close()
        self.xdotool.wait()
        self.x.close()
        self.proc.terminate()
        self.proc.wait()


class Program:
    """A started program and its main window."""

    def __init__(self, server, exe):
        self.server = server
        self.started = time.monotonic()
        self.proc = subprocess.Popen([exe], env=server.env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        mapped = server.x.wait_map(self.started + TIMEOUT_S)
        if mapped is None:
            self.stop()
            raise RuntimeError(f"{exe}: no window mapped")
        self.mapped, self.window = mapped
        _, _, self.width, self.height = server.x.geometry(self.window)

    def screen(self):
        return self.server.x.image(self.window, 0, 0, self.width, self.height)

    def wait_screen(self, reference, deadline):
        """The time the window first shows `reference`, or None."""
        while time.monotonic() < deadline:
            if self.screen() == reference:
                return time.monotonic()
        return None

    def focus(self):
        self.server.send(f"windowfocus --sync {self.window}")
        time.sleep(STEP_S)

    def status_kib(self, key):
        with open(f"/proc/{self.proc.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        raise RuntimeError(f"no {key}")

    def peak_kib(self):
        return self.status_kib("VmHWM")

    def cpu(self):
        """(CPU time in ms, context switches) summed over all threads."""
        ms, switches = 0.0, 0
        for tid in os.listdir(f"/proc/{self.proc.pid}/task"):
            with open(f"/proc/{self.proc.pid}/task/{tid}/sched") as f:
                for line in f:
                    key, _, value = line.partition(":")
                    if key.strip() == "se.sum_exec_runtime":
                        ms += float(value)
                    elif key.strip() == "nr_switches":
                        switches += int(value)
        return ms, switches

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


def sleep_until(when):
    time.sleep(max(0.0, when - time.monotonic()))


def alternate(programs, rounds):
    """A B A B ...: (round, name, exe) for `rounds` rounds."""
    for r in range(rounds):
        for name, exe in programs:
            yield r, name, exe


def measure_startup(server, programs, runs, warmup):
    """Start-up times and the memory peak at one second, per program."""
    results = {name: {"map": [], "paint": [], "peak": []} for name, _ in programs}
    references = {}
    for r, name, exe in alternate(programs, warmup + runs):
        program = Program(server, exe)
        if name not in references:
            sleep_until(program.started + SETTLE_S)
            references[name] = program.screen()
            painted = program.started + SETTLE_S
        else:
            painted = program.wait_screen(references[name], program.started + TIMEOUT_S)
            if painted is None:
                program.stop()
                raise RuntimeError(f"{name}: the window never showed its settled pixels")
        sleep_until(program.started + MEMORY_AT_S)
        peak = program.peak_kib()
        program.stop()
        if r >= warmup:
            results[name]["map"].append(1000 * (program.mapped - program.started))
            results[name]["paint"].append(1000 * (painted - program.started))
            results[name]["peak"].append(peak / 1024)
    return results


# The keys from the field a tool window opens with to its "Tracer" button.
TRACER_KEYS = {
    "frmPhase": TO_TRACER,
    "frmJupiter": TO_TRACER,
    # The year, the two choices, the hours, the latitude, the longitude.
    "frmCalendrier": ["Tab"] * 7,
    "frmTrajectoires": PATHS_TO_TRACER,
}


def open_everything(server, program, name):
    """Caelix: every tool window, "Tracer" pressed once on each that has it.
    The bare program: its one window, its button pressed."""
    program.focus()
    if name == "baseline":
        server.keys(DRAWING_WINDOWS["baseline"][0] + ["space"])
        return
    for tool, keys in OPEN_TOOL.items():
        server.keys(keys)
        if tool in TRACER_KEYS:
            server.keys(TRACER_KEYS[tool] + ["space"])


def measure_full(server, programs, runs, warmup, out_dir):
    """Memory with everything open and drawn, then five seconds of idle."""
    results = {name: {"peak": [], "resident": [], "threads": [], "cpu": [], "switches": []}
               for name, _ in programs}
    for r, name, exe in alternate(programs, warmup + runs):
        program = Program(server, exe)
        sleep_until(program.started + SETTLE_S)
        open_everything(server, program, name)
        time.sleep(SETTLE_S)
        peak = program.peak_kib()
        resident = program.status_kib("VmRSS")
        threads = program.status_kib("Threads")
        cpu0, switches0 = program.cpu()
        time.sleep(IDLE_S)
        cpu1, switches1 = program.cpu()
        if r == warmup:
            xclient.write_png(os.path.join(out_dir, f"full-{name}.png"), program.screen(), program.width,
                              program.height)
        program.stop()
        if r >= warmup:
            results[name]["peak"].append(peak / 1024)
            results[name]["resident"].append(resident / 1024)
            results[name]["threads"].append(threads)
            results[name]["cpu"].append(cpu1 - cpu0)
            results[name]["switches"].append(switches1 - switches0)
    return results


def client_origin(image, width, height):
    """The top left corner of the client area of the one child window, which
    the MDI area places at its top left corner: the first black pixel inside
    the frame, going down a column near the left and along a row below the
    title bar."""
    mdi_top = height - round(MDI_HEIGHT * SCALE)
    column = 10
    y = mdi_top
    while y < height and xclient.pixel(image, width, column, y) == (0, 0, 0):
        y += 1
    while y < height and xclient.pixel(image, width, column, y) != (0, 0, 0):
        y += 1
    x = 0
    while x < width and xclient.pixel(image, width, x, y + 2) != (0, 0, 0):
        x += 1
    return x, y


class DrawingWindow:
    """A program with one drawing window open, pressed in turn."""

    def __init__(self, server, name, exe, out_dir):
        self.server, self.name, self.out_dir = server, name, out_dir
        keys, self.typed = DRAWING_WINDOWS[name]
        self.program = Program(server, exe)
        sleep_until(self.program.started + SETTLE_S)
        self.program.focus()
        server.keys(keys)
        time.sleep(SETTLE_S)
        self.locate()
        self.added_mib = None
        if name in GROWING_WINDOWS:
            # One press by the keyboard (to "Tracer" past the fields and the
            # choices), then the client area as it has grown, from the same
            # corner of the child window.
            before = self.program.status_kib("VmRSS")
            wx, wy = server.x.root_position(self.program.window)
            if GROWING_WINDOWS[name] is CLICK_TRACER:
                server.send(f"mousemove {self.tracer[0]} {self.tracer[1]}", "click 1")
            else:
                server.keys(GROWING_WINDOWS[name] + ["space"])
            time.sleep(SETTLE_S)
            self.added_mib = (self.program.status_kib("VmRSS") - before) / 1024
            nx, ny = server.x.root_position(self.program.window)
            _, _, self.program.width, self.program.height = server.x.geometry(self.program.window)
            self.client = (self.client[0] + nx - wx, self.client[1] + ny - wy)
            self.tracer = (self.tracer[0] + nx - wx, self.tracer[1] + ny - wy)
            self.size = (nx + self.program.width - self.client[0], ny + self.program.height - self.client[1])
            self.back(self.typed[0])
        self.references = {}
        self.presses = 0
        if self.typed:
            # The focus is on the field typed, its text selected.
            server.send(f"type {self.typed[1][0]}")

    def back(self, back):
        """To the field typed: keys, or a click at a point of the client
        area (the field then selects its text)."""
        if isinstance(back, tuple):
            _, x, y = back
            self.server.send(f"mousemove {self.client[0] + round(x * SCALE)} {self.client[1] + round(y * SCALE)}",
                             "click 1")
            time.sleep(STEP_S)
        else:
            self.server.keys(back, pause=0.05)

    def locate(self):
        """The client area of the window and its "Tracer" button on screen."""
        server = self.server
        image = self.program.screen()
        left, top = client_origin(image, self.program.width, self.program.height)
        wx, wy = server.x.root_position(self.program.window)
        self.client = (wx + left, wy + top)
        # What of the child window's client area the MDI area shows: the
        # Jupiter chart makes its window larger than the main window's.
        self.size = (self.program.width - left, self.program.height - top)
        x, y, w, h = (round(v * SCALE) for v in TRACER)
        self.tracer = (self.client[0] + x + w // 2, self.client[1] + y + h // 2)

    def client_image(self):
        return self.server.x.image(self.server.x.root, *self.client, *self.size)

    def outside_button(self, image):
        """The pixels of a client image but those of the "Tracer" button
        (and a pixel round it), which repaints itself as soon as it is
        released, before the press's work: the rows above it, the pieces of
        its rows either side of it, the rows below it."""
        x, y, w, h = (round(v * SCALE) for v in TRACER)
        x0, x1 = max(0, x - 1), min(self.size[0], x + w + 1)
        y0, y1 = max(0, y - 1), min(self.size[1], y + h + 1)
        stride = 4 * self.size[0]
        pieces = []
        for row in range(y0, y1):
            pieces.append((row * stride, image[row * stride:row * stride + 4 * x0]))
            pieces.append((row * stride + 4 * x1, image[row * stride + 4 * x1:(row + 1) * stride]))
        return image[:y0 * stride], pieces, image[y1 * stride:]

    @staticmethod
    def same_outside(image, outside):
        """Whether a client image shows what `outside` (outside_button) holds
        outside the button. Read in place: copying a large window's image
        took 3 ms a look at scale 2, and made every look at the screen that
        much later."""
        above, pieces, below = outside
        return (image.startswith(above) and image.endswith(below)
                and all(image.startswith(piece, start) for start, piece in pieces))

    def press(self, learn):
        """One press: (first, last) in ms from the release, or None when
        `learn`: first when the client area but the button first differs from
        what it showed with the button held down (the first frame of the
        press's work reached the screen), last when it shows the picture the
        press settles on. When
        learning, that picture becomes the reference of its state (the
        Jupiter chart draws over the previous ones, so a state's picture is
        stable only from its second press on)."""
        state = self.presses % 2
        self.server.send(f"mousemove {self.tracer[0]} {self.tracer[1]}")
        time.sleep(STEP_S)
        self.server.send("mousedown 1")
        time.sleep(STEP_S)
        reference = self.references.get(state)
        held = self.outside_button(self.client_image())
        released = time.monotonic()
        self.server.send("mouseup 1")
        if learn:
            time.sleep(SETTLE_S)
            self.references[state] = self.client_image()
            xclient.write_png(os.path.join(self.out_dir, f"press-{self.name}-{state}.png".replace(", ", "-")
                                           .replace(" ", "-")), self.references[state], *self.size)
            shown = None
        else:
            deadline = released + TIMEOUT_S
            first = None
            while time.monotonic() < deadline:
                image = self.client_image()
                now = time.monotonic()
                if first is None and not self.same_outside(image, held):
                    first = now
                if image == reference:
                    first = first or now
                    break
            else:
                failed = os.path.join(self.out_dir, f"failed-{self.name}-{state}.png".replace(", ", "-")
                                      .replace(" ", "-"))
                xclient.write_png(failed, image, *self.size)
                raise RuntimeError(f"{self.name}: press {self.presses} never showed its drawing ({failed})")
            shown = (1000 * (first - released), 1000 * (now - released))
        self.presses += 1
        time.sleep(STEP_S)
        if self.typed:
            # The next text into the field, for a different drawing.
            back, texts = self.typed
            self.back(back)
            self.server.send(f"type {texts[self.presses % 2]}")
            time.sleep(STEP_S)
        return shown

    def close(self):
        self.program.stop()


def measure_response(windows, presses, warmup):
    """Presses each window in turn. The first four presses of each learn the
    pictures of its two states; the warm-up presses are not counted."""
    learning = 4
    results = {w.name: [] for w in windows}
    for r in range(learning + warmup + presses):
        for w in windows:
            shown = w.press(learn=r < learning)
            if r >= learning + warmup:
                results[w.name].append(shown)
    return results


def summary(values):
    return statistics.median(values), min(values), max(values)


def row(label, values, unit, digits=1):
    med, lo, hi = summary(values)
    return f"| {label} | {med:.{digits}f} | {lo:.{digits}f} | {hi:.{digits}f} | {unit} |"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--caelix", required=True)
    parser.add_argument("--baseline", required=True)
    parser.add_argument("--runs", type=int, default=20, help="measured start-ups of each program")
    parser.add_argument("--full-runs", type=int, default=5,
                        help="measured runs of each program with every window open")
    parser.add_argument("--presses", type=int, default=20, help="measured presses of each drawing window")
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--out", default=None, help="folder for the screenshots taken on the way")
    parser.add_argument("--scale", type=float, default=1.0, help="Qt's scale factor (QT_SCALE_FACTOR)")
    parser.add_argument("--presses-only", action="store_true",
                        help="only the responses to \"Tracer\", not the start-ups, memory and idle")
    parser.add_argument("--full-only", action="store_true",
                        help="only the memory, threads and idle with every tool pressed once")
    parser.add_argument("--window", action="append", default=None,
                        help="a drawing window whose presses are timed (as named in the output, "
                             "\"frmCalendrier, year\" for example; repeatable); all of them when none is named")
    args = parser.parse_args()
    global SCALE
    SCALE = args.scale

    out_dir = args.out or tempfile.mkdtemp(prefix="caelix-perf-")
    os.makedirs(out_dir, exist_ok=True)
    runtime_dir = tempfile.mkdtemp(prefix="caelix-perf-runtime-")
    programs = [("caelix", args.caelix), ("baseline", args.baseline)]
    if args.window:
        unknown = [name for name in args.window if name not in DRAWING_WINDOWS]
        if unknown:
            parser.error(f"no drawing window {', '.join(unknown)}")
        # The bare click is the measure of every ratio: always timed.
        for name in [n for n in DRAWING_WINDOWS if n != "baseline" and n not in args.window]:
            del DRAWING_WINDOWS[name]

    startup = full = response = None
    added = {}
    if not args.presses_only:
        server = Server(runtime_dir)
        try:
            if not args.full_only:
                startup = measure_startup(server, programs, args.runs, args.warmup)
            full = measure_full(server, programs, args.full_runs, 1, out_dir)
        finally:
            server.close()

    if not args.full_only:
        servers = [Server(runtime_dir) for _ in DRAWING_WINDOWS]
        windows = []
        try:
            for server, name in zip(servers, DRAWING_WINDOWS):
                exe = args.baseline if name == "baseline" else args.caelix
                windows.append(DrawingWindow(server, name, exe, out_dir))
            response = measure_response(windows, args.presses, args.warmup)
            added = {w.name: w.added_mib for w in windows if w.added_mib is not None}
        finally:
            for w in windows:
                w.close()
            for server in servers:
                server.close()

    print(f"Caelix against the bare Qt program, {datetime.date.today().isoformat()}, "
          f"{platform.node()} ({os.cpu_count()} CPUs), Xvfb without a window manager, scale {SCALE:g}")
    print(", ".join(part for part, shown in ((f"{args.runs} start-ups", startup), (f"{args.full_runs} full runs", full),
                                            (f"{args.presses} presses", response)) if shown)
          + " of each, after warm-up; medians, minimum, maximum")
    print()
    print("| Figure | Median | Min | Max | Unit |")
    print("|---|---|---|---|---|")
    if startup:
        c, b = startup["caelix"], startup["baseline"]
        print(row("Caelix: start to mapped", c["map"], "ms"))
        print(row("Bare: start to mapped", b["map"], "ms"))
        print(row("Caelix: start to first paint", c["paint"], "ms"))
        print(row("Bare: start to first paint", b["paint"], "ms"))
        print(row("Caelix: peak resident at 1 s", c["peak"], "MiB"))
        print(row("Bare: peak resident at 1 s", b["peak"], "MiB"))
    if full:
        print(row("Caelix: peak resident, all windows, both charts", full["caelix"]["peak"], "MiB"))
        print(row("Bare: peak resident, its window, rectangle drawn", full["baseline"]["peak"], "MiB"))
        print(row("Caelix: resident, every tool pressed once", full["caelix"]["resident"], "MiB"))
        print(row("Bare: resident, its window, rectangle drawn", full["baseline"]["resident"], "MiB"))
        print(row("Caelix: threads, every tool pressed once", full["caelix"]["threads"], "", 0))
        print(row("Bare: threads, its window, rectangle drawn", full["baseline"]["threads"], "", 0))
        print(row("Caelix: CPU over 5 s idle", full["caelix"]["cpu"], "ms", 3))
        print(row("Bare: CPU over 5 s idle", full["baseline"]["cpu"], "ms", 3))
        print(row("Caelix: context switches over 5 s idle", full["caelix"]["switches"], "", 0))
        print(row("Bare: context switches over 5 s idle", full["baseline"]["switches"], "", 0))
    for name in DRAWING_WINDOWS if response else ():
        label = "Bare: click to rectangle" if name == "baseline" else f"{name}: click to drawing"
        print(row(label + ", first frame", [f for f, _ in response[name]], "ms", 2))
        print(row(label + ", last frame", [l for _, l in response[name]], "ms", 2))
    for name, mib in added.items():
        print(f"| {name}: resident added by the first drawing | {mib:.2f} | | | MiB |")
    print()

    def median(values):
        return statistics.median(values)

    checks = []
    if startup:
        checks += [
            ("start to mapped", median(c["map"]) / median(b["map"]), "ratio", 1.10),
            ("start to first paint", median(c["paint"]) / median(b["paint"]), "ratio", 1.10),
            ("peak resident at 1 s", median(c["peak"]) - median(b["peak"]), "MiB more", 3.0),
            ("peak resident, all windows", median(full["caelix"]["peak"]) - median(b["peak"]), "MiB more",
             10.0),
        ]
    if full:
        checks += [
            ("resident, every tool pressed once", median(full["caelix"]["resident"])
             - median(full["baseline"]["resident"]), "MiB more", 3.0),
            ("threads, every tool pressed once", median(full["caelix"]["threads"])
             - median(full["baseline"]["threads"]), "more", 0),
            ("CPU over 5 s idle", max(full["caelix"]["cpu"]), "ms (max)", 0.0),
            ("context switches over 5 s idle", max(full["caelix"]["switches"]), "(max)", 0),
        ]
    # Every press, its first and its last frame: within 1.5 times the bare
    # click at scale 1, twice at scale 2 (the ratio of the medians); a drawn
    # month under 2 MiB.
    limit = 1.5 if SCALE <= 1 else 2.0
    for name in DRAWING_WINDOWS if response else ():
        if name == "baseline":
            continue
        for frame, which in (("first", 0), ("last", 1)):
            ratio = median([r[which] for r in response[name]]) / median([r[which] for r in response["baseline"]])
            checks.append((f"{name} click to screen, {frame} frame", ratio, "ratio", limit))
    if "frmCalendrier" in added:
        checks.append(("frmCalendrier first drawing, resident added", added["frmCalendrier"], "MiB", 2.0))
    print("| Budget | Caelix | | Limit | Verdict |")
    print("|---|---|---|---|---|")
    for label, value, unit, limit in checks:
        verdict = "met" if value <= limit else "missed"
        print(f"| {label} | {value:.3f} | {unit} | {limit} | {verdict} |")
    print()
    print(f"Screenshots: {out_dir}")


if __name__ == "__main__":
    sys.exit(main())
