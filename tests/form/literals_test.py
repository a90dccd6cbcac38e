#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Fails while a fact of the form description is written anywhere but in
the description (shell/form/form1.ui): the window's place and size (465,
178, 361, 328), its key colour (255, 0, 0, or FF0000) or the fields' control
identifiers worked out as "100 + tag". The programs, tests, benchmarks and
scripts take them from the description or from the header made of it.

Every tracked text file is searched (git ls-files; every file under the
tree where there is no Git), except the files of literal_allow_list.txt,
each listed there with the reason the number means something else there,
and this file itself.

Usage: literals_test.py SOURCE_DIR"""
import pathlib
import re
import subprocess
import sys

PATTERNS = [
    (re.compile(r"(?<![\w.])(465|178|361|328)(?![\w.])"), "the window's place or size"),
    (re.compile(r"\b255\s*,\s*0\s*,\s*0\b"), "the key colour"),
    (re.compile(r"\b(0x)?ff0000\b", re.IGNORECASE), "the key colour"),
    (re.compile(r"100\s*\+\s*tag", re.IGNORECASE), "the fields' control identifiers"),
]
DESCRIPTION = "shell/form/form1.ui"
ALLOW_LIST = "tests/form/literal_allow_list.txt"
SELF = "tests/form/literals_test.py"  # names the numbers it looks for


def tracked(root):
    try:
        out = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True, capture_output=True).stdout
        return [p for p in out.decode().split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        return [str(p.relative_to(root)) for p in root.rglob("*") if p.is_file() and "build" not in p.parts]


def allowed(root):
    """The allow-list's paths and folders (ending with /)."""
    entries = []
    for line in (root / ALLOW_LIST).read_text(encoding="utf-8").splitlines():
        entry = line.split("#", 1)[0].strip()
        if entry:
            if "#" not in line:
                raise SystemExit(f"{ALLOW_LIST}: {entry} is listed without its reason (# ...)")
            entries.append(entry)
    return entries


def main(root):
    root = pathlib.Path(root)
    entries = allowed(root)
    found = []
    for path in tracked(root):
        if path in (DESCRIPTION, ALLOW_LIST, SELF) or any(
                path == e or (e.endswith("/") and path.startswith(e)) for e in entries):
            continue
        try:
            text = (root / path).read_text(encoding="utf-8")
        except (UnicodeDecodeError, FileNotFoundError, IsADirectoryError):
            continue  # a picture, an icon: no text
        for number, line in enumerate(text.splitlines(), start=1):
            for pattern, what in PATTERNS:
                m = pattern.search(line)
                if m:
                    found.append(f"{path}:{number}: {m.group(0)} ({what}, stated in {DESCRIPTION}): {line.strip()}")
    for f in found:
        print(f)
    if found:
        print(f"{len(found)} lines restate the form description: take the value from it "
              f"(or list the file in {ALLOW_LIST} with the reason)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
