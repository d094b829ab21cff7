#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# How long gdb and lldb take to print a list of 10^6 nodes with the
# printers, at their default limits on items shown (gdb's print elements,
# 200; lldb's target.max-children-count, 256): the head, from the C API, and
# a linked_list::list. Each time is the whole debugger run, less a run that
# prints nothing, the median of five. A benchmark, never a test.
#   bench/debugger_print.sh [build folder]   (default build/native)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/native}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -std=c++17 -g -O0 -Ilist/include bench/print_long_list.cpp \
  "$build/list/liblinked_list.a" -o "$work/long"

lldb_python=$(ls -d /usr/lib/llvm-*/lib/python3*/dist-packages 2>/dev/null |
  head -n 1)
median() { sort -n | sed -n 3p; }
seconds() { # a command, run five times: the median of its wall times
  for _ in 1 2 3 4 5; do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc
  done | median
}
gdb_run() {
  gdb -nx -batch -ex "source debug/linked_list_gdb.py" -ex "break stop_here" \
    -ex run -ex up "$@" "$work/long"
}
lldb_run() {
  PATH=/usr/bin:$PATH PYTHONPATH=$lldb_python lldb --no-lldbinit -b \
    -o "command script import debug/linked_list_lldb.py" \
    -o "breakpoint set -n stop_here" -o run -o up "$@" "$work/long"
}
report() { # what, the run with the print, the run without
  printf '%-44s %6.2f s\n' "$1" "$(echo "$2 - $3" | bc)"
}
base=$(seconds gdb_run)
report "gdb: print head (200 of 10^6)" "$(seconds gdb_run -ex 'print head')" \
  "$base"
report "gdb: print items (200 of 10^6)" \
  "$(seconds gdb_run -ex 'print items')" "$base"
if [ -n "$lldb_python" ]; then
  base=$(seconds lldb_run)
  report "lldb: frame variable -P 1 head (256 of 10^6)" \
    "$(seconds lldb_run -o 'frame variable -P 1 head')" "$base"
  report "lldb: frame variable items (256 of 10^6)" \
    "$(seconds lldb_run -o 'frame variable items')" "$base"
fi
