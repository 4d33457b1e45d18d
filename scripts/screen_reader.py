#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads Brontolex's windows through AT-SPI, as a screen reader does.

  screen_reader.py list [--window TITLE] [--all]
      One line per accessible a screen reader would read: its role, its name,
      and for anything with a text interface its text. Nested accessibles are
      indented. Only what is showing is listed unless --all is given.
  screen_reader.py press NAME
      Runs the first action (press, click) of the first showing accessible
      called NAME, as a screen reader's user would.
  screen_reader.py menu TOP ITEM
      Chooses ITEM in the menu TOP of the main window's menu bar through the
      menu items' own actions.

The program must be running with accessibility on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
in the same D-Bus session; it is found by its application name. Each command
waits up to --wait seconds for the program to appear on the accessibility bus.
"""

import argparse
import sys
import time

import pyatspi


def find_application(name, wait):
    deadline = time.monotonic() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and (app.name or "").lower() == name.lower():
                return app
        if time.monotonic() > deadline:
            sys.exit(f"screen_reader: no application called {name} on the accessibility bus")
        time.sleep(0.25)


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def text_of(acc):
    try:
        text = acc.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def walk(acc, depth, everything):
    """(depth, accessible) for the accessible and all below it that are read."""
    if acc is None or not (everything or showing(acc)):
        return
    yield depth, acc
    for i in range(acc.childCount):
        yield from walk(acc.getChildAtIndex(i), depth + 1, everything)


def line_for(depth, acc):
    line = "  " * depth + f"{acc.getRoleName()} | {acc.name}"
    text = text_of(acc)
    if text is not None and text != acc.name:
        line += f" | text: {text}"
    return line


def windows(app, title):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and (title is None or window.name == title):
            yield window


def list_command(app, args):
    found = False
    for window in windows(app, args.window):
        for depth, acc in walk(window, 0, args.all):
            found = True
            print(line_for(depth, acc))
    if not found:
        sys.exit(f"screen_reader: no showing window {args.window or ''}".rstrip())


def act(acc):
    action = acc.queryAction()
    if action.nActions == 0:
        sys.exit(f"screen_reader: {acc.name} has no action")
    action.doAction(0)


def press_command(app, args):
    for window in windows(app, None):
        for _, acc in walk(window, 0, False):
            if acc.name == args.name:
                act(acc)
                return
    sys.exit(f"screen_reader: nothing called {args.name} is showing")


def menu_command(app, args):
    # The menu bar's entries hold their menus' items even while the menus are
    # closed, so the item is reached and chosen without opening anything.
    for window in windows(app, None):
        for _, acc in walk(window, 0, True):
            if acc.getRole() == pyatspi.ROLE_MENU_BAR:
                for _, top in walk(acc, 0, True):
                    if top.name.replace("&", "") != args.top:
                        continue
                    for _, item in walk(top, 0, True):
                        if item.name.replace("&", "") == args.item:
                            act(item)
                            return
    sys.exit(f"screen_reader: no menu item {args.top} > {args.item}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--application", default="brontolex")
    parser.add_argument("--wait", type=float, default=20)
    commands = parser.add_subparsers(dest="command", required=True)
    listing = commands.add_parser("list")
    listing.add_argument("--window")
    listing.add_argument("--all", action="store_true")
    press = commands.add_parser("press")
    press.add_argument("name")
    menu = commands.add_parser("menu")
    menu.add_argument("top")
    menu.add_argument("item")
    args = parser.parse_args()

    app = find_application(args.application, args.wait)
    {"list": list_command, "press": press_command, "menu": menu_command}[args.command](app, args)


if __name__ == "__main__":
    main()
