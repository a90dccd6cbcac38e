#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads the form description (shell/form/form1.ui), checks it, and writes it
as a C++ header for the Windows program: the window's place, size, caption
and key colour, the skin's picture for each scale, each component with its
geometry, tag, control identifier, font, cursor, hint and accessible
name and description (in English, as the description states them, and in
French, from the translation), the fields in their tab order, and the
handlers that the description binds to each component's events, by name.
The Windows program is thus made from the same description as the Linux one,
read at build time.

A description that the programs could not be made from fails the build with
a message naming what is wrong: an amount field's Tag that is not 0, 1 or 2
or that two fields share, a field with a frame (the skin draws
the fields' frames), two components with one control identifier, a
handler that a form does not define, fields whose fonts differ, a text a
user meets that has no finished French translation.

Usage:
  form_description.py --ui FORM.ui --translation FR.ts [--forms FORM.h...]
                      [--out OUT.h] [--stamp FILE]
    checks the description (the handlers against each form header given),
    then writes OUT.h and touches FILE when given;
  form_description.py --ui FORM.ui --pictures
    prints the skin's pictures, by scale from 1 up, one a line: the Windows
    resource's name and the file ("SKIN_2X skin@2x.bmp"), for the build to
    compile them in."""
import argparse
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

FIELD_CLASS = "TEdit"
TAGS = (0, 1, 2)


class DescriptionError(Exception):
    pass


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


def text(widget, name, default=""):
    p = prop(widget, name)
    if p is None:
        return default
    node = p.find("string")
    return default if node is None else (node.text or "")


def number(widget, name, default=0):
    p = prop(widget, name)
    if p is None:
        return default
    try:
        return int(p.findtext("number"))
    except (TypeError, ValueError):
        raise DescriptionError(f"{widget.get('name')}: {name} is not a number")


def rect(widget):
    p = prop(widget, "geometry")
    if p is None:
        return None
    r = p.find("rect")
    return tuple(int(r.findtext(k, "0")) for k in ("x", "y", "width", "height"))


def font(widget):
    """(family, bold, FontHeight) of a component."""
    p = prop(widget, "font")
    family = p.findtext("font/family", "") if p is not None else ""
    bold = p is not None and p.findtext("font/bold") == "true"
    return family, bold, number(widget, "FontHeight", 0)


def pictures(form):
    """The skin's picture files by scale (1x, 2x, 3x): the resource paths of
    the skin's Pictures, without the resource prefix ":/"."""
    for w in form.findall("widget"):
        p = prop(w, "Pictures")
        if p is not None:
            files = [s.text or "" for s in p.findall("stringlist/string")]
            if not files or any(not f.startswith(":/") for f in files):
                raise DescriptionError(f"{w.get('name')}: Pictures must list resource paths (\":/...\")")
            return [f[2:] for f in files]
    raise DescriptionError("no component states the skin's Pictures")


def picture_resource(scale):
    """The Windows resource name of the skin's picture for `scale`."""
    return f"SKIN_{scale}X"


def wide(s):
    """A C++ wide string literal of s, every character outside printable
    ASCII escaped, so that the header is plain ASCII."""
    out = []
    for ch in s:
        if ch in '"\\':
            out.append("\\" + ch)
        elif " " <= ch <= "~":
            out.append(ch)
        else:
            out.append(f"\\x{ord(ch):04x}\" L\"")
    return 'L"' + "".join(out) + '"'


def handler(name):
    # "edcfpKeyUp(TEdit*,int,Qt::KeyboardModifiers)" -> "edcfpKeyUp"
    return name.split("(")[0]


def french_texts(ts_path, context):
    """The finished French translations of `context` in a Qt .ts file:
    {English source: French}."""
    root = ET.parse(ts_path).getroot()
    texts = {}
    for c in root.findall("context"):
        if c.findtext("name") != context:
            continue
        for m in c.findall("message"):
            t = m.find("translation")
            if t is None or t.get("type") in ("unfinished", "vanished", "obsolete") or not t.text:
                continue
            texts[m.findtext("source")] = t.text
    return texts


def defined_handlers(header_path):
    """The member functions that a form header declares, by name."""
    source = pathlib.Path(header_path).read_text(encoding="utf-8")
    return set(re.findall(r"\bvoid\s+(\w+)\s*\(", source))


def check(root, form, forms):
    """Raises DescriptionError on what the programs could not be made from."""
    components = form.findall("widget")
    names = {w.get("name") for w in components} | {form.get("name")}

    fields = [w for w in components if w.get("class") == FIELD_CLASS]
    tags = {}
    for w in fields:
        tag = number(w, "Tag", None)
        if tag not in TAGS:
            raise DescriptionError(f"{w.get('name')}: Tag {tag} is not a currency's (0, 1 or 2)")
        if tag in tags:
            raise DescriptionError(f"{w.get('name')}: Tag {tag} is {tags[tag]}'s already")
        tags[tag] = w.get("name")
    missing = [t for t in TAGS if t not in tags]
    if missing:
        raise DescriptionError(f"no amount field has Tag {', '.join(map(str, missing))}")

    ids = {}
    for w in components:
        ident = number(w, "ControlId", None)
        if ident is None:
            if w.get("class") == FIELD_CLASS:
                raise DescriptionError(f"{w.get('name')}: an amount field needs a ControlId")
            continue
        if ident <= 0 or ident > 0xFFFF:
            raise DescriptionError(f"{w.get('name')}: ControlId {ident} is not between 1 and 65535")
        if ident in ids:
            raise DescriptionError(f"{w.get('name')}: ControlId {ident} is {ids[ident]}'s already")
        ids[ident] = w.get("name")

    for w in fields:
        frame = prop(w, "frame")
        if frame is None or frame.findtext("bool") != "false":
            raise DescriptionError(f"{w.get('name')}: an amount field has no frame (frame false): the skin draws it")

    fonts = {w.get("name"): font(w) for w in fields}
    if len(set(fonts.values())) > 1:
        shown = "; ".join(f"{n}: {f[0]}{' bold' if f[1] else ''} {f[2]}" for n, f in fonts.items())
        raise DescriptionError(f"the amount fields' fonts differ ({shown}): the fields share one font")

    for header in forms:
        known = defined_handlers(header)
        for c in root.findall("connections/connection"):
            sender, slot = c.findtext("sender"), handler(c.findtext("slot") or "")
            if sender not in names:
                raise DescriptionError(f"a connection's sender {sender} is no component")
            if slot not in known:
                raise DescriptionError(f"{sender}: handler {slot} is not defined by the form ({header})")

    pictures(form)


def header(root, form, french):
    name = form.get("name")
    klass = root.findtext("class")
    _, _, width, height = rect(form)
    key = prop(form, "TransparentColorValue").find("color")
    red, green, blue = (int(key.findtext(c)) for c in ("red", "green", "blue"))
    transparent = prop(form, "TransparentColor").findtext("bool") == "true"

    def both(english):
        """{English, French} of a text a user meets."""
        if not english:
            return "{L\"\", L\"\"}"
        if english not in french:
            raise DescriptionError(f"\"{english}\" has no finished French translation (context {klass})")
        return f"{{{wide(english)}, {wide(french[english])}}}"

    # Event -> handler bindings, per component, in the description's order.
    events = {}
    for c in root.findall("connections/connection"):
        events.setdefault(c.findtext("sender"), []).append((handler(c.findtext("signal")), handler(c.findtext("slot"))))
    taborder = [t.text for t in root.findall("tabstops/tabstop")]

    lines = [
        "// Generated from the form description by form_description.py: do not edit.",
        "#pragma once",
        "",
        "#include \"shell/win32/window/form_types.h\"",
        "",
        "namespace plinvor::form1 {",
        "",
        f"inline constexpr wchar_t kClassName[] = {wide(klass)};",
        f"inline constexpr wchar_t kName[] = {wide(name)};",
        f"inline constexpr wchar_t kCaption[] = {wide(text(form, 'windowTitle'))};",
        f"inline constexpr int kLeft = {number(form, 'Left')}, kTop = {number(form, 'Top')};",
        f"inline constexpr int kClientWidth = {width}, kClientHeight = {height};",
        f"inline constexpr bool kTransparentColor = {'true' if transparent else 'false'};",
        f"inline constexpr Colour kTransparentColorValue{{{red}, {green}, {blue}}};",
        "",
        "// The skin's picture for each scale, from 1x up: its resource and its file.",
        "inline constexpr Picture kPictures[] = {",
    ]
    for scale, file in enumerate(pictures(form), start=1):
        lines.append(f"    {{{scale}, {wide(picture_resource(scale))}, {wide(file)}}},")
    lines += [
        "};",
        "",
        "// The components, in creation order (the stacking order from the bottom up).",
        "inline constexpr Component kComponents[] = {",
    ]
    for w in form.findall("widget"):
        r = rect(w)
        x, y, cw, ch = r if r else (0, 0, width, height)
        family, bold, font_height = font(w)
        cursor = prop(w, "cursor")
        shape = cursor.findtext("cursorShape", "") if cursor is not None else ""
        tag = number(w, "Tag", 0)
        order = taborder.index(w.get("name")) if w.get("name") in taborder else -1
        bound = events.get(w.get("name"), [])
        if len(bound) > 8:
            raise DescriptionError(f"{w.get('name')}: more than 8 bound events")
        binds = ", ".join(f"{{{wide(e)}, {wide(h)}}}" for e, h in bound)
        lines.append(
            f"    {{{wide(w.get('name'))}, {wide(w.get('class'))}, {{{x}, {y}, {cw}, {ch}}}, {tag}, "
            f"{number(w, 'ControlId', 0)}, {order}, {wide(family)}, {font_height}, {'true' if bold else 'false'}, "
            f"{wide(shape)}, {wide(text(w, 'toolTip'))}, "
            f"{both(text(w, 'accessibleName'))}, {both(text(w, 'accessibleDescription'))}, "
            f"{len(bound)}, {{{binds}}}}},")
    lines += ["};", "", "}  // namespace plinvor::form1", ""]
    return "\n".join(lines)


def main(argv):
    parser = argparse.ArgumentParser(description="Checks the form description and writes it as a C++ header.")
    parser.add_argument("--ui", required=True)
    parser.add_argument("--translation", help="the French translations (.ts)")
    parser.add_argument("--forms", nargs="*", default=[], help="headers of the forms that define the handlers")
    parser.add_argument("--out")
    parser.add_argument("--stamp")
    parser.add_argument("--pictures", action="store_true")
    args = parser.parse_args(argv)
    try:
        try:
            root = ET.parse(args.ui).getroot()
        except ET.ParseError as e:
            raise DescriptionError(f"not a readable description: {e}")
        form = root.find("widget")
        if args.pictures:
            for scale, file in enumerate(pictures(form), start=1):
                print(picture_resource(scale), file)
            return 0
        check(root, form, args.forms)
        if args.translation is None:
            raise DescriptionError("--translation is needed")
        written = header(root, form, french_texts(args.translation, root.findtext("class")))
    except DescriptionError as e:
        print(f"{args.ui}: error: {e}", file=sys.stderr)
        return 1
    if args.out:
        with open(args.out, "w", encoding="ascii") as out:
            out.write(written)
    if args.stamp:
        pathlib.Path(args.stamp).write_text("")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
