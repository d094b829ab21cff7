#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Sorting texts against std::stable_sort over a vector of the same
# pointers: builds bench/text_sort in Release, runs it for a number of
# rounds at each size, each run a process of its own pinned to one CPU, and
# puts every timing into bench/results.json under "text_sort"; then
# bench/report.py rewrites bench/RESULTS.md and README's performance
# section from that file. The real lines are the Debian changelogs this
# machine has, as many as there are.
#
#   bench/text_sort.sh [rounds (default 5)] [sizes (default "100000 1000000 10000000")]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
sizes=${2:-100000 1000000 10000000}
build=build/bench
started=$SECONDS

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DLINKED_LIST_BUILD_DEMO=OFF -DLINKED_LIST_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target text_sort >/dev/null
out=$build/text_sort
rm -rf "$out" && mkdir -p "$out"
# Every line of every changelog, in the order the files and lines come.
find /usr/share/doc -name 'changelog*.gz' -print0 | sort -z |
  xargs -0 zcat -f 2>/dev/null >"$out/real_lines.txt" || true
lines=$(wc -l <"$out/real_lines.txt")

allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
cpu=${allowed##*[,-]}
for round in $(seq "$rounds"); do
  real_done=0
  for size in $sizes; do
    echo "round $round of $rounds at $size ($((SECONDS - started)) s)" >&2
    # The real lines once a round, at the first size that holds them all.
    real=()
    if [ "$real_done" = 0 ] && [ "$lines" -gt 0 ] && [ "$size" -ge "$lines" ]; then
      real=("$out/real_lines.txt")
      real_done=1
    fi
    taskset -c "$cpu" "$build/bench/text_sort" "$round" "$size" "${real[@]}" \
      >>"$out/rows.json"
  done
done

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
commit=$(git rev-parse HEAD)
git diff --quiet HEAD -- list bench || commit="$commit (with uncommitted changes)"
python3 - "$out/rows.json" bench/results.json <<PY
import json, sys
from pathlib import Path
rows = [json.loads(line) for line in Path(sys.argv[1]).read_text().splitlines()]
# Each cell and contender with its time in every round, in round order, one
# line of results.json each.
timings = {}
for row in sorted(rows, key=lambda r: r["round"]):
    name = "/".join(str(row[k]) for k in
                    ("kind", "layout", "state", "size", "contender"))
    timings.setdefault(name, []).append(str(round(row["ns"])))
results_path = Path(sys.argv[2])
results = json.loads(results_path.read_text())
results["text_sort"] = {
    "commit": "$commit",
    "compiler": """$("$(cache CMAKE_CXX_COMPILER)" --version | head -1)""",
    "flags": "$(cache CMAKE_CXX_FLAGS) $(cache CMAKE_CXX_FLAGS_RELEASE)".strip(),
    "cpu": """$(lscpu | sed -n 's/^Model name: *//p' | head -1)""",
    "caches": """$(lscpu | sed -n 's/^\(L[123][di]* cache\): *\(.*\)$/\1 \2/p' | paste -sd, | sed 's/,/, /g')""",
    "pinned_to": "CPU $cpu of $allowed",
    "date": "$(date -u +%Y-%m-%d)",
    "seconds": $((SECONDS - started)),
    "rounds": $rounds,
    "real_lines": $lines,
    "timings": {name: " ".join(ns) for name, ns in timings.items()},
}
results_path.write_text(json.dumps(results, indent=1) + "\n")
PY
python3 bench/report.py render bench/results.json bench/RESULTS.md \
  bench/sort_time.png README.md
