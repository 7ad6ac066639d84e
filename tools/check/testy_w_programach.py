#!/usr/bin/env python3
"""Every tests/**/test_*.cpp is compiled into a program that CTest runs.

Usage: testy_w_programach.py BUILD_DIR

Reads the build's compile_commands.json (which object of which target each
source becomes) and its CTest files (which programs are run), and names
every test file that no test program compiles. Exit status 1 when any.
"""
import json
import os
import re
import shlex
import sys


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = os.path.abspath(sys.argv[1])
    source = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))

    # The programs CTest runs, by the file name of their executable, as the
    # CTestTestfile.cmake files of the build declare them (whether built
    # yet or not).
    run = set()
    declared = re.compile(r'^add_test\(\[=\[[^]]*\]=\]\s+"([^"]+)"', re.M)
    for folder, _, files in os.walk(build):
        if "CTestTestfile.cmake" in files:
            with open(os.path.join(folder, "CTestTestfile.cmake")) as f:
                run.update(os.path.basename(exe) for exe in declared.findall(f.read()))

    # The targets each source is compiled for: the object's folder is
    # CMakeFiles/<target>.dir/.
    targets_of = {}
    with open(os.path.join(build, "compile_commands.json")) as f:
        for entry in json.load(f):
            words = shlex.split(entry["command"])
            if "-o" not in words:
                continue
            output = words[words.index("-o") + 1]
            target = next((p[:-4] for p in output.split("/") if p.endswith(".dir")), None)
            path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
            targets_of.setdefault(path, set()).add(target)

    missing = []
    for folder, _, files in os.walk(os.path.join(source, "tests")):
        for name in files:
            if name.startswith("test_") and name.endswith(".cpp"):
                path = os.path.join(folder, name)
                if not (targets_of.get(path, set()) & run):
                    missing.append(os.path.relpath(path, source))
    for path in sorted(missing):
        print(f"{path}: a test file that no test program builds "
              "(a test folder builds its test_*.cpp; see tests/CMakeLists.txt)", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
