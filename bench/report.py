#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the benchmark's report from a recorded run.

    report.py rounds <rounds dir> <results.json> <RESULTS.md> <plot.png> <README.md or ->
    report.py render <results.json> <RESULTS.md> <plot.png> <README.md or ->

"rounds" gathers the raw rounds bench/run.sh leaves (one Google Benchmark
JSON file per round, contender and size, the profiles and meta.json) into
results.json: every median with its fastest and slowest round. "render"
starts from such a results.json. Both then write the full report
(RESULTS.md), the plot, and README's performance section between
"<!-- bench:begin -->" and "<!-- bench:end -->" (or print that section,
given "-").

Every figure, ratio, count and verdict in what is written is computed here
from the measurements. The sentences around them, which say how the
benchmark works and what costs time, are fixed text of this script, with
the figures filled in.
"""
import json
import statistics
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

NAMES = {
    "linked_list": "linked_list",
    "linked_list_buffered": "linked_list, buffered",
    "linked_list_cxx": "linked_list.hpp",
    "std_list": "std::list",
    "std_list_48": "std::list, 48-byte nodes",
    "glist": "GList",
    "boost_intrusive": "Boost.Intrusive",
    "std_vector": "std::vector + std::stable_sort",
}
PEERS = ["std_list", "glist", "boost_intrusive"]  # the other lists
HEADLINE_PEERS = ["std_list", "glist"]  # the ones a user compares with
PADDED = "std_list_48"  # std::list's code on linked_list's node size
BUFFERED = "linked_list_buffered"  # list_sort_buffered, which the C++ sort uses
VECTOR = "std_vector"
# The buffered sort's goals: faster than these in every round, everywhere...
BUFFERED_PEERS = ["std_list", "glist"]
# ...and within this of the vector's median at these sizes and inputs.
VECTOR_GOAL = 1.25
VECTOR_GOAL_SIZES = [100000, 1000000, 10000000]
VECTOR_GOAL_KINDS = ["random", "few"]
KINDS = ["random", "sorted", "reversed", "few"]
KIND_NAMES = {"random": "random", "sorted": "already sorted",
              "reversed": "reversed", "few": "16 distinct keys"}
OPERATIONS = ["append", "release", "count", "seek", "insert_middle"]
BULK = ["clear", "remove_if", "erase_range"]  # through linked_list.hpp


# ---- Gathering ----------------------------------------------------------------

def gather(rounds_dir):
    """results.json's content from bench/run.sh's raw rounds."""
    times = defaultdict(list)  # (operation, contender, kind, size) -> [ns]
    for path in sorted(rounds_dir.glob("run-*.json")):
        for run in json.loads(path.read_text())["benchmarks"]:
            parts = [p for p in run["name"].split("/") if p != "manual_time"]
            operation, contender = parts[0], parts[1]
            kind = parts[2] if len(parts) == 4 else ""
            size = int(parts[-1])
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[run["time_unit"]]
            times[(operation, contender, kind, size)].append(
                run["real_time"] * scale)
    timings = []
    for (operation, contender, kind, size), values in sorted(times.items()):
        timings.append({"operation": operation, "contender": contender,
                        "input": kind or None, "size": size,
                        "median_ns": statistics.median(values),
                        "min_ns": min(values), "max_ns": max(values),
                        "rounds": len(values)})
    profiles = [json.loads(p.read_text())
                for p in sorted(rounds_dir.glob("profile-*.json"))]
    meta = json.loads((rounds_dir / "meta.json").read_text())
    digest = rounds_dir / "digest.json"
    return {"meta": meta, "timings": timings,
            "profile": sorted(profiles, key=lambda p: p["contender"]),
            "comparison_digest": json.loads(digest.read_text())
            if digest.exists() else {}}


# ---- Reading the figures --------------------------------------------------------

class Figures:
    """The recorded medians and ranges, and the comparisons drawn from
    them."""

    def __init__(self, results):
        self.meta = results["meta"]
        self.rounds = {}  # key -> (median, fastest, slowest)
        for t in results["timings"]:
            key = (t["operation"], t["contender"], t["input"] or "", t["size"])
            self.rounds[key] = (t["median_ns"], t["min_ns"], t["max_ns"])
        self.profiles = {p["contender"]: p for p in results["profile"]}
        self.digest = results.get("comparison_digest", {})
        self.sizes = sorted({k[3] for k in self.rounds})
        present = {k[1] for k in self.rounds}
        self.present = present
        self.peers = [c for c in PEERS if c in present]
        self.hardened = results.get("hardened")
        self.text_sort = results.get("text_sort")

    def median(self, operation, contender, kind, size):
        found = self.rounds.get((operation, contender, kind, size))
        return found[0] if found else None

    def ratio(self, operation, kind, size, other, ours="linked_list"):
        a = self.median(operation, ours, kind, size)
        b = self.median(operation, other, kind, size)
        return a / b if a and b else None

    def every_round_slower(self, operation, kind, size, other,
                           ours="linked_list"):
        """Whether even ours' fastest round was slower than the other's
        slowest: a loss that no noise of the machine explains."""
        a = self.rounds.get((operation, ours, kind, size))
        b = self.rounds.get((operation, other, kind, size))
        return bool(a and b) and a[1] > b[2]

    def spread(self, operation, contender, kind, size):
        """Half the range of the rounds, as a share of the median."""
        median, fastest, slowest = self.rounds[(operation, contender, kind,
                                                size)]
        return (slowest - fastest) / 2 / median

    def buffered_goals(self):
        """The buffered sort's two goals as measured: the cells where some
        round of a peer beat some round of it, and the cells where its
        median was more than VECTOR_GOAL times the vector's."""
        overlaps = [(kind, n, c) for kind in KINDS for n in self.sizes
                    for c in BUFFERED_PEERS
                    if (a := self.rounds.get(("sort", BUFFERED, kind, n)))
                    and (b := self.rounds.get(("sort", c, kind, n)))
                    and not a[2] < b[1]]
        cells = [(kind, n, self.ratio("sort", kind, n, VECTOR, ours=BUFFERED))
                 for kind in VECTOR_GOAL_KINDS for n in VECTOR_GOAL_SIZES
                 if n in self.sizes]
        cells = [c for c in cells if c[2] is not None]
        missed = [c for c in cells if c[2] > VECTOR_GOAL]
        return overlaps, cells, missed

    def l3_bytes(self):
        """The last-level cache the run had, in bytes, from lscpu's line."""
        for part in self.meta.get("caches", "").split(", "):
            if part.startswith("L3 cache "):
                amount, unit = part.split()[2:4]
                return float(amount) * {"KiB": 2**10, "MiB": 2**20,
                                        "GiB": 2**30}[unit]
        return None

    def memory_bound_sizes(self):
        """Sizes whose linked_list nodes alone outgrow the run's L3."""
        l3 = self.l3_bytes()
        node = self.profiles.get("linked_list", {}).get("heap_bytes_per_node")
        if not l3 or not node:
            return []
        return [n for n in self.sizes if n * node > l3]

    def sort_losses(self, peers):
        """(ratio, kind, size, peer) for every sort linked_list lost."""
        losses = []
        for kind in KINDS:
            for n in self.sizes:
                for c in peers:
                    r = self.ratio("sort", kind, n, c)
                    if r is not None and r > 1.0:
                        losses.append((r, kind, n, c))
        return sorted(losses, reverse=True)

    def machine(self):
        m = self.meta
        caches = m.get("caches", "").replace(" cache ", " ")
        text = (f"{m['cpu']}, {m['cpus']} CPUs, {m['memory_gib']} GiB"
                + (f", caches {caches}" if caches else "")
                + f", {m['kernel']}")
        return text

    def measured_by(self):
        m = self.meta
        return (f"Measured by `bench/run.sh` on {m['date']}: {self.machine()}; "
                f"{m['compiler']}, `{m['flags']}`; {m['libc']}, GLib "
                f"{m['glib']}, Boost {m['boost'].replace('_', '.')}; commit "
                f"`{m['commit'][:12]}`. Each figure is the median of "
                f"{m['rounds']} rounds; the whole run took "
                f"{round(m['seconds'] / 60)} minutes.")


def percent(r):
    p = abs(r - 1) * 100
    return f"{p:.0f}%" if p >= 0.5 else "under 1%"


def ms(ns):
    v = ns / 1e6
    if v >= 100:
        return f"{v:,.0f}"
    return f"{v:.1f}" if v >= 10 else f"{v:.2f}" if v >= 1 else f"{v:.3f}"


def size_name(n):
    return f"10^{len(str(n)) - 1}" if str(n).strip("0") == "1" else f"{n:,}"


def cell(r):
    return f"{r:.2f}" if r is not None else "-"


def table(say, headers, text_columns=1):
    """A Markdown table's head: the first columns text, the rest figures."""
    say("| " + " | ".join(headers) + " |")
    say("|" + "---|" * text_columns
        + "---:|" * (len(headers) - text_columns))


# ---- The plot -----------------------------------------------------------------

def plot(figures, plot_out):
    contenders = [c for c in NAMES if c in figures.present and c != PADDED
                  and any(k[0] == "sort" and k[1] == c for k in figures.rounds)]
    with tempfile.TemporaryDirectory() as scratch:
        for kind in KINDS:
            with open(f"{scratch}/{kind}.dat", "w") as data:
                data.write("size " + " ".join(
                    f'"{NAMES[c]}"' for c in contenders) + "\n")
                for n in figures.sizes:
                    row = [figures.median("sort", c, kind, n)
                           for c in contenders]
                    data.write(f"{n} " + " ".join(
                        f"{t / n:.2f}" if t else "NaN" for t in row) + "\n")
        subprocess.run(["gnuplot", "-e",
                        f"dir='{scratch}'; output='{plot_out}'",
                        str(Path(__file__).with_name("sort_time.gp"))],
                       check=True)


# ---- The full report ------------------------------------------------------------

def padded_note(figures, kind, n):
    """For a loss in every round: what 48-byte nodes cost std::list's own
    sort in the same case, and linked_list against that."""
    alone = figures.ratio("sort", kind, n, "std_list", ours=PADDED)
    ours = figures.ratio("sort", kind, n, PADDED)
    if alone is None or ours is None:
        return ""
    return (f"; std::list's own sort takes {alone:.2f} times as long on "
            f"48-byte nodes, and linked_list's {ours:.2f} times that")


def loss_lines(figures, say, peers):
    losses = figures.sort_losses(peers)
    cases = sum(1 for kind in KINDS for n in figures.sizes for c in peers
                if figures.ratio("sort", kind, n, c) is not None)
    clear = [l for l in losses
             if figures.every_round_slower("sort", l[1], l[2], l[3])]
    if not losses:
        say(f"Against {' and '.join(NAMES[c] for c in peers)}, linked_list's "
            f"sort was faster in all {cases} cases.")
        return
    say(f"Against {', '.join(NAMES[c] for c in peers)}, linked_list's sort "
        f"was faster in {cases - len(losses)} of {cases} cases and slower in "
        f"{len(losses)}. In {len(clear)} of those {len(losses)} it was slower "
        "in every round (its fastest round slower than the other's slowest); "
        "in the rest the rounds overlap, so the difference is within what "
        "the machine's noise can make:")
    say("")
    for r, kind, n, c in losses:
        if figures.every_round_slower("sort", kind, n, c):
            verdict = "slower in every round" + padded_note(figures, kind, n)
        else:
            verdict = "the rounds overlap"
        say(f"- {KIND_NAMES[kind]} input, {size_name(n)} nodes: "
            f"{percent(r)} slower than {NAMES[c]} ({r:.2f}; {verdict})")


def buffered_report(figures, say):
    """The buffered sort beside the peers, and its goals as measured."""
    if BUFFERED not in figures.present:
        return
    others = [c for c in BUFFERED_PEERS + ["linked_list", VECTOR]
              if c in figures.present]
    say("### The buffered sort")
    say("")
    say("`list_sort_buffered`: the same order as `list_sort`, reached by "
        "sorting (item, node) pairs in a buffer and relinking the list once. "
        "Its median in milliseconds, \"±\" as above, its ratio to each "
        "other's median, and in the last column `linked_list::list::sort` "
        "(which uses it, here with a capturing lambda) against it.")
    say("")
    table(say, ["input", "nodes", "buffered (ms)", "±"]
          + [f"/ {NAMES[c]}" for c in others] + ["linked_list.hpp / buffered"])
    for kind in KINDS:
        for n in figures.sizes:
            ours = figures.median("sort", BUFFERED, kind, n)
            if ours is None:
                continue
            cells = [KIND_NAMES[kind], size_name(n), ms(ours),
                     f"{figures.spread('sort', BUFFERED, kind, n) * 100:.0f}%"]
            cells += [cell(figures.ratio("sort", kind, n, c, ours=BUFFERED))
                      for c in others]
            cells.append(cell(figures.ratio("sort", kind, n, BUFFERED,
                                            ours="linked_list_cxx")))
            say("| " + " | ".join(cells) + " |")
    say("")
    overlaps, cells, missed = figures.buffered_goals()
    peers = " and ".join(NAMES[c] for c in BUFFERED_PEERS)
    total = sum(1 for k in KINDS for n in figures.sizes for c in BUFFERED_PEERS
                if figures.ratio("sort", k, n, c, ours=BUFFERED) is not None)
    if overlaps:
        say(f"Against {peers} it was faster in every round in "
            f"{total - len(overlaps)} of {total} cases; in these the rounds "
            "overlap: " + "; ".join(
                f"{KIND_NAMES[k]} input at {size_name(n)} nodes against "
                f"{NAMES[c]}" for k, n, c in overlaps) + ".")
    else:
        say(f"Against {peers} it was faster in every round in all {total} "
            "cases: its slowest round faster than the other's fastest.")
    if cells:
        worst = max(cells, key=lambda c: c[2])
        say("")
        say(f"Against {NAMES[VECTOR]}, at "
            f"{', '.join(size_name(n) for n in VECTOR_GOAL_SIZES)} nodes of "
            f"{' and '.join(KIND_NAMES[k] for k in VECTOR_GOAL_KINDS)} input, "
            f"it took at most {worst[2]:.2f} times the vector's median "
            f"({KIND_NAMES[worst[0]]} input, {size_name(worst[1])} nodes); "
            + (f"the goal of {VECTOR_GOAL:.2f} was met in every one."
               if not missed else
               f"the goal of {VECTOR_GOAL:.2f} was missed in "
               + "; ".join(f"{KIND_NAMES[k]} input at {size_name(n)} nodes "
                           f"({r:.2f})" for k, n, r in missed) + "."))
    say("")


def reorder_report(figures, say):
    """Reversing and moving whole lists beside std::list."""
    rows = [(op, c, n) for op in ["reverse", "splice_all"]
            for c in ["linked_list", "linked_list_cxx"]
            for n in figures.sizes if figures.median(op, c, "", n)]
    if not rows:
        return
    say("")
    say("## Reversing, and moving a whole list")
    say("")
    say("`list_reverse` handed the head walks to the last node and then back, "
        "relinking and numbering; `linked_list::list::reverse` hands it the "
        "last node, so it makes the one pass. `list_splice` of a whole list "
        "numbers each node it moves, in one walk, where std::list moves the "
        "whole list in O(1). Medians in milliseconds, and ratios to "
        "std::list and to std::list on 48-byte nodes.")
    say("")
    table(say, ["operation", "through", "nodes", "ms", "/ std::list",
                f"/ {NAMES[PADDED]}"], text_columns=2)
    for op, c, n in rows:
        say(f"| {op.replace('_', ' ')} | {NAMES[c]} | {size_name(n)} | "
            f"{ms(figures.median(op, c, '', n))} | "
            f"{cell(figures.ratio(op, '', n, 'std_list', ours=c))} | "
            f"{cell(figures.ratio(op, '', n, PADDED, ours=c))} |")


def full_report(figures):
    out = []
    say = out.append
    peers = figures.peers
    say("<!-- SPDX-License-Identifier: MIT -->")
    say("# Benchmark results")
    say("")
    say("Written by `bench/report.py` from the run `bench/run.sh` recorded in "
        "`bench/results.json`; never edited by hand. README's performance "
        "section is the summary of this page.")
    say("")
    say(figures.measured_by())
    say("")
    say("![Sort time per node against list size](sort_time.png)")
    say("")
    say("## How it is measured")
    say("")
    say("The contenders hold the same items, texts of 12 random letters, each "
        "at an address of its own, compared by a function that calls "
        "`strcmp` through a pointer:")
    say("")
    say("- linked_list through its C API, `list_sort` and "
        "`list_sort_buffered`, each with a plain function, and through "
        "`linked_list.hpp` (`list::sort`, which uses the buffered sort, with "
        "a capturing lambda);")
    say("- `std::list<char*>`, GLib's `GList`, and Boost.Intrusive's `list` "
        "threaded through nodes of linked_list's own layout (the same "
        "memory, another list code);")
    say("- `std::list` of an item padded to three pointers, so that each of "
        "its nodes is a 48-byte malloc block like linked_list's: std::list's "
        "code, merges and comparisons on linked_list's node size;")
    say("- `std::stable_sort` over a `std::vector` of the item pointers: no "
        "list at all, the reference for what sorting these items costs.")
    say("")
    say("Sizes are 10^3 to 10^7 nodes; inputs are random, already sorted, "
        "reversed, and 16 distinct keys in random order. Every repetition of "
        "a sort gets a list built afresh, outside the timed region, from the "
        "next of several prepared inputs of its kind, so that no repetition "
        "sorts what the one before it sorted and no branch predictor learns "
        "the input. Each contender runs at each size in a process of its "
        "own, the rounds run those processes in a shuffled order pinned to "
        "one CPU, and each figure is the median of the rounds. Every list is "
        "laid out as a freshly built one, its nodes in memory in the order it "
        "was built: between repetitions the harness has glibc merge the free "
        "nodes back into its heap's top (and never return it to the system), "
        "since malloc would otherwise hand each list the scattered nodes of "
        "the last sorted one, and the figures would depend on what ran "
        "before. For the same reason GList takes its nodes from `malloc` "
        "like the others (`G_SLICE=always-malloc`), not from its slice "
        "allocator.")
    say("")

    say("## Sorting")
    say("")
    say("Time for one sort by `list_sort`, in milliseconds, and the ratio of "
        "its median to each other's (below 1.00: `list_sort` is faster). "
        "\"±\" is half the range of its rounds, as a share of its median. "
        "The buffered sort has a table of its own below.")
    say("")
    others = [c for c in peers + [PADDED, "std_vector"]
              if c in figures.present]
    table(say, ["input", "nodes", "linked_list (ms)", "±"]
          + [f"/ {NAMES[c]}" for c in others])
    for kind in KINDS:
        for n in figures.sizes:
            ours = figures.median("sort", "linked_list", kind, n)
            if ours is None:
                continue
            cells = [KIND_NAMES[kind], size_name(n), ms(ours),
                     f"{figures.spread('sort', 'linked_list', kind, n) * 100:.0f}%"]
            cells += [cell(figures.ratio("sort", kind, n, c)) for c in others]
            say("| " + " | ".join(cells) + " |")
    say("")
    buffered_report(figures, say)

    say("### Where linked_list loses")
    say("")
    loss_lines(figures, say, peers)
    vector = [figures.ratio("sort", k, n, "std_vector")
              for k in KINDS for n in figures.sizes]
    vector = [r for r in vector if r]
    slower = [r for r in vector if r > 1.0]
    say("")
    say(f"Against the vector of pointers, which is no list, it was slower in "
        f"{len(slower)} of {len(vector)} cases"
        + (f", by up to {(max(slower) - 1) * 100:.0f}%." if slower else "."))
    say("")
    ours_bytes = figures.profiles.get("linked_list", {}).get(
        "heap_bytes_per_node")
    peer_bytes = {NAMES[c]: figures.profiles[c]["heap_bytes_per_node"]
                  for c in HEADLINE_PEERS if c in figures.profiles}
    say("What costs a list sort time:")
    say("")
    if ours_bytes and peer_bytes:
        say(f"- **Node size.** A linked_list node is a {ours_bytes:.0f}-byte "
            "malloc block (four fields, 32 bytes on 64-bit targets, with "
            "malloc's overhead), against "
            + " and ".join(f"{b:.0f} for {name}"
                           for name, b in peer_bytes.items())
            + ". Every merge reads each node it moves, so linked_list moves "
            "more memory per node. Boost.Intrusive is threaded through nodes "
            "of the same layout.")
        large = [n for n in figures.sizes if n >= 1000000]
        costs = [figures.ratio("sort", k, n, "std_list", ours=PADDED)
                 for k in KINDS for n in large]
        costs = [r for r in costs if r is not None]
        if costs:
            say(f"  std::list's own sort on 48-byte nodes, which differs from "
                "std::list in nothing else, took "
                f"{min(costs):.2f} to {max(costs):.2f} times std::list's time "
                f"at {' and '.join(size_name(n) for n in large)} nodes: what "
                "the node's size alone costs once the lists outgrow the "
                "caches.")
    megabytes = (ours_bytes or 0) * 1e6 / 2**20
    say("- **Memory once the list outgrows the caches.** After the first "
        "merges, the next node of a run is rarely near the last one. While "
        "the nodes fit in the caches that costs little; once they do not "
        f"(10^6 linked_list nodes take {megabytes:.0f} MiB), every step of a "
        "long merge waits on memory. linked_list merges two runs as soon as "
        "both are complete, while they are still in cache, and asks for the "
        "next node of both runs a comparison ahead.")
    say("")
    say("Where it wins:")
    say("")
    for c in others:
        rs = [(figures.ratio("sort", k, n, c), k, n)
              for k in KINDS for n in figures.sizes]
        rs = [r for r in rs if r[0] is not None]
        faster = [r for r in rs if r[0] <= 1.0]
        clear = [r for r in faster
                 if figures.every_round_slower("sort", r[1], r[2],
                                               "linked_list", ours=c)]
        line = (f"- against {NAMES[c]}: faster in {len(faster)} of {len(rs)} "
                f"sorts, {len(clear)} of them in every round")
        if faster:
            best = min(faster)
            line += (f", by up to {(1 - best[0]) * 100:.0f}% "
                     f"({KIND_NAMES[best[1]]} input, {size_name(best[2])} "
                     "nodes)")
        say(line + ".")
    say("")

    if figures.profiles:
        say("## Memory and comparisons")
        say("")
        say("Per node of a list of 10^6 random items: the heap it takes "
            "(malloc's own count, overhead included), and the peak resident "
            "memory of building and sorting it (the vector's includes "
            "std::stable_sort's buffer). Then the comparisons one sort of "
            "10^6 items makes.")
        say("")
        table(say, ["", "heap bytes per node", "peak bytes per node"]
              + [f"comparisons, {KIND_NAMES[k]}" for k in KINDS])
        for c in NAMES:
            if c in figures.profiles:
                p = figures.profiles[c]
                # linked_list.hpp's lambda calls strcmp itself, past the
                # counting comparison: its counts are not known.
                counted = any(p['comparisons'][k] for k in KINDS)
                say(f"| {NAMES[c]} | {p['heap_bytes_per_node']:.1f} | "
                    f"{p['peak_bytes_per_node']:.1f} | "
                    + " | ".join(f"{p['comparisons'][k]:,}" if counted
                                 else "-" for k in KINDS)
                    + " |")
        say("")

    if figures.digest:
        say("### The sort's comparisons, in one value")
        say("")
        say("Every pair linked_list's sort compares, in the order it "
            "compares them and with the same item on the left, folded into "
            "one value (FNV-1a over the two items' places in the input): a "
            "change to the sort that changed its comparisons would change "
            "these, and the tests hold them to the pass-by-pass sort's.")
        say("")
        digest_sizes = sorted({int(n) for k in figures.digest.values()
                               for n in k})
        table(say, ["input"] + [size_name(n) for n in digest_sizes])
        for kind in KINDS:
            if kind in figures.digest:
                say(f"| {KIND_NAMES[kind]} | "
                    + " | ".join(f"`{figures.digest[kind].get(str(n), '-')}`"
                                 for n in digest_sizes) + " |")
        say("")

    say("## Building, releasing and walking")
    say("")
    say("Building a list by appends, releasing it, counting it, seeking its "
        "last node, and inserting at its middle (and, untimed, removing "
        "again): linked_list's median in milliseconds and its ratio to each "
        "other list. Inserting at a position renumbers every node after it: "
        "that is the price of `list_position` costing nothing, and what the "
        "insertion row measures.")
    say("")
    table(say, ["operation", "nodes", "linked_list (ms)"]
          + [f"/ {NAMES[c]}" for c in peers])
    for operation in OPERATIONS:
        for n in figures.sizes:
            ours = figures.median(operation, "linked_list", "", n)
            if ours is None:
                continue
            say(f"| {operation.replace('_', ' ')} | {size_name(n)} | "
                f"{ms(ours)} | "
                + " | ".join(cell(figures.ratio(operation, "", n, c))
                             for c in peers) + " |")
    bulk = [(operation, n) for operation in BULK for n in figures.sizes
            if figures.median(operation, "linked_list_cxx", "", n)]
    if bulk:
        say("")
        say("## Removing many nodes at once")
        say("")
        say("Through `linked_list.hpp`, beside `std::list`: `clear()`, "
            "`remove_if` of the items whose first letter comes before n "
            "(about half, spread over the list) and `erase(first, last)` of "
            "the middle half. Each removes in one walk and renumbers once.")
        say("")
        table(say, ["operation", "nodes", "linked_list.hpp (ms)",
                    "/ std::list"])
        for operation, n in bulk:
            ours = figures.median(operation, "linked_list_cxx", "", n)
            say(f"| {operation.replace('_', ' ')} | {size_name(n)} | "
                f"{ms(ours)} | "
                + cell(figures.ratio(operation, "", n, "std_list",
                                     ours="linked_list_cxx")) + " |")
    reorder_report(figures, say)
    text_sort_report(figures, say)
    hardened_report(figures, say)
    return "\n".join(out) + "\n"


# ---- Sorting texts (bench/text_sort.sh) ----------------------------------------

TEXT_KINDS = ["random", "prefix", "dated", "real", "few", "sorted", "reversed"]
TEXT_KIND_NAMES = {"random": "random", "prefix": "sharing a long prefix",
                   "dated": "dated lines", "real": "real lines",
                   "few": "16 distinct keys", "sorted": "already sorted",
                   "reversed": "reversed"}
LAYOUTS = {"own": "each text in a block of its own",
           "packed": "texts packed in one block"}
STATES = {"fresh": "fresh lists (nodes and texts in memory in list order)",
          "scattered": "scattered lists (nodes and texts in memory in an "
                       "order of their own, as after an earlier sort)"}
# The text sort's goals, as the largest ratio to std::stable_sort's time.
TEXT_GOALS_FRESH = {"random": (0.5, 2 / 3), "prefix": (0.5, 2 / 3),
                    "dated": (0.5, 2 / 3), "real": (0.65, 0.65),
                    "few": (0.65, 0.65), "sorted": (1 / 3, 1 / 3),
                    "reversed": (1 / 3, 1 / 3)}  # (from 10^6, at 10^5)
TEXT_GOALS_SCATTERED = {("random", "text"): 1 / 1.3,
                        ("random", "text_cxx"): 1 / 1.5,
                        ("real", "text"): 1.0, ("real", "text_cxx"): 1.0}
COMPARING_GOALS = {"fresh": 1.15, "scattered": 1.3}
TEXT_SORTS = {"text": "`list_sort_text`", "text_cxx": "`list::sort()`"}
COMPARING = {"buffered": "`list_sort_buffered`",
             "less_cxx": "`list::sort(less)`"}


class TextSort:
    """The recorded rounds of bench/text_sort.sh, as ratios to the vector's
    time in the same round."""

    def __init__(self, recorded):
        self.meta = recorded
        self.ns = {}
        for name, values in recorded["timings"].items():
            kind, layout, state, size, contender = name.split("/")
            self.ns[(kind, layout, state, int(size), contender)] = [
                int(v) for v in values.split()]
        self.sizes = sorted({k[3] for k in self.ns if k[0] != "real"})
        self.real_size = max([k[3] for k in self.ns if k[0] == "real"],
                             default=None)

    def real_column(self):
        """The size whose column shows the real lines: the first that
        holds them all, at which the run sorted them."""
        if self.real_size is None:
            return None
        return next((n for n in self.sizes if n >= self.real_size),
                    self.sizes[-1])

    def size_of(self, kind, size):
        return self.real_size if kind == "real" else size

    def ratio(self, kind, layout, state, size, contender, baseline="vector"):
        size = self.size_of(kind, size)
        ours = self.ns.get((kind, layout, state, size, contender))
        theirs = self.ns.get((kind, layout, state, size, baseline))
        if not ours or not theirs:
            return None
        return statistics.median(a / b for a, b in zip(ours, theirs))

    def ms(self, kind, layout, state, size, contender):
        found = self.ns.get((kind, layout, state, self.size_of(kind, size),
                             contender))
        return statistics.median(found) / 1e6 if found else None

    def goal(self, kind, state, size, contender):
        if state == "fresh":
            from_million, at_lower = TEXT_GOALS_FRESH[kind]
            return from_million if size >= 1000000 else at_lower
        return TEXT_GOALS_SCATTERED.get((kind, contender))

    def verdicts(self):
        """(met, missed) cells of the goals, each (kind, layout, state,
        size, contender, ratio, goal)."""
        met, missed = [], []
        for kind in TEXT_KINDS:
            sizes = [self.real_column()] if kind == "real" else self.sizes
            for state in STATES:
                for layout in LAYOUTS:
                    for size in sizes:
                        if size is None:
                            continue
                        for contender in TEXT_SORTS:
                            goal = self.goal(kind, state, size, contender)
                            r = self.ratio(kind, layout, state, size,
                                           contender)
                            if goal is None or r is None:
                                continue
                            cell = (kind, layout, state, size, contender, r,
                                    goal)
                            (met if r <= goal else missed).append(cell)
        for state, goal in COMPARING_GOALS.items():
            for layout in LAYOUTS:
                for size in self.sizes:
                    for contender in COMPARING:
                        r = self.ratio("random", layout, state, size,
                                       contender, "vector_pointer")
                        if r is None:
                            continue
                        cell = ("random", layout, state, size, contender, r,
                                goal)
                        (met if r <= goal else missed).append(cell)
        return met, missed


def text_sort_report(figures, say):
    if not figures.text_sort:
        return
    t = TextSort(figures.text_sort)
    m = t.meta
    say("")
    say("## Sorting texts")
    say("")
    say(f"Recorded by `bench/text_sort.sh` on {m['date']}, at {m['commit']}, "
        f"on {m['cpu']} ({m['caches']}), pinned to {m['pinned_to']}, with "
        f"{m['compiler'].split(' (')[0]} `{m['flags']}`, median of "
        f"{m['rounds']} rounds, in {m['seconds'] // 60} minutes.")
    say("")
    say("Each figure is a sort's time over that of `std::stable_sort` over a "
        "`std::vector<char*>` of the same pointers, comparing with `strcmp`, "
        "in the same round on the same texts (below 1.00: the list is "
        "faster), the median of the rounds' ratios. `list_sort_text` is the "
        "C call, `list::sort()` the C++ one, which knows the last node and "
        "gathers from both ends. Random texts are 8 to 24 random letters; "
        "those sharing a prefix, a 41-byte path and 8 letters; dated lines, "
        "a random date and time of 2026 and 4 to 23 letters; 16 distinct "
        "keys of 12 letters; real lines, the "
        f"{m['real_lines']} lines of this machine's Debian changelogs, "
        "sorted at that size.")
    for state, state_name in STATES.items():
        for layout, layout_name in LAYOUTS.items():
            say("")
            say(f"### {state_name[0].upper() + state_name[1:]}, "
                f"{layout_name}")
            say("")
            say("`list_sort_text` / `list::sort()`:")
            say("")
            table(say, ["input"] + [size_name(n) for n in t.sizes])
            for kind in TEXT_KINDS:
                cells = []
                for n in t.sizes:
                    if kind == "real" and n != t.real_column():
                        cells.append("")
                        continue
                    a = t.ratio(kind, layout, state, n, "text")
                    b = t.ratio(kind, layout, state, n, "text_cxx")
                    if a is None or b is None:
                        cells.append("")
                        continue
                    size_note = (f" ({size_name_or_count(t.real_size)})"
                                 if kind == "real" else "")
                    cells.append(f"{a:.2f} / {b:.2f}{size_note}")
                say(f"| {TEXT_KIND_NAMES[kind]} | " + " | ".join(cells) + " |")
    say("")
    say("The forms that call a comparison, on random texts, against "
        "`std::stable_sort` calling the same comparison through a function "
        "pointer: " + " / ".join(COMPARING.values()) + ".")
    say("")
    table(say, ["list", "layout"] + [size_name(n) for n in t.sizes],
          text_columns=2)
    for state in STATES:
        for layout in LAYOUTS:
            say(f"| {state} | {layout} | " + " | ".join(
                " / ".join(cell(t.ratio("random", layout, state, n, c,
                                        "vector_pointer"))
                           for c in COMPARING)
                for n in t.sizes) + " |")
    say("")
    say("The first walk after a sort, every item read once in order, in "
        "milliseconds, on random texts: the list relinked by "
        "`list_sort_text` / the vector sorted by `std::stable_sort`. A "
        "relinking sort leaves the nodes wherever they lay, so the walk "
        "after it waits on memory at every node, where the vector's "
        "pointers lie side by side.")
    say("")
    table(say, ["list", "layout"] + [size_name(n) for n in t.sizes],
          text_columns=2)
    for state in STATES:
        for layout in LAYOUTS:
            say(f"| {state} | {layout} | " + " | ".join(
                f"{t.ms('random', layout, state, n, 'text_walk'):.1f} / "
                f"{t.ms('random', layout, state, n, 'vector_walk'):.1f}"
                for n in t.sizes) + " |")
    met, missed = t.verdicts()
    say("")
    say(f"Of the {len(met) + len(missed)} cells with a goal (fresh lists: "
        "random texts, a shared prefix and dated lines at most 0.50 from "
        "10^6 on and 0.67 at 10^5, real lines and 16 keys at most 0.65, "
        "sorted and reversed input at most 0.33; scattered lists: random "
        "texts at most 0.77 through the C call and 0.67 through `sort()`, "
        "real lines at most 1.00; the comparing forms at most "
        f"{COMPARING_GOALS['fresh']:.2f} on fresh lists and "
        f"{COMPARING_GOALS['scattered']:.2f} on scattered ones), "
        f"{len(met)} meet it.")
    if missed:
        say("Missed: " + "; ".join(
            f"{TEXT_KIND_NAMES[k]}, {state}, {layout}, "
            f"{size_name_or_count(n)}, {TEXT_SORTS.get(c) or COMPARING[c]}: "
            f"{r:.2f} (goal {g:.2f})"
            for k, layout, state, n, c, r, g in missed) + ".")


def size_name_or_count(n):
    return size_name(n) if f"{n:d}".rstrip("0") == "1" else f"{n:,}"


HARDENED_GOAL = 1.02  # the geometric mean over the sizes, per operation


def hardened_costs(figures):
    """Per operation: the median over the rounds of each size's ratio, and
    their geometric mean over the sizes; from bench/hardened_cost.sh."""
    ratios = defaultdict(dict)
    for name, values in figures.hardened["ratios"].items():
        operation, size = name.rsplit("/", 1)
        ratios[operation][int(size)] = statistics.median(values)
    costs = []
    for operation, by_size in ratios.items():
        mean = statistics.geometric_mean(by_size.values())
        costs.append((operation, by_size, mean))
    return costs


def hardened_report(figures, say):
    h = figures.hardened
    if not h:
        return
    costs = hardened_costs(figures)
    sizes = sorted(costs[0][1])
    say("")
    say("## What the hardened build costs")
    say("")
    say(f"Recorded by `bench/hardened_cost.sh` on {h['date']}, at {h['commit']}, "
        f"on {h['cpu']}, pinned to {h['pinned_to']}, with "
        f"{h['compiler'].split(' (')[0]} `{h['flags']}`, in "
        f"{len(next(iter(h['ratios'].values())))} rounds of {h['samples']} "
        "samples, in " + f"{h['seconds'] // 60} minutes.")
    say("")
    say("One program holds the library twice, plain and hardened "
        "(`-DLINKED_LIST_HARDENED=ON`), and times each call on a list of each "
        "kind built alike, the two turn about, sample after sample; a "
        "figure is the hardened call's time over the plain one's, the median "
        "over the rounds of each round's median, and the last column their "
        "geometric mean over the sizes, which the build is to keep within "
        f"{HARDENED_GOAL:.2f}.")
    say("")
    table(say, ["operation"] + [size_name(n) for n in sizes]
          + ["geometric mean"])
    for operation, by_size, mean in costs:
        say(f"| {operation.replace('_', ' ')} | "
            + " | ".join(f"{by_size[n]:.3f}" for n in sizes)
            + f" | {mean:.3f} |")
    say("")
    over = [c for c in costs if c[2] > HARDENED_GOAL]
    if over:
        say("Above the goal: " + ", ".join(
            f"{c[0].replace('_', ' ')} ({c[2]:.3f})" for c in over) + ".")
    else:
        say(f"Every operation is within {HARDENED_GOAL:.2f}.")


# ---- README's section -----------------------------------------------------------

def readme_section(figures):
    out = []
    say = out.append
    m = figures.meta
    say(f"Recorded on {m['date']} on {figures.machine()}, with "
        f"{m['compiler'].split(' (')[0]} `{m['flags']}`, median of "
        f"{m['rounds']} rounds. Every figure and claim below is of that "
        "machine and that run.")
    say("")
    say("![Sort time per node against list size](bench/sort_time.png)")
    say("")
    say("Each sort's time over each other list's (below 1.00: linked_list "
        "is faster), as `list_sort` / `list_sort_buffered`: the first sorts "
        "in place, the second (which `linked_list::list::sort` uses) "
        "through a buffer of 32 bytes per node:")
    say("")
    table(say, ["input", "against"]
          + [size_name(n) for n in figures.sizes], text_columns=2)
    for kind in KINDS:
        for c in [c for c in HEADLINE_PEERS if c in figures.present]:
            say(f"| {KIND_NAMES[kind]} | {NAMES[c]} | "
                + " | ".join(
                    f"{cell(figures.ratio('sort', kind, n, c))} / "
                    f"{cell(figures.ratio('sort', kind, n, c, ours=BUFFERED))}"
                    for n in figures.sizes) + " |")
    say("")
    if BUFFERED in figures.present:
        overlaps, cells, missed = figures.buffered_goals()
        if not overlaps:
            say("`list_sort_buffered` was faster than std::list and GList in "
                "every round of every case.", )
        else:
            say(f"`list_sort_buffered` was faster than std::list and GList in "
                f"every round but in {len(overlaps)} "
                f"case{'s' if len(overlaps) > 1 else ''}, where the rounds "
                "overlap.")
        if cells:
            worst = max(c[2] for c in cells)
            say(f"From 10^5 nodes on, on random input and 16 keys, it took at "
                f"most {worst:.2f} times as long as `std::stable_sort` over a "
                "vector of the item pointers, which is no list at all.")
        say("")
    clear = [l for l in figures.sort_losses(HEADLINE_PEERS)
             if figures.every_round_slower("sort", l[1], l[2], l[3])]
    if clear:
        say("`list_sort` is slower in every round in: "
            + "; ".join(f"{KIND_NAMES[k]} input at {size_name(n)} nodes "
                        f"against {NAMES[c]} ({r:.2f})"
                        for r, k, n, c in clear) + ".")
    else:
        say("`list_sort` is in no case slower than std::list or GList in "
            "every round; where a ratio is above 1.00, the rounds overlap.")
    bound = figures.memory_bound_sizes()
    if bound:
        say(f"From {size_name(bound[0])} nodes on, the list outgrows this "
            "machine's last-level cache, and an in-place merge of it waits "
            "on memory: those columns depend on the machine more than any "
            "other. On one whose caches are smaller or shared with other "
            "work, `list_sort` loses there to lists of smaller nodes (the "
            "full report sets it beside std::list on nodes of its own "
            "size), so this claim for `list_sort` does not carry over; "
            "the buffered sort's comparisons read a contiguous array, which "
            "is why it is the one to pick for long lists.")
    say("")
    insert = figures.ratio("insert_middle", "", figures.sizes[-1], "std_list")
    if insert:
        say(f"Inserting at a position costs {insert:.1f} times std::list's at "
            f"{size_name(figures.sizes[-1])} nodes: it renumbers every node "
            "after it, the price of a position that costs nothing to read.")
    if figures.text_sort:
        t = TextSort(figures.text_sort)
        met, missed = t.verdicts()
        say("")
        big = t.sizes[-1]
        say("Sorting texts in byte order, `list_sort_text` (and `list::sort()` "
            "without a comparison, which uses it) took "
            + ", ".join(
                f"{t.ratio(k, 'own', 'fresh', big, 'text'):.2f} of "
                f"`std::stable_sort`'s time over a vector of the same "
                f"pointers on {TEXT_KIND_NAMES[k]} texts" if i == 0 else
                f"{t.ratio(k, 'own', 'fresh', big, 'text'):.2f} on "
                f"{TEXT_KIND_NAMES[k]}"
                for i, k in enumerate(["random", "dated", "few", "sorted"]))
            + f" at {size_name(big)} nodes, on fresh lists, and "
            f"{t.ratio('random', 'own', 'scattered', big, 'text'):.2f} / "
            f"{t.ratio('random', 'own', 'scattered', big, 'text_cxx'):.2f} "
            "(C / C++) on random texts in a list scattered through memory; "
            f"{len(met)} of {len(met) + len(missed)} cells meet their goals "
            f"(recorded on {t.meta['date']}; every cell is in the full "
            "report).")
    if figures.hardened:
        costs = hardened_costs(figures)
        worst = max(costs, key=lambda c: c[2])
        say("")
        say(f"The hardened build (`-DLINKED_LIST_HARDENED=ON`) took at most "
            f"{worst[2]:.3f} times the plain build's time ({worst[0].replace('_', ' ')}, "
            "the geometric mean over 10^3 to 10^6 nodes), measured side by "
            f"side on {figures.hardened['date']}: the figures per operation "
            "and size are in the full report.")
    return "\n".join(out) + "\n"


def replace_section(readme, section):
    text = Path(readme).read_text()
    begin, end = "<!-- bench:begin -->\n", "<!-- bench:end -->"
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    Path(readme).write_text(head + begin + section + end + tail)


def main(argv):
    if len(argv) == 6 and argv[0] == "rounds":
        results = gather(Path(argv[1]))
        Path(argv[2]).write_text(json.dumps(results, indent=1) + "\n")
        outputs = argv[3:]
    elif len(argv) == 5 and argv[0] == "render":
        results = json.loads(Path(argv[1]).read_text())
        outputs = argv[2:]
    else:
        sys.exit(__doc__)
    report_out, plot_out, readme = outputs
    figures = Figures(results)
    plot(figures, plot_out)
    Path(report_out).write_text(full_report(figures))
    section = readme_section(figures)
    if readme == "-":
        sys.stdout.write(section)
    else:
        replace_section(readme, section)


if __name__ == "__main__":
    main(sys.argv[1:])
