#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Drops the exception-handling branches from a gcovr JSON tracefile.

gcovr's --exclude-throw-branches judges each branch where gcov prints it,
and gcov marks a branch "(throw)" only in a copy of a function that ran: a
template or inline function that one test program instantiated but never
ran leaves its throw branches unmarked, and they count as missed. gcovr
merges the marks of every copy, so that after the merge each branch that
is a throw branch in any copy says so: dropped here instead.

    drop_throw_branches.py IN.json OUT.json
"""
import json
import sys


def main(source, target):
    with open(source, encoding="utf-8") as f:
        report = json.load(f)
    for entry in report["files"]:
        for line in entry["lines"]:
            line["branches"] = [b for b in line["branches"] if not b["throw"]]
    with open(target, "w", encoding="utf-8") as f:
        json.dump(report, f)


if __name__ == "__main__":
    main(*sys.argv[1:])
