#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Windows program under wine against the Linux program, window by window.

Both programs go through the same steps on the X display that DISPLAY names, one after the
other: the launcher as it opens; then for each calculator a click on its button in the
launcher, a click on the first section of its list and a click on its run button, the window
captured once it has stopped changing, and closed. Each pair of captures must have the same
size and agree as compare.py tells; each comparison is then shown to fail on a copy of the
wine capture with the end of a text wiped out, on one with a line drawn in and on one with a
text mirrored. The captures, and pictures of their differences, go to WINDOWS_BUILD/captures/.

wine's desktop takes the colours of the palette that the Linux program gets on a bare X
server, so that the colours the program takes from the desktop are the same on both; its
earlier colours come back at the end, and the program's settings (HKCU\\Software\\gusset) are
cleared before and after.

With the first gusset.exe running, a second start must end by itself with exit code 0, bring
the running program's windows in front of another program's window and open no window: once
with the launcher alone, once with a calculator window open. At the end, a gusset.exe killed
while it runs must not keep the next start from opening its launcher.

    check_windows.py WINDOWS_BUILD LINUX_BUILD [--screenshots FOLDER]

--screenshots also writes the wine captures of the launcher and of the column-face window
after its run to FOLDER/windows_launcher.png and FOLDER/windows_calculator.png.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare import TOLERANCES, compare, ink_box, ink_map, commonest, ring_points  # noqa: E402
from screen import Image, Screen  # noqa: E402

TIMEOUT = 30.0
WINE64 = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine64")
LAUNCHER_SIZE = (896, 637)
LAUNCHER_CAPTION_START = "gusset 1.0.0.0"
# Places in the windows' client areas: x, y, width, height.
OPENERS = {
    "Command17": (560, 248, 209, 33),
    "Command19": (560, 288, 209, 33),
    "Command20": (560, 328, 209, 25),
}
EXIT_BUTTON = (704, 504, 121, 41)
LIST_SIZE = (209, 184)
RUN_SIZE = (225, 36)


# Each calculator: its name, its opener, where its list and its run button stand.
CALCULATORS = [
    ("column_face", "Command17", (624, 280), (616, 480)),
    ("beam_column", "Command19", (632, 280), (624, 488)),
    ("middle", "Command20", (632, 288), (624, 504)),
]
# What the platform draws its own way, left out of the comparison: the launcher's exit button,
# a standard push button that shows the keyboard focus as the platform does; each calculator's
# section list, whose selected row is in the active or the inactive colours as the platform
# activates the window or not (wine, without a window manager, does not).
STYLED = {"launcher": [EXIT_BUTTON]}
STYLED.update({name: [(*at, *LIST_SIZE)] for name, _, at, _ in CALCULATORS})
# Where the pointer waits while a window is captured: away from every window, so that no
# button shows itself hovered and no tooltip opens.
POINTER_PARK = (2, 1020)
# A window has settled when two captures this far apart are the same.
SETTLE_PAUSE = 0.25

# The colours of the palette that Qt gives the Linux program on a bare X server, Fusion's, as
# the Windows desktop colours from which Qt makes the same roles of its palette on Windows:
# Window and Button, Light, Dark, Base, the texts, Midlight, Shadow, Highlight and its text, and
# the tooltips'. (Qt derives Mid from Button on Windows: 159 against Fusion's 184.)
DESKTOP_COLOURS = {
    "ButtonFace": "239 239 239", "ButtonHilight": "255 255 255", "ButtonShadow": "159 159 159",
    "Window": "255 255 255", "WindowText": "0 0 0", "ButtonText": "0 0 0",
    "ButtonLight": "202 202 202", "ButtonDkShadow": "118 118 118", "Hilight": "48 140 198",
    "HilightText": "255 255 255", "InfoWindow": "255 255 220", "InfoText": "0 0 0",
}
COLOURS_KEY = r"HKEY_CURRENT_USER\Control Panel\Colors"

# Variables that would make Qt draw differently from one run to the next, or make the Windows
# program load other DLLs than those beside it.
QT_LOOKS = ["QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
            "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING",
            "QT_FONT_DPI", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "WINEPATH"]


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(0.05)


def output(*args):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True,
                          timeout=TIMEOUT).stdout


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=TIMEOUT)


def centre(x, y, width, height):
    return x + width // 2, y + height // 2


def plain_environment(**extra):
    env = {k: v for k, v in os.environ.items() if k not in QT_LOOKS}
    env.update(extra)
    return env


def window_pid(window):
    text = output("xdotool", "getwindowpid", window).strip()
    return int(text) if text.isdigit() else None


class Program:
    """One run of one of the two programs, and its windows on the display."""

    def __init__(self, screen, name, command, env, window_class, log):
        self.screen, self.name, self.window_class, self.log = screen, name, window_class, log
        with open(log, "ab") as err:
            self.process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                            stdout=err, stderr=err)
        self.pid = None
        try:
            self.launcher = wait_for(f"{name}: a {LAUNCHER_SIZE[0]} x {LAUNCHER_SIZE[1]} "
                                     "launcher", self.find_launcher)
        except Failure:
            self.kill()
            raise
        # The process that owns the windows, which under wine need not be the one started.
        self.pid = window_pid(self.launcher)

    def windows(self):
        """The program's windows on the screen, bottom to top."""
        found = {int(w) for w in output("xdotool", "search", "--onlyvisible", "--class",
                                        f"^{self.window_class}$").split()}
        return [w for w in self.screen.stacking() if w in found]

    def find_launcher(self):
        self.check_running()
        for window in self.windows():
            where = self.screen.geometry(window)
            if where and where[2:4] == LAUNCHER_SIZE:
                return window
        return None

    def check_running(self):
        code = self.process.poll()
        if code is not None:
            log = open(self.log, errors="replace").read().strip()
            raise Failure(f"{self.name}: the program ended with exit code {code}" +
                          (f", saying: {log}" if log else ""))

    def click(self, window, point):
        x, y, _, _, _ = self.screen.geometry(window)
        xdotool("mousemove", "--sync", x + point[0], y + point[1], "click", "1")
        xdotool("mousemove", "--sync", *POINTER_PARK)

    def settled(self, window, unlike=None):
        """The window's capture once two in a row are the same (and, with unlike, differ from
        that capture)."""
        last = [None]

        def probe():
            self.check_running()
            image = self.screen.capture(window)
            if image is not None and image == last[0] and image != unlike:
                return image
            last[0] = image
            time.sleep(SETTLE_PAUSE)
            return None
        return wait_for(f"{self.name}: window {window:#x} to " +
                        ("change after the run and settle" if unlike else "settle"), probe)

    def calculator(self):
        self.check_running()
        others = [w for w in self.windows() if w != self.launcher]
        return others[0] if len(others) == 1 else None

    def open_calculator(self, name, opener):
        self.click(self.launcher, centre(*OPENERS[opener]))
        return wait_for(f"{self.name}: the {name} window", self.calculator)

    def run_calculator(self, name, opener, list_at, run_at):
        window = self.open_calculator(name, opener)
        before = self.settled(window)
        self.click(window, (list_at[0] + LIST_SIZE[0] // 2, list_at[1] + 10))
        self.click(window, centre(*run_at, *RUN_SIZE))
        return window, self.settled(window, unlike=before)

    def close(self, window):
        self.screen.close_window(window)
        wait_for(f"{self.name}: window {window:#x} to close",
                 lambda: window not in self.windows())

    def exit(self):
        self.click(self.launcher, centre(*EXIT_BUTTON))
        try:
            code = self.process.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{self.name}: still running {TIMEOUT:g} s after its exit button")
        if code != 0:
            raise Failure(f"{self.name}: the exit button ended the program with exit code {code}")

    def kill(self):
        if self.process.poll() is None:
            if self.pid:
                try:
                    os.kill(self.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            self.process.kill()
            self.process.wait()


def go_through(program, folder, label):
    """The launcher's capture and each calculator's after its run, each also saved in folder
    as NAME_LABEL.png."""
    captures = {"launcher": program.settled(program.launcher)}
    captures["launcher"].save(os.path.join(folder, f"launcher_{label}.png"))
    for name, opener, list_at, run_at in CALCULATORS:
        window, captures[name] = program.run_calculator(name, opener, list_at, run_at)
        captures[name].save(os.path.join(folder, f"{name}_{label}.png"))
        program.close(window)
    return captures


class Wine:
    """wine in the caller's WINEPREFIX."""

    def __init__(self, scratch):
        if not os.environ.get("WINEPREFIX"):
            raise Failure("WINEPREFIX names no wine folder")
        self.prefix = os.environ["WINEPREFIX"]
        self.env = plain_environment()
        self.scratch = scratch
        self.saved_colours = None

    def run(self, *args, timeout=TIMEOUT):
        try:
            return subprocess.run(["wine", *args], env=self.env, capture_output=True, text=True,
                                  errors="replace", timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"wine {' '.join(args)} was still running after {timeout:g} s")

    def wait_idle(self):
        """Waits until every process of the wine folder has ended and its server with them."""
        try:
            subprocess.run(["wineserver", "-w"], env=self.env, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"processes of {self.prefix} still ran after {TIMEOUT:g} s")

    def forget_settings(self):
        self.run("reg", "delete", r"HKCU\Software\gusset", "/f")
        if self.run("reg", "query", r"HKCU\Software\gusset").returncode == 0:
            raise Failure(r"HKCU\Software\gusset is still there after reg delete")

    def leftover_locks(self):
        return glob.glob(os.path.join(self.prefix, "drive_c", "users", "*", "Temp",
                                      "gusset-session-*.lock")) + glob.glob(
            os.path.join(self.prefix, "drive_c", "users", "*", "AppData", "Local", "Temp",
                         "gusset-session-*.lock"))

    def set_colours(self):
        saved = os.path.join(self.scratch, "colours.reg")
        if self.run("regedit", "/E", saved, COLOURS_KEY).returncode != 0 or \
                not os.path.isfile(saved):
            raise Failure(f"regedit could not export {COLOURS_KEY}")
        self.saved_colours = saved
        self.import_values(DESKTOP_COLOURS)
        found = self.run("reg", "query", COLOURS_KEY).stdout
        for name, value in DESKTOP_COLOURS.items():
            if not any(line.split()[:1] == [name] and line.split()[-3:] == value.split()
                       for line in found.splitlines()):
                raise Failure(f"the desktop colour {name} did not become {value}")

    def import_values(self, values):
        path = os.path.join(self.scratch, "desktop.reg")
        with open(path, "w", newline="\r\n") as file:
            file.write(f"REGEDIT4\n\n[{COLOURS_KEY}]\n")
            for name, value in values.items():
                file.write(f'"{name}"="{value}"\n')
        if self.run("regedit", "/S", path).returncode != 0:
            raise Failure(f"regedit could not import {path}")

    def restore_colours(self):
        if self.saved_colours:
            self.run("regedit", "/S", self.saved_colours)
            self.saved_colours = None


def cover_window():
    """Another program's window over the whole screen."""
    cover = subprocess.Popen(["xmessage", "-geometry", "1280x1024+0+0", "another program"],
                             stderr=subprocess.DEVNULL)
    window = wait_for("the other program's window", lambda: (output(
        "xdotool", "search", "--onlyvisible", "--class", "^Xmessage$").split() or [None])[0])
    return cover, int(window)


def in_front(screen, window, of):
    order = screen.stacking()
    return window in order and of in order and order.index(window) > order.index(of)


def second_start(program, exe, wine, screen, cover, what, front):
    """Starts gusset.exe once more while program runs; the windows front must come in front of
    the cover."""
    xdotool("windowraise", cover)
    wait_for(f"{what}: the other program's window in front", lambda: all(
        in_front(screen, cover, w) for w in program.windows()), 5)
    before = program.windows()
    started = time.monotonic()
    result = wine.run(exe)
    took = time.monotonic() - started
    if result.returncode != 0:
        raise Failure(f"{what}: the second start of gusset.exe ended with exit code "
                      f"{result.returncode}" + (f", saying: {result.stderr.strip()}"
                                                if result.stderr.strip() else ""))
    try:
        wait_for("", lambda: all(in_front(screen, w, cover) for w in front), 10)
    except Failure:
        behind = [f"{w:#x}" for w in front if not in_front(screen, w, cover)]
        raise Failure(f"{what}: after the second start the running program's windows {behind} "
                      "are still behind the other program's window")
    program.check_running()
    after = program.windows()
    if sorted(after) != sorted(before):
        raise Failure(f"{what}: the program's windows were {[hex(w) for w in before]}, after the "
                      f"second start they are {[hex(w) for w in after]}")
    launchers = output("xdotool", "search", "--onlyvisible", "--name",
                       "^" + LAUNCHER_CAPTION_START).split()
    if len(launchers) != 1:
        raise Failure(f"{what}: {len(launchers)} launchers on the display after the second start")
    return (f"second start, {what}: exit code 0 after {took:.1f} s, {len(front)} window(s) of the "
            "running program brought in front, no window opened")


def lock_holders(wine):
    """The process numbers that the program's lock files name."""
    holders = set()
    for path in wine.leftover_locks():
        with open(path, errors="replace") as file:
            holders.update(file.read().split()[:1])
    return holders


def killed_program(screen, exe, wine, folder, attempts=4):
    """A gusset.exe killed while it runs; the next start, in a fresh wine server as after a
    restart, must open its launcher all the same. The next start often gets the process number
    of the killed one, whose lock file names it: tried until it does, attempts times at most."""
    for attempt in range(1, attempts + 1):
        wine.wait_idle()
        first = Program(screen, f"wine (to be killed, {attempt})", [WINE64, exe], wine.env,
                        "gusset.exe", os.path.join(folder, f"wine-killed-{attempt}.log"))
        os.kill(first.pid, signal.SIGKILL)
        first.process.wait(timeout=TIMEOUT)
        wine.wait_idle()
        left = lock_holders(wine)
        try:
            again = Program(screen, f"wine after a killed gusset.exe ({attempt})", [WINE64, exe],
                            wine.env, "gusset.exe",
                            os.path.join(folder, f"wine-after-kill-{attempt}.log"))
        except Failure as failure:
            raise Failure(f"{failure} (the killed gusset.exe left its lock file behind, naming "
                          f"Windows process {', '.join(sorted(left)) or 'none'})")
        try:
            now = lock_holders(wine)
            again.exit()
        finally:
            again.kill()
        if left & now:
            return (f"a start after a killed gusset.exe opened its launcher, with the killed "
                    f"one's process number {', '.join(sorted(left & now))} (attempt {attempt})")
    return (f"a start after a killed gusset.exe opened its launcher {attempts} times; it never "
            "got the killed one's process number")


def planted_faults(linux, wine, styled, result):
    """The comparison run on copies of the wine capture of a window: with the last 12 pixels of
    the largest passing text wiped out, with a line drawn under that text, with the text
    mirrored. Each must fail where the capture itself passes."""
    width = wine.width
    passing = sorted((box for box, why in result.judged if why is None),
                     key=lambda b: (b[2] - b[0]) * (b[3] - b[1]), reverse=True)
    for x0, y0, x1, y1 in passing:
        surround = commonest([wine.pixel(*p) for p in ring_points((x0, y0, x1, y1), wine.size,
                                                                  styled)])
        found = ink_box(ink_map(wine, (x0, y0, x1, y1), surround))
        if found and found[2] - found[0] > 24:
            bx0, by0, bx1, by1 = found
            break
    else:
        return ["no passing text to plant a fault in"]
    problems = []
    wiped = bytearray(wine.rgb)
    # The last 12 pixels of the text's ink, wiped out.
    for y in range(y0 + by0, y0 + by1):
        for x in range(max(x0 + bx0, x0 + bx1 - 12), x0 + bx1):
            wiped[3 * (width * y + x):3 * (width * y + x) + 3] = bytes(surround)
    lined = bytearray(wine.rgb)
    # A line under the text, in the colour farthest from the surround's.
    y = min(wine.height - 1, y1 + 3)
    for x in range(x0, x1):
        lined[3 * (width * y + x):3 * (width * y + x) + 3] = bytes(
            0 if c > 127 else 255 for c in surround)
    mirrored = bytearray(wine.rgb)
    # The text mirrored: the same box, amount and colour of ink, in other shapes.
    for y in range(y0, y1):
        for x in range(x0, x1):
            source = 3 * (width * y + x0 + x1 - 1 - x)
            mirrored[3 * (width * y + x):3 * (width * y + x) + 3] = wine.rgb[source:source + 3]
    for what, rgb in (("a text's end wiped out", wiped), ("a line drawn", lined),
                      ("a text mirrored", mirrored)):
        planted = compare(linux, Image(wine.width, wine.height, rgb), styled)
        if len(planted.failures) <= len(result.failures):
            problems.append(f"the comparison does not notice {what} at x {x0}-{x1}, "
                            f"y {y0}-{y1 + 4}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("windows_build")
    parser.add_argument("linux_build")
    parser.add_argument("--screenshots", metavar="FOLDER")
    args = parser.parse_args()
    windows_build = os.path.abspath(args.windows_build)
    exe = os.path.join(windows_build, "stage", "gusset", "gusset.exe")
    linux = os.path.join(os.path.abspath(args.linux_build), "ui", "app", "gusset")
    folder = os.path.join(windows_build, "captures")
    for path in (exe, linux):
        if not os.path.isfile(path):
            print(f"FAIL: {path} is missing", file=sys.stderr)
            return 1
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    screen = Screen()
    xdotool("mousemove", "--sync", *POINTER_PARK)
    failures, reports = [], []
    scratch = tempfile.mkdtemp(prefix="gusset-windows-")
    linux_program = wine_program = cover = wine = None
    try:
        for window in output("xdotool", "search", "--onlyvisible", "--class",
                             "^(gusset|gusset.exe)$").split():
            raise Failure(f"a window of gusset is on the display already: {int(window):#x}")
        started = time.monotonic()
        # The Linux program, with settings of its own.
        linux_program = Program(screen, "Linux", [linux], plain_environment(
            QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(scratch, "config")),
            "gusset", os.path.join(folder, "linux.log"))
        linux_captures = go_through(linux_program, folder, "linux")
        linux_program.exit()
        reports.append(f"Linux: went through the windows in {time.monotonic() - started:.1f} s")

        wine = Wine(scratch)
        wine.forget_settings()
        # A lock that an interrupted earlier run left behind; no gusset.exe runs.
        for path in wine.leftover_locks():
            os.remove(path)
        wine.set_colours()
        started = time.monotonic()
        wine_program = Program(screen, "wine", [WINE64, exe], wine.env, "gusset.exe",
                               os.path.join(folder, "wine.log"))
        wine_captures = go_through(wine_program, folder, "wine")
        cover, cover_id = cover_window()
        reports.append(second_start(wine_program, exe, wine, screen, cover_id,
                                    "the launcher behind another window",
                                    [wine_program.launcher]))
        # With a calculator window open, the calculator, which blocks the launcher, comes in
        # front. (Windows keeps the launcher right behind it; wine restacks an X window only
        # when it becomes the topmost of wine's own, and leaves the launcher behind the X
        # window of another program, which Windows has not.)
        calculator = wine_program.open_calculator("column_face", "Command17")
        reports.append(second_start(wine_program, exe, wine, screen, cover_id,
                                    "a calculator window open behind another window",
                                    [calculator]))
        cover.kill()
        cover.wait()
        cover = None
        wine_program.close(calculator)
        wine_program.exit()
        reports.append(f"wine: went through the windows and the second starts in "
                       f"{time.monotonic() - started:.1f} s")
        wine.restore_colours()

        if args.screenshots:
            wine_captures["launcher"].save(os.path.join(args.screenshots,
                                                        "windows_launcher.png"))
            wine_captures["column_face"].save(os.path.join(args.screenshots,
                                                           "windows_calculator.png"))
        reports.append("compared with " + TOLERANCES)
        for name, linux_image in linux_captures.items():
            wine_image = wine_captures[name]
            result = compare(linux_image, wine_image, STYLED[name])
            if result.picture:
                result.picture.save(os.path.join(folder, f"{name}_differences.png"))
            (reports if result.ok else failures).append(f"{name}: {result.summary}")
            if linux_image.size == wine_image.size:
                problems = planted_faults(linux_image, wine_image, STYLED[name], result)
                failures += [f"{name}: {p}" for p in problems]
                if not problems:
                    reports.append(f"{name}: the comparison fails on the wine capture with the "
                                   "end of a text wiped out, with a line drawn in, with a text "
                                   "mirrored")

        try:
            reports.append(killed_program(screen, exe, wine, folder))
        except Failure as failure:
            failures.append(f"killed program: {failure}")
    except Failure as failure:
        failures.append(str(failure))
    finally:
        for program in (linux_program, wine_program):
            if program:
                program.kill()
        if cover:
            cover.kill()
        if wine:
            # What a program killed here left behind.
            for path in wine.leftover_locks():
                os.remove(path)
            try:
                wine.restore_colours()
                wine.forget_settings()
            except Failure as failure:
                failures.append(str(failure))
        shutil.rmtree(scratch, ignore_errors=True)
    for line in reports:
        print("ok:", line)
    for line in failures:
        print("FAIL:", line, file=sys.stderr)
    print(f"captures and differences in {folder}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
