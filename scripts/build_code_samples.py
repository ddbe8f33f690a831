#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds data/code-samples.json from the per-language sources in data/code-samples/.

Each source file data/code-samples/<id>.txt holds the snippets of one language,
separated by a line that is exactly SEPARATOR. Text before the first separator
is a free comment for reviewers and is not a snippet.

  build_code_samples.py            validate every present language, write the JSON
  build_code_samples.py --check ID validate one language only, write nothing
"""
import json
import os
import sys

from text_format import layout_errors

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "data", "code-samples")
OUT = os.path.join(ROOT, "data", "code-samples.json")
SEPARATOR = "~~~~~~~~"

# Menu order of the languages and the number of snippets each must have.
LANGUAGES = [
    "python", "javascript", "typescript", "java", "c", "cpp", "csharp", "go",
    "rust", "ruby", "php", "swift", "kotlin", "scala", "haskell", "lua", "bash",
    "sql", "html", "css", "r", "perl", "dart", "elixir", "clojure", "scheme",
]
EXPECTED = {lang: (98 if lang == "sql" else 100) for lang in LANGUAGES}
INDENT_WIDTH = {"python": 4, "java": 4, "csharp": 4, "go": 4}


def read_snippets(lang):
    with open(os.path.join(SRC, lang + ".txt"), encoding="utf-8", newline="") as f:
        text = f.read()
    blocks = text.split("\n" + SEPARATOR + "\n")
    # The first block is the reviewer's header; a file may also end with a separator line.
    snippets = blocks[1:]
    if snippets and snippets[-1].endswith("\n" + SEPARATOR):
        snippets[-1] = snippets[-1][: -len(SEPARATOR) - 1]
    if snippets and snippets[-1].endswith("\n"):
        snippets[-1] = snippets[-1].rstrip("\n")
    return snippets


def check(lang, snippets):
    """Returns (errors, warnings) for one language's snippets."""
    errors, warnings = [], []
    if len(snippets) != EXPECTED[lang]:
        errors.append(f"{lang}: {len(snippets)} snippets, expected {EXPECTED[lang]}")
    seen = {}
    indented = non_ascii = total_lines = 0
    for i, s in enumerate(snippets, 1):
        where = f"{lang} #{i} ({s.splitlines()[0][:40] if s else ''!r})"
        lines = s.split("\n")
        total_lines += len(lines)
        errors += layout_errors(where, s, 2, 42)
        if s in seen:
            errors.append(f"{where}: same as #{seen[s]}")
        seen.setdefault(s, i)
        if s.startswith(" "):
            indented += 1
        if any(ord(c) > 127 for c in s):
            non_ascii += 1
        width = INDENT_WIDTH.get(lang)
        if width:
            odd = [n for n, line in enumerate(lines, 1)
                   if (len(line) - len(line.lstrip(" "))) % width and line.strip()]
            if odd:
                warnings.append(f"{where}: indentation not a multiple of {width} on lines {odd[:5]}")
    if snippets:
        mean = total_lines / len(snippets)
        share = indented / len(snippets)
        if not 11 <= mean <= 18:
            errors.append(f"{lang}: {mean:.1f} lines on average, aim for about 14")
        if not 0.12 <= share <= 0.32:
            errors.append(f"{lang}: {share:.0%} begin with indentation, aim for about 20%")
        if non_ascii < 2:
            errors.append(f"{lang}: only {non_ascii} snippets use characters outside ASCII, want a few")
        print(f"{lang}: {len(snippets)} snippets, {mean:.1f} lines on average, "
              f"{share:.0%} indented, {non_ascii} with non-ASCII")
    return errors, warnings


def main(argv):
    if len(argv) == 3 and argv[1] == "--check":
        langs, write = [argv[2]], False
    elif len(argv) == 1:
        langs, write = [l for l in LANGUAGES if os.path.exists(os.path.join(SRC, l + ".txt"))], True
    else:
        print(__doc__)
        return 2
    document, errors, warnings = {}, [], []
    everywhere = {}
    for lang in langs:
        snippets = read_snippets(lang)
        e, w = check(lang, snippets)
        errors += e
        warnings += w
        for i, s in enumerate(snippets, 1):
            if s in everywhere and everywhere[s][0] != lang:
                errors.append(f"{lang} #{i}: same as {everywhere[s][0]} #{everywhere[s][1]}")
            everywhere.setdefault(s, (lang, i))
        document[lang] = snippets
    for w in warnings:
        print("warning:", w)
    for e in errors:
        print("error:", e)
    if errors:
        return 1
    if write:
        with open(OUT, "w", encoding="utf-8", newline="\n") as f:
            json.dump(document, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print(f"wrote {OUT}: {len(document)} languages, {sum(map(len, document.values()))} snippets")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
