#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The printers' files as shipped: each Python module compiles, and the
natvis, which Visual Studio reads and nothing here runs, is well-formed XML
whose types and fields are the headers' own.

    check_files.py DEBUG_DIR INCLUDE_DIR
"""
import os
import py_compile
import re
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

NATVIS = "{http://schemas.microsoft.com/vstudio/debugger/natvis/2010}"


def main(debug_dir, include_dir):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for name in sorted(os.listdir(debug_dir)):
            if name.endswith(".py"):
                try:
                    py_compile.compile(os.path.join(debug_dir, name),
                                       cfile=os.path.join(scratch, name + "c"),
                                       doraise=True)
                except py_compile.PyCompileError as error:
                    failures.append(str(error))

    headers = ""
    for name in ("linked_list.h", "linked_list.hpp"):
        with open(os.path.join(include_dir, name), encoding="utf-8") as f:
            headers += f.read()
    declared = set(re.findall(r"\b[A-Za-z_][A-Za-z0-9_]*\b", headers))
    root = ElementTree.parse(os.path.join(debug_dir, "linked_list.natvis"))
    types = root.findall(NATVIS + "Type")
    if not types:
        failures.append("the natvis describes no type")
    for kind in types:
        name = kind.get("Name")
        for part in re.findall(r"[A-Za-z_][A-Za-z0-9_]*", name):
            if part not in declared:
                failures.append("type %s: %s is not in the headers" %
                                (name, part))
        for element in kind.iter():
            text = " ".join(filter(None, [element.text, element.get(
                "Condition")]))
            # What Visual Studio evaluates: expressions and {braced} parts.
            if element.tag == NATVIS + "DisplayString":
                text = " ".join(re.findall(r"\{([^}]*)\}", element.text or "")
                                + [element.get("Condition") or ""])
            text = re.sub(r'"[^"]*"', "", text)
            for word in re.findall(r"\b[A-Za-z_][A-Za-z0-9_]*\b", text):
                if word in ("s", "na") or word.isdigit():
                    continue  # format specifiers
                if word not in declared:
                    failures.append("type %s: %s is not in the headers" %
                                    (name, word))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
