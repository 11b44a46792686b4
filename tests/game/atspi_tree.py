#!/usr/bin/python3
"""Reads the game's accessibility tree through AT-SPI, as a screen reader does,
checks that every control of the battle screen is there by name, and presses
"Scatto" through its action.

Usage: atspi_tree.py LANGUAGE (it or en)"""
import sys
import time

import pyatspi

NAMES = {
    "it": {
        "buttons": ["Attacco fisico", "Posizione difensiva", "Scatto", "Accumulazione (Carica)",
                    "Meditazione", "Spinta", "Attacco magico di base", "Scudo Magico",
                    "Passa turno"],
        "board": "Campo di battaglia",
        "press": "Scatto",
    },
    "en": {
        "buttons": ["Physical attack", "Defensive stance", "Dash", "Build-up (Charge)",
                    "Meditation", "Push", "Basic magic attack", "Magic shield", "End turn"],
        "board": "Battle board",
        "press": "Dash",
    },
}


def game():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "zorvalis":
                return app
        time.sleep(0.2)
    sys.exit("FAIL: no application named Zorvalis on the accessibility bus")


def walk(node, out):
    out.append(node)
    for child in node:
        if child is not None:
            walk(child, out)


def main():
    names = NAMES[sys.argv[1]]
    nodes = []
    walk(game(), nodes)
    found = {n.name: n for n in nodes if n.getState().contains(pyatspi.STATE_SHOWING)}
    missing = [name for name in names["buttons"] + [names["board"]] if name not in found]
    if missing:
        sys.exit("FAIL: not in the tree: %s; found %s" % (missing, sorted(found)))
    for name in names["buttons"]:
        node = found[name]
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            sys.exit("FAIL: %s is a %s, not a button" % (name, node.getRoleName()))
    if not found[names["board"]].description:
        sys.exit("FAIL: the board has no description")
    # Three spell icons of the current wizard's school are shown: buttons too.
    buttons = [n for n in found.values() if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
    if len(buttons) < len(names["buttons"]) + 3:
        sys.exit("FAIL: %d buttons shown, not the 9 controls and 3 spells: %s"
                 % (len(buttons), sorted(n.name for n in buttons)))
    action = found[names["press"]].queryAction()
    if not any(action.getName(i) == "Press" for i in range(action.nActions)):
        sys.exit("FAIL: %s has no press action" % names["press"])
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
    print("tree read: %d buttons, board described as: %s"
          % (len(buttons), found[names["board"]].description))


main()
