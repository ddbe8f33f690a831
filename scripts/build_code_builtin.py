#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds data/code-builtin.json from the per-language sources in data/code-builtin/.

Code mode ships one short program and two longer snippets per language inside the
application, so a language can be practised before the large sample document is loaded.
Each source file data/code-builtin/<id>.txt holds exactly three texts separated by lines
that are exactly SEPARATOR: the program first, then the two snippets. It may begin with
one header line for reviewers, followed by a separator; the header is not part of the data.

  build_code_builtin.py          validate every language, write the JSON
  build_code_builtin.py --check  validate, and fail if the committed JSON is out of date
"""
import json
import os
import sys

from generated_file import write_or_check
from text_format import layout_errors

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "data", "code-builtin")
OUT = os.path.join(ROOT, "data", "code-builtin.json")
SAMPLES = os.path.join(ROOT, "data", "code-samples")
SEPARATOR = "~~~~~~~~"

# Menu order: id, display name, difficulty (1 easy .. 5 hard), indentation step.
# The step is the unit every indented line must be a multiple of; the Lisps align
# continuation lines under their first argument, so they have none.
LANGUAGES = [
    ("python", "Python", 2, 4),
    ("javascript", "JavaScript", 3, 2),
    ("typescript", "TypeScript", 4, 2),
    ("java", "Java", 4, 4),
    ("c", "C", 4, 4),
    ("cpp", "C++", 5, 4),
    ("csharp", "C#", 4, 4),
    ("go", "Go", 3, 4),
    ("rust", "Rust", 5, 4),
    ("ruby", "Ruby", 2, 2),
    ("php", "PHP", 3, 4),
    ("swift", "Swift", 4, 4),
    ("kotlin", "Kotlin", 3, 4),
    ("scala", "Scala", 4, 2),
    ("haskell", "Haskell", 5, 2),
    ("lua", "Lua", 2, 2),
    ("bash", "Bash", 4, 2),
    ("sql", "SQL", 3, 2),
    ("html", "HTML", 3, 2),
    ("css", "CSS", 3, 2),
    ("r", "R", 3, 2),
    ("perl", "Perl", 5, 4),
    ("dart", "Dart", 3, 2),
    ("elixir", "Elixir", 4, 2),
    ("clojure", "Clojure", 5, None),
    ("scheme", "Scheme (Lisp)", 4, None),
]

PROGRAM_LINES = (4, 9)
SNIPPET_LINES = (6, 21)
MAX_LINE = 79


def split_source(text):
    """Returns (texts, errors) for one source file's content."""
    errors = []
    if "\r" in text:
        errors.append("contains carriage returns; use LF line endings")
    if text.endswith("\n"):
        text = text[:-1]
    blocks, current = [], []
    for n, line in enumerate(text.split("\n"), 1):
        if line == SEPARATOR:
            blocks.append(current)
            current = []
        else:
            if line.startswith("~~~") and set(line.rstrip()) == {"~"}:
                errors.append(f"line {n}: {line!r} looks like a separator but is not "
                              f"exactly {SEPARATOR!r}")
            current.append(line)
    blocks.append(current)
    if len(blocks) == 4:
        if len(blocks[0]) != 1:
            errors.append(f"the header has {len(blocks[0])} lines, want one")
        blocks = blocks[1:]
    elif len(blocks) == 3 and len(blocks[0]) == 1:
        # A one-line program is too short anyway: this is a header and two texts.
        errors.append("a header line and only two texts, want three")
    elif len(blocks) != 3:
        errors.append(f"{len(blocks)} blocks, want a header line and three texts")
    return ["\n".join(lines) for lines in blocks], errors


def check_text(where, s, kind, step):
    """Returns the format errors of one text."""
    low, high = PROGRAM_LINES if kind == "program" else SNIPPET_LINES
    errors = layout_errors(where, s, low, high, step)
    lines = s.split("\n")
    if kind == "program" and s[:1].isspace():
        errors.append(f"{where}: does not start at column 0")
    bad = sorted({c for c in s if ord(c) > 126 or (ord(c) < 32 and c != "\n")})
    if bad:
        errors.append(f"{where}: characters outside printable ASCII: {bad!r}")
    for n, line in enumerate(lines, 1):
        if len(line) > MAX_LINE:
            errors.append(f"{where}: line {n} has {len(line)} characters, max {MAX_LINE}")
    used = [len(line) - len(line.lstrip(" ")) for line in lines if line.startswith(" ") and line.strip()]
    if step and used and min(used) != step:
        errors.append(f"{where}: smallest indentation is {min(used)}, want {step}")
    return errors


def sample_texts():
    """The snippets of the large sample document, to keep the built-in texts apart."""
    found = {}
    if not os.path.isdir(SAMPLES):
        return found
    for name in sorted(os.listdir(SAMPLES)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(SAMPLES, name), encoding="utf-8", errors="replace") as f:
            blocks = f.read().split("\n" + SEPARATOR + "\n")
        for i, block in enumerate(blocks[1:], 1):
            found.setdefault(block.strip("\n"), f"{name} #{i}")
    return found


def build():
    """Returns (document, errors)."""
    document, errors, seen = [], [], {}
    samples = sample_texts()
    expected = {lang for lang, *_ in LANGUAGES}
    if os.path.isdir(SRC):
        for name in sorted(os.listdir(SRC)):
            if name.endswith(".txt") and name[:-4] not in expected:
                errors.append(f"{name}: not a language of the menu")
    for lang, name, difficulty, step in LANGUAGES:
        path = os.path.join(SRC, lang + ".txt")
        if not os.path.exists(path):
            errors.append(f"{lang}: {path} is missing")
            continue
        with open(path, "rb") as f:
            raw = f.read()
        try:
            text = raw.decode("ascii")
        except UnicodeDecodeError as e:
            errors.append(f"{lang}: not ASCII at byte {e.start}")
            text = raw.decode("utf-8", errors="replace")
        texts, split_errors = split_source(text)
        errors += [f"{lang}: {e}" for e in split_errors]
        if len(texts) != 3:
            continue
        for i, s in enumerate(texts):
            kind = "program" if i == 0 else "snippet"
            where = f"{lang} {kind}" + (f" {i}" if i else "")
            errors += check_text(where, s, kind, step)
            if s in seen:
                errors.append(f"{where}: same text as {seen[s]}")
            seen.setdefault(s, where)
            if s in samples:
                errors.append(f"{where}: same text as sample {samples[s]}")
        document.append({
            "id": lang,
            "name": name,
            "difficulty": difficulty,
            "code": texts[0],
            "snippets": texts[1:],
        })
    return document, errors


def render(document):
    return json.dumps(document, ensure_ascii=True, indent=2) + "\n"


def main(argv):
    if argv[1:] not in ([], ["--check"]):
        print(__doc__)
        return 2
    document, errors = build()
    for e in errors:
        print("error:", e)
    if errors:
        return 1
    return write_or_check(OUT, render(document), argv[1:] == ["--check"],
                          f"{len(document)} languages, {3 * len(document)} texts")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
