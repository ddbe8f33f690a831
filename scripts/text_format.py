# SPDX-License-Identifier: GPL-3.0-or-later
"""The layout rules every code text shares, whether built into the program or in the sample
document: its line count, clean line ends and blank lines, and a steady indentation step."""


def layout_errors(where, text, low, high, step=None):
    """Returns the layout errors of one text of low..high lines indented by multiples of step."""
    errors = []
    lines = text.split("\n")
    if not low <= len(lines) <= high:
        errors.append(f"{where}: {len(lines)} lines, must be {low}..{high}")
    if "\t" in text:
        errors.append(f"{where}: contains a tab")
    if "\r" in text:
        errors.append(f"{where}: contains a carriage return")
    if "\n\n\n" in text:
        errors.append(f"{where}: three consecutive line feeds")
    if text.startswith("\n") or text.endswith("\n"):
        errors.append(f"{where}: begins or ends with a line break")
    if not text.strip():
        errors.append(f"{where}: empty")
    for n, line in enumerate(lines, 1):
        if line != line.rstrip():
            errors.append(f"{where}: trailing blank on line {n}")
    if step:
        odd = [n for n, line in enumerate(lines, 1)
               if line.strip() and (len(line) - len(line.lstrip(" "))) % step]
        if odd:
            errors.append(f"{where}: indentation not a multiple of {step} on lines {odd[:5]}")
    return errors
