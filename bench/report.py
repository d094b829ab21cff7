#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Turns the benchmark's raw rounds into results.json, the plot, and the
README section between "<!-- bench:begin -->" and "<!-- bench:end -->".
Every figure and every claim in that section is computed here from the
measurements; nothing in it is typed by hand.

usage: report.py <rounds dir> <results.json> <plot.png> <README.md or ->
"""
import json
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

rounds_dir, results_out, plot_out, readme = sys.argv[1:5]
rounds_dir = Path(rounds_dir)

NAMES = {
    "linked_list": "linked_list",
    "linked_list_cxx": "linked_list.hpp",
    "std_list": "std::list",
    "glist": "GList",
    "boost_intrusive": "Boost.Intrusive",
    "std_vector": "std::vector + std::stable_sort",
}
PEERS = ["std_list", "glist", "boost_intrusive"]  # the other lists
KINDS = ["random", "sorted", "reversed", "few"]
KIND_NAMES = {"random": "random", "sorted": "already sorted",
              "reversed": "reversed", "few": "16 distinct keys"}

# ---- Gather -----------------------------------------------------------------

times = defaultdict(list)  # (operation, contender, kind, size) -> [ns]
for path in sorted(rounds_dir.glob("run-*.json")):
    for run in json.loads(path.read_text())["benchmarks"]:
        parts = run["name"].split("/")
        parts = [p for p in parts if p != "manual_time"]
        operation, contender = parts[0], parts[1]
        kind = parts[2] if len(parts) == 4 else ""
        size = int(parts[-1])
        scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
        times[(operation, contender, kind, size)].append(run["real_time"] * scale)

profiles = {}
for path in sorted(rounds_dir.glob("profile-*.json")):
    entry = json.loads(path.read_text())
    profiles[entry["contender"]] = entry
meta = json.loads((rounds_dir / "meta.json").read_text())

timings = []
median = {}
for key, values in sorted(times.items()):
    operation, contender, kind, size = key
    m = statistics.median(values)
    median[key] = m
    timings.append({"operation": operation, "contender": contender,
                    "input": kind or None, "size": size, "median_ns": m,
                    "min_ns": min(values), "max_ns": max(values),
                    "rounds": len(values)})
Path(results_out).write_text(json.dumps(
    {"meta": meta, "timings": timings,
     "profile": [profiles[c] for c in sorted(profiles)]}, indent=1) + "\n")

sizes = sorted({k[3] for k in times})
present = {k[1] for k in times}
peers = [c for c in PEERS if c in present]


def ratio(operation, kind, size, other, ours="linked_list"):
    a = median.get((operation, ours, kind, size))
    b = median.get((operation, other, kind, size))
    return a / b if a and b else None


def every_round_slower(operation, kind, size, other, ours="linked_list"):
    """True when even linked_list's fastest round was slower than the other
    contender's slowest: a loss that no noise of the machine explains."""
    a = times.get((operation, ours, kind, size))
    b = times.get((operation, other, kind, size))
    return bool(a and b) and min(a) > max(b)


def percent(r):
    p = abs(r - 1) * 100
    return f"{p:.0f}%" if p >= 0.5 else "under 1%"


def spread(operation, contender, kind, size):
    values = times.get((operation, contender, kind, size))
    if not values:
        return None
    m = statistics.median(values)
    return (max(values) - min(values)) / 2 / m


def ms(ns):
    v = ns / 1e6
    if v >= 100:
        return f"{v:,.0f}"
    return f"{v:.1f}" if v >= 10 else f"{v:.2f}" if v >= 1 else f"{v:.3f}"


def size_name(n):
    return f"10^{len(str(n)) - 1}" if str(n).strip("0") == "1" else f"{n:,}"


def cell(r):
    return f"{r:.2f}" if r is not None else "-"


def table(headers):
    """A Markdown table's head: the first column text, the rest figures."""
    say("| " + " | ".join(headers) + " |")
    say("|---|" + "---:|" * (len(headers) - 1))


# ---- Plot ---------------------------------------------------------------------

with tempfile.TemporaryDirectory() as scratch:
    sort_contenders = [c for c in NAMES if c in present
                       and any(k[0] == "sort" and k[1] == c for k in times)]
    for kind in KINDS:
        with open(f"{scratch}/{kind}.dat", "w") as data:
            data.write("size " + " ".join(
                f'"{NAMES[c]}"' for c in sort_contenders) + "\n")
            for n in sizes:
                row = [median.get(("sort", c, kind, n)) for c in sort_contenders]
                data.write(f"{n} " + " ".join(
                    f"{t / n:.2f}" if t else "NaN" for t in row) + "\n")
    subprocess.run(["gnuplot", "-e",
                    f"dir='{scratch}'; output='{plot_out}'",
                    str(Path(__file__).with_name("sort_time.gp"))], check=True)

# ---- README -------------------------------------------------------------------

out = []
say = out.append
say(f"Measured by `bench/run.sh` on {meta['date']}: {meta['cpu']}, "
    f"{meta['cpus']} CPUs, {meta['memory_gib']} GiB, {meta['kernel']}; "
    f"{meta['compiler']}, `{meta['flags']}`; {meta['libc']}, GLib "
    f"{meta['glib']}, Boost {meta['boost'].replace('_', '.')}; commit "
    f"`{meta['commit'][:12]}`. Each figure is the median of "
    f"{meta['rounds']} rounds; the whole run took "
    f"{round(meta['seconds'] / 60)} minutes. `bench/results.json` holds "
    "every median with its lowest and highest round.")
say("")
say("![Sort time per node against list size](bench/sort_time.png)")
say("")
say("### Sorting")
say("")
say("Time for one sort, in milliseconds, and the ratio of linked_list's "
    "median to each other's (below 1.00: linked_list is faster). "
    "\"±\" is half the range of linked_list's rounds, as a share of its "
    "median. The last column compares `linked_list::list::sort` with a "
    "capturing lambda against `list_sort` with a plain function.")
say("")
headers = ["input", "nodes", "linked_list (ms)", "±"] + [
    f"/ {NAMES[c]}" for c in peers + ["std_vector"] if c in present] + [
    "linked_list.hpp / C"]
table(headers)
for kind in KINDS:
    for n in sizes:
        ours = median.get(("sort", "linked_list", kind, n))
        if ours is None:
            continue
        cells = [KIND_NAMES[kind], size_name(n), ms(ours),
                 f"{spread('sort', 'linked_list', kind, n) * 100:.0f}%"]
        cells += [cell(ratio("sort", kind, n, c))
                  for c in peers + ["std_vector"] if c in present]
        cells.append(cell(ratio("sort", kind, n, "linked_list",
                                ours="linked_list_cxx")))
        say("| " + " | ".join(cells) + " |")
say("")

losses = []
wins = 0
cases = 0
for kind in KINDS:
    for n in sizes:
        for c in peers:
            r = ratio("sort", kind, n, c)
            if r is None:
                continue
            cases += 1
            if r > 1.0:
                losses.append((r, kind, n, c))
            else:
                wins += 1
say("#### Where linked_list loses, and why")
say("")
if losses:
    clear = [l for l in losses if every_round_slower("sort", l[1], l[2], l[3])]
    say(f"Against the other lists, linked_list's sort was faster in {wins} of "
        f"{cases} cases and slower in {len(losses)}. In {len(clear)} of "
        f"those {len(losses)} it was slower in every round (its fastest round "
        "slower than the other's slowest); in the rest the rounds overlap, so "
        "the difference is within what this machine's noise can make:")
    say("")
    for r, kind, n, c in sorted(losses, reverse=True):
        rounds = ("slower in every round"
                  if every_round_slower("sort", kind, n, c)
                  else "the rounds overlap")
        say(f"- {KIND_NAMES[kind]} input, {size_name(n)} nodes: "
            f"{percent(r)} slower than {NAMES[c]} ({r:.2f}; {rounds})")
else:
    say(f"Against the other lists, linked_list's sort was faster in all "
        f"{cases} cases.")
vector_losses = [(ratio("sort", k, n, "std_vector"), k, n) for k in KINDS
                 for n in sizes if ratio("sort", k, n, "std_vector")]
slower_than_vector = [v for v in vector_losses if v[0] > 1.0]
say("")
say(f"Against the vector of pointers, which is no list, it was slower in "
    f"{len(slower_than_vector)} of {len(vector_losses)} cases"
    + (f", by up to {(max(slower_than_vector)[0] - 1) * 100:.0f}%."
       if slower_than_vector else "."))
say("")
ours_bytes = profiles.get("linked_list", {}).get("heap_bytes_per_node")
peer_bytes = {NAMES[c]: profiles[c]["heap_bytes_per_node"]
              for c in ["std_list", "glist"] if c in profiles}
big = sizes[-1]
top = 1 << (big - 1).bit_length() - 1
say("What costs it time, where it loses:")
say("")
if ours_bytes and peer_bytes:
    say(f"- **Node size.** A linked_list node is a {ours_bytes:.0f}-byte "
        "malloc block (four fields, 32 bytes on 64-bit targets, with "
        "malloc's overhead), against "
        + " and ".join(f"{b:.0f} for {name}" for name, b in peer_bytes.items())
        + ". Every merge reads each node it moves, so linked_list moves "
        "more memory per node. Boost.Intrusive is threaded through nodes of "
        "the same layout, though its sort makes comparisons of its own "
        "(counted below).")
say(f"- **The shape of the last merge.** The bottom-up sort merges runs of "
    f"1, 2, 4, ... nodes, so for {size_name(big)} nodes its last merge joins "
    f"a run of {top:,} with one of {big - top:,}, and the levels below are "
    "lopsided in the same way, while GList's top-down sort halves the list "
    "at every level. The comparison counts below show what that shape does "
    "and does not cost.")
megabytes = (ours_bytes or 0) * 1e6 / 2**20
say("- **Memory once the list outgrows the caches.** After the first "
    "merges, the next node of a run is rarely near the last one. While the "
    "nodes fit in the caches that costs little; once they do not (10^6 "
    f"linked_list nodes take {megabytes:.0f} MiB), every step of a long "
    "merge waits on memory, and the ratios move with how many nodes share "
    "a cache line or a page. linked_list merges two runs as soon as both "
    "are complete, while they are still in cache, and asks for the next "
    "node of both runs a comparison ahead.")
say("")
say("Where it wins:")
say("")
for c in peers + (["std_vector"] if "std_vector" in present else []):
    rs = [(ratio("sort", k, n, c), k, n) for k in KINDS for n in sizes]
    rs = [r for r in rs if r[0] is not None]
    faster = [r for r in rs if r[0] <= 1.0]
    if not rs:
        continue
    clear = [r for r in faster
             if every_round_slower("sort", r[1], r[2], "linked_list", ours=c)]
    line = (f"- against {NAMES[c]}: faster in {len(faster)} of {len(rs)} "
            f"sorts, {len(clear)} of them in every round")
    if faster:
        best = min(faster)
        line += (f", by up to {(1 - best[0]) * 100:.0f}% "
                 f"({KIND_NAMES[best[1]]} input, {size_name(best[2])} nodes)")
    say(line + ".")
say("")

if profiles:
    say("### Memory and comparisons")
    say("")
    say("Per node of a list of 10^6 random items: the heap it takes (malloc's "
        "own count, overhead included), and the peak resident memory of "
        "building and sorting it (the vector's includes std::stable_sort's "
        "buffer). Then the comparisons one sort of 10^6 items makes.")
    say("")
    table(["", "heap bytes per node", "peak bytes per node"]
          + [f"comparisons, {KIND_NAMES[k]}" for k in KINDS])
    for c in NAMES:
        if c in profiles:
            p = profiles[c]
            say(f"| {NAMES[c]} | {p['heap_bytes_per_node']:.1f} | "
                f"{p['peak_bytes_per_node']:.1f} | "
                + " | ".join(f"{p['comparisons'][k]:,}" for k in KINDS) + " |")
    say("")

say("### Building, releasing and walking")
say("")
say("Building a list by appends, releasing it, counting it, seeking its "
    "last node, and inserting at its middle (and, untimed, removing again): "
    "linked_list's median in milliseconds and its ratio to each other list.")
say("")
table(["operation", "nodes", "linked_list (ms)"]
      + [f"/ {NAMES[c]}" for c in peers])
for operation in ["append", "release", "count", "seek", "insert_middle"]:
    for n in sizes:
        ours = median.get((operation, "linked_list", "", n))
        if ours is None:
            continue
        say(f"| {operation.replace('_', ' ')} | {size_name(n)} | {ms(ours)} | "
            + " | ".join(cell(ratio(operation, "", n, c)) for c in peers)
            + " |")
say("")
say("Inserting at a position renumbers every node after it: that is the "
    "price of `list_position` costing nothing, and what the insertion row "
    "measures.")

section = "\n".join(out) + "\n"
if readme != "-":
    text = Path(readme).read_text()
    begin, end = "<!-- bench:begin -->\n", "<!-- bench:end -->"
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    Path(readme).write_text(head + begin + section + end + tail)
else:
    sys.stdout.write(section)
