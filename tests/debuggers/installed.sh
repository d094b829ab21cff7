#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# gdb finds the printers by itself for a shared library installed anywhere:
# installed into a prefix that is then moved elsewhere, and unpacked from
# the .tar.gz cpack makes of the same build. In each, the debuggee is built
# against the library there, and gdb, allowed to auto-load from that
# library's folder and given no source command, must print what gdb.txt
# says (run_debugger.py gdb-auto-load).
#   installed.sh <build dir> <source dir> <work dir> <c++ compiler> <python>
#                <the build's compiler and linker flags>
set -euo pipefail
build=$1 source=$2 work=$3 cxx=$4 python=$5 flags=${6:-}
here=$source/tests/debuggers
rm -rf "$work" && mkdir -p "$work"

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/moved"
cpack --config "$build/CPackConfig.cmake" -G TGZ -B "$work/pack" >/dev/null
mkdir "$work/unpacked"
tar -xzf "$work"/pack/*.tar.gz -C "$work/unpacked"

status=0
for root in "$work/moved" "$work/unpacked"; do
  lib=$(dirname "$(find "$root" -name 'liblinked_list.so.*-gdb.py')")
  echo "== ${root##*/}: the auto-load script beside ${lib#"$root"/}"
  # shellcheck disable=SC2086 # the flags are words
  "$cxx" $flags -std=c++17 -g -O0 "$here/debuggee.cpp" -I"$root/include" \
    -L"$lib" -llinked_list -Wl,-rpath,"$lib" -o "$root/debuggee"
  "$python" "$here/run_debugger.py" gdb-auto-load "$root/debuggee" \
    "$here/gdb.commands" "$here/gdb.txt" "$root/share/linked_list/debug" ||
    status=1
done
exit $status
