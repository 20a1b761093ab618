#!/usr/bin/python3
"""Walks the staged brindale as a screen reader sees it over AT-SPI.

Run inside a private session bus (dbus-run-session) on a private display,
with the program's install folder as the argument. Prints every failure and
exits 1 when there were any; each wait polls with a time-out.
"""
import datetime
import os
import subprocess
import sys
import time

import pyatspi

TM = "\u2122"
PRESS = "press"

# Window (a part of its title) -> the controls a reader must find in it:
# (role, name, the action it must offer or None).
EXPECTED = {
    "Please Log In": [
        ("push button", "Enter Brindale" + TM, PRESS),
        ("push button", "Add User", PRESS),
        ("push button", "Delete User", PRESS),
        ("push button", "Close", PRESS),
        ("push button", "Minimize", PRESS),
        ("list item", "ada", None),
        ("list", "Users", None),
        ("password text", "Password", None),
    ],
    "Month View": [
        ("menu bar", None, None),
        ("popup menu", "User", PRESS),
        ("popup menu", "Events", PRESS),
        ("menu item", "Schedule Event", PRESS),
        ("menu item", "Log Out", PRESS),
        ("table", "Calendar", None),
        ("push button", "Previous Month", PRESS),
        ("push button", "Next Month", PRESS),
        ("push button", "Quick Jump", PRESS),
        ("push button", "Send to Tray", PRESS),
        ("push button", "Close", PRESS),
        ("text", "Month Notes", None),
    ],
    "Schedule New Event": [
        ("text", "Keywords", None),
        ("text", "Details", None),
        ("combo box", "Repeat", None),
        ("push button", "Save", PRESS),
        ("push button", "Cancel", PRESS),
        ("push button", "Close", PRESS),
    ],
}

# What the month view's Quick Jump opens over the calendar.
QUICK_CALENDAR = [
    ("push button", "Go To Today!", PRESS),
]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def poll(what, timeout=30.0):
    end = time.monotonic() + timeout
    while True:
        try:
            found = what()
        except Exception:  # a node went away while it was read
            found = None
        if found or time.monotonic() > end:
            return found
        time.sleep(0.1)


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i).lower() for i in range(action.nActions)]


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Brindale":
            return app
    return None


def window(title):
    app = program()
    if app is None:
        return None
    for i in range(app.childCount):
        top = app.getChildAtIndex(i)
        if top is not None and title in top.name and top.getState().contains(pyatspi.STATE_SHOWING):
            return top
    return None


def labels(node):
    """The node's name and the names of the labels it is labelled by (Qt
    names a combo box by its text and points to its label this way)."""
    names = [node.name]
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def find(root, role, name, showing=False):
    """The first node of the role and name; with `showing`, only one on the
    screen (a closed menu's items or a hidden picker's controls are in the
    tree too)."""
    for node in walk(root):
        if (node.getRoleName() == role and (name is None or name in labels(node))
                and (not showing or node.getState().contains(pyatspi.STATE_SHOWING))):
            return node
    return None


def named(root, role):
    return [node.name for node in walk(root) if node.getRoleName() == role]


def check_window(title):
    top = poll(lambda: window(title))
    if top is None:
        fail(f"no window '{title}'")
        return None
    if top.getRoleName() != "frame":
        fail(f"'{title}' is a {top.getRoleName()}, not a frame")
    check_controls(top, title, EXPECTED[title])
    return top


def check_controls(top, title, expected, showing=False):
    for role, name, action in expected:
        node = poll(lambda: find(top, role, name, showing), timeout=5)
        if node is None:
            fail(f"'{title}': no {role} named {name!r} among {named(top, role)}")
        elif action and action not in actions(node):
            fail(f"'{title}': {role} {name!r} offers {actions(node)}, not {action!r}")


def press(root, role, name):
    node = poll(lambda: find(root, role, name), timeout=5)
    if node is None or PRESS not in actions(node):
        fail(f"cannot press {role} {name!r}")
        return False
    action = node.queryAction()
    action.doAction(actions(node).index(PRESS))
    return True


def focused_cell(table):
    for i in range(table.childCount):
        cell = table.getChildAtIndex(i)
        if cell is not None and cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell
    return None


def spoken(day):
    return f"{day:%A} {day.day} {day:%B %Y}"


def focus_window(title):
    """Gives the window the keyboard, as a click on it would (no window
    manager runs on the test display)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title], capture_output=True, text=True)
    for window_id in found.stdout.split():
        subprocess.run(["xdotool", "windowfocus", window_id], check=False)
    poll(lambda: window(title) and window(title).getState().contains(pyatspi.STATE_ACTIVE), timeout=10)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)


def check_calendar(month):
    table = find(month, "table", "Calendar")
    if table is None:
        return
    today = datetime.date.today()
    names = [table.getChildAtIndex(i).name for i in range(table.childCount)]
    if spoken(today) not in names:
        fail(f"no cell named {spoken(today)!r} among {names}")
    try:
        grid = table.queryTable()
        if grid.nColumns != 7 or grid.nRows < 5:
            fail(f"the calendar is {grid.nRows} x {grid.nColumns}")
    except NotImplementedError:
        fail("the calendar offers no table interface")

    # A reader moves the keys to the calendar: the day they are on is
    # focused, today at first, and each arrow moves it a day.
    focus_window("Month View")
    table.queryComponent().grabFocus()
    cell = poll(lambda: focused_cell(table), timeout=10)
    if cell is None or cell.name != spoken(today):
        fail(f"with the keys on the calendar the focused cell is {cell.name if cell else None!r}, not today")
    step, moved = ("Left", today - datetime.timedelta(days=1)) if today.day > 1 else (
        "Right", today + datetime.timedelta(days=1))
    key(step)
    cell = poll(lambda: (lambda c: c if c is not None and c.name == spoken(moved) else None)(focused_cell(table)),
                timeout=10)
    if cell is None:
        now = focused_cell(table)
        fail(f"after {step} the focused cell is {now.name if now else None!r}, not {spoken(moved)!r}")
    key("Return")
    if poll(lambda: window("Day View"), timeout=20) is None:
        fail("Enter on the focused day opened no day view")


def main():
    install = sys.argv[1]
    pyatspi.Registry.getDesktop(0)  # the accessibility bus is up before the program asks for it
    env = dict(os.environ, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    brindale = subprocess.Popen([os.path.join(install, "brindale")], env=env)
    try:
        login = check_window("Please Log In")
        if login is None:
            return 1
        press(login, "push button", "Enter Brindale" + TM)
        month = check_window("Month View")
        if month is None:
            return 1
        # The event editor, opened through the menu bar's item.
        if press(month, "menu item", "Schedule Event"):
            editor = check_window("Schedule New Event")
            if editor is not None:
                press(editor, "push button", "Cancel")
                poll(lambda: window("Schedule New Event") is None, timeout=10)
        # The quick calendar, and its "Go To Today!" pressed as a reader would.
        if press(month, "push button", "Quick Jump"):
            check_controls(month, "Quick Jump", QUICK_CALENDAR, showing=True)
            press(month, "push button", "Go To Today!")
        check_calendar(month)
    finally:
        brindale.terminate()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
