#!/usr/bin/python3
"""Drives the built launcher as a screen-reader user would, on a private X server.

    atspi_check.py TEBRIX [SCREENSHOT_FOLDER]

Starts Xvfb, a session bus and (through it) the AT-SPI bus, puts a copy of TEBRIX into a
temporary folder of made-up cartridge images, starts it with Qt's accessibility on, and
then reads the windows through the AT-SPI tree and works them with real key presses
(xdotool): the main window is a frame, each game reads as its title and file name, the SGB
and CGB panels say what the selected game supports, Return plays, F5 reads the folder
again, Ctrl+F finds a game and the bus hears it selected, Return held down starts one game, the Menu key shows the command line, an entry
without a title reads as its file name alone, Play's
press action plays, each option describes itself, the greyed check box tells why on a hover, the message box of a 40 kB command line
stays on the screen with its OK button in reach, the About box opens with "Ok" focused,
Escape closes it, "Doc" hands the guide to the opener from the program folder, and a path
on the command line that names nothing is named in a box, on stderr and by status 2. A stand-in ZAMP and a stand-in xdg-open record what
they were started with.

Ends with 0 when every check holds, 1 at the first that does not, and 77 (skipped) when
this machine cannot run the check: no Xvfb, xdotool, dbus-daemon or python3-pyatspi, or an
X server or bus that does not start. Every wait has a time limit, and the whole run ends
after RUN_SECONDS, so it never hangs.
"""

import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
RUN_SECONDS = 120
WAIT_SECONDS = 20


class Skip(Exception):
    pass


class Failure(Exception):
    pass


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe() until it gives something true, and returns that. A probe that walks the
    tree while the program changes it (a box closing) can meet an object that has just gone:
    that probe is tried again."""
    from gi.repository import GLib
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = probe()
        except GLib.GError:
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok -", what, flush=True)


def image(title, cgb=False, sgb=False):
    data = bytearray(0x200)
    data[0x134:0x134 + len(title)] = title
    if cgb:
        data[0x143] = 0x80
    if sgb:
        data[0x146] = 0x03
    return bytes(data)


def write(path, data, executable=False):
    with open(path, "wb") as file:
        file.write(data)
    if executable:
        os.chmod(path, 0o755)


def recorder(record):
    """A shell script that writes its working folder and arguments, one a line, and adds a
    line to RECORD.starts for each start."""
    return ("#!/bin/sh\necho >> '%s.starts'\n"
            "{ pwd -P; for arg in \"$@\"; do echo \"$arg\"; done; } > '%s.part'\n"
            "mv '%s.part' '%s'\n" % (record, record, record, record)).encode()


def count_lines(path):
    return len(read_lines(path) or [])


def read_lines(path):
    text = read_bytes(path)
    return None if text is None else text.decode().splitlines()


def read_bytes(path):
    try:
        with open(path, "rb") as file:
            return file.read()
    except FileNotFoundError:
        return None


class Session:
    """Xvfb and a session bus of our own, each in a process group we end at the close."""

    def __init__(self, root):
        self.groups = []
        for tool in ("Xvfb", "xdotool", "dbus-daemon"):
            if shutil.which(tool) is None:
                raise Skip(tool + " is not installed")
        self.display = self.start_x_server()
        runtime = os.path.join(root, "runtime")
        os.mkdir(runtime, 0o700)
        # The bus starts the AT-SPI bus, which names its socket after these two: checks that
        # run side by side must not meet on one socket.
        self.bus = self.start_bus(dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime))
        self.environment = dict(os.environ, DISPLAY=self.display,
                                DBUS_SESSION_BUS_ADDRESS=self.bus, XDG_RUNTIME_DIR=runtime)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "QT_ACCESSIBILITY"):
            self.environment.pop(name, None)

    def spawn(self, command, **options):
        process = subprocess.Popen(command, start_new_session=True, **options)
        self.groups.append(process)
        return process

    def first_line(self, stream, what):
        """Reads up to the first newline: Xvfb writes its number and the newline apart, and
        dies if the pipe is closed in between."""
        text = b""
        deadline = time.monotonic() + WAIT_SECONDS
        while b"\n" not in text:
            ready, _, _ = select.select([stream], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(stream.fileno(), 4096) if ready else b""
            if not chunk:
                raise Skip(what + " did not start")
            text += chunk
        return text.decode().splitlines()[0].strip()

    def start_x_server(self):
        """-noreset: the server otherwise resets when its last client goes (the AT-SPI bus's
        launcher, say), and refuses whoever connects meanwhile."""
        read_end, write_end = os.pipe()
        self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                    "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                   stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb", buffering=0) as stream:
            return ":" + self.first_line(stream, "Xvfb")

    def start_bus(self, environment):
        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address"],
                         env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        return self.first_line(bus.stdout, "The session bus")

    def key(self, *keys):
        subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=self.environment,
                       check=True, timeout=WAIT_SECONDS)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--clearmodifiers", text], env=self.environment,
                       check=True, timeout=WAIT_SECONDS)

    def hold(self, key, seconds):
        """Holds a key down, so that the X server repeats it, then lets it go."""
        subprocess.run(["xdotool", "keydown", key], env=self.environment, check=True,
                       timeout=WAIT_SECONDS)
        time.sleep(seconds)
        subprocess.run(["xdotool", "keyup", key], env=self.environment, check=True,
                       timeout=WAIT_SECONDS)

    def hover(self, point):
        subprocess.run(["xdotool", "mousemove", "--sync", str(point[0]), str(point[1])],
                       env=self.environment, check=True, timeout=WAIT_SECONDS)

    def click(self, point, button):
        self.hover(point)
        subprocess.run(["xdotool", "click", str(button)], env=self.environment, check=True,
                       timeout=WAIT_SECONDS)

    def focus_window(self, title):
        subprocess.run(["xdotool", "search", "--sync", "--name", title, "windowfocus", "--sync"],
                       env=self.environment, check=True, timeout=WAIT_SECONDS,
                       stdout=subprocess.DEVNULL)

    def screenshot(self, folder, name):
        if folder:
            subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")],
                           env=self.environment, timeout=WAIT_SECONDS)

    def close(self):
        for process in reversed(self.groups):
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for index in range(node.childCount):
        yield from descendants(node.getChildAtIndex(index), depth + 1)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def centre(node):
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def left_end(node):
    """A point on an entry's visible part: its rectangle runs on past the list's edge."""
    import pyatspi
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + 8, box.y + box.height // 2


def inside(inner, outer):
    return (outer.x <= inner.x and outer.y <= inner.y and
            inner.x + inner.width <= outer.x + outer.width and
            inner.y + inner.height <= outer.y + outer.height)


def children_names(node):
    return [node.getChildAtIndex(i).name for i in range(node.childCount)]


def selected_names(node):
    import pyatspi
    children = (node.getChildAtIndex(i) for i in range(node.childCount))
    return [child.name for child in children
            if child.getState().contains(pyatspi.STATE_SELECTED)]


class SelectionsHeard:
    """The entries that the bus says became selected, as a screen reader hears of them."""

    def __init__(self, pyatspi):
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.sources = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:selected")

    def heard(self, event):
        if event.detail1:
            self.sources.append(event.source)

    def names(self):
        while self.context.iteration(False):
            pass
        return [source.name for source in self.sources if source is not None]


def reach_bus(session):
    """Points this process at the session's X server and bus; gives the AT-SPI bindings."""
    os.environ.update(DISPLAY=session.display, DBUS_SESSION_BUS_ADDRESS=session.bus)
    try:
        import pyatspi
    except ImportError:
        raise Skip("python3-pyatspi is not installed")
    return pyatspi


def run(tebrix, screenshots, root):
    session = Session(root)
    try:
        pyatspi = reach_bus(session)

        games = os.path.join(root, "games")
        bin_folder = os.path.join(root, "bin")
        os.mkdir(games)
        os.mkdir(bin_folder)
        shutil.copy2(tebrix, games)
        write(os.path.join(games, "Tebrix.txt"), b"The guide.\n")
        write(os.path.join(games, "alpha.gb"), image(b"ALPHA"))
        write(os.path.join(games, "puzzle.gb"), image(b"PUZZLE", cgb=True, sgb=True))
        started = os.path.join(root, "started")
        opened = os.path.join(root, "opened")
        write(os.path.join(bin_folder, "ZAMP"), recorder(started), executable=True)
        write(os.path.join(bin_folder, "xdg-open"), recorder(opened), executable=True)

        environment = dict(session.environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_CONFIG_HOME=os.path.join(root, "config"),
                           PATH=bin_folder + os.pathsep + os.environ["PATH"])
        for name in ("BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP"):
            environment.pop(name, None)
        log = open(os.path.join(root, "tebrix.log"), "wb")
        session.spawn([os.path.join(games, "tebrix")], env=environment, stdout=log, stderr=log)

        desktop = pyatspi.Registry.getDesktop(0)
        app = wait_for("Tebrix on the AT-SPI bus", lambda: next(
            (a for a in desktop if a is not None and a.name == "Tebrix"), None))
        window = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME,
                                                          "vexwerk's Tebrix"))
        check(True, "the main window reads as a frame named \"vexwerk's Tebrix\"")
        session.focus_window("vexwerk's Tebrix")
        session.screenshot(screenshots, "main-window")

        game_list = find(window, pyatspi.ROLE_LIST, "Games")
        check(game_list is not None, "the game list reads as a list named Games")
        check("Double-click" in game_list.description and "Shift+F10" in game_list.description,
              "the list's description names its gestures: " + game_list.description)
        names = wait_for("the entries", lambda: children_names(game_list))
        check(names == ["ALPHA, alpha.gb", "PUZZLE, puzzle.gb"],
              "each entry reads as title and file name: %r" % names)
        check(game_list.getState().contains(pyatspi.STATE_FOCUSED) or any(
            game_list.getChildAtIndex(i).getState().contains(pyatspi.STATE_FOCUSED)
            for i in range(game_list.childCount)), "the focus starts in the game list")

        bar = find(window, pyatspi.ROLE_STATUS_BAR)
        panels = lambda: children_names(bar)
        check(panels() == ["alpha.gb", "SGB: not supported", "CGB: not supported"],
              "the status bar reads %r" % panels())
        check(bar.getChildAtIndex(0).description == "The file name of the selected game",
              "the file name panel describes itself: %r" % bar.getChildAtIndex(0).description)
        session.key("Down")
        wait_for("the panels of the second game",
                 lambda: panels() == ["puzzle.gb", "SGB: supported", "CGB: supported"])
        check(True, "after Down the status bar reads %r" % panels())

        session.key("Return")
        arguments = wait_for("ZAMP to start", lambda: read_lines(started))
        check(arguments[1:] == [os.path.join(games, "puzzle.gb")],
              "Return started ZAMP on the selected game: %r" % arguments[1:])

        # Held down for seconds, Return is repeated by the X server dozens of times.
        starts = count_lines(started + ".starts")
        session.hold("Return", 3)
        time.sleep(1)
        check(count_lines(started + ".starts") == starts + 1,
              "Return held down for 3 s started ZAMP once: %d starts"
              % (count_lines(started + ".starts") - starts))

        session.key("Menu")
        alert = wait_for("the command line from the Menu key",
                         lambda: find(app, pyatspi.ROLE_ALERT))
        shown = find(alert, pyatspi.ROLE_LABEL)
        text = shown.name if shown else None
        check(text == "ZAMP " + os.path.join(games, "puzzle.gb"),
              "the Menu key in the list shows the command line: %r" % text)
        find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
        wait_for("the message to close", lambda: find(app, pyatspi.ROLE_ALERT) is None)
        # Without a window manager the X focus does not go back by itself.
        session.focus_window("vexwerk's Tebrix")

        os.remove(started)
        play = find(window, pyatspi.ROLE_PUSH_BUTTON, "Play")
        play.queryAction().doAction(0)
        arguments = wait_for("ZAMP to start from Play's action", lambda: read_lines(started))
        check(arguments[1:] == [os.path.join(games, "puzzle.gb")],
              "Play's press action started the selected game: %r" % arguments[1:])

        write(os.path.join(games, "beta.gb"), image(b"BETA"))
        write(os.path.join(games, "blank.gb"), image(b""))
        session.key("F5")
        wait_for("the new game after F5", lambda: "BETA, beta.gb" in children_names(game_list))
        check(True, "F5 read the folder again: %r" % children_names(game_list))
        check(children_names(game_list)[0] == "blank.gb",
              "an entry without a title reads as its file name, once")

        # Ctrl+F opens a named field; the game found there is selected as any game is, so the
        # status bar follows and the bus says which entry is now selected.
        heard = SelectionsHeard(pyatspi)
        session.key("ctrl+f")
        field = wait_for("the find field", lambda: find(window, pyatspi.ROLE_TEXT, "Find a game"))
        wait_for("the focus in the find field",
                 lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
        check("Shift+F3" in field.description,
              "Ctrl+F opens a field named \"Find a game\", with the focus, that describes its "
              "keys: %r" % field.description)
        session.type("uzz")
        wait_for("the game found", lambda: selected_names(game_list) == ["PUZZLE, puzzle.gb"])
        wait_for("the status bar to follow", lambda: panels()[0] == "puzzle.gb")
        check(True, "typing \"uzz\" there selects PUZZLE, and the status bar follows")
        wait_for("the selection on the bus", lambda: "PUZZLE, puzzle.gb" in heard.names())
        check(True, "the bus says that PUZZLE is now selected: %r" % heard.names())
        session.key("Escape")
        wait_for("the field to close",
                 lambda: not field.getState().contains(pyatspi.STATE_SHOWING))
        check(selected_names(game_list) == ["PUZZLE, puzzle.gb"],
              "Escape closes the field and keeps the selection")

        play = find(window, pyatspi.ROLE_PUSH_BUTTON, "Play")
        check(play is not None and "Right or middle button" in play.description,
              "Play describes its buttons: %r" % (play.description if play else None))
        check(not play.getState().contains(pyatspi.STATE_FOCUSABLE),
              "Play takes no keyboard focus")
        for role, name in ((pyatspi.ROLE_CHECK_BOX, "Disable crc"),
                           (pyatspi.ROLE_CHECK_BOX, "Enable Color GameBoy"),
                           (pyatspi.ROLE_CHECK_BOX, "Use other:"),
                           (pyatspi.ROLE_TEXT, "Other command"),
                           (pyatspi.ROLE_PUSH_BUTTON, "About")):
            control = find(window, role, name)
            check(control is not None and control.description,
                  "%s explains itself: %r" % (name, control.description if control else None))

        greyed = find(window, pyatspi.ROLE_CHECK_BOX, "Use CGB only where applicable")
        session.hover(centre(greyed))
        tip = wait_for("a tooltip on the greyed check box",
                       lambda: find(app, pyatspi.ROLE_TOOL_TIP))
        check("Not available" in tip.name, "the greyed check box tells why: %r" % tip.name)
        session.screenshot(screenshots, "greyed-tooltip")

        # A command line of some 40 kB, shown by a right press on Play.
        other = find(window, pyatspi.ROLE_CHECK_BOX, "Use other:")
        other.queryAction().doAction(0)
        command = "ZAMP --option value " * 2000 + "ZAMP"
        find(window, pyatspi.ROLE_TEXT, "Other command").queryEditableText().setTextContents(
            command)
        session.click(left_end(game_list.getChildAtIndex(0)), 1)
        session.click(centre(play), 3)
        alert = wait_for("the command line's message", lambda: find(app, pyatspi.ROLE_ALERT))
        shown = find(alert, pyatspi.ROLE_TEXT)
        check(shown is not None and shown.queryText().getText(0, -1).startswith(command),
              "a right press on Play shows the whole command line, in a scrolling view")
        screen = desktop.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        alert_ok = find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK")
        check(inside(alert.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), screen)
              and inside(alert_ok.queryComponent().getExtents(pyatspi.DESKTOP_COORDS), screen),
              "the box of a 40 kB command line and its OK button are on the screen")
        session.screenshot(screenshots, "long-command-line")
        session.click(centre(alert_ok), 1)
        wait_for("the message to close", lambda: find(app, pyatspi.ROLE_ALERT) is None)
        check(True, "a click on its OK button closes it")

        # A command of a million characters in one word: the box comes up in time, read as an
        # alert, with the command's beginning and a note of what it leaves out.
        huge = "ZAMP " + "x" * 1000000
        find(window, pyatspi.ROLE_TEXT, "Other command").queryEditableText().setTextContents(huge)
        session.click(centre(play), 3)
        alert = wait_for("the million-character command line's message",
                         lambda: find(app, pyatspi.ROLE_ALERT))
        shown = find(alert, pyatspi.ROLE_TEXT).queryText().getText(0, -1)
        check(shown.startswith(huge[:10000]) and "characters not shown" in shown,
              "a command line of a million characters is shown by both ends")
        find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
        wait_for("the message to close", lambda: find(app, pyatspi.ROLE_ALERT) is None)
        check(True, "and its OK button closes it")

        def open_about():
            about = find(window, pyatspi.ROLE_PUSH_BUTTON, "About")
            about.queryAction().doAction(0)
            return wait_for("the About box", lambda: find(app, pyatspi.ROLE_DIALOG, "About..."))

        box = open_about()
        ok = find(box, pyatspi.ROLE_PUSH_BUTTON, "Ok")
        wait_for("the focus on Ok", lambda: ok.getState().contains(pyatspi.STATE_FOCUSED))
        check(True, "the About box opens with the focus on Ok")
        session.screenshot(screenshots, "about-box")
        session.focus_window("About...")
        session.key("Escape")
        wait_for("the About box to close",
                 lambda: find(app, pyatspi.ROLE_DIALOG, "About...") is None)
        check(True, "Escape closes the About box")

        box = open_about()
        find(box, pyatspi.ROLE_PUSH_BUTTON, "Doc").queryAction().doAction(0)
        lines = wait_for("the opener to start", lambda: read_lines(opened))
        check(lines[0] == os.path.realpath(games),
              "Doc started the opener in the program folder: %r" % lines[0])
        check(lines[1:] == ["file://" + os.path.join(games, "Tebrix.txt")],
              "Doc handed over the guide: %r" % lines[1:])

        # Opened on a path that names nothing, as from a stale menu entry: the same sentence
        # in a box and on stderr, and status 2 once the box is closed.
        missing = os.path.join(root, "gone")
        refused = session.spawn([os.path.join(games, "tebrix"), missing], env=environment,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        sentence = "No such folder or file: " + missing
        alert = wait_for("the box about the missing folder", lambda: next(
            (find(a, pyatspi.ROLE_ALERT) for a in desktop
             if a is not None and a.name == "Tebrix" and find(a, pyatspi.ROLE_ALERT)), None))
        label = find(alert, pyatspi.ROLE_LABEL)
        check(label is not None and label.name == sentence,
              "a missing folder is named in a box: %r" % (label.name if label else None))
        session.screenshot(screenshots, "missing-folder")
        find(alert, pyatspi.ROLE_PUSH_BUTTON, "OK").queryAction().doAction(0)
        status = refused.wait(timeout=WAIT_SECONDS)
        said = refused.stderr.read().decode(errors="replace").strip()
        check(status == 2 and said == sentence,
              "OK closes it; status %d, and stderr says %r" % (status, said))
    finally:
        session.close()


def run_check(run, usage, prefix):
    """Runs run(TEBRIX, SCREENSHOT_FOLDER or None, a temporary folder) from the command line
    under the time limit, and gives the exit status: 0, 1, 2 for a wrong call, or 77."""
    if len(sys.argv) not in (2, 3):
        print(usage, file=sys.stderr)
        return 2
    screenshots = sys.argv[2] if len(sys.argv) == 3 else None

    def out_of_time(signum, frame):
        raise Failure("the whole check took longer than %d s" % RUN_SECONDS)

    signal.signal(signal.SIGALRM, out_of_time)
    signal.alarm(RUN_SECONDS)
    with tempfile.TemporaryDirectory(prefix=prefix) as root:
        try:
            run(os.path.abspath(sys.argv[1]), screenshots, root)
        except Skip as reason:
            print("SKIP:", reason)
            return SKIPPED
        except (Failure, subprocess.SubprocessError) as failure:
            print("FAIL:", failure)
            log = os.path.join(root, "tebrix.log")
            if os.path.exists(log):
                sys.stdout.write(open(log, errors="replace").read())
            return 1
    return 0


def main():
    return run_check(run, __doc__.strip().splitlines()[2].strip(), "tebrix-atspi-")


if __name__ == "__main__":
    sys.exit(main())
