#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# What the hardened build's checks cost: builds bench/hardened_cost in
# Release, runs it for a number of rounds, each a process of its own pinned
# to one CPU, and puts the ratios (hardened over plain, the median of each
# round's paired samples) into bench/results.json under "hardened"; then
# bench/report.py rewrites bench/RESULTS.md and README's performance
# section from that file.
#
#   bench/hardened_cost.sh [rounds (default 5)] [samples (default 41)]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
samples=${2:-41}
build=build/bench
started=$SECONDS

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DLINKED_LIST_BUILD_DEMO=OFF -DLINKED_LIST_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target hardened_cost >/dev/null
out=$build/hardened_cost
rm -rf "$out" && mkdir -p "$out"

# The last CPU this process may run on, as bench/run.sh pins.
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
cpu=${allowed##*[,-]}
for round in $(seq "$rounds"); do
  echo "round $round of $rounds ($((SECONDS - started)) s)" >&2
  taskset -c "$cpu" "$build/bench/hardened_cost" "$samples" >"$out/round-$round.json"
done

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
commit=$(git rev-parse HEAD)
git diff --quiet HEAD -- list bench || commit="$commit (with uncommitted changes)"
python3 - "$out" bench/results.json <<PY
import json, sys
from pathlib import Path
out, results_path = Path(sys.argv[1]), Path(sys.argv[2])
rounds = [json.loads(p.read_text()) for p in sorted(out.glob("round-*.json"))]
results = json.loads(results_path.read_text())
results["hardened"] = {
    "commit": "$commit",
    "compiler": """$("$(cache CMAKE_CXX_COMPILER)" --version | head -1)""",
    "flags": "$(cache CMAKE_CXX_FLAGS) $(cache CMAKE_CXX_FLAGS_RELEASE)".strip(),
    "cpu": """$(lscpu | sed -n 's/^Model name: *//p' | head -1)""",
    "pinned_to": "CPU $cpu of $allowed",
    "date": "$(date -u +%Y-%m-%d)",
    "seconds": $((SECONDS - started)),
    "samples": $samples,
    "ratios": {name: [r[name] for r in rounds] for name in rounds[0]},
}
results_path.write_text(json.dumps(results, indent=1) + "\n")
PY
python3 bench/report.py render bench/results.json bench/RESULTS.md \
  bench/sort_time.png README.md
