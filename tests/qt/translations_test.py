# SPDX-License-Identifier: MIT
"""The translations are complete and match the program's texts.

translations_test.py LUPDATE TS... -- SOURCE...: each TS file (one language
of the program's texts) is brought up to date with the SOURCE files by
LUPDATE in a copy, as a developer would before a release, and the copy
must then hold, for every text of the program and nothing else, a finished
translation (no "unfinished", "vanished" or "obsolete" entry, none empty)
that keeps the text's placeholders (%1...). The English file, the language
that the texts are written in, translates each text into itself.
Exits 1 and lists every fault found.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def faults_of(ts_path, language):
    faults = []
    root = ET.parse(ts_path).getroot()
    if root.get("language") != language:
        faults.append(f"the file's language is {root.get('language')!r}, its name says {language!r}")
    messages = 0
    for context in root.iter("context"):
        where = context.findtext("name")
        for message in context.iter("message"):
            messages += 1
            source = message.findtext("source")
            translation = message.find("translation")
            text = translation.text or "" if translation is not None else ""
            kind = translation.get("type") if translation is not None else "missing"
            name = f"{where}: «{source}»"
            if kind:
                faults.append(f"{name} is {kind}")
            elif not text:
                faults.append(f"{name} has an empty translation")
            elif sorted(re.findall(r"%\d+", text)) != sorted(re.findall(r"%\d+", source)):
                faults.append(f"{name} -> «{text}» does not keep the placeholders")
            elif language == "en" and text != source:
                faults.append(f"{name} is written as «{text}» in English, its own language")
    if messages == 0:
        faults.append("no texts at all")
    return faults


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--")
    lupdate, ts_files, sources = arguments[0], arguments[1:split], arguments[split + 1:]
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        for ts in ts_files:
            name = os.path.basename(ts)
            language = re.fullmatch(r"plinvor_(\w+)\.ts", name).group(1)
            copy = os.path.join(tmp, name)
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, "-silent", "-locations", "none", *sources, "-ts", copy],
                           check=True, stdout=subprocess.DEVNULL)
            faults += [f"{name}: {f}" for f in faults_of(copy, language)]
    for f in faults:
        print("FAIL: " + f, file=sys.stderr)
    if faults:
        print("Bring the files up to date with the plinvor_shell_lupdate target and translate.", file=sys.stderr)
        return 1
    print(f"{len(ts_files)} translation files complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
