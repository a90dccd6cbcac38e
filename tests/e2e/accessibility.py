# SPDX-License-Identifier: MIT
"""What a screen reader learns of Plinvor's window through the AT-SPI bus.

accessibility.py PID LANGUAGE: PID is a running Plinvor whose window has the
keyboard focus, started in LANGUAGE ("en" or "fr", see NAMES), on the X server of DISPLAY, registered on the accessibility bus of the
session bus DBUS_SESSION_BUS_ADDRESS. The script reads the window as an
assistive technology does (pyatspi), types and tabs with xdotool as a user
does, and finally presses the close hotspot through its accessible action:
the caller checks that the program then ends. Exits 1 with a message at the
first check that fails.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# What a screen reader says of the three fields and of the close hotspot, in
# each language: names, then descriptions. The hotspot's tooltip stays
# "Quitter" in every language.
NAMES = {
    "en": {
        "fields": ["CFP francs", "French francs", "euros"],
        "field_descriptions": [
            "Amount in CFP francs; the French francs and the euros follow as you type",
            "Amount in French francs; the CFP francs and the euros follow as you type",
            "Amount in euros; the CFP francs and the French francs follow as you type",
        ],
        "close": "Quit",
        "close_description": "Closes Plinvor",
        # 1000 typed in CFP francs, as the fields show it before and after
        # Tab (which changes no text), in the locale's separators.
        "typed": ["1000", "54.97", "8.38"],
        # A field's context menu: Qt's own texts, in the program's language.
        "menu": ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"],
        "paste": "Paste",
    },
    "fr": {
        "fields": ["francs CFP", "francs français", "euros"],
        "field_descriptions": [
            "Montant en francs CFP ; les francs français et les euros suivent la saisie",
            "Montant en francs français ; les francs CFP et les euros suivent la saisie",
            "Montant en euros ; les francs CFP et les francs français suivent la saisie",
        ],
        "close": "Quitter",
        "close_description": "Ferme Plinvor",
        "typed": ["1000", "54,97", "8,38"],
        "menu": ["Annuler", "Rétablir", "Couper", "Copier", "Coller", "Supprimer", "Tout sélectionner"],
        "paste": "Coller",
    },
}
FIELDS = []  # the field names in the language under test


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def pump(seconds, done):
    """Dispatches bus events until done() is true; false after `seconds`."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while not done():
        if time.monotonic() > deadline:
            return False
        while context.iteration(False):
            pass
        time.sleep(0.05)
    return True


def find_application(pid):
    found = []

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        found[:] = [app for app in desktop if app is not None and app.get_process_id() == pid]
        return bool(found)

    if not pump(10, look):
        fail(f"no application of process {pid} on the accessibility bus")
    return found[0]


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def describe(fields):
    return ", ".join(
        f"{name}: «{text_of(a)}»{' (focused)' if focused(a) else ''}" for name, a in fields.items())


def main():
    names = NAMES[sys.argv[2]]
    FIELDS[:] = names["fields"]
    cfp, ff, _ = FIELDS
    app = find_application(int(sys.argv[1]))
    nodes = list(descendants(app))

    # Every object under the application has a name to speak: the skin
    # behind the fields and the close button is no object of its own.
    unnamed = [f"{a.getRoleName()} in {a.parent.getRoleName() if a.parent else 'nothing'}"
               for a in nodes if not a.name]
    if unnamed:
        fail(f"accessible objects without a name: {unnamed}; "
             f"the objects on the bus: {[(a.getRoleName(), a.name) for a in nodes]}")

    # The three amount fields, one each, editable text under their currency
    # names, each with its description.
    fields = {}
    for name, description in zip(FIELDS, names["field_descriptions"]):
        matches = [a for a in nodes if a.name == name]
        if len(matches) != 1:
            fail(f"{len(matches)} accessible objects named «{name}», expected one; "
                 f"names on the bus: {[a.name for a in nodes]}")
        field = matches[0]
        if field.getRole() != pyatspi.ROLE_TEXT or "EditableText" not in pyatspi.listInterfaces(field):
            fail(f"«{name}» is a {field.getRoleName()} with {pyatspi.listInterfaces(field)}, not editable text")
        if field.description != description:
            fail(f"«{name}» is described as «{field.description}», expected «{description}»")
        fields[name] = field

    # At start the fields are empty and the CFP field alone has the focus.
    expect_state(fields, ["", "", ""], cfp, "at start")

    # Typed keys show in the texts that the bus reports.
    type_keys("type", "--delay", "80", "1000")
    expect_state(fields, names["typed"], cfp, "after typing 1000")

    # Tab: the focus event names the field entered and carries its text.
    events = []
    listener = pyatspi.Registry.registerEventListener(
        lambda e: events.append((e.source.name, e.detail1, text_of(e.source))),
        "object:state-changed:focused")
    type_keys("key", "Tab")
    ff_text = names["typed"][1]
    if not pump(5, lambda: (ff, 1, ff_text) in events):
        fail(f"no focus event for «{ff}» with its text «{ff_text}» after Tab; events seen: {events}")
    pyatspi.Registry.deregisterEventListener(listener, "object:state-changed:focused")
    # Tab changes no text, so its release converts nothing: the CFP field
    # still shows the amount as it was typed.
    expect_state(fields, names["typed"], ff, "after Tab")

    # The context menu of the field with the focus (a right click) reads in
    # the language, and its Paste is the field's own: a terminal line's
    # blanks around the amount go, the amount replaces the selection (all of
    # the field, entered by Tab) and converts at once.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"  12 \n", check=True)
    items = open_menu(fields[ff])
    shown = [label for label, _ in items]
    if shown != names["menu"]:
        fail(f"the field's context menu reads {shown}, expected {names['menu']}")
    paste = dict(items)[names["paste"]].queryAction()
    if not paste.doAction(0):
        fail(f"the action of «{names['paste']}» was refused")
    if not pump(5, lambda: text_of(fields[ff]) == "12" and text_of(fields[cfp]) != names["typed"][0]):
        fail(f"after «{names['paste']}» of «  12 » from the menu the bus reports {describe(fields)};"
             f" expected «12» in {ff}, converted")

    # The close hotspot is the window's one push button, named and described
    # in the language, and its press action closes the window (the caller
    # checks the exit).
    close = names["close"]
    buttons = [a for a in nodes if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if [b.name for b in buttons] != [close]:
        fail(f"push buttons {[b.name for b in buttons]}, expected only «{close}»")
    if buttons[0].description != names["close_description"]:
        fail(f"«{close}» is described as «{buttons[0].description}», expected «{names['close_description']}»")
    action = buttons[0].queryAction()
    actions = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in actions:
        fail(f"«{close}» has the actions {actions}, no Press")
    if not action.doAction(actions.index("Press")):
        fail(f"the Press action of «{close}» was refused")


def open_menu(field):
    """Opens `field`'s context menu with a right click on it; the menu's
    items, as (label, accessible) pairs, a label being what the item reads
    before its shortcut. The menu is a window of its own that the
    application does not list among its children: it is known by the event
    that says it shows."""
    menus = []

    def showing(event):
        if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menus.append(event.source)

    pyatspi.Registry.registerEventListener(showing, "object:state-changed:showing")
    x, y, w, h = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    type_keys("mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "3")
    shown = pump(5, lambda: bool(menus))
    pyatspi.Registry.deregisterEventListener(showing, "object:state-changed:showing")
    if not shown:
        fail(f"no context menu showed on the bus after a right click on «{field.name}»")
    return [(item.name.split("\t")[0], item) for item in menus[0]
            if item is not None and item.getRole() == pyatspi.ROLE_MENU_ITEM]


def expect_state(fields, texts, focus, when):
    def right():
        return ([text_of(a) for a in fields.values()] == texts and
                [name for name, a in fields.items() if focused(a)] == [focus])

    if not pump(5, right):
        want = ", ".join(f"{n}: «{t}»" for n, t in zip(FIELDS, texts))
        fail(f"{when}: the bus reports {describe(fields)}; expected {want} with {focus} focused")


def type_keys(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


if __name__ == "__main__":
    main()
