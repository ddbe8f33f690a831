# SPDX-License-Identifier: GPL-3.0-or-later
"""Writing a generated data file, or checking that the one in the tree is current."""

import os


def write_or_check(path, text, check, summary):
    """With check, returns 1 when the file at path differs from text (or is missing), else 0;
    otherwise writes text there. Prints what it found or did; summary describes the contents."""
    name = os.path.relpath(path)
    if check:
        try:
            with open(path, encoding="utf-8", newline="") as f:
                current = f.read()
        except FileNotFoundError:
            current = None
        if current != text:
            print(f"error: {name} is out of date; run the script without --check")
            return 1
        print(f"{name} is current: {summary}")
        return 0
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print(f"wrote {name}: {summary}")
    return 0
