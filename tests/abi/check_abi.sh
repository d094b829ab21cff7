#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The ABI guard: the shared library as built, against the ABI recorded at
# the last release (list/abi/liblinked_list-<major>.<minor>.abi, written by
# abidw). Removing or changing a function, or changing a type it takes or
# gives (list_node, the comparison types), fails. Adding a function fails
# unless the header's minor version is above the recorded one, CHANGELOG.md
# names the function under "Unreleased", and the library exports it in the
# version node of that minor version (LINKED_LIST_<major>.<minor>), not an
# older one, where a program built against it would start on an older
# library and fail at its first call.
#   check_abi.sh <recorded .abi> <library> <public header dir> <changelog>
set -euo pipefail
recorded=$1 library=$2 headers=$3 changelog=$4

[[ $(basename "$recorded") =~ -([0-9]+)\.([0-9]+)\.abi$ ]] ||
  { echo "no version in the record's name: $recorded"; exit 2; }
recorded_major=${BASH_REMATCH[1]} recorded_minor=${BASH_REMATCH[2]}
version() {
  sed -n "s/^#define LINKED_LIST_VERSION_$1 \([0-9]*\)$/\1/p" \
    "$headers/linked_list.h"
}
major=$(version MAJOR) minor=$(version MINOR)

status=0
report=$(abidiff --no-show-locs "$recorded" "$library") ||
  status=$?
if ((status & 3)); then
  echo "abidiff could not compare (status $status):"
  echo "$report"
  exit 2
fi
if ((status == 0)); then
  echo "the ABI is the recorded $recorded_major.$recorded_minor ABI"
  exit 0
fi

echo "$report"
# "Functions changes summary: 0 Removed, 1 Changed, 2 Added functions", and
# the same for variables and for symbols without debug information.
count() {
  sed -n "s/.*changes summary: .*\b\([0-9][0-9]*\) $1.*/\1/p" <<<"$report" |
    awk '{ n += $1 } END { print n + 0 }'
}
removed=$(count Removed) changed=$(count Changed)
if ((status & 8 || removed || changed)); then
  echo "FAIL: the ABI is not the recorded one: $removed removed, $changed changed"
  exit 1
fi

mapfile -t added < <(sed -n "s/^ *\[A\] 'function [^(]*[ *]\([a-z_][a-z0-9_]*\)(.*/\1/p" \
  <<<"$report")
if ((major != recorded_major || minor <= recorded_minor)); then
  echo "FAIL: ${added[*]:-symbols} added, but the version is still $major.$minor:" \
    "an added function needs $recorded_major.$((recorded_minor + 1))"
  exit 1
fi
unreleased=$(awk '/^## \[Unreleased\]/ {on = 1; next} /^## / {on = 0} on' \
  "$changelog")
missing=()
for name in "${added[@]}"; do
  grep -q "\b$name\b" <<<"$unreleased" || missing+=("$name")
done
if ((${#missing[@]})); then
  echo "FAIL: added, but not named under Unreleased in CHANGELOG.md: ${missing[*]}"
  exit 1
fi
misplaced=()
node=LINKED_LIST_$major.$minor
for name in "${added[@]}"; do
  # objdump -T: "... DF .text ... <version node> <name>"
  exported=$(objdump -T "$library" | awk -v name="$name" '$NF == name {print $(NF - 1)}')
  [ "$exported" = "$node" ] || misplaced+=("$name (in ${exported:-no node}, needs $node)")
done
if ((${#misplaced[@]})); then
  printf 'FAIL: exported in a version node older than the first version that has it: %s\n' \
    "${misplaced[@]}"
  exit 1
fi
echo "added in $major.$minor, named in CHANGELOG.md, exported in $node: ${added[*]}"
