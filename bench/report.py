#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Medians over the benchmark rounds, the ratio table and the plot's data.

usage: report.py <dir of round JSON files> <medians JSON out> <plot data out>
"""
import json
import statistics
import sys
from collections import defaultdict
from pathlib import Path

rounds_dir, medians_out, plot_out = sys.argv[1:4]

times = defaultdict(list)  # (operation, contender, size) -> [ns per call]
for path in sorted(Path(rounds_dir).glob("*.json")):
    for run in json.loads(path.read_text())["benchmarks"]:
        operation, contender, size = run["name"].split("/")[:3]
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
        times[(operation, contender, int(size))].append(run["real_time"] * scale)

medians = {k: statistics.median(v) for k, v in times.items()}
Path(medians_out).write_text(json.dumps(
    [{"operation": o, "contender": c, "size": n, "median_ns": t,
      "rounds": len(times[(o, c, n)])}
     for (o, c, n), t in sorted(medians.items())], indent=1) + "\n")

operations = sorted({o for o, _, _ in medians})
sizes = sorted({n for _, _, n in medians})
others = [c for c in ("std::list", "GList") if any(k[1] == c for k in medians)]

print("| operation | size | linked_list | " +
      " | ".join(f"/ {c}" for c in others) + " |")
print("|---|---:|---:|" + "---:|" * len(others))
for o in operations:
    for n in sizes:
        ours = medians.get((o, "linked_list", n))
        if ours is None:
            continue
        cells = []
        for c in others:
            theirs = medians.get((o, c, n))
            cells.append(f"{ours / theirs:.2f}" if theirs else "-")
        print(f"| {o} | {n:,} | {ours / 1e6:.3f} ms | " + " | ".join(cells) + " |")

with open(plot_out, "w") as plot:
    plot.write("size " + " ".join(["linked_list"] + others) + "\n")
    for n in sizes:
        row = [medians.get(("sort_random", c, n)) for c in ["linked_list"] + others]
        plot.write(f"{n} " + " ".join(f"{t / 1e6:.4f}" if t else "NaN" for t in row) + "\n")
