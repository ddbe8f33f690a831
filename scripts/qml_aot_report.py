#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Counts the QML bindings and functions that compile ahead of time to C++ and those that stay
in the interpreter, by re-running the build's qmlcachegen commands with the compiler's log on.

Usage: python3 scripts/qml_aot_report.py [BUILD_DIR] [--list]
"""
import os
import re
import subprocess
import sys
import tempfile


def commands(build_dir):
    text = open(os.path.join(build_dir, "build.ninja"), encoding="utf-8").read()
    for line in text.splitlines():
        line = line.strip()
        if line.startswith("COMMAND = ") and "qmlcachegen" in line and ".qml" in line:
            yield line[len("COMMAND = "):]


def main():
    build_dir = next((a for a in sys.argv[1:] if not a.startswith("--")), "build")
    show = "--list" in sys.argv
    env = dict(os.environ, QT_LOGGING_RULES="qt.qml.compiler.aot=true")
    attempted = failed = 0
    failures = []
    scratch = os.path.join(tempfile.mkdtemp(), "unit.cpp")
    for command in commands(build_dir):
        # Write the generated code to a scratch file, not over the build's.
        command = re.sub(r" -o \S+", " -o " + scratch, command)
        run = subprocess.run(command, shell=True, env=env, capture_output=True, text=True)
        log = run.stderr + run.stdout
        attempted += len(re.findall(r"qt\.qml\.compiler\.aot: Compiling (?:binding|function)", log))
        found = re.findall(r'qt\.qml\.compiler\.aot: Compilation failed: "([^"]*)"', log)
        failed += len(found)
        failures += found
    print(f"{attempted} bindings and functions, {attempted - failed} compiled to C++, {failed} interpreted")
    if show:
        for f in sorted(failures):
            print("  " + f)


if __name__ == "__main__":
    main()
