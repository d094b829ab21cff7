#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The coverage report of the library's sources and linked_list.hpp, from
# the coverage builds (plain, checked, hardened) after their tests have
# run: an HTML report in the first build, and the line and branch tables
# here. Fails below 100% of either, markers aside.
#   report.sh <coverage build> <another coverage build>...
set -euo pipefail
here=$(dirname "$0")
plain=$1
gcovr --config "$here/gcovr.cfg" --json "$plain/coverage-raw.json" "$@"
python3 "$here/drop_throw_branches.py" "$plain/coverage-raw.json" \
  "$plain/coverage.json"
mkdir -p "$plain/coverage"
report=(gcovr --root "$here/../.." --add-tracefile "$plain/coverage.json")
"${report[@]}" --html-details "$plain/coverage/index.html"
"${report[@]}" --txt
"${report[@]}" --txt --branches --fail-under-line 100 --fail-under-branch 100
echo "HTML report: $plain/coverage/index.html"
