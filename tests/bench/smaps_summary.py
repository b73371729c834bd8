#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Resident memory by mapping from a GUSSET_BENCH_SMAPS dump, largest first: which library, font
file or anonymous region (the heap, malloc arenas, backing stores) the peak consists of. With
--against, what the first dump holds beyond the second, mapping by mapping.

    smaps_summary.py SMAPS [--against OTHER_SMAPS] [TOP]
"""
import argparse
import collections


def resident(path):
    rss = collections.Counter()
    name = None
    with open(path) as smaps:
        for line in smaps:
            fields = line.split()
            if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
                name = fields[5] if len(fields) > 5 else "[anonymous]"
            elif fields[0] == "Rss:":
                rss[name] += int(fields[1])
    return rss


parser = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
parser.add_argument("smaps")
parser.add_argument("top", nargs="?", type=int, default=25)
parser.add_argument("--against")
args = parser.parse_intermixed_args()

rss = resident(args.smaps)
if not args.against:
    print(f"total {sum(rss.values())} kB")
    for name, kb in rss.most_common(args.top):
        print(f"{kb:8d} kB  {name}")
else:
    other = resident(args.against)
    print(f"total {sum(rss.values())} kB against {sum(other.values())} kB: "
          f"{sum(rss.values()) - sum(other.values()):+d} kB")
    beyond = {name: rss[name] - other[name] for name in set(rss) | set(other)}
    for name, kb in sorted(beyond.items(), key=lambda item: -abs(item[1]))[:args.top]:
        print(f"{kb:+8d} kB  ({other[name]:6d} -> {rss[name]:6d})  {name}")
