#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The project's static checks of the tree rather than of a build, one per
# call, each run by CTest as the test lint.<check> (the lint preset, whose
# build runs clang-tidy and cppcheck over the code as it compiles):
#   lint.sh format   <source dir>   clang-format, as committed
#   lint.sh licence  <source dir>   reuse lint: every file's licence
# The files are those git tracks, so that nothing generated is judged.
set -euo pipefail
check=$1 source=$2
cd "$source"

case $check in
format)
  mapfile -t files < <(git ls-files '*.c' '*.cpp' '*.h' '*.hpp')
  clang-format --dry-run -Werror "${files[@]}"
  echo "clang-format: ${#files[@]} files as formatted"
  ;;
licence)
  # REUSE's own check: every file's licence and copyright, from its
  # header or from .reuse/dep5.
  reuse lint
  ;;
*)
  echo "no check '$check'" >&2
  exit 2
  ;;
esac
