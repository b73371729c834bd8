#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Runs the benchmarks and prints a table of the figures against their aims.

Start-up: the bench build of the program and a bare Qt Widgets program with one empty window of
the launcher's size, run in turn, each from process start to its first painted frame. Opening a
window and pressing run: medians over many repetitions in one process. Peak memory: the program
after opening every window against the bare program. Nothing here fails on a slow figure.

    run_bench.py --gusset BENCH_GUSSET --bare BENCH_BARE --interaction BENCH_INTERACTION
                 [--runs N] [--offscreen]
"""

import argparse
import os
import platform
import shutil
import statistics
import subprocess
import sys
import time


def machine():
    model = "unknown CPU"
    try:
        with open("/proc/cpuinfo") as cpuinfo:
            for line in cpuinfo:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{os.cpu_count()} CPUs (nproc {len(os.sched_getaffinity(0))}), {model}, " \
           f"Linux {platform.release()}"


def start_xvfb():
    """A private virtual display, or None when there is no Xvfb."""
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                               "1280x1024x24", "-nolisten", "tcp"],
                              pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        server.kill()
        return None, None
    return server, ":" + number.decode().strip()


def run(command, env):
    """Runs a bench program; gives its key=value lines and the CLOCK_MONOTONIC start time."""
    started = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]} ended with {done.returncode}: {done.stderr[-2000:]}")
    values = {}
    for line in done.stdout.splitlines():
        if "=" in line:
            key, value = line.split("=", 1)
            values[key] = value
    return values, started


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--gusset", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--interaction", required=True)
    parser.add_argument("--runs", type=int, default=25, help="start-up runs of each program")
    parser.add_argument("--openings", type=int, default=200)
    parser.add_argument("--presses", type=int, default=20)
    parser.add_argument("--offscreen", action="store_true", help="use Qt's offscreen platform")
    args = parser.parse_args()

    env = dict(os.environ)
    server = None
    if not args.offscreen:
        server, display = start_xvfb()
    if server:
        env.update(DISPLAY=display, QT_QPA_PLATFORM="xcb")
        where = f"Xvfb {display} (1280x1024x24), Qt platform xcb"
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
        where = "Qt platform offscreen"
    env.pop("QT_SCALE_FACTOR", None)

    try:
        # One unmeasured run each, so that both start from a warm file cache.
        run([args.bare], env)
        run([args.gusset], env)
        startup = {"gusset": [], "bare": []}
        for i in range(args.runs):
            order = (("bare", args.bare), ("gusset", args.gusset))
            for name, program in (order if i % 2 == 0 else order[::-1]):
                values, started = run([program], env)
                startup[name].append((int(values["first_paint_ns"]) - started) / 1e6)
        qt_version = values.get("qt", "?")

        memory = {"gusset": [], "bare": []}
        for i in range(5):
            memory["gusset"].append(int(run([args.gusset, "--open-all"], env)[0]["hwm_kb"]))
            memory["bare"].append(int(run([args.bare], env)[0]["hwm_kb"]))

        interaction, _ = run([args.interaction, str(args.openings), str(args.presses)], env)
    finally:
        if server:
            server.kill()
            server.wait()

    def median(values):
        return statistics.median(values)

    rows = []
    s_g, s_b = median(startup["gusset"]), median(startup["bare"])
    rows.append(("start-up to first frame, ms", f"{s_g:.1f}", f"{s_b:.1f}",
                 f"{s_g / s_b:.2f} x", "<= 1.15 x", s_g / s_b <= 1.15))
    kinds = (("column_face", "column-face"), ("beam_column", "beam-column"), ("middle", "middle"))
    for kind, title in kinds:
        again = float(interaction[f"open_{kind}_ms_median"])
        rows.append((f"open {title} window, ms", f"{again:.2f}", "", "", "< 25 ms", again < 25))
    # The first opening in a process also loads the window's fonts; it is a single sample.
    for kind, title in kinds:
        first = float(interaction[f"open_{kind}_first_ms_median"])
        rows.append((f"  first opening of {title}, ms", f"{first:.2f}", "", "", "< 25 ms",
                     first < 25))
    for kind, title in kinds:
        press = float(interaction[f"press_{kind}_us_median"]) / 1000
        rows.append((f"press run in {title}, ms (release to last field)", f"{press:.3f}", "", "", "< 0.5 ms", press < 0.5))
    m_g, m_b = median(memory["gusset"]) / 1024, median(memory["bare"]) / 1024
    rows.append(("peak memory (VmHWM), MB", f"{m_g:.1f}", f"{m_b:.1f}", f"{m_g / m_b:.2f} x",
                 "<= 1.25 x", m_g / m_b <= 1.25))

    print()
    print(f"Machine: {machine()}")
    print(f"Display: {where}; Qt {qt_version}")
    print(f"Start-up: {args.runs} runs of each program, alternating, medians; "
          f"spread gusset {min(startup['gusset']):.1f}-{max(startup['gusset']):.1f} ms, "
          f"bare {min(startup['bare']):.1f}-{max(startup['bare']):.1f} ms")
    print(f"Windows: {args.openings} openings of each (median of all but the first), "
          f"{args.presses} presses per opening (median); memory: median of 5 runs, gusset after "
          f"opening and closing every window")
    print()
    header = ("figure", "gusset", "bare", "ratio", "aim", "")
    widths = [max(len(str(row[i])) for row in rows + [header]) for i in range(5)]
    line = "  ".join(f"{{:<{w}}}" for w in widths) + "  {}"
    print(line.format(*header))
    print(line.format(*("-" * w for w in widths), "------"))
    for row in rows:
        print(line.format(*row[:5], "met" if row[5] else "MISSED"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
