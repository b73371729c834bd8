#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Resident memory by mapping from a GUSSET_BENCH_SMAPS dump, largest first: which library, font
file or anonymous region (the heap, malloc arenas, backing stores) the peak consists of.

    smaps_summary.py SMAPS [TOP]
"""
import collections
import sys

rss = collections.Counter()
name = None
with open(sys.argv[1]) as smaps:
    for line in smaps:
        fields = line.split()
        if "-" in fields[0] and len(fields) >= 5 and not fields[0].endswith(":"):
            name = fields[5] if len(fields) > 5 else "[anonymous]"
        elif fields[0] == "Rss:":
            rss[name] += int(fields[1])
top = int(sys.argv[2]) if len(sys.argv) > 2 else 25
print(f"total {sum(rss.values())} kB")
for name, kb in rss.most_common(top):
    print(f"{kb:8d} kB  {name}")
