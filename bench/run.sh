#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Builds the benchmarks in Release, runs them, and has bench/report.py write
# from what they measured: bench/results.json (every median with its
# spread, the memory and comparison counts, and the commit, compiler, flags
# and machine), the full report bench/RESULTS.md, bench/sort_time.png, and
# README's performance section.
#
# Every contender runs at every size in a process of its own, so that none
# inherits a heap another has fragmented. Each round runs all those
# processes in a freshly shuffled order, pinned to one CPU; every figure is
# the median over the rounds. GLib is told to take its nodes from malloc,
# like everyone else: its slice allocator would otherwise hand a sorted and
# freed list's scattered nodes to the next list, and GList's figures would
# measure the order of the benchmarks rather than the list code.
#
#   bench/run.sh [rounds (default 5)] [build dir (default build/bench)]
#   BENCH_SIZES="1000 10000" bench/run.sh 1    a quick look, README untouched
#
# README's benchmark section says how long the recorded run took; most of
# it goes on the rounds at 10^7 nodes.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=${2:-build/bench}
started=$SECONDS

export G_SLICE=always-malloc

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DLINKED_LIST_BUILD_DEMO=OFF -DLINKED_LIST_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target list_bench >/dev/null
bench=$build/bench/list_bench
out=$build/bench_results
rm -rf "$out" && mkdir -p "$out"

names=$("$bench" --benchmark_list_tests)
contenders=$(cut -d/ -f2 <<<"$names" | sort -u)
all_sizes=$(awk -F/ '{print $(NF - 1)}' <<<"$names" | sort -nu)
sizes=${BENCH_SIZES:-$all_sizes}

# Pinned to the last CPU this process may run on (under taskset or a
# container's limit, not always the machine's last), so that every run meets
# the same caches.
allowed=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
cpu=${allowed##*[,-]}
pin=()
if command -v taskset >/dev/null && [ -n "$cpu" ] && taskset -c "$cpu" true 2>/dev/null; then
  pin=(taskset -c "$cpu")
fi

for round in $(seq "$rounds"); do
  for run in $(for c in $contenders; do for n in $sizes; do echo "$c:$n"; done; done | shuf); do
    contender=${run%:*} size=${run#*:}
    echo "round $round of $rounds: $contender at $size ($((SECONDS - started)) s)" >&2
    "${pin[@]}" "$bench" --benchmark_filter="^[a-z_]+/$contender/([a-z]+/)?$size/" \
      --benchmark_min_time=0.3 --benchmark_format=json \
      >"$out/run-$round-$contender-$size.json" 2>/dev/null
  done
done

for contender in $contenders; do
  "${pin[@]}" "$bench" --profile "$contender" 1000000 >"$out/profile-$contender.json" \
    2>/dev/null || rm -f "$out/profile-$contender.json"
done
"$bench" --digest >"$out/digest.json"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
cxx=$(cache CMAKE_CXX_COMPILER)
commit=$(git rev-parse HEAD)
git diff --quiet HEAD -- list bench || commit="$commit (with uncommitted changes)"
python3 - "$out/meta.json" <<EOF
import json, sys
json.dump({
    "commit": "$commit",
    "compiler": """$("$cxx" --version | head -1)""",
    "flags": "$(cache CMAKE_CXX_FLAGS) $(cache CMAKE_CXX_FLAGS_RELEASE)".strip(),
    "cpu": """$(lscpu | sed -n 's/^Model name: *//p' | head -1)""",
    "caches": """$(lscpu | sed -n 's/^\(L[123][di]* cache\): *\(.*\)$/\1 \2/p' | paste -sd, | sed 's/,/, /g')""",
    "cpus": $(nproc),
    "cpus_allowed": "$allowed",
    "pinned_to": "${pin[*]:-not pinned}",
    "memory_gib": round($(awk '/MemTotal/ {print $2}' /proc/meminfo) / 1048576, 1),
    "kernel": "$(uname -sr)",
    "libc": """$(ldd --version | head -1)""",
    "glib": "$(pkg-config --modversion glib-2.0 2>/dev/null || echo none)",
    "boost": "$(sed -n 's/^#define BOOST_LIB_VERSION "\(.*\)"/\1/p' /usr/include/boost/version.hpp)",
    "pinned": ${#pin[@]} > 0,
    "rounds": $rounds,
    "sizes": [$(tr -s ' \n' '\n' <<<"$sizes" | grep . | paste -sd,)],
    "date": "$(date -u +%Y-%m-%d)",
    "seconds": $((SECONDS - started)),
}, open(sys.argv[1], "w"), indent=1)
EOF

if [ "$sizes" = "$all_sizes" ]; then
  python3 bench/report.py rounds "$out" bench/results.json bench/RESULTS.md \
    bench/sort_time.png README.md
else
  python3 bench/report.py rounds "$out" "$out/results.json" "$out/RESULTS.md" \
    "$out/sort_time.png" -
  echo "a partial run: results in $out, README untouched" >&2
fi
