#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The Windows program's command line against the Linux build's, which is the reference.

    check_command_line.py WINDOWS_BUILD LINUX_BUILD

Runs the portable folder's gusset.com under wine and the Linux build's gusset with the same
arguments: every subcommand's help, size and table for every kind, section and angle band, check,
angles in Persian and Arabic-Indic digits, bad inputs; standard output, standard error and exit
status must be the same bytes. Then the exports of a few connections, to files and to the
standard output, read back with tools of their own: the PDF's words by pdftotext, the SVG by its
bytes and by rsvg-convert's rendering, the PNG by its bytes or else its pixels, the DXF by its
bytes and by ezdxf's reading of its layers, entities and texts.

WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES and DISPLAY come from the caller. Exit status: 0 when
all agree, 1 when anything differs.
"""

import collections
import concurrent.futures
import difflib
import json
import os
import re
import shlex
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import ezdxf
from ezdxf import path as dxf_path

# Angle texts that name a number otherwise than in plain ASCII digits, or that sit on the edge of
# what a float holds; each for a channel and an angle section of every kind that takes an angle.
ANGLE_TEXTS = [
    ["۴۵"],                  # Persian digits
    ["۳۰٫۵"],                # with the Arabic decimal separator
    ["۳۰/۵"],                # with the slash Persian hands write
    ["٣٥"],                  # Arabic-Indic digits
    ["٤٠٫٢٥"],
    ["۶۰"],
    ["\u2212۵"],             # the minus sign, which needs no '--'
    ["--", "-5"],
    [" ۴۰\u200f"],           # blanks and a bidi mark around it
    ["30.0000001"],          # rounds to 30, the bound
    ["30.000002"],           # the float just above it
    ["0." + "0" * 60 + "1"],  # too small for a float: 0
    ["-0"],
]
ANGLE_TEXT_SECTIONS = ["2UNP200", "2L70x70x7"]

WINE64 = os.path.join(os.path.dirname(os.path.abspath(__file__)), "wine64")

# Inputs the program refuses, each with its message and its exit status.
BAD_INPUTS = [
    ["frobnicate"],                                             # unknown subcommand
    ["size", "column-fce", "2UNP160"],                          # unknown kind
    ["size", "column-face", "2UNP165"],                         # unknown section
    ["size", "column-face", "2L50x50"],
    ["size", "column-face", "2UNP160", "4" + "0" * 39],         # beyond a float
    ["size", "column-face", "2UNP160", "1e400"],
    ["size", "column-face", "2UNP160", "nan"],
    ["size", "column-face", "2UNP160", "۳۰,۵"],
    ["size", "column-face", "2UNP160", "-5"],                   # read as an option
    ["size", "middle", "2UNP160", "30"],                        # the middle kind takes no angle
    ["size", "--jsn", "column-face", "2UNP160"],                # unknown option
    ["size", "--csv", "column-face", "2UNP160"],                # another subcommand's option
    ["size"],                                                   # missing arguments
    ["size", "column-face"],
    ["size", "column-face", "2UNP160", "30", "40"],
    ["table"],
    ["table", "--csv", "--json", "middle"],
    ["table", "--steel", "st52", "middle"],
    ["table", "--check", "--steel", "st99", "middle"],
    ["check", "beam-column", "2UNP160", "--force", "-5"],
    ["check", "beam-column", "2UNP160", "--force"],
    ["check", "beam-column", "2UNP160", "--electrode", "e80"],
    ["export", "column-face", "2UNP160"],                       # no --output
    ["export", "column-face", "2UNP160", "--output"],
    ["export", "column-face", "2UNP160", "--output", "-"],      # '-' without --format
    ["export", "column-face", "2UNP160", "--output", "-", "--format", "bmp"],
    ["export", "column-face", "2UNP160", "--output", "-", "--format", "pdf", "--steel", "st52"],
]

# The exports read back: every kind, channels and angles.
EXPORTS = [
    ["column-face", "2UNP160", "45"],
    ["column-face", "2L60X60X6", "۳۲٫۵"],
    ["beam-column", "2UNP300", "60", "--force", "900", "--steel", "st52", "--electrode", "e70",
     "--project", "برج ۱۲ طبقه", "--drawing", "G-07", "--engineer", "مهندس رضایی"],
    ["middle", "2L100x100x10"],
]
FORMATS = ["pdf", "svg", "png", "dxf"]

# Lines of a difference shown in the report.
SHOWN_LINES = 24
# Seconds a run may take before it counts as hanging.
TIMEOUT = 120


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: check_command_line.py WINDOWS_BUILD LINUX_BUILD")
    started = time.monotonic()
    windows = os.path.join(os.path.abspath(sys.argv[1]), "stage", "gusset", "gusset.com")
    linux = os.path.join(os.path.abspath(sys.argv[2]), "ui", "app", "gusset")
    for program in (windows, linux):
        if not os.access(program, os.R_OK):
            sys.exit(f"no program at {program}")
    # Wine turns the arguments into the Windows command line by the locale's character set.
    environment = dict(os.environ, LC_ALL="C.UTF-8")
    # The portable folder finds its DLLs and plugins beside the program, with no paths given.
    for name in ("WINEPATH", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"):
        environment.pop(name, None)
    server = start_wineserver(environment)
    try:
        with tempfile.TemporaryDirectory(prefix="gusset-command-line-") as folder:
            pair = Programs(windows, linux, environment, folder)
            differences, commands, files = compare(pair, folder)
    finally:
        stop_wineserver(server, environment)

    for difference in differences:
        print(difference, end="\n\n")
    elapsed = time.monotonic() - started
    verdict = f"{len(differences)} differ" if differences else "all the same"
    print(f"check_command_line: {commands} commands run on both programs, {files} exported files "
          f"read back: {verdict}; {elapsed:.0f} s")
    return 1 if differences else 0


def start_wineserver(environment):
    """A wineserver that stays between the runs; None where one runs already, which is not ours."""
    server = subprocess.Popen(["wineserver", "-f", "-p"], env=environment,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        server.wait(timeout=0.5)  # one for this wine folder runs already
        return None
    except subprocess.TimeoutExpired:
        return server


def stop_wineserver(server, environment):
    if server is None:
        return
    subprocess.run(["wineserver", "-k"], env=environment, check=False)
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


Run = collections.namedtuple("Run", "status stdout stderr")


class Programs:
    """The two programs, run side by side with the same arguments."""

    def __init__(self, windows, linux, environment, folder):
        self.windows = windows
        self.linux = linux
        self.environment = environment
        self.folder = folder
        self.pool = concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 4)

    def command(self, side, arguments):
        return ([WINE64, self.windows] if side == "windows" else [self.linux]) + arguments

    def run(self, side, arguments):
        # Into files, not pipes: the wine services a run starts keep its handles open after it.
        with tempfile.TemporaryFile() as stdout, tempfile.TemporaryFile() as stderr:
            try:
                status = subprocess.run(self.command(side, arguments), env=self.environment,
                                        cwd=self.folder, stdin=subprocess.DEVNULL, stdout=stdout,
                                        stderr=stderr, timeout=TIMEOUT, check=False).returncode
            except subprocess.TimeoutExpired:
                status = f"none, still running after {TIMEOUT} s"
            stdout.seek(0)
            stderr.seek(0)
            return Run(status, stdout.read(), stderr.read())

    def both(self, arguments_of):
        """The futures of a case's Linux run and Windows run; arguments_of(side) gives the case's
        arguments on that side."""
        return (self.pool.submit(self.run, "linux", arguments_of("linux")),
                self.pool.submit(self.run, "windows", arguments_of("windows")))


def compare(pair, folder):
    differences = []
    commands = 0

    # What the Linux program says it takes: subcommands, kinds, sections; and the bands, from its
    # tables.
    help_text = pair.run("linux", ["--help"]).stdout.decode()
    pair.run("windows", ["--version"])  # starts wine's services once, not in every parallel run
    subcommands = listed(help_text, "Subcommands:", first_words=True)
    kinds = listed(help_text, "KIND, the connection:", first_words=True)
    sections = listed(help_text, "SECTION, the bracing member")
    if not (subcommands and kinds and sections):
        sys.exit("the Linux program's help lists no subcommands, kinds or sections:\n" + help_text)
    bands = {}
    for kind in kinds:
        table = json.loads(pair.run("linux", ["table", "--json", kind]).stdout)
        bands[kind] = list(dict.fromkeys(row["band"] for row in table["rows"] if row["band"]))
    angle_kinds = [kind for kind in kinds if bands[kind]]
    angles = {kind: angles_of(bands[kind]) for kind in angle_kinds}

    cases = [["--help"], ["--version"]] + [[name, "--help"] for name in subcommands]
    for kind in kinds:
        for form in ([], ["--json"]):
            for section in sections:
                for angle in angles[kind] + [None] if kind in angles else [None]:
                    cases.append(["size"] + form + [kind, section] + ([angle] if angle else []))
            for section in ANGLE_TEXT_SECTIONS if kind in angles else []:
                for angle in ANGLE_TEXTS:
                    cases.append(["size"] + form + [kind, section] + angle)
        for form in ([], ["--csv"], ["--json"]):
            for check in ([], ["--check"], ["--check", "--steel", "st52", "--electrode", "e70"]):
                cases.append(["table"] + form + [kind] + check)
        for section in sections:
            cases.append(["check", kind, section, "--force", "500"])
            cases.append(["check", "--json", kind, section, "--steel", "st52", "--electrode", "e70",
                          "--force", "۱۲۰۰٫۵"])
    cases += BAD_INPUTS

    runs = [(case, pair.both(lambda side, case=case: case)) for case in cases]
    reached = collections.defaultdict(set)
    for case, (linux, windows) in runs:
        linux, windows = linux.result(), windows.result()
        commands += 1
        found = compare_runs(linux, windows)
        if found:
            differences.append(report(pair, case, found))
        if case[:2] == ["size", "--json"] and linux.status == 0:
            result = json.loads(linux.stdout)
            reached[result["kind"]].add(result["band"])
    for kind in angle_kinds:
        missed = set(bands[kind]) - reached[kind]
        if missed:
            differences.append(f"the angles tried for {kind} reach no angle in {sorted(missed)}")

    # The exports: to files and to the standard output.
    for side in ("linux", "windows"):
        os.mkdir(os.path.join(folder, side))
    exports = []
    for number, case in enumerate(EXPORTS):
        for form in FORMATS:
            name = f"{number}-{case[0]}.{form}"

            def to_file(side, case=case, name=name):
                path = os.path.join(folder, side, name)
                return ["export"] + case + ["--output", windows_path(path) if side == "windows"
                                            else path]

            def to_output(side, case=case, form=form):
                return ["export"] + case + ["--output", "-", "--format", form]

            exports.append((to_file("windows"), form, name, True, pair.both(to_file)))
            exports.append((to_output("windows"), form, name, False, pair.both(to_output)))
    files = 0
    for case, form, name, to_a_file, (linux, windows) in exports:
        linux, windows = linux.result(), windows.result()
        commands += 1
        found = compare_runs(linux, windows, output=to_a_file)
        if to_a_file:
            paths = [os.path.join(folder, side, name) for side in ("linux", "windows")]
        else:
            paths = [os.path.join(folder, side, "output-" + name) for side in ("linux", "windows")]
            for path, run in zip(paths, (linux, windows)):
                with open(path, "wb") as file:
                    file.write(run.stdout)
        missing = [path for path in paths if not os.path.isfile(path)]
        if missing:
            found.append(f"no file written: {missing}")
        elif linux.status == 0 and windows.status == 0:
            files += 2
            try:
                found += READERS[form](*paths)
            except (subprocess.CalledProcessError, ValueError) as error:
                detail = getattr(error, "stderr", None) or b""
                found.append(f"the {form} cannot be read back: {error} {detail.decode()}".strip())
        if found:
            differences.append(report(pair, case, found))
    return differences, commands, files


def listed(help_text, heading, first_words=False):
    """The words of the help's block under the heading, or each line's first word."""
    lines = help_text.splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith(heading)), None)
    if start is None:
        return []
    words = []
    for line in lines[start + 1:]:
        if not line.strip():
            break
        words += line.split()[:1] if first_words else line.split()
    return words


def angles_of(bands):
    """The bounds the band names give ("UpTo35", "Above60") and an angle inside each band."""
    bounds = sorted({int(number) for band in bands for number in re.findall(r"\d+", band)})
    if not bounds:
        sys.exit(f"bands without bounds: {bands}")
    step = bounds[1] - bounds[0] if len(bounds) > 1 else 10
    inside = [bounds[0] / 2] + [(low + high) / 2 for low, high in zip(bounds, bounds[1:])]
    inside.append(bounds[-1] + 3 * step)
    return [f"{angle:g}" for angle in sorted(inside + bounds)]


def windows_path(path):
    # Wine shows the machine's root as drive Z:.
    return "Z:" + path.replace("/", "\\")


def compare_runs(linux, windows, output=True):
    """What differs between two runs: exit status, standard error and, with output, standard
    output."""
    found = []
    if linux.status != windows.status:
        found.append(f"exit status: Linux {linux.status}, Windows {windows.status}")
    streams = [("standard error", linux.stderr, windows.stderr)]
    if output:
        streams.insert(0, ("standard output", linux.stdout, windows.stdout))
    for name, left, right in streams:
        if left != right:
            found.append(f"{name}:{line_ends(left, right)}\n{text_difference(left, right)}")
    return found


def line_ends(linux, windows):
    crlf = windows.count(b"\r\n") - linux.count(b"\r\n")
    if crlf > 0 and windows.replace(b"\r\n", b"\n") == linux.replace(b"\r\n", b"\n"):
        return f" the same but for {crlf} CRLF line ends on Windows"
    return f" {len(linux)} bytes on Linux, {len(windows)} on Windows"


def text_difference(linux, windows):
    lines = difflib.unified_diff(
        linux.decode(errors="backslashreplace").splitlines(keepends=True),
        windows.decode(errors="backslashreplace").splitlines(keepends=True),
        "Linux", "Windows", n=1)
    shown = [repr(line)[1:-1] if "\r" in line else line.rstrip("\n") for line in lines]
    if len(shown) > SHOWN_LINES:
        shown = shown[:SHOWN_LINES] + [f"... {len(shown) - SHOWN_LINES} more lines"]
    return "\n".join("    " + line for line in shown)


def report(pair, case, found):
    command = " ".join(shlex.quote(word) for word in pair.command("windows", case))
    return f"DIFFERENT: {command}\n" + "\n".join("  " + line for line in found)


# Reading the exports back.

def read_pdf(linux, windows):
    found = []
    texts = [tool(["pdftotext", "-enc", "UTF-8", path, "-"]).decode() for path in (linux, windows)]
    pages = [text.count("\f") for text in texts]
    if pages[0] != pages[1]:
        found.append(f"PDF pages: Linux {pages[0]}, Windows {pages[1]}")
    words = [text.split() for text in texts]
    if words[0] != words[1]:
        found.append(f"PDF words by pdftotext: {len(words[0])} on Linux, {len(words[1])} on "
                     f"Windows\n" + word_difference(*words))
    # What pdfinfo tells but the moment of writing and the size of the file.
    infos = [[line for line in tool(["pdfinfo", "-enc", "UTF-8", path]).decode().splitlines()
              if not line.startswith(("CreationDate:", "ModDate:", "File size:"))]
             for path in (linux, windows)]
    if infos[0] != infos[1]:
        found.append("PDF by pdfinfo:\n" + text_difference(*("\n".join(info).encode()
                                                               for info in infos)))
    return found


def word_difference(linux, windows):
    matcher = difflib.SequenceMatcher(a=linux, b=windows, autojunk=False)
    shown = []
    for tag, a0, a1, b0, b1 in matcher.get_opcodes():
        if tag != "equal":
            before = " ".join(linux[max(0, a0 - 4):a0])
            shown.append(f"    Linux {' '.join(linux[a0:a1])!r} / Windows "
                         f"{' '.join(windows[b0:b1])!r} after {before!r}")
    return "\n".join(shown[:SHOWN_LINES])


def read_svg(linux, windows):
    found = []
    if read(linux) != read(windows):
        found.append(f"SVG bytes:{line_ends(read(linux), read(windows))}\n"
                     + text_difference(read(linux), read(windows)))
    renderings = []
    for path in (linux, windows):
        rendering = path + ".rendered.png"
        tool(["rsvg-convert", "--format", "png", "--output", rendering, path])
        renderings.append(rendering)
    found += pixel_difference(*renderings, "SVG rendered by rsvg-convert")
    return found


def read_png(linux, windows):
    return pixel_difference(linux, windows, "PNG")


def pixel_difference(linux, windows, what):
    data = [read(linux), read(windows)]
    if data[0] == data[1]:
        return []
    try:
        images = [png_pixels(one) for one in data]
    except (ValueError, struct.error) as error:
        return [f"{what}: the bytes differ, and the pixels cannot be read: {error}"]
    sizes = [f"{image[0]}x{image[1]} {image[2]} channels" for image in images]
    if sizes[0] != sizes[1]:
        return [f"{what} size: Linux {sizes[0]}, Windows {sizes[1]}"]
    width, height, channels, rows = images[0]
    differing = 0
    largest = 0
    for left, right in zip(rows, images[1][3]):
        if left == right:
            continue
        for x in range(0, width * channels, channels):
            pixel = [abs(a - b) for a, b in zip(left[x:x + channels], right[x:x + channels])]
            if any(pixel):
                differing += 1
                largest = max(largest, *pixel)
    if not differing:
        return []  # the same pixels, written otherwise
    share = 100 * differing / (width * height)
    return [f"{what} pixels: {differing} of {width * height} ({share:.3f} %) differ, by up to "
            f"{largest} of 255 in a channel"]


CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # PNG colour type: grey, RGB, grey and alpha, RGBA


def png_pixels(data):
    """Width, height, channels and the rows of an 8-bit, non-interlaced PNG's pixels."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, chunks, header = 8, [], None
    while position + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError("no IHDR")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace or colour not in CHANNELS:
        raise ValueError(f"depth {depth}, colour type {colour}, interlace {interlace}")
    channels = CHANNELS[colour]
    try:
        raw = zlib.decompress(b"".join(chunks))
    except zlib.error as error:
        raise ValueError(f"pixels: {error}") from error
    stride = width * channels
    if len(raw) < height * (stride + 1):
        raise ValueError(f"{len(raw)} bytes of pixels for {width}x{height}")
    rows, above = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, above))
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + above[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                corner = above[i - channels] if i >= channels else 0
                guess = left + above[i] - corner
                near = min((abs(guess - left), 0, left), (abs(guess - above[i]), 1, above[i]),
                           (abs(guess - corner), 2, corner))
                row[i] = (row[i] + near[2]) & 0xFF
        elif kind != 0:
            raise ValueError(f"filter {kind} in row {y}")
        rows.append(bytes(row))
        above = row
    return width, height, channels, rows


def read_dxf(linux, windows):
    found = []
    if read(linux) != read(windows):
        found.append(f"DXF bytes:{line_ends(read(linux), read(windows))}\n"
                     + text_difference(read(linux), read(windows)))
    try:
        contents = [dxf_contents(path) for path in (linux, windows)]
    except (IOError, ezdxf.DXFError) as error:
        return found + [f"DXF cannot be read by ezdxf: {error}"]
    for part in ("layers", "texts", "entities"):
        left, right = contents[0][part], contents[1][part]
        if left == right:
            continue
        if part == "entities":
            counts = [collections.Counter(entity[:3] for entity in side) for side in (left, right)]
            gained, lost = counts[1] - counts[0], counts[0] - counts[1]
            first = next((i for i, (a, b) in enumerate(zip(left, right)) if a != b),
                         min(len(left), len(right)))
            found.append(f"DXF entities by ezdxf: {len(left)} on Linux, {len(right)} on Windows; "
                         f"only on Linux {dict(lost)}, only on Windows {dict(gained)}; the first "
                         f"that differs, number {first}:\n    Linux {left[first:first + 1]}\n"
                         f"    Windows {right[first:first + 1]}")
        else:
            found.append(f"DXF {part} by ezdxf:\n    Linux {left}\n    Windows {right}")
    return found


def dxf_contents(path):
    document = ezdxf.readfile(path)
    layers = [attributes(layer) for layer in document.layers]
    entities, texts = [], []
    for block in document.blocks:
        for entity in block:
            entities.append((block.name, entity.dxftype(), entity.dxf.get("layer"))
                            + attributes(entity) + geometry(entity))
            if entity.dxftype() in ("TEXT", "MTEXT", "ATTRIB"):
                text = entity.text if entity.dxftype() == "MTEXT" else entity.dxf.text
                texts.append(re.sub(r"\\U\+([0-9A-Fa-f]{4})",
                                    lambda code: chr(int(code.group(1), 16)), text))
    return {"layers": layers, "texts": texts, "entities": entities}


def attributes(entity):
    """An entity's DXF attributes but the handles, which name nothing drawn."""
    return tuple(sorted((key, tuple(value) if hasattr(value, "__iter__") and
                         not isinstance(value, str) else value)
                        for key, value in entity.dxfattribs().items()
                        if not key.endswith("handle") and key != "owner"))


def geometry(entity):
    if entity.dxftype() == "LWPOLYLINE":
        return (("points", tuple(entity.get_points())),)
    if entity.dxftype() == "HATCH":
        return (("paths", tuple(tuple(tuple(vertex) for vertex in path.control_vertices())
                                for path in dxf_path.from_hatch(entity))),)
    if entity.dxftype() == "POLYLINE":
        return (("points", tuple(tuple(vertex.dxf.location) for vertex in entity.vertices)),)
    return ()


READERS = {"pdf": read_pdf, "svg": read_svg, "png": read_png, "dxf": read_dxf}


def read(path):
    with open(path, "rb") as file:
        return file.read()


def tool(command):
    return subprocess.run(command, capture_output=True, check=True, timeout=120).stdout


if __name__ == "__main__":
    sys.exit(main())
