#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Prints where the window and its components lie, as the form description
(shell/form/form1.ui, or the file given) states them, one line each:
"NAME X Y WIDTH HEIGHT". The window's X and Y are its Left and Top, on the
screen; a component's are within the window. Components without a stated
geometry are left out. Then one line "KeyColour #RRGGBB": the window's
see-through colour (its TransparentColorValue)."""
import pathlib
import sys
import xml.etree.ElementTree as ET

ui = sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "shell" / "form" / "form1.ui"
form = ET.parse(ui).getroot().find("widget")


def prop(widget, name):
    return widget.find(f"property[@name='{name}']")


size = prop(form, "geometry").find("rect")
print(form.get("name"), prop(form, "Left").findtext("number"), prop(form, "Top").findtext("number"),
      size.findtext("width"), size.findtext("height"))
for widget in form.findall("widget"):
    geometry = prop(widget, "geometry")
    if geometry is not None:
        rect = geometry.find("rect")
        print(widget.get("name"), *(rect.findtext(k) for k in ("x", "y", "width", "height")))
key = prop(form, "TransparentColorValue").find("color")
print("KeyColour", "#" + "".join(f"{int(key.findtext(c)):02X}" for c in ("red", "green", "blue")))
