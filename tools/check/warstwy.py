#!/usr/bin/env python3
"""A library's files include only headers of the libraries it links.

Usage: warstwy.py [SOURCE_DIR]

Each folder of src/ is one library. Its links are read from the
target_link_libraries of its CMakeLists.txt, followed through the
libraries they name (the links are PUBLIC); an include "lib/..." of a
folder that is not among them builds only while it needs nothing that
must be linked, so it is named here. Exit status 1 when any.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)
ADD = re.compile(r'\badd_(?:library|executable)\(\s*([A-Za-z0-9_]+)')
LINK = re.compile(r'\btarget_link_libraries\(\s*([A-Za-z0-9_]+)([^)]*)\)', re.S)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    src = os.path.join(root, "src")
    folders = sorted(d for d in os.listdir(src) if os.path.isfile(os.path.join(src, d, "CMakeLists.txt")))

    folder_of = {}  # CMake target -> src folder
    names = {}      # src folder -> what its targets link
    for folder in folders:
        text = re.sub(r"#[^\n]*", "", open(os.path.join(src, folder, "CMakeLists.txt")).read())
        for target in ADD.findall(text):
            folder_of[target] = folder
        names[folder] = set()
        for _, rest in LINK.findall(text):
            names[folder].update(w for w in rest.split() if w not in KEYWORDS)

    def links(folder):
        seen, todo = {folder}, [folder]
        while todo:
            for name in names[todo.pop()]:
                other = folder_of.get(name)
                if other and other not in seen:
                    seen.add(other)
                    todo.append(other)
        return seen

    faults = []
    for folder in folders:
        allowed = links(folder)
        for base, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                text = open(path, encoding="utf-8", errors="replace").read()
                for lib in INCLUDE.findall(text):
                    if lib in folders and lib not in allowed:
                        faults.append(f"{os.path.relpath(path, root)}: includes a header of {lib}, "
                                      f"which the library {folder} does not link")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
