#!/usr/bin/python3
"""Drives the program as a screen reader does, over the accessibility bus (AT-SPI).

usage: atspi-driver.py <application name> <command> [argument...]

  wait                        the application and its window are on the bus
  do <role> <name> <action>   runs the named action of the control ("Toggle", "Press")
  checked <name>              prints 1 when the check box of that name is ticked, else 0
  focus <role> <name>         gives the control the keyboard focus
  select <index>              the Toggle action of the list's item at that index
  selected                    prints the index of the list's chosen item, -1 for none
  step <n> <Increase|Decrease> runs the action on the n-th spin button (the pickers, from 0)
  text <role> <n>             prints the text of the n-th control of that role
  value <n>                   prints the value of the n-th spin button
  names <role>                prints the roles and names of the controls of that role
                              ("all": of every control), one a line
  alerts <seconds>            prints, for that long, each notification that appears: the
                              event | its name, one a line, as they come
  tree                        prints every node that shows: role | name | description |
                              value, one a line, in the order of the tree

Roles are AT-SPI's role names: "check box", "push button", "list". Exit 0 on success, 1
when the control or the action is not there, 2 when the application is not on the bus.
"""

import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The names of the library's calls that this program uses are kept for its older versions.
warnings.simplefilter("ignore", DeprecationWarning)


# The role of the melody list.
LIST = "list"


def application(name, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name and app.get_child_count() > 0:
                return app
        time.sleep(0.2)
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(app, role, name=None):
    for node in descendants(app):
        if node.get_role_name() == role and (name is None or node.get_name() == name):
            return node
    return None


def run_action(node, wanted):
    for i in range(Atspi.Action.get_n_actions(node)):
        if Atspi.Action.get_action_name(node, i) == wanted:
            return Atspi.Action.do_action(node, i)
    return False


# The number a control's Value interface holds, and the text that says what it means, or
# empty for a control without one.
def value_of(node):
    if "Value" not in node.get_interfaces():
        return ""
    text = Atspi.Value.get_text(node) if hasattr(Atspi.Value, "get_text") else ""
    return text or f"{Atspi.Value.get_current_value(node):g}"


# Screen readers speak an object in the notification role when it appears (its "showing"
# state set).
ALERT_EVENTS = ("object:state-changed:showing", "window:create", "object:announcement",
                "object:system-alert")


def listen_for_alerts(seconds):
    from gi.repository import GLib  # noqa: E402

    def heard(event):
        source = event.source
        if source is None or source.get_role_name() != "notification":
            return
        if event.type.startswith("object:state-changed") and not event.detail1:
            return
        print(f"{event.type} | {source.get_name()}", flush=True)

    listener = Atspi.EventListener.new(heard)
    for kind in ALERT_EVENTS:
        listener.register(kind)
    print("listening", flush=True)
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    return 0


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    app = application(argv[1])
    if app is None:
        print(f"{argv[1]} is not on the accessibility bus", file=sys.stderr)
        return 2
    command, args = argv[2], argv[3:]
    if command == "wait":
        return 0
    if command == "do":
        node = find(app, args[0], args[1])
        return 0 if node is not None and run_action(node, args[2]) else 1
    if command == "checked":
        node = find(app, "check box", args[0])
        if node is None:
            return 1
        print(1 if node.get_state_set().contains(Atspi.StateType.CHECKED) else 0)
        return 0
    if command == "focus":
        node = find(app, args[0], args[1])
        return 0 if node is not None and Atspi.Component.grab_focus(node) else 1
    if command in ("select", "selected"):
        node = find(app, LIST)
        if node is None:
            return 1
        if command == "select":
            item = node.get_child_at_index(int(args[0]))
            return 0 if item is not None and run_action(item, "Toggle") else 1
        rows = Atspi.Table.get_selected_rows(node)
        print(rows[0] if rows else -1)
        return 0
    if command in ("step", "text", "value"):
        role, n = (args[0], args[1]) if command == "text" else ("spin button", args[0])
        nodes = [node for node in descendants(app) if node.get_role_name() == role]
        if int(n) >= len(nodes):
            return 1
        node = nodes[int(n)]
        if command == "step":
            return 0 if run_action(node, args[1]) else 1
        if command == "value":
            print(value_of(node))
            return 0
        print(Atspi.Text.get_text(node, 0, -1))
        return 0
    if command == "actions":
        node = find(app, args[0], args[1])
        if node is None:
            return 1
        for i in range(Atspi.Action.get_n_actions(node)):
            print(Atspi.Action.get_action_name(node, i))
        print("interfaces:", node.get_interfaces())
        return 0
    if command == "alerts":
        return listen_for_alerts(float(args[0]))
    if command == "tree":
        for node in [app] + list(descendants(app)):
            if node is not app and not node.get_state_set().contains(Atspi.StateType.SHOWING):
                continue
            print(" | ".join([node.get_role_name(), node.get_name(), node.get_description(),
                              value_of(node)]))
        return 0
    if command == "names":
        for node in descendants(app):
            if node.get_role_name() == args[0] or args[0] == "all":
                print(node.get_role_name(), "|", node.get_name())
        return 0
    print(f"unknown command {command}", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
