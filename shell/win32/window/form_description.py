#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the form description (shell/form/form1.ui) as a C++ header for the
Windows program: the window's place, size, caption and key colour, each
component with its geometry, tag, font, cursor and hint, the fields in their
tab order, and the handlers that the description binds to each component's
events, by name. The Windows program is thus made from the same description
as the Linux one, read at build time.

Usage: form_description.py FORM.ui OUT.h"""
import sys
import xml.etree.ElementTree as ET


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
    return default if p is None else int(p.findtext("number"))


def rect(widget):
    p = prop(widget, "geometry")
    if p is None:
        return None
    r = p.find("rect")
    return tuple(int(r.findtext(k, "0")) for k in ("x", "y", "width", "height"))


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


def main(ui_path, out_path):
    root = ET.parse(ui_path).getroot()
    form = root.find("widget")
    name = form.get("name")
    klass = root.findtext("class")
    _, _, width, height = rect(form)
    key = prop(form, "TransparentColorValue").find("color")
    red, green, blue = (int(key.findtext(c)) for c in ("red", "green", "blue"))
    transparent = prop(form, "TransparentColor").findtext("bool") == "true"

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
        "// The components, in creation order (the stacking order from the bottom up).",
        "inline constexpr Component kComponents[] = {",
    ]
    for w in form.findall("widget"):
        r = rect(w)
        x, y, cw, ch = r if r else (0, 0, width, height)
        font = prop(w, "font")
        family = font.findtext("font/family", "") if font is not None else ""
        bold = font is not None and font.findtext("font/bold") == "true"
        cursor = prop(w, "cursor")
        shape = cursor.findtext("cursorShape", "") if cursor is not None else ""
        tag = number(w, "Tag", 0)
        order = taborder.index(w.get("name")) if w.get("name") in taborder else -1
        bound = events.get(w.get("name"), [])
        binds = ", ".join(f"{{{wide(e)}, {wide(h)}}}" for e, h in bound)
        lines.append(
            f"    {{{wide(w.get('name'))}, {wide(w.get('class'))}, {{{x}, {y}, {cw}, {ch}}}, {tag}, {order}, "
            f"{wide(family)}, {number(w, 'FontHeight', 0)}, {'true' if bold else 'false'}, "
            f"{wide(shape)}, {wide(text(w, 'toolTip'))}, {wide(text(w, 'accessibleName'))}, "
            f"{len(bound)}, {{{binds}}}}},")
    lines += ["};", "", "}  // namespace plinvor::form1", ""]
    with open(out_path, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main(*sys.argv[1:3])
