# SPDX-License-Identifier: MIT
# shellcheck shell=bash
#
# What every package check does with a copy of the library it made, sourced
# by test_packages.sh (the archives), debian.sh and rpm.sh: build the C
# consumers against the copy, and run the demo against its transcript. The
# caller says where the copy is, through cmake's arguments and pkg-config's
# environment, and runs what is built, under Wine where it must.
packages_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
consumer=$packages_here/../consumers
transcript=$packages_here/../demo/transcript.txt

# The find_package consumer in <source> configured and built in <build dir>.
#   cmake_consumer <source> <build dir> [cmake arguments...]
cmake_consumer() {
  local src=$1 build=$2
  shift 2
  cmake -S "$src" -B "$build" -G Ninja --no-warn-unused-cli "$@" >/dev/null
  cmake --build "$build" >/dev/null
}

# consumer.c compiled by <cc> into <program>, strictly, with what pkg-config
# gives for linked_list under the options given.
#   pkg_config_consumer <cc> <program> [pkg-config options...]
pkg_config_consumer() {
  local cc=$1 program=$2 flags
  shift 2
  flags=$(pkg-config "$@" --cflags --libs linked_list)
  # shellcheck disable=SC2086
  "$cc" -std=c11 -Wall -Wextra -pedantic -Werror "$consumer/consumer.c" \
    -o "$program" $flags
}

# The Meson consumer (tests/consumers/meson.build) set up in <build dir>
# with dependency() finding the library by <method>, pkg-config or cmake,
# and built; the caller says where the library is, through
# PKG_CONFIG_PATH or CMAKE_PREFIX_PATH, and runs <build dir>/consumer.
#   meson_consumer <build dir> <method> [meson arguments...]
meson_consumer() {
  local build=$1 method=$2
  shift 2
  meson setup "$build" "$consumer" -Dmethod="$method" "$@" >/dev/null || {
    tail -n 20 "$build/meson-logs/meson-log.txt"
    return 1
  }
  meson compile -C "$build" >/dev/null
}

# The demo, run by the command given with an empty line for its input,
# prints its transcript exactly (Windows' line ends aside).
#   demo_prints_transcript <command...>
demo_prints_transcript() {
  echo | "$@" | tr -d '\r' | cmp - "$transcript"
}
