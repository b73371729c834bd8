#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The program as screen readers and accessibility-driven test tools reach it.

Starts the real program on a virtual X display with a session bus and the AT-SPI bus, opens each
calculator window by clicking its launcher button with real X input, finds every field by its
accessible name, enters angles and sections (by typing and clicking as well as through the
accessibility interfaces), presses run through its accessible action and reads the results back
through the accessible text, for worked examples of each window.

    a11y_end_to_end.py PROGRAM
Run it with Debian's /usr/bin/python3, which sees python3-pyatspi.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from x11 import X11  # noqa: E402

SUFFIX = " \u0636\u062e\u0627\u0645\u062a \u0648\u0631\u0642"

# Accessible names of the fields, shared by the windows that have them.
ANGLE = "\u0632\u0627\u0648\u064a\u0647 \u0645\u062d\u0648\u0631 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0627 \u0645\u062d\u0648\u0631 \u0642\u0627\u064a\u0645"
LIST = "\u0627\u0646\u062a\u062e\u0627\u0628 \u067e\u0631\u0648\u0641\u064a\u0644 \u0628\u0627\u062f\u0628\u0646\u062f"
THICKNESS = "\u0636\u062e\u0627\u0645\u062a \u0648\u0631\u0642"
COLUMN_WELD_LENGTH = "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u0633\u062a\u0648\u0646"
BEAM_WELD_LENGTH = "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u062a\u064a\u0631"
COLUMN_WELD_SIZE = "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u0633\u062a\u0648\u0646"
BASE_WELD_SIZE = "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u0635\u0641\u062d\u0647 \u0632\u064a\u0631 \u0633\u062a\u0648\u0646"
BEAM_WELD_SIZE = "\u0628\u0639\u062f \u062c\u0648\u0634 \u0648\u0631\u0642 \u0628\u0647 \u062a\u064a\u0631"
MEMBER_WELD_LENGTH = "\u0637\u0648\u0644 \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 \u0648\u0631\u0642"
MEMBER_WELD_SIZE = "\u0628\u0639\u062f \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0628\u0647 \u0648\u0631\u0642"
CLEARANCE = "\u0641\u0627\u0635\u0644\u0647 \u0627\u0646\u062a\u0647\u0627\u064a \u0628\u0627\u062f\u0628\u0646\u062f \u062a\u0627 \u062e\u0637 \u0622\u0632\u0627\u062f \u062e\u0645\u0634"
UPPER_OVERLAP = "\u0637\u0648\u0644 \u0642\u0637\u0639\u0647 \u0628\u0627\u0644\u0627\u064a\u064a \u0628\u0627\u062f\u0628\u0646\u062f \u0631\u0648\u064a \u0648\u0631\u0642"
LOWER_OVERLAP = "\u0637\u0648\u0644 \u0642\u0637\u0639\u0647 \u067e\u0627\u064a\u064a\u0646\u064a \u0628\u0627\u062f\u0628\u0646\u062f \u0631\u0648\u064a \u0648\u0631\u0642"
PLATE_WIDTH = "\u0639\u0631\u0636 \u0648\u0631\u0642"
CROSSING_WELD_SIZE = "\u0628\u0639\u062f \u062c\u0648\u0634 \u0628\u0627\u062f\u0628\u0646\u062f \u0633\u0631\u0627\u0633\u0631\u064a \u0628\u0647 \u0648\u0631\u0642"

EXIT_BUTTON = "\u062e\u0631\u0648\u062c \u0627\u0632 \u0628\u0631\u0646\u0627\u0645\u0647"

# Each window: the launcher button's caption, its result fields in writing order, and worked
# examples as (angle text or None, section index or None, how to enter them, expected texts by
# field). A field missing from an example is not looked at in it.
WINDOWS = [
    {
        "title": "column face",
        "opener": "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 \u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0631\u0648\u064a \u0635\u0641\u062d\u0647 \u0633\u062a\u0648\u0646",
        "angle": True,
        "fields": [COLUMN_WELD_LENGTH, COLUMN_WELD_SIZE, BASE_WELD_SIZE, MEMBER_WELD_LENGTH,
                   MEMBER_WELD_SIZE, THICKNESS],
        "examples": [
            (None, None, "x", ["0cm", "0mm", "0mm", "0cm", "0mm", "0mm" + SUFFIX]),
            ("30", 0, "x", ["35cm", "10mm", "10mm", "32cm", "5mm", "14mm" + SUFFIX]),
            ("30.0001", 0, "x", ["40cm", "10mm", "10mm", "32cm", "5mm", "14mm" + SUFFIX]),
            ("75", 17, "x", ["0cm", "15mm", "15mm", "48cm", "10mm", "20mm" + SUFFIX]),
            ("40", 3, "a11y", ["65cm", "12mm", "12mm", "42cm", None, "16mm" + SUFFIX]),
            ("\u06f4\u06f0", 4, "a11y", ["65cm", "15mm", "15mm", "48cm", None, "20mm" + SUFFIX]),
            ("55", 10, "x", ["140cm", None, None, None, None, None]),
            ("abc", 10, "x", "unchanged"),
        ],
    },
    {
        "title": "beam-column",
        "opener": "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 \u0628\u0627\u062f\u0628\u0646\u062f\u064a \u062f\u0631 \u0645\u062d\u0644 \u0627\u062a\u0635\u0627\u0644 \u062a\u064a\u0631 \u0628\u0647 \u0633\u062a\u0648\u0646",
        "angle": True,
        "fields": [COLUMN_WELD_LENGTH, COLUMN_WELD_SIZE, BEAM_WELD_SIZE, MEMBER_WELD_LENGTH,
                   MEMBER_WELD_SIZE, THICKNESS, BEAM_WELD_LENGTH, CLEARANCE],
        "examples": [
            ("30", 0, "x", ["40cm", "5mm", "5mm", "32cm", "5mm", "8mm" + SUFFIX, "25cm", "16mm"]),
            ("35", 10, "x", ["80cm", None, None, None, None, None, "60cm", None]),
            ("40.5", 10, "a11y", ["70cm", None, None, None, None, None, "70cm", None]),
            ("30", 17, "x", ["80cm", None, None, "48cm", None, "18mm" + SUFFIX, "50cm", "36mm"]),
            ("50", 17, "a11y", ["65cm", None, None, "48cm", None, "18mm" + SUFFIX, "65cm", "36mm"]),
            ("30", 11, "x", [None, None, None, None, None, "5mm" + SUFFIX, None, "10mm"]),
            ("12,5x", 11, "x", "unchanged"),
        ],
    },
    {
        "title": "middle",
        "opener": "\u0645\u062d\u0627\u0633\u0628\u0647 \u0648\u0631\u0642 \u0628\u0627\u062f\u0628\u0646\u062f\u064a \u0645\u064a\u0627\u0646\u064a",
        "angle": False,
        "fields": [UPPER_OVERLAP, LOWER_OVERLAP, CROSSING_WELD_SIZE, MEMBER_WELD_SIZE, THICKNESS,
                   PLATE_WIDTH],
        "examples": [
            (None, None, "x", ["0cm", "0cm", "0mm", "0mm", "0mm" + SUFFIX, "0cm"]),
            (None, 0, "x", ["32cm", "32cm", "3mm", "5mm", "8mm" + SUFFIX, "35cm"]),
            (None, 17, "x", ["48cm", "48cm", "5mm", "10mm", "18mm" + SUFFIX, "45cm"]),
            (None, 10, "a11y", [None, None, None, None, None, "75cm"]),
            (None, 11, "x", ["20cm", "20cm", "3mm", "3mm", "6mm" + SUFFIX, "20cm"]),
        ],
    },
]

TIMEOUT = 20.0


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it gives something true, and returns that."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = probe()
        except Exception:  # the tree changes under us while windows open and close
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def main_inside(program):
    import pyatspi  # needs the session bus that dbus-run-session gives

    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], env=env)
    x11 = X11()
    checks = 0

    def children(accessible):
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]

    def descendants(accessible, depth=3):
        found = []
        for child in children(accessible):
            if child is None:
                continue
            found.append(child)
            if depth > 1:
                found.extend(descendants(child, depth - 1))
        return found

    def application():
        for app in children(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None

    def by_name(container, name, role=None):
        matches = [a for a in descendants(container)
                   if a.name == name and (role is None or a.getRoleName() == role)]
        if len(matches) != 1:
            raise Failure(f"{len(matches)} controls are named {name!r}")
        return matches[0]

    def centre(accessible):
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def click(accessible):
        x, y = centre(accessible)
        xdotool("mousemove", "--sync", x, y, "click", "1")

    def text_of(accessible):
        return accessible.queryText().getText(0, -1)

    def top_levels(app):
        return [w for w in children(app) if w is not None]

    def x_window_of_size(width, height):
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                             capture_output=True, text=True).stdout.split()
        for window in out:
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                      capture_output=True, text=True).stdout
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            if values.get("WIDTH") == str(width) and values.get("HEIGHT") == str(height):
                return int(window)
        return None

    def cell_in_view(lst, row):
        """The list's entry row if it lies wholly in view (any such entry for None)."""
        view = lst.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        rows = range(lst.childCount) if row is None else [row]
        for r in rows:
            cell = lst.getChildAtIndex(r)
            box = cell.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if box.height > 0 and box.y >= view.y and box.y + box.height <= view.y + view.height:
                return cell
        return None

    def selected_rows(lst):
        return list(lst.queryTable().getSelectedRows())

    try:
        app = wait_for("the program on the accessibility bus", application)
        launcher = wait_for("the launcher", lambda: top_levels(app)[0] if top_levels(app) else None)
        launcher_x = wait_for("the launcher's X window", lambda: x_window_of_size(896, 637))
        exit_button = by_name(launcher, EXIT_BUTTON, "push button")

        for window in WINDOWS:
            title = window["title"]
            for opening in range(2):
                before = len(top_levels(app))
                opener = by_name(launcher, window["opener"], "push button")
                click(opener)
                calculator = wait_for(f"the {title} window",
                                      lambda: top_levels(app)[-1]
                                      if len(top_levels(app)) > before else None)
                wait_for(f"the {title} window's controls",
                         lambda: any(a.name == LIST for a in descendants(calculator)))
                box = calculator.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                x_window = wait_for(f"the {title} X window",
                                    lambda: x_window_of_size(box.width, box.height))
                xdotool("windowfocus", "--sync", x_window)

                fields = [by_name(calculator, name, "text") for name in window["fields"]]
                lst = by_name(calculator, LIST, "list")
                angle = by_name(calculator, ANGLE, "text") if window["angle"] else None
                buttons = [a for a in descendants(calculator) if a.getRoleName() == "push button"]
                if len(buttons) != 1:
                    raise Failure(f"{title}: {len(buttons)} push buttons, expected the run button")
                run = buttons[0]
                if not run.name.strip():
                    raise Failure(f"{title}: the run button has no accessible name")

                # Freshly loaded, the first and the second time alike.
                if angle is not None and text_of(angle) != "30":
                    raise Failure(f"{title} opening {opening + 1}: angle field holds {text_of(angle)!r}")
                if selected_rows(lst):
                    raise Failure(f"{title} opening {opening + 1}: rows {selected_rows(lst)} are selected")
                if any(text_of(f) for f in fields):
                    raise Failure(f"{title} opening {opening + 1}: result fields hold "
                                  f"{[text_of(f) for f in fields]}")
                checks += 1

                examples = window["examples"] if opening == 0 else window["examples"][1:2]
                for angle_text, section, how, expected in examples:
                    label = f"{title}, angle {angle_text!r}, section {section}, by {how}"
                    previous = [text_of(f) for f in fields]
                    if angle is not None and angle_text is not None:
                        if how == "a11y":
                            angle.queryEditableText().setTextContents(angle_text)
                        else:
                            click(angle)
                            xdotool("key", "--clearmodifiers", "ctrl+a", "BackSpace")
                            xdotool("type", "--delay", "30", angle_text)
                        wait_for(f"{label}: the angle text", lambda: text_of(angle) == angle_text, 5)
                    if section is not None:
                        if how == "a11y":
                            lst.queryTable().addRowSelection(section)
                        else:
                            # The entry itself when it is in view, else the keys from the top.
                            target = cell_in_view(lst, section)
                            if target is not None:
                                click(target)
                            else:
                                click(cell_in_view(lst, None))
                                if section == 17:
                                    xdotool("key", "End")
                                else:
                                    xdotool("key", "Home", *["Down"] * section)
                        wait_for(f"{label}: row {section} selected",
                                 lambda: selected_rows(lst) == [section], 5)
                    run.queryAction().doAction(0)
                    if expected == "unchanged":
                        # The message about the angle appears and the fields keep their texts.
                        wait_for(f"{label}: the message about the angle",
                                 lambda: any(a.getRoleName() == "label" and a.name.strip() and
                                             a.getState().contains(pyatspi.STATE_SHOWING)
                                             for a in children(calculator)), 5)
                        now = [text_of(f) for f in fields]
                        if now != previous:
                            raise Failure(f"{label}: fields changed from {previous} to {now}")
                    else:
                        def matches():
                            return all(want is None or text_of(f) == want
                                       for f, want in zip(fields, expected))
                        try:
                            wait_for(label, matches, 5)
                        except Failure:
                            raise Failure(f"{label}: fields show {[text_of(f) for f in fields]}, "
                                          f"expected {expected}")
                    checks += 1

                x11.close_window(x_window)
                wait_for(f"the {title} window to close", lambda: len(top_levels(app)) == before)

        xdotool("windowfocus", "--sync", launcher_x)
        click(exit_button)
        code = process.wait(timeout=TIMEOUT)
        if code != 0:
            raise Failure(f"the program ended with exit code {code}")
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        process.kill()
        return 1
    finally:
        if process.poll() is None:
            process.kill()
    print(f"PASS: {checks} states checked through the accessibility bus")
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--inside":
        return main_inside(sys.argv[2])
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    return subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
                           "dbus-run-session", "--", sys.executable, os.path.abspath(__file__),
                           "--inside", sys.argv[1]]).returncode


if __name__ == "__main__":
    sys.exit(main())
