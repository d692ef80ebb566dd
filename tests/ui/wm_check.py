#!/usr/bin/python3
"""Shows the built launcher's windows to a real window manager, on a private X server.

    wm_check.py TEBRIX [SCREENSHOT_FOLDER]

Starts Xvfb and Openbox, puts a copy of TEBRIX into a temporary folder with a made-up
cartridge image, starts it, opens the About box with a click on "?", and reads each window's
hints with xprop: both keep one fixed size, and neither asks the window manager for a
minimize or maximize button, for resizing or for resize handles (_MOTIF_WM_HINTS), so that
Openbox allows neither maximizing nor resizing (_NET_WM_ALLOWED_ACTIONS). The main window
stands centred on the screen with its frame (_NET_FRAME_EXTENTS), not only its client area.

Ends with 0 when every check holds, 1 at the first that does not, and 77 (skipped) when this
machine cannot run the check: no Xvfb, xdotool, dbus-daemon, Openbox or xprop, or an X server
that does not start.
"""

import os
import re
import shutil
import subprocess
import sys

from atspi_check import (Failure, Session, Skip, WAIT_SECONDS, check, image, run_check,
                         wait_for, write)

# Bits of _MOTIF_WM_HINTS: which fields count, then the functions and the decorations.
FUNCTIONS_GIVEN, DECORATIONS_GIVEN = 0x1, 0x2
FUNCTION_NAMES = {0x1: "all", 0x2: "resize", 0x8: "minimize", 0x10: "maximize"}
DECORATION_NAMES = {0x1: "all", 0x4: "resize handles", 0x20: "minimize", 0x40: "maximize"}
REFUSED_ACTIONS = ("_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                   "_NET_WM_ACTION_MAXIMIZE_VERT")


def xprop(session, window, *properties):
    result = subprocess.run(["xprop", "-id", window, *properties], env=session.environment,
                            capture_output=True, text=True, timeout=WAIT_SECONDS)
    return result.stdout


def window_of(session, title):
    result = subprocess.run(["xdotool", "search", "--sync", "--name", "^%s$" % re.escape(title)],
                            env=session.environment, capture_output=True, text=True,
                            check=True, timeout=WAIT_SECONDS)
    return result.stdout.split()[0]


def geometry(session, window):
    """The client area on the screen; xdotool's own answer counts the frame twice."""
    result = subprocess.run(["xwininfo", "-id", window], env=session.environment,
                            capture_output=True, text=True, check=True, timeout=WAIT_SECONDS)
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):\s*(-?\d+)",
                             result.stdout, re.MULTILINE))
    return {name: int(fields[key]) for name, key in (("X", "Absolute upper-left X"),
                                                     ("Y", "Absolute upper-left Y"),
                                                     ("WIDTH", "Width"), ("HEIGHT", "Height"))}


def frame_extents(session, window):
    """Left, right, top and bottom of the window manager's frame, once it has told them."""
    text = xprop(session, window, "_NET_FRAME_EXTENTS")
    numbers = [int(n) for n in re.findall(r"\d+", text.split("=")[-1])] if "=" in text else []
    return numbers if len(numbers) == 4 else None


def screen_size(session):
    result = subprocess.run(["xwininfo", "-root"], env=session.environment,
                            capture_output=True, text=True, check=True, timeout=WAIT_SECONDS)
    fields = dict(re.findall(r"^\s*(Width|Height):\s*(\d+)", result.stdout, re.MULTILINE))
    return int(fields["Width"]), int(fields["Height"])


def check_centred(session, window, title):
    """The whole window, frame and all, centred on the screen, as Openbox has no panel."""
    left, right, top, bottom = wait_for(title + "'s frame extents",
                                        lambda: frame_extents(session, window))
    width, height = screen_size(session)

    def offset():
        box = geometry(session, window)
        frame_x = box["X"] - left + (box["WIDTH"] + left + right) / 2
        frame_y = box["Y"] - top + (box["HEIGHT"] + top + bottom) / 2
        return frame_x - width / 2, frame_y - height / 2

    def centred():
        x, y = offset()
        return abs(x) <= 1 and abs(y) <= 1

    try:
        wait_for(title + " centred", centred, seconds=5)
    except Failure:
        pass
    x, y = offset()
    check(abs(x) <= 1 and abs(y) <= 1,
          "%s is centred on the screen with its frame: off by %g, %g px" % (title, x, y))


def named_bits(value, names):
    return [name for bit, name in names.items() if value & bit]


def check_fixed(session, title):
    window = window_of(session, title)
    hints = xprop(session, window, "WM_NORMAL_HINTS")
    smallest = re.search(r"minimum size: (\d+) by (\d+)", hints)
    largest = re.search(r"maximum size: (\d+) by (\d+)", hints)
    check(smallest and largest and smallest.groups() == largest.groups(),
          "%s keeps one size: %s" % (title, " ".join(hints.split())))

    motif = xprop(session, window, "_MOTIF_WM_HINTS")
    fields = [int(word, 0) for word in re.findall(r"0x[0-9a-f]+|\d+", motif.split("=")[-1])]
    check(len(fields) >= 3 and fields[0] & FUNCTIONS_GIVEN and fields[0] & DECORATIONS_GIVEN,
          "%s names its functions and decorations: %s" % (title, motif.strip()))
    functions = named_bits(fields[1], FUNCTION_NAMES)
    decorations = named_bits(fields[2], DECORATION_NAMES)
    check(not functions and not decorations,
          "%s offers no minimizing, maximizing or resizing: functions %r, decorations %r"
          % (title, functions, decorations))

    def settled_actions():
        text = xprop(session, window, "_NET_WM_ALLOWED_ACTIONS")
        return text if "_NET_WM_ACTION_CLOSE" in text else None

    allowed = wait_for("Openbox's allowed actions", settled_actions)
    refused = [action for action in REFUSED_ACTIONS if action in allowed]
    check(not refused, "Openbox lets %s neither resize nor maximize: %r" % (title, refused))
    return window


def run(tebrix, screenshots, root):
    for tool in ("openbox", "xprop"):
        if shutil.which(tool) is None:
            raise Skip(tool + " is not installed")
    session = Session(root)
    try:
        # Openbox's own defaults, not the settings of whoever runs the check.
        session.spawn(["openbox", "--sm-disable"],
                      env=dict(session.environment, XDG_CONFIG_HOME=os.path.join(root, "wm")),
                      stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        wait_for("Openbox to manage the screen", lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                 subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                env=session.environment, capture_output=True, text=True,
                                timeout=WAIT_SECONDS).stdout)

        games = os.path.join(root, "games")
        os.mkdir(games)
        shutil.copy2(tebrix, games)
        write(os.path.join(games, "alpha.gb"), image(b"ALPHA"))
        environment = dict(session.environment, XDG_CONFIG_HOME=os.path.join(root, "config"))
        log = open(os.path.join(root, "tebrix.log"), "wb")
        session.spawn([os.path.join(games, "tebrix")], env=environment, stdout=log, stderr=log)

        main = check_fixed(session, "vexwerk's Tebrix")
        check_centred(session, main, "vexwerk's Tebrix")
        session.screenshot(screenshots, "managed-main-window")

        # "?" sits at 2640, 4200 twips, 372 twips square, in a client area 5172 twips wide.
        box = geometry(session, main)
        pixels_per_twip = box["WIDTH"] / 5172
        session.click((box["X"] + round((2640 + 186) * pixels_per_twip),
                       box["Y"] + round((4200 + 186) * pixels_per_twip)), 1)
        check_fixed(session, "About...")
        session.screenshot(screenshots, "managed-about-box")
    finally:
        session.close()


def main():
    return run_check(run, __doc__.strip().splitlines()[2].strip(), "tebrix-wm-")


if __name__ == "__main__":
    sys.exit(main())
