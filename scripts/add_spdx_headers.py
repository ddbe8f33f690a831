#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Gives every source file the licence's SPDX line in its first lines, in the file's comment form
(after a shebang line where there is one).

  python3 scripts/add_spdx_headers.py           adds the line to each file that lacks it
  python3 scripts/add_spdx_headers.py --check   lists those files and fails if there are any
"""

import os
import sys

IDENTIFIER = "SPDX-License-Identifier: GPL-3.0-or-later"
FOLDERS = ("src", "tests", "bench", "scripts", "cmake", "packaging")
COMMENTS = {".cpp": "//", ".hpp": "//", ".qml": "//", ".py": "#", ".sh": "#", ".cmake": "#"}
HEAD_LINES = 5  # how far down the line may stand


def comment_of(name):
    if name == "CMakeLists.txt":
        return "#"
    return COMMENTS.get(os.path.splitext(name)[1])


def source_files(root):
    """(path, comment) of every source file under the folders, and the top CMakeLists.txt."""
    yield os.path.join(root, "CMakeLists.txt"), "#"
    for folder in FOLDERS:
        for top, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                comment = comment_of(name)
                if comment:
                    yield os.path.join(top, name), comment


def has_identifier(text):
    return any(IDENTIFIER in line for line in text.splitlines()[:HEAD_LINES])


def with_identifier(text, comment):
    line = f"{comment} {IDENTIFIER}\n"
    if text.startswith("#!"):
        shebang, newline, rest = text.partition("\n")
        return shebang + "\n" + line + rest if newline else shebang + "\n" + line
    return line + text


def main(argv):
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        sys.exit(__doc__)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    lacking = []
    for path, comment in source_files(root):
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
        if has_identifier(text):
            continue
        lacking.append(os.path.relpath(path, root))
        if not check:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(with_identifier(text, comment))
    for path in lacking:
        print(f"no SPDX line: {path}" if check else f"added the SPDX line: {path}")
    if check and lacking:
        print(f"{len(lacking)} file(s) lack '{IDENTIFIER}' in their first {HEAD_LINES} lines; "
              "python3 scripts/add_spdx_headers.py adds it")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
