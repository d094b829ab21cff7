#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The project's static checks, one per call, each run by CTest as the test
# lint.<check> (configure with -DLINKED_LIST_LINT=ON, or the lint preset):
#   lint.sh format   <source dir>               clang-format, as committed
#   lint.sh licence  <source dir>               an SPDX line in every file
#   lint.sh tidy     <source dir> <build dir>   clang-tidy (.clang-tidy)
#   lint.sh cppcheck <source dir>               cppcheck's warnings
#   lint.sh ci       <source dir>               the hosted CI's jobs are the
#                                               legs of .ci/run
#   lint.sh ci       <source dir>               the hosted CI's jobs are the
#                                               legs of .ci/run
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
  # In the first two lines, since a script's first line is its
  # interpreter. The licence itself, the corpus and data files carry none.
  untagged=()
  while IFS= read -r file; do
    head -n 2 "$file" | grep -q 'SPDX-License-Identifier: MIT' ||
      untagged+=("$file")
  done < <(git ls-files | grep -Ev '^(LICENSE|fuzz/corpus/.*|.*\.(txt|json|png|abi))$'
    git ls-files '*CMakeLists.txt')
  if ((${#untagged[@]})); then
    printf 'no SPDX-License-Identifier line: %s\n' "${untagged[@]}"
    exit 1
  fi
  echo "licence tags: every file"
  ;;
ci)
  legs=$(bash .ci/run --list | awk '{print $1}')
  jobs=$(awk '/^ *leg:$/ {on = 1; next} on && /^ *- / {print $2; next} {on = 0}' \
    .github/workflows/ci.yml)
  if [ "$legs" != "$jobs" ]; then
    echo "the hosted CI's jobs are not the legs of .ci/run, in order:"
    diff <(echo "$legs") <(echo "$jobs") || true
    exit 1
  fi
  echo "hosted CI: one job per leg, $(wc -l <<<"$legs") legs"
  ;;
tidy)
  # The library, the demo, and the C++ interface through its tests: those
  # of them this build compiles (ui_windows.cpp only for Windows), one
  # clang-tidy per file and processor.
  files=()
  for file in list/*.cpp demo/*.cpp tests/cxx_list*_test.cpp \
    tests/cxx20_concepts_test.cpp; do
    # The strict-warnings test is compiled with the compiler's own flags.
    [[ $file == *warnings_test* ]] && continue
    grep -qF "\"$PWD/$file\"" "$3/compile_commands.json" && files+=("$file")
  done
  if ! out=$(printf '%s\n' "${files[@]}" |
    xargs -P "$(nproc)" -n 1 clang-tidy -p "$3" --quiet 2>&1); then
    grep -v 'warnings generated\.$' <<<"$out"
    exit 1
  fi
  echo "clang-tidy: ${#files[@]} files clean"
  ;;
cppcheck)
  cppcheck --enable=warning,performance,portability --std=c++17 \
    --language=c++ --error-exitcode=1 --inline-suppr --quiet \
    -I list/include -I list list demo
  echo "cppcheck: clean"
  ;;
*)
  echo "no check '$check'" >&2
  exit 2
  ;;
esac
