#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmark in Release, runs it, writes the medians as JSON, prints
# the ratio table that README shows and draws bench/sort_time.png.
#
# Each contender runs in a process of its own, so that no contender inherits
# a heap another has fragmented; the rounds interleave the contenders in a
# shuffled order, and each figure is the median over the rounds. GLib is told
# to take its nodes from malloc too: its slice allocator otherwise hands a
# sorted-then-freed list's scattered nodes to the next list, and GList's
# figures would measure the order of the benchmarks, not the list code.
#   bench/run.sh [rounds (default 5)] [build dir (default build/bench)]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-5}
build=${2:-build/bench}

export G_SLICE=always-malloc

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target list_bench >/dev/null
bench=$build/bench/list_bench
out=$build/bench_results
rm -rf "$out" && mkdir -p "$out"

contenders=$("$bench" --benchmark_list_tests | cut -d/ -f2 | sort -u)
for round in $(seq "$rounds"); do
  for contender in $(printf '%s\n' $contenders | shuf); do
    echo "round $round: $contender" >&2
    "$bench" --benchmark_filter="/$contender/" --benchmark_min_time=0.2 \
      --benchmark_format=json >"$out/$round-${contender//:/_}.json"
  done
done

python3 bench/report.py "$out" bench/results.json "$out/sort_random.dat"
gnuplot -e "data='$out/sort_random.dat'; output='bench/sort_time.png'" bench/sort_time.gp
echo "wrote bench/results.json and bench/sort_time.png" >&2
