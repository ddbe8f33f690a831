#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds data/quotes.json, the quote-mode collection, from data/quotes/.

  excerpts.txt  passages cut from the public-domain classics
  sayings.txt   quotations and proverbs

Each file holds records separated by a line that is exactly SEPARATOR; text
before the first separator is a free comment for reviewers. A record is an
author line, optional note lines starting with "#" (where the quotation comes
from), and the text, which may wrap over several lines.

Every text is normalised (curly quotes straightened, an em dash becomes "--",
"_" italics markers dropped, runs of blanks and line breaks folded to one
blank) and then checked. Each excerpt must occur in its classic, normalised the
same way; the classics folder is QUILLOW_CLASSICS_DIR or CLASSICS_DIR below.

  build_quotes.py          check everything, write data/quotes.json
  build_quotes.py --check  check everything, and that data/quotes.json is current
"""
import json
import os
import re
import sys
from collections import Counter

from generated_file import write_or_check

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ROOT, "data", "quotes")
OUT = os.path.join(ROOT, "data", "quotes.json")
CLASSICS_DIR = os.environ.get("QUILLOW_CLASSICS_DIR", "/work/shared/data/classics")
SEPARATOR = "~~~~~~~~"
DASH = " \u2014 "  # between title and writer in an excerpt's author field

# Excerpt credit -> (file in the classics folder, number of leading lines that
# belong to the work; 0 = the whole file). The Walden file also carries the
# essay on civil disobedience after line 9290.
SOURCES = {
    "Pride and Prejudice \u2014 Jane Austen": ("austen-pride-and-prejudice.txt", 0),
    "Alice's Adventures in Wonderland \u2014 Lewis Carroll": ("carroll-alices-adventures-in-wonderland.txt", 0),
    "Frankenstein \u2014 Mary Shelley": ("shelley-frankenstein.txt", 0),
    "Moby-Dick \u2014 Herman Melville": ("melville-moby-dick.txt", 0),
    "A Tale of Two Cities \u2014 Charles Dickens": ("dickens-a-tale-of-two-cities.txt", 0),
    "Walden \u2014 Henry David Thoreau": ("thoreau-walden-and-civil-disobedience.txt", 9290),
    "Essays: First Series \u2014 Ralph Waldo Emerson": ("emerson-essays-first-series.txt", 0),
    "Dracula \u2014 Bram Stoker": ("stoker-dracula.txt", 0),
    "Jane Eyre \u2014 Charlotte Bronte": ("bronte-jane-eyre.txt", 0),
    "The Picture of Dorian Gray \u2014 Oscar Wilde": ("wilde-the-picture-of-dorian-gray.txt", 0),
}

# Length classes by word count, and what the collection holds of each:
# class -> (lowest count of the class, records, (fewest, most) words used).
CLASSES = {
    "short": (0, 96, (4, 11)),
    "medium": (15, 96, (15, 23)),
    "long": (36, 108, (36, 69)),
    "thicc": (71, 100, (72, 110)),
}
SAYINGS_PER_CLASS = {"short": 96, "medium": 96, "long": 8}
EXCERPTS_PER_WORK = {"long": 10, "thicc": 10}
UNKNOWN = "Unknown"
UNKNOWN_RECORDS = 14
DISTINCT_AUTHORS = 137


def normalise(text):
    for curly, plain in (("\u201c", '"'), ("\u201d", '"'), ("\u2018", "'"), ("\u2019", "'"),
                         ("\u2014", "--"), ("_", "")):
        text = text.replace(curly, plain)
    return re.sub(r"[ \t\n\r\f\v]+", " ", text).strip(" ")


def length_class(words):
    return next(name for name, (low, _, _) in reversed(CLASSES.items()) if words >= low)


def read_records(name):
    with open(os.path.join(SRC, name), encoding="utf-8") as f:
        blocks = f.read().split("\n" + SEPARATOR + "\n")[1:]
    records = []
    for i, block in enumerate(blocks, 1):
        lines = [l for l in block.split("\n") if l.strip() and l != SEPARATOR]
        where = f"{name} #{i}"
        if len(lines) < 2:
            records.append({"where": where, "author": "", "text": ""})
            continue
        body = [l for l in lines[1:] if not l.startswith("#")]
        records.append({"where": where, "author": lines[0].strip(), "text": normalise(" ".join(body))})
    return records


def load_source(credit):
    file, lines = SOURCES[credit]
    with open(os.path.join(CLASSICS_DIR, file), encoding="utf-8") as f:
        text = f.read()
    if lines:
        text = "\n".join(text.split("\n")[:lines])
    return normalise(text)


def check_text(r, errors):
    t, where = r["text"], r["where"]
    if not t:
        errors.append(f"{where}: no author or no text")
        return
    if any(not " " <= c <= "~" for c in t):
        errors.append(f"{where}: characters outside printable ASCII: {sorted(set(c for c in t if not ' ' <= c <= '~'))}")
    if not re.match(r"""^["'(]?[A-Z]""", t):
        errors.append(f"{where}: does not begin a sentence: {t[:30]!r}")
    if not re.search(r"""[.!?]["')]*$""", t):
        errors.append(f"{where}: does not end a sentence: {t[-30:]!r}")
    if t.count('"') % 2:
        errors.append(f"{where}: unbalanced double quotes")
    if re.search(r"-- | --|---", t):
        errors.append(f"{where}: a dash with a blank beside it, or more than two hyphens")


def check(excerpts, sayings):
    errors = []
    for r in excerpts + sayings:
        check_text(r, errors)
        r["words"] = len(r["text"].split())
        r["length"] = length_class(r["words"])

    per_work = Counter()
    for r in excerpts:
        if r["author"] not in SOURCES:
            errors.append(f"{r['where']}: unknown source {r['author']!r}")
        per_work[(r["author"], r["length"])] += 1
    for credit in SOURCES:
        for cls, n in EXCERPTS_PER_WORK.items():
            if per_work[(credit, cls)] != n:
                errors.append(f"{credit}: {per_work[(credit, cls)]} {cls} excerpts, expected {n}")
    for r in sayings:
        if DASH in r["author"] or any(not " " <= c <= "~" for c in r["author"]):
            errors.append(f"{r['where']}: author must be a plain ASCII name: {r['author']!r}")
    counts = Counter(r["length"] for r in sayings)
    for cls, n in SAYINGS_PER_CLASS.items():
        if counts[cls] != n:
            errors.append(f"sayings: {counts[cls]} {cls}, expected {n}")

    records = excerpts + sayings
    for cls, (_, n, (low, high)) in CLASSES.items():
        words = [r["words"] for r in records if r["length"] == cls]
        if len(words) != n or (min(words, default=0), max(words, default=0)) != (low, high):
            errors.append(f"{cls}: {len(words)} records of {min(words, default=0)}..{max(words, default=0)} "
                          f"words, expected {n} of {low}..{high}")
    seen = {}
    for r in records:
        if r["text"] in seen:
            errors.append(f"{r['where']}: same text as {seen[r['text']]}")
        seen.setdefault(r["text"], r["where"])
    unknown = sum(r["author"] == UNKNOWN for r in records)
    if unknown != UNKNOWN_RECORDS:
        errors.append(f"{unknown} records by {UNKNOWN}, expected {UNKNOWN_RECORDS}")
    authors = len({r["author"] for r in records})
    if authors != DISTINCT_AUTHORS:
        errors.append(f"{authors} distinct authors, expected {DISTINCT_AUTHORS}")

    if not os.path.isdir(CLASSICS_DIR):
        errors.append(f"classics folder {CLASSICS_DIR} not found; set QUILLOW_CLASSICS_DIR")
    else:
        sources = {credit: load_source(credit) for credit in SOURCES}
        for r in excerpts:
            source = sources.get(r["author"])
            if source is not None and r["text"] and r["text"] not in source:
                errors.append(f"{r['where']}: not found in {SOURCES[r['author']][0]}: {r['text'][:50]!r}")
    return errors


def render(records):
    rows = [json.dumps({k: r[k] for k in ("text", "author", "words", "length")}, ensure_ascii=False)
            for r in records]
    return "[\n" + ",\n".join(rows) + "\n]\n"


def main(argv):
    if argv[1:] not in ([], ["--check"]):
        print(__doc__)
        return 2
    excerpts, sayings = read_records("excerpts.txt"), read_records("sayings.txt")
    errors = check(excerpts, sayings)
    for e in errors:
        print("error:", e)
    if errors:
        return 1
    return write_or_check(OUT, render(excerpts + sayings), argv[1:] == ["--check"],
                          f"{len(excerpts)} excerpts, {len(sayings)} sayings")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
