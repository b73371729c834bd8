#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program on a desktop with a window manager, as a user and a screen reader meet it.

Each scenario starts a virtual X display of its own with openbox, a session bus and the
accessibility bus, then drives the real program with X input, window-manager requests and the
accessibility interfaces:

  blocked       a calculator window is open: the launcher's buttons report themselves as not
                enabled and their accessible press does nothing; once it is closed they work again
  minimise      a minimised calculator window comes back when the launcher is clicked, whether
                the window manager minimises the two windows together or the calculator alone
  positions     on three starts in a row on one display, what the program reports of where its
                controls stand agrees with the X server
  second-start  starting the program again brings the running one (and its calculator window) in
                front of another program's window and ends at once with exit code 0; a socket
                left by a killed program is taken over
  titles        the calculator windows have empty titles, and they and the launcher are centred
                as a whole, frame included
  small-screen  on a screen smaller than the windows, each window's top left corner, frame
                included, stays on the screen

    desktop_end_to_end.py PROGRAM SCENARIO
Run it with Debian's /usr/bin/python3, which sees python3-pyatspi.
"""

import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from x11 import X11  # noqa: E402

TIMEOUT = 20.0
LAUNCHER_SIZE = (896, 637)
# The launcher's buttons in its client area: x, y, width, height.
BUTTONS = {
    "Command17": (560, 248, 209, 33),
    "Command19": (560, 288, 209, 33),
    "Command20": (560, 328, 209, 25),
    "Command6": (704, 504, 121, 41),
}
CALCULATOR_OPENERS = ["Command17", "Command19", "Command20"]
# A place on the launcher's black background, away from every control.
EMPTY_PLACE = (860, 20)
LAUNCHER_CAPTION_START = "gusset 1.0.0.0"

SCREENS = {
    "blocked": "1280x1024",
    "minimise": "1280x1024",
    "positions": "1280x1024",
    "second-start": "1280x1024",
    "titles": "1280x1024",
    "small-screen": "800x600",
}


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it gives something true, and returns that."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # windows come and go under us
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def check(condition, message):
    if not condition:
        raise Failure(message)


def output(*args):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True).stdout


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def prop(window, name):
    """A property of a window (of the root window for None) as xprop prints its value; None where
    it is not set."""
    where = ["-root"] if window is None else ["-id", str(window)]
    line = output("xprop", *where, name).strip()
    rest = line[len(name):]
    if rest.startswith("("):
        rest = rest[rest.index(")") + 1:]
    rest = rest.lstrip()
    if not rest[:1] in (":", "=") or rest.endswith("not found."):
        return None
    return rest[1:].strip()


def text_prop(window, name):
    value = prop(window, name)
    if value is None:
        return None
    return value[1:-1] if value.startswith('"') else value


def numbers(value):
    return [int(v, 0) for v in value.replace("window id #", "").replace(",", " ").split()]


def root_numbers(name):
    return numbers(prop(None, name) or "")


def client_rect(window):
    """Where the X server has the window's client area: x, y, width, height."""
    info = {}
    for line in output("xwininfo", "-id", window).splitlines():
        key, _, value = line.strip().partition(":")
        info[key] = value.strip()
    return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
            int(info["Width"]), int(info["Height"]))


def frame_rect(window):
    """The window with the frame that the window manager drew around it."""
    x, y, width, height = client_rect(window)
    left, right, top, bottom = numbers(prop(window, "_NET_FRAME_EXTENTS"))
    return x - left, y - top, width + left + right, height + top + bottom


def viewable(window):
    return "IsViewable" in output("xwininfo", "-id", window)


def active_window():
    return root_numbers("_NET_ACTIVE_WINDOW")[0]


def stacking():
    """The managed windows from bottom to top."""
    return root_numbers("_NET_CLIENT_LIST_STACKING")


def work_area():
    return tuple(root_numbers("_NET_WORKAREA")[:4])


def click_at(x, y):
    xdotool("mousemove", "--sync", x, y, "click", "1")


class Program:
    """One run of the program."""

    def __init__(self, program):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
        self.x11 = X11()
        self.launcher = wait_for("the launcher", lambda: self.window_of_size(*LAUNCHER_SIZE))
        wait_for("the launcher to be viewable", lambda: viewable(self.launcher))

    def windows(self):
        found = output("xdotool", "search", "--onlyvisible", "--pid", self.process.pid).split()
        return [int(w) for w in found]

    def window_of_size(self, width, height):
        for window in self.windows():
            if client_rect(window)[2:] == (width, height):
                return window
        return None

    def launcher_point(self, x, y):
        left, top, _, _ = client_rect(self.launcher)
        return left + x, top + y

    def click_button(self, name):
        x, y, width, height = BUTTONS[name]
        click_at(*self.launcher_point(x + width // 2, y + height // 2))

    def calculator(self):
        others = [w for w in self.windows() if w != self.launcher and viewable(w)]
        return others[0] if len(others) == 1 else None

    def open_calculator(self, opener):
        self.click_button(opener)
        window = wait_for(f"the window of {opener}", self.calculator)
        wait_for(f"the window of {opener} to be active", lambda: active_window() == window)
        return window

    def close_calculator(self, window):
        self.x11.close_window(window)
        wait_for("the calculator window to close", lambda: window not in self.windows())

    def exit(self):
        xdotool("windowactivate", "--sync", self.launcher)
        self.click_button("Command6")
        code = self.process.wait(timeout=TIMEOUT)
        check(code == 0, f"the program ended with exit code {code}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Accessibility:
    """The program as the accessibility bus shows it."""

    def __init__(self, process):
        import pyatspi  # needs the session bus that dbus-run-session gives
        self.pyatspi = pyatspi
        self.pid = process.pid
        self.app = wait_for("the program on the accessibility bus", self.application)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.pid and app.childCount:
                return app
        return None

    def top_levels(self):
        return [w for w in (self.app.getChildAtIndex(i) for i in range(self.app.childCount))
                if w is not None]

    def children(self, window, role):
        found = []
        for i in range(window.childCount):
            child = window.getChildAtIndex(i)
            if child is not None and child.getRoleName() == role:
                found.append(child)
        return found

    def push_buttons(self, window):
        return self.children(window, "push button")

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def enabled(self, accessible):
        state = accessible.getState()
        return (state.contains(self.pyatspi.STATE_ENABLED),
                state.contains(self.pyatspi.STATE_SENSITIVE))

    def launcher_buttons(self):
        """The launcher's buttons by their place in its client area."""
        launcher = self.top_levels()[0]
        lx, ly, _, _ = self.extents(launcher)
        by_place = {}
        for button in self.push_buttons(launcher):
            x, y, width, height = self.extents(button)
            by_place[(x - lx, y - ly, width, height)] = button
        return {name: by_place.get(place) for name, place in BUTTONS.items()}


def scenario_blocked(program):
    run = Program(program)
    try:
        bus = Accessibility(run.process)
        buttons = wait_for("the launcher's buttons", lambda: all(bus.launcher_buttons().values())
                           and bus.launcher_buttons())
        # The two picture boxes, which take the focus.
        for index, bar in enumerate(bus.children(bus.top_levels()[0], "frame")):
            buttons[f"picture box {index}"] = bar
        check(len(buttons) == 6, f"{len(buttons)} controls that take the focus, expected 6")
        for name, button in buttons.items():
            check(bus.enabled(button) == (True, True), f"{name} is not enabled at the start")
        calculator = run.open_calculator("Command17")
        wait_for("the calculator on the accessibility bus", lambda: len(bus.top_levels()) == 2)

        for name, button in buttons.items():
            check(bus.enabled(button) == (False, False),
                  f"{name}: enabled and sensitive {bus.enabled(button)} under a calculator window")
            action = button.queryAction()
            check(action.nActions == 0,
                  f"{name} offers {action.nActions} actions under a calculator window")
            try:
                action.doAction(0)
            except Exception:
                pass  # refused: what a screen reader hears as the action failing
        # A press that got through would open a second calculator window or end the program,
        # a tenth of a second after the action.
        time.sleep(1.0)
        check(run.process.poll() is None, "the program ended under a calculator window")
        check(len(bus.top_levels()) == 2,
              f"{len(bus.top_levels())} windows on the accessibility bus, expected 2")
        others = [w for w in run.windows() if w not in (run.launcher, calculator)]
        check(not others, f"more windows were opened: {others}")

        run.close_calculator(calculator)
        wait_for("the calculator to leave the accessibility bus",
                 lambda: len(bus.top_levels()) == 1)
        for name, button in buttons.items():
            wait_for(f"{name} to be enabled again", lambda: bus.enabled(button) == (True, True))
        # The same action opens a calculator window once nothing blocks the launcher.
        buttons["Command19"].queryAction().doAction(0)
        calculator = wait_for("the window of Command19", run.calculator)
        run.close_calculator(calculator)
        buttons["Command6"].queryAction().doAction(0)
        code = run.process.wait(timeout=TIMEOUT)
        check(code == 0, f"the program ended with exit code {code}")
        return "the launcher's controls are not enabled and take no action under a calculator"
    finally:
        run.kill()


def scenario_minimise(program):
    run = Program(program)
    try:
        for together in (False, True):
            how = "together" if together else "alone"
            calculator = run.open_calculator("Command17")
            if together:
                owner = numbers(prop(calculator, "WM_TRANSIENT_FOR") or "0")[0]
                check(owner == run.launcher,
                      f"the calculator window is transient for {owner:#x}, not the launcher")
            else:
                # As a window manager does that does not keep the two windows together.
                subprocess.run(["xprop", "-id", str(calculator), "-remove", "WM_TRANSIENT_FOR"],
                               check=True)
            xdotool("windowminimize", calculator)
            time.sleep(0.5)
            check(viewable(run.launcher), f"minimised {how}: the launcher is not on the screen")
            click_at(*run.launcher_point(*EMPTY_PLACE))
            wait_for(f"minimised {how}: the calculator window back on the screen",
                     lambda: viewable(calculator))
            wait_for(f"minimised {how}: the calculator window active",
                     lambda: active_window() == calculator)
            wait_for(f"minimised {how}: the calculator window in front of the launcher",
                     lambda: in_front(calculator, run.launcher))
            run.close_calculator(calculator)
        run.exit()
        return "minimised calculator windows came back with a click on the launcher"
    finally:
        run.kill()


def scenario_positions(program):
    for start in range(1, 4):
        run = Program(program)
        try:
            bus = Accessibility(run.process)
            wait_for("the launcher's buttons", lambda: all(bus.launcher_buttons().values()))
            x, y, width, height = client_rect(run.launcher)
            launcher = bus.top_levels()[0]
            wait_for(f"start {start}: the launcher where the X server has it, "
                     f"{(x, y, width, height)}, not {bus.extents(launcher)}",
                     lambda: bus.extents(launcher) == (x, y, width, height), 5)
            buttons = {}
            for button in bus.push_buttons(launcher):
                buttons[bus.extents(button)] = button
            for name, (bx, by, bw, bh) in BUTTONS.items():
                place = (x + bx, y + by, bw, bh)
                check(place in buttons, f"start {start}: no button at {place} where {name} "
                                        f"stands; the buttons are at {sorted(buttons)}")

            calculator = run.open_calculator("Command19")
            wait_for("the calculator on the accessibility bus", lambda: len(bus.top_levels()) == 2)
            shown = bus.top_levels()[-1]
            rect = client_rect(calculator)
            wait_for(f"start {start}: the calculator window where the X server has it, {rect}, "
                     f"not {bus.extents(shown)}", lambda: bus.extents(shown) == rect, 5)
            run.close_calculator(calculator)
            run.exit()
        finally:
            run.kill()
    return "three starts: the reported positions agree with the X server"


def start_again(program, what):
    """Starts the program once more; it must end by itself with exit code 0."""
    started = time.monotonic()
    try:
        code = subprocess.run([program], env=dict(os.environ, QT_QPA_PLATFORM="xcb"),
                              stderr=subprocess.DEVNULL, timeout=TIMEOUT).returncode
    except subprocess.TimeoutExpired:
        raise Failure(f"{what}: the second start was still running after {TIMEOUT} s")
    check(code == 0, f"{what}: the second start ended with exit code {code}")
    return time.monotonic() - started


def cover_with_another_program():
    cover = subprocess.Popen(["xmessage", "-geometry", "1200x1000+0+0", "cover"],
                             stderr=subprocess.DEVNULL)
    window = wait_for("the other program's window",
                      lambda: (output("xdotool", "search", "--onlyvisible", "--class", "Xmessage")
                               .split() or [None])[0])
    return cover, int(window)


def in_front(window, of):
    order = stacking()
    return order.index(window) > order.index(of)


def scenario_second_start(program):
    run = Program(program)
    cover, cover_window = cover_with_another_program()
    try:
        times = []
        xdotool("windowactivate", "--sync", cover_window)
        wait_for("the other program in front", lambda: in_front(cover_window, run.launcher))
        times.append(start_again(program, "launcher behind another window"))
        wait_for("the launcher active", lambda: active_window() == run.launcher)
        wait_for("the launcher in front", lambda: in_front(run.launcher, cover_window))
        launchers = [w for w in output("xdotool", "search", "--onlyvisible", "--name",
                                       LAUNCHER_CAPTION_START).split()]
        check(len(launchers) == 1, f"{len(launchers)} launchers on the display")

        calculator = run.open_calculator("Command20")
        xdotool("windowactivate", "--sync", cover_window)
        wait_for("the other program in front of the calculator",
                 lambda: in_front(cover_window, calculator))
        times.append(start_again(program, "calculator behind another window"))
        wait_for("the calculator window active", lambda: active_window() == calculator)
        wait_for("the calculator in front", lambda: in_front(calculator, cover_window))
        wait_for("the launcher in front", lambda: in_front(run.launcher, cover_window))
        run.close_calculator(calculator)

        # Killed, the program leaves its socket behind; the next start takes it over.
        run.process.send_signal(signal.SIGKILL)
        run.process.wait()
        run = Program(program)
        xdotool("windowactivate", "--sync", cover_window)
        wait_for("the other program in front", lambda: in_front(cover_window, run.launcher))
        times.append(start_again(program, "after a killed program"))
        wait_for("the new launcher active", lambda: active_window() == run.launcher)
        run.exit()
        return "second starts ended after " + ", ".join(f"{t:.2f} s" for t in times)
    finally:
        run.kill()
        cover.kill()


def centre_offset(rect, area):
    x, y, width, height = rect
    ax, ay, aw, ah = area
    return (2 * x + width) / 2 - (2 * ax + aw) / 2, (2 * y + height) / 2 - (2 * ay + ah) / 2


def scenario_titles(program):
    run = Program(program)
    try:
        area = work_area()
        caption = text_prop(run.launcher, "_NET_WM_NAME") or ""
        check(caption.startswith(LAUNCHER_CAPTION_START), f"the launcher's title is {caption!r}")
        dx, dy = centre_offset(client_rect(run.launcher), area)
        check(abs(dx) <= 1 and abs(dy) <= 1, f"the launcher stands {dx}, {dy} off the centre")
        report = []
        for opener in CALCULATOR_OPENERS:
            calculator = run.open_calculator(opener)
            for name in ("_NET_WM_NAME", "WM_NAME"):
                title = text_prop(calculator, name)
                check(not title, f"the window of {opener} has the {name} {title!r}")
            wait_for(f"the window of {opener} framed", lambda: prop(calculator, "_NET_FRAME_EXTENTS"))
            # Placed once more when the frame is known.
            try:
                frame = wait_for("", lambda: (lambda f: f if max(map(abs, centre_offset(f, area)))
                                              <= 1 else None)(frame_rect(calculator)), 5)
            except Failure:
                frame = frame_rect(calculator)
                raise Failure(f"the frame of the window of {opener}, {frame}, stands "
                              f"{centre_offset(frame, area)} off the centre of {area}")
            report.append(f"{opener} {frame}")
            run.close_calculator(calculator)
        run.exit()
        return "empty titles, frames centred: " + "; ".join(report)
    finally:
        run.kill()


def scenario_small_screen(program):
    run = Program(program)
    try:
        ax, ay, _, _ = area = work_area()
        x, y, _, _ = client_rect(run.launcher)
        check(x >= ax and y >= ay, f"the launcher stands at {x}, {y}, outside {area}")
        report = []
        for opener in CALCULATOR_OPENERS:
            calculator = run.open_calculator(opener)
            wait_for(f"the window of {opener} framed", lambda: prop(calculator, "_NET_FRAME_EXTENTS"))
            # Placed once more when the frame is known.
            try:
                frame = wait_for("", lambda: (lambda f: f if f[0] >= ax and f[1] >= ay else None)
                                 (frame_rect(calculator)), 5)
            except Failure:
                raise Failure(f"the frame of the window of {opener}, {frame_rect(calculator)}, "
                              f"starts outside {area}")
            report.append(f"{opener} {frame}")
            run.close_calculator(calculator)
        run.exit()
        return f"frames inside {area}: " + "; ".join(report)
    finally:
        run.kill()


SCENARIOS = {
    "blocked": scenario_blocked,
    "minimise": scenario_minimise,
    "positions": scenario_positions,
    "second-start": scenario_second_start,
    "titles": scenario_titles,
    "small-screen": scenario_small_screen,
}


def main_inside(program, scenario):
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    try:
        wait_for("the window manager", lambda: "window id" in output(
            "xprop", "-root", "_NET_SUPPORTING_WM_CHECK"))
        message = SCENARIOS[scenario](program)
    except Failure as failure:
        print(f"FAIL: {scenario}: {failure}", file=sys.stderr)
        return 1
    finally:
        window_manager.terminate()
        window_manager.wait()
    print(f"PASS: {scenario}: {message}")
    return 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        return main_inside(sys.argv[2], sys.argv[3])
    if len(sys.argv) != 3 or sys.argv[2] not in SCENARIOS:
        print(__doc__, file=sys.stderr)
        return 2
    program, scenario = os.path.abspath(sys.argv[1]), sys.argv[2]
    # The X server picks a free display number itself and tells it, so that tests running at the
    # same time never reach for the same display.
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                               "-screen", "0", f"{SCREENS[scenario]}x24"],
                              pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        with os.fdopen(read_end) as told:
            display = told.readline().strip()
        if not display:
            print("FAIL: the virtual X server did not start", file=sys.stderr)
            return 1
        env = dict(os.environ, DISPLAY=":" + display)
        env.pop("WAYLAND_DISPLAY", None)
        return subprocess.run(["dbus-run-session", "--", sys.executable,
                               os.path.abspath(__file__), "--inside", program, scenario],
                              env=env).returncode
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    sys.exit(main())
