#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs gdb or lldb over the debuggee with a command file, and compares
everything the debugger prints from the first printed list on with the
expected text, addresses written as 0x? (they change from build to build).

    run_debugger.py gdb|lldb|gdb-auto-load PROGRAM COMMANDS EXPECTED DEBUG_DIR

COMMANDS names the printers' folder @DEBUG_DIR@ and loads them at
@LOAD@; gdb-auto-load leaves that line out, so that gdb must find the
printers by itself (a shared build). Exits 77, which CTest counts as a
skip, when the debugger cannot run Python here.
"""
import glob
import os
import re
import subprocess
import sys

START = "==== lists"


def lldb_python_path():
    """Where lldb's own Python package is: what `lldb -P` says, or, where
    that folder lacks the package (Debian 12's lldb 14 names a wrong one),
    the llvm folder that has it."""
    said = subprocess.run(["lldb", "-P"], capture_output=True, text=True,
                          check=False).stdout.strip()
    candidates = [said] + sorted(
        glob.glob("/usr/lib/llvm-*/lib/python3*/dist-packages"))
    for folder in candidates:
        if os.path.exists(os.path.join(folder, "lldb",
                                       "embedded_interpreter.py")):
            return folder
    return None


def main(debugger, program, commands, expected, debug_dir):
    with open(commands, encoding="utf-8") as f:
        script = f.read().replace("@DEBUG_DIR@", debug_dir)
    load = {
        "gdb": "source %s/linked_list_gdb.py" % debug_dir,
        "gdb-auto-load": "",
        "lldb": "command script import %s/linked_list_lldb.py" % debug_dir,
    }[debugger]
    script = script.replace("@LOAD@", load)
    # One file per run: CTest may run gdb's two at once.
    work = os.path.join(os.path.dirname(os.path.abspath(program)),
                        "debuggee-%s.commands" % debugger)
    with open(work, "w", encoding="utf-8") as f:
        f.write(script)

    env = dict(os.environ)
    if debugger == "lldb":
        folder = lldb_python_path()
        if folder is None:
            print("lldb's Python package is not installed: skipped")
            return 77
        env["PYTHONPATH"] = folder
        # lldb's Python finds its standard library through the first
        # python3 on PATH, which must then be the system's it was built
        # with, not another one a developer put first.
        env["PATH"] = "/usr/bin:" + env.get("PATH", "")
        command = ["lldb", "--no-lldbinit", "-b", "-s", work, program]
    else:
        command = ["gdb", "-nx", "-batch", "-iex",
                   "set auto-load safe-path /", "-x", work, program]
    # From the top of the tree, where the debug information's relative
    # source paths lead.
    run = subprocess.run(command, stdout=subprocess.PIPE,
                         stderr=subprocess.STDOUT, text=True, env=env,
                         cwd=os.path.dirname(os.path.abspath(debug_dir)),
                         timeout=120, check=False)
    output = run.stdout
    lines = output.splitlines(keepends=True)
    starts = [i for i, line in enumerate(lines) if line.rstrip("\n") == START]
    if not starts:
        print("the debugger stopped before printing anything:\n" + output)
        return 1
    shown = "".join(lines[starts[0]:])
    shown = re.sub(r"0x[0-9a-f]+", "0x?", shown)
    with open(expected, encoding="utf-8") as f:
        wanted = f.read()
    if shown != wanted:
        print("--- got:\n%s--- expected:\n%s---" % (shown, wanted))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
