#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the package's documents in the forms Debian installs them.

  debian_docs.py changelog CHANGELOG.md PACKAGE MAINTAINER OUT.gz
      the Debian changelog of every released version in CHANGELOG.md ("Keep a Changelog" form)
  debian_docs.py manpage PROGRAM TEMPLATE CHANGELOG.md VERSION DATA_NAME OUT.gz
      the manual page: TEMPLATE with its OPTIONS from PROGRAM --help

Both are compressed as Debian wants: gzip at level 9, with no name and no time stamp.
"""

import datetime
import gzip
import os
import re
import subprocess
import sys
import textwrap

WIDTH = 78
RELEASE = re.compile(r"^## \[(?P<version>[^\]]+)\] - (?P<date>\d{4}-\d{2}-\d{2})\s*$")


def releases(markdown):
    """[(version, date, [(section or None, [item])])] newest first, Unreleased left out. An item is
    a "- " line with the lines that continue it, or a paragraph."""
    out = []
    open_item = False
    for line in markdown.splitlines():
        if line.startswith("## "):
            match = RELEASE.match(line)
            out.append((match["version"], datetime.date.fromisoformat(match["date"]), []) if match else None)
            open_item = False
            continue
        if not out or out[-1] is None:
            continue
        groups = out[-1][2]
        if line.startswith("### "):
            groups.append((line[4:].strip(), []))
            open_item = False
        elif not line.strip():
            open_item = False
        else:
            if not groups:
                groups.append((None, []))
            items = groups[-1][1]
            if line.startswith("- ") or not open_item:
                items.append(line.strip().removeprefix("- "))
                open_item = True
            else:
                items[-1] += " " + line.strip()
    return [release for release in out if release]


def wrap(text, first, rest):
    return textwrap.wrap(text, WIDTH, initial_indent=first, subsequent_indent=rest,
                         break_long_words=False, break_on_hyphens=False)


def debian_changelog(markdown, package, maintainer):
    entries = []
    for version, date, groups in releases(markdown):
        lines = [f"{package} ({version}) unstable; urgency=medium", ""]
        for section, items in groups:
            if section is None:
                for item in items:
                    lines += wrap(item, "  * ", "    ")
            else:
                lines.append(f"  * {section}:")
                for item in items:
                    lines += wrap(item, "    - ", "      ")
        stamp = datetime.datetime.combine(date, datetime.time(), datetime.timezone.utc)
        lines += ["", f" -- {maintainer}  {stamp.strftime('%a, %d %b %Y %H:%M:%S %z')}"]
        entries.append("\n".join(lines) + "\n")
    if not entries:
        sys.exit("debian_docs.py: no released version in the changelog")
    return "\n".join(entries)


def roff(text):
    """Plain text as roff: backslashes escaped, <value> in italics, no line starting a request."""
    text = text.replace("\\", "\\e")
    text = re.sub(r"<([^<>]+)>", r"\\fI\1\\fR", text)
    return re.sub(r"(?m)^([.'])", r"\\&\1", text)


def help_options(help_text):
    """[(names, description)] of the Options: block of a QCommandLineParser help text."""
    options = []
    block = False
    for line in help_text.splitlines():
        if line == "Options:":
            block = True
        elif block and not line.strip():
            break
        elif block:
            match = re.match(r"^  (-\S.*?)(?: {2,}(.*))?$", line)
            if match:
                options.append([match[1], match[2] or ""])
            elif options:
                options[-1][1] = (options[-1][1] + " " + line.strip()).strip()
    return options


def option_names(names):
    """-h, --help and --data-dir <folder> in bold, with <folder> in italics."""
    words = []
    for name in names.split(", "):
        flag, _, value = name.partition(" ")
        word = "\\fB" + flag.replace("-", "\\-") + "\\fR"
        if value:
            word += " \\fI" + value.strip("<>") + "\\fR"
        words.append(word)
    return ", ".join(words)


def manual_page(program, template, markdown, version, data_name):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    help_text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True, env=env).stdout
    options = help_options(help_text)
    if not options:
        sys.exit(f"debian_docs.py: no options in the help of {program}")
    body = "\n".join(f".TP\n{option_names(names)}\n{roff(text)}" for names, text in options)
    newest = releases(markdown)
    date = newest[0][1].isoformat() if newest else ""
    return (template.replace("@OPTIONS@", body).replace("@VERSION@", version)
            .replace("@DATA_NAME@", data_name).replace("@DATE@", date))


def write_gzip(path, text):
    with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=raw, mtime=0) as out:
        out.write(text.encode("utf-8"))


def main(argv):
    if len(argv) == 6 and argv[1] == "changelog":
        _, _, changelog, package, maintainer, out = argv
        write_gzip(out, debian_changelog(open(changelog, encoding="utf-8").read(), package, maintainer))
    elif len(argv) == 8 and argv[1] == "manpage":
        _, _, program, template, changelog, version, data_name, out = argv
        page = manual_page(program, open(template, encoding="utf-8").read(),
                           open(changelog, encoding="utf-8").read(), version, data_name)
        write_gzip(out, page)
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
