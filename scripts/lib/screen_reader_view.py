#!/usr/bin/python3
"""Prints what a screen reader hears of Panuvo's windows, read through
AT-SPI: the main window in French as it starts, after the recipe
"Brioche à la crème" and a typed extra name, after switching to Dutch and to
German, after Ctrl+Z twice and Ctrl+Shift+Z twice; the recipe and
multiplication windows in French and in German.

Runs inside a D-Bus session on an X server where Panuvo runs with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; keys go to it through xdotool.
Usage: screen_reader_view.py APPLICATION_NAME
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30  # s, for each thing awaited

SHOWN_STATES = {
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_EXPANDABLE: "expandable",
    pyatspi.STATE_COLLAPSED: "collapsed",
    pyatspi.STATE_EXPANDED: "expanded",
    pyatspi.STATE_ACTIVE: "active",
}
SHOWN_RELATIONS = {
    pyatspi.RELATION_LABELLED_BY: "labelled-by",
    pyatspi.RELATION_LABEL_FOR: "label-for",
}


def wait_for(find, what):
    end = time.monotonic() + TIMEOUT
    while time.monotonic() < end:
        try:
            found = find()
        except GLib.GError:  # an object went while we looked, as a notice does
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit("timed out waiting for " + what)


def children(node):
    node.clearCache()
    return [c for c in node if c is not None]


def application(name):
    for app in children(pyatspi.Registry.getDesktop(0)):
        if app.name == name:
            return app
    return None


def windows(app, role):
    return [w for w in children(app) if w.getRole() == role]


def walk(node, into_lists=True):
    yield node
    if node.getRole() == pyatspi.ROLE_SCROLL_BAR:
        return
    if into_lists or node.getRole() != pyatspi.ROLE_LIST:
        for child in children(node):
            yield from walk(child, into_lists)


def find(window, role, name=None):
    for node in walk(window):
        if node.getRole() == role and name in (None, node.name):
            return node
    return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def describe(node):
    """One line: role, name, what the field holds, states, relations."""
    parts = [node.getRoleName(), repr(node.name)]
    if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_COMBO_BOX):
        parts.append("text=%r" % text_of(node))
    if node.getRole() == pyatspi.ROLE_LIST:
        selected = [c.name for c in children(node) if c.getState().contains(pyatspi.STATE_SELECTED)]
        parts.append("selected=%r" % selected)
    states = node.getState()
    shown = [word for state, word in SHOWN_STATES.items() if states.contains(state)]
    if shown:
        parts.append("[" + ", ".join(shown) + "]")
    for relation in node.getRelationSet():
        kind = SHOWN_RELATIONS.get(relation.getRelationType())
        if kind:
            targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            parts.append("%s %s" % (kind, ", ".join(repr(t) for t in targets)))
    if node.description:
        parts.append("description=%r" % node.description)
    return " ".join(parts)


# What a reader passes on its way through the catalogue: the rows' labels
# and the amounts still at 0, all alike.
def is_catalogue_row(node, labels):
    if node.getRole() == pyatspi.ROLE_LABEL:
        return node.name in labels
    return node.getRole() == pyatspi.ROLE_TEXT and node.name + " :" in labels \
        and text_of(node) == "0"


def catalogue_labels(window):
    return {n.name for n in walk(window) if n.getRole() == pyatspi.ROLE_LABEL
            and n.name.endswith(") :") and n.name != "(g) :"}


def print_window(title, window):
    print("== " + title)
    print(describe(window))
    skipped = 0
    labels = catalogue_labels(window)
    for node in walk(window, into_lists=False):
        if node is window or node.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_BAR):
            continue
        if is_catalogue_row(node, labels):
            skipped += 1
            continue
        print("  " + describe(node))
    if skipped:
        print("  (%d labels and amounts at 0 of the catalogue not shown)" % skipped)
    sys.stdout.flush()


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "50"] + list(names), check=True,
                   timeout=TIMEOUT)


def focus(node):
    node.queryComponent().grabFocus()
    wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), "focus on " + node.name)


def frame_titled(app, title):
    return next((w for w in windows(app, pyatspi.ROLE_FRAME) if w.name == title), None)


def open_window(app, main_window, button, title):
    """Presses `button` of the main window; the window titled `title`."""
    find(main_window, pyatspi.ROLE_PUSH_BUTTON, button).queryAction().doAction(0)
    return wait_for(lambda: next((w for w in children(app) if w.name == title), None),
                    "the window " + title)


def look_and_cancel(app, main_window, button, title, cancel, heading):
    window = open_window(app, main_window, button, title)
    wait_for(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, cancel), "its buttons")
    print_window(heading, window)
    find(window, pyatspi.ROLE_PUSH_BUTTON, cancel).queryAction().doAction(0)
    wait_for(lambda: not any(w.name == title for w in children(app)), "the window to close")


def main():
    app = wait_for(lambda: application(sys.argv[1]), "the program on the AT-SPI bus")
    main_window = wait_for(lambda: frame_titled(app, "Calculateur d'ingrédients"),
                           "the main window as a frame")
    wait_for(lambda: find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Fermer"), "its buttons")
    print_window("French, at start", main_window)

    look_and_cancel(app, main_window, "Recalculer", "Calcul de multiplication", "Annuler",
                    "French, the multiplication window")
    # The recipe window loads the line that is selected: as a click does,
    # the list item's one action selects it.
    recipes = open_window(app, main_window, "Choisir", "Choisir une recette")
    wait_for(lambda: find(recipes, pyatspi.ROLE_PUSH_BUTTON, "Annuler"), "its buttons")
    print_window("French, the recipe window", recipes)
    brioche = wait_for(lambda: find(recipes, pyatspi.ROLE_LIST_ITEM, "Brioche à la crème"),
                       "the cream brioche")
    brioche.queryAction().doAction(0)
    wait_for(lambda: find(main_window, pyatspi.ROLE_TEXT, "Crème (g)"), "the cream row")
    extra_3 = find(main_window, pyatspi.ROLE_TEXT, "supplémentaire 3")
    focus(extra_3)
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "50", "Noix"], check=True, timeout=TIMEOUT)
    wait_for(lambda: find(main_window, pyatspi.ROLE_TEXT, "Noix (g)"), "the typed name")
    print_window("French, after the cream brioche and a typed name", main_window)

    # The selector lists Français, Nederlands, Deutsch in a row.
    for language, title, close in (("Dutch", "Ingrediënten Calculator", "Sluiten"),
                                   ("German", "Zutatenrechner", "Schließen")):
        focus(find(main_window, pyatspi.ROLE_COMBO_BOX))
        keys("Down")
        wait_for(lambda: main_window.name == title, "the %s title" % language)
        wait_for(lambda: find(main_window, pyatspi.ROLE_PUSH_BUTTON, close),
                 "the %s captions" % language)
        print_window(language + ", after the switch", main_window)

    # Undo takes each switch back to its language: Dutch with its default
    # names first, then French with the cream and the typed name; redo
    # switches to Dutch and German again.
    keys("ctrl+z")
    wait_for(lambda: main_window.name == "Ingrediënten Calculator", "the Dutch title")
    wait_for(lambda: find(main_window, pyatspi.ROLE_TEXT, "extra 3 (g)"), "the Dutch names")
    keys("ctrl+z")
    wait_for(lambda: main_window.name == "Calculateur d'ingrédients", "the French title")
    wait_for(lambda: find(main_window, pyatspi.ROLE_TEXT, "Noix (g)"), "the typed name")
    print_window("French, after Ctrl+Z twice", main_window)
    keys("ctrl+shift+z", "ctrl+shift+z")
    wait_for(lambda: main_window.name == "Zutatenrechner", "the German title")
    wait_for(lambda: find(main_window, pyatspi.ROLE_PUSH_BUTTON, "Schließen"), "German captions")
    print_window("German, after Ctrl+Shift+Z twice", main_window)

    look_and_cancel(app, main_window, "Auswählen", "Rezept auswählen", "Abbrechen",
                    "German, the recipe window")
    look_and_cancel(app, main_window, "Neu berechnen", "Multiplikationsberechnung", "Abbrechen",
                    "German, the multiplication window")


if __name__ == "__main__":
    main()
