#!/usr/bin/python3
"""What a screen reader finds in Pimbly Paint, through the accessibility bridge (AT-SPI).

  accessibility_tree.py tree LABEL     every object a person can reach (showing on screen),
                                       and those without a name; exit 1 when any has none
  accessibility_tree.py renamed X Y    clicks at X,Y and waits for the bridge to announce the
                                       foreground colour box's new name; exit 1 when it never
                                       comes
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def application(tries=100):
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and (app.name or "").lower() == "pimbly paint":
                return app
        time.sleep(0.1)
    sys.exit("the program never reached the accessibility bridge")


def reachable(obj, depth=0, out=None):
    out = [] if out is None else out
    try:
        showing = obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # gone while we looked
        return out
    if not showing and depth > 0:
        return out
    if depth > 0:
        out.append((depth, obj.getRoleName(), obj.name or ""))
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            reachable(child, depth + 1, out)
    return out


def tree(label):
    objects = reachable(application())
    unnamed = [o for o in objects if not o[2].strip()]
    print(f"{label}: {len(objects)} objects, {len(unnamed)} without a name")
    for depth, role, _ in unnamed:
        print(f"  unnamed {role} at depth {depth}")
    return 1 if unnamed or not objects else 0


def renamed(x, y):
    application()
    heard = []

    def listener(event):
        name = event.source.name or ""
        if name.startswith("Foreground colour"):
            heard.append(name)
            pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(listener, "object:property-change:accessible-name")
    GLib.timeout_add(300, lambda: subprocess.run(
        ["xdotool", "mousemove", x, y, "click", "1"]) and False)
    GLib.timeout_add(5000, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    print("announced:", heard[0] if heard else "nothing")
    return 0 if heard else 1


if __name__ == "__main__":
    if sys.argv[1] == "tree":
        sys.exit(tree(sys.argv[2]))
    sys.exit(renamed(sys.argv[2], sys.argv[3]))
