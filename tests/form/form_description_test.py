#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The build-time checks of the form description (form_description.py): the
real description passes and gives the header, and each small fault, made in
a copy of it, fails with a message that names the fault.

Usage: form_description_test.py GENERATOR FORM.ui FR.ts FORM.h..."""
import pathlib
import re
import subprocess
import sys
import tempfile

generator, ui, ts, *forms = sys.argv[1:]
original = pathlib.Path(ui).read_text(encoding="utf-8")


def tag_of(name, value):
    """The description with the field `name`'s Tag set to `value`."""
    return lambda s: re.sub(rf'(name="{name}">.*?name="Tag" stdset="0">\s*<number>)\d+',
                            rf"\g<1>{value}", s, count=1, flags=re.S)


def first(old, new):
    return lambda s: s.replace(old, new, 1)


# (what, change to the description, what the message must say); None: passes.
CASES = [
    ("the description as it is", lambda s: s, None),
    ("a Tag past the currencies", tag_of("edeuro", 3), "edeuro: Tag 3 is not a currency's"),
    ("a negative Tag", tag_of("edcfp", -1), "edcfp: Tag -1 is not a currency's"),
    ("two fields with one Tag", tag_of("edff", 0), "edff: Tag 0 is edcfp's already"),
    ("a handler no form defines", first("<slot>edcfpKeyUp(", "<slot>edcfpKeyRelease("),
     "handler edcfpKeyRelease is not defined by the form"),
    ("a connection from no component", first("<sender>edff</sender>", "<sender>edfr</sender>"),
     "sender edfr is no component"),
    ("a field in another font", first("<family>MS Sans Serif</family>", "<family>Arial</family>"),
     "the amount fields' fonts differ"),
    ("a field in another size",
     first('<property name="FontHeight" stdset="0">\n    <number>-13</number>',
           '<property name="FontHeight" stdset="0">\n    <number>-12</number>'),
     "the amount fields' fonts differ"),
    ("two fields with one control identifier", first("<number>101</number>", "<number>100</number>"),
     "ControlId 100 is edcfp's already"),
    ("a field with a frame", first("<bool>false</bool>", "<bool>true</bool>"), "an amount field has no frame"),
    ("an accessible text without French", first("<string>CFP francs</string>", "<string>CFP franks</string>"),
     "\"CFP franks\" has no finished French translation"),
    ("no picture list", first('name="Pictures"', 'name="Images"'), "no component states the skin's Pictures"),
    ("not XML", lambda s: s[: len(s) // 2], "not a readable description"),
]

failures = 0
with tempfile.TemporaryDirectory() as tmp:
    for what, change, message in CASES:
        changed = change(original)
        if message is not None and changed == original:
            print(f"FAIL {what}: the change did not apply to the description")
            failures += 1
            continue
        path = pathlib.Path(tmp) / "form1.ui"
        path.write_text(changed, encoding="utf-8")
        out = pathlib.Path(tmp) / "form1_description.h"
        out.unlink(missing_ok=True)
        run = subprocess.run([sys.executable, generator, "--ui", str(path), "--translation", ts, "--forms", *forms,
                              "--out", str(out)], capture_output=True, text=True)
        if message is None:
            header = out.read_text(encoding="ascii") if out.exists() else ""
            # The French of the fields' names and descriptions, from the translation.
            ok = run.returncode == 0 and 'L"francs fran\\x00e7" L"ais"' in header and "Montant en euros" in header
        else:
            ok = run.returncode == 1 and message in run.stderr and not out.exists()
        print(f"{'ok  ' if ok else 'FAIL'} {what}" + ("" if ok else f": exit {run.returncode}, {run.stderr.strip()}"))
        failures += not ok
sys.exit(1 if failures else 0)
