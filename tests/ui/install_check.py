#!/usr/bin/python3
"""Starts an installed launcher without a folder, as the menu does, on a private X server.

    install_check.py BUILD_FOLDER [SCREENSHOT_FOLDER]

Installs BUILD_FOLDER with `cmake --install` into a temporary prefix (an image is put into
its bin folder as well, which must never be listed), then, for a user with a home folder of
their own: the first start asks for a folder with the folder chooser, which is found
through AT-SPI and answered with a folder of images; the window shows
that folder, and Doc hands the installed guide to the opener. The next start opens the
remembered folder without asking; once that folder is gone it asks again, and a cancel ends
the program quietly with status 0. A copy of the same program in a folder of images still
lists that folder.

Ends with 0 when every check holds, 1 at the first that does not, and 77 (skipped) when
this machine cannot run the check (see atspi_check.py).
"""

import os
import shutil
import signal
import subprocess
import sys

from atspi_check import (WAIT_SECONDS, Session, check, children_names, find,
                         image, reach_bus, read_bytes, read_lines, recorder, run_check,
                         wait_for, write)

CHOOSER = "Open a Folder of Game Boy Images"


def install(build, prefix):
    subprocess.run([os.environ.get("CMAKE", "cmake"), "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL, timeout=WAIT_SECONDS * 3)
    write(os.path.join(prefix, "bin", "decoy.gb"), image(b"DECOY"))


def app_named(desktop, pid):
    return next((a for a in desktop if a is not None and a.name == "Tebrix"
                 and a.get_process_id() == pid), None)


def settled(probe):
    """probe, given None while the tree changes under it (a dialog going away)."""
    def attempt():
        from gi.repository import GLib
        try:
            return probe()
        except GLib.Error:
            return None
    return attempt


def stop(process):
    os.killpg(process.pid, signal.SIGTERM)
    process.wait(timeout=WAIT_SECONDS)


def run(build, screenshots, root):
    session = Session(root)
    try:
        pyatspi = reach_bus(session)

        prefix = os.path.join(root, "prefix")
        install(build, prefix)
        program = os.path.join(prefix, "bin", "tebrix")
        home = os.path.join(root, "home")
        games = os.path.join(home, "Games", "GameBoy")
        os.makedirs(games)
        write(os.path.join(games, "alpha.gb"), image(b"ALPHA"))
        tools = os.path.join(root, "tools")
        os.mkdir(tools)
        opened = os.path.join(root, "opened")
        write(os.path.join(tools, "xdg-open"), recorder(opened), executable=True)
        config = os.path.join(root, "config")
        environment = dict(session.environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           HOME=home, XDG_CONFIG_HOME=config,
                           PATH=tools + os.pathsep + os.environ["PATH"])
        # The desktop's own dialogs and openers have no part here: Qt's chooser is read.
        for name in ("BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME",
                     "XDG_DATA_HOME"):
            environment.pop(name, None)
        log = open(os.path.join(root, "tebrix.log"), "wb")
        desktop = pyatspi.Registry.getDesktop(0)

        def start(command):
            process = session.spawn(command, env=environment, stdout=log, stderr=log)
            app = wait_for("Tebrix on the AT-SPI bus", lambda: app_named(desktop, process.pid))
            return process, app

        def chooser_of(app):
            return wait_for("the folder chooser",
                            settled(lambda: find(app, pyatspi.ROLE_DIALOG, CHOOSER)))

        def list_of(app, caption):
            window = wait_for("the window on " + caption,
                              settled(lambda: find(app, pyatspi.ROLE_FRAME, caption)))
            games_list = find(window, pyatspi.ROLE_LIST, "Games")
            return window, wait_for("the entries", lambda: children_names(games_list))

        # First start: nothing remembered, so it asks, from ~/Games.
        first, app = start([program])
        chooser = chooser_of(app)
        check(True, "the first start without a folder asks with the folder chooser")
        session.screenshot(screenshots, "folder-chooser")
        name = find(chooser, pyatspi.ROLE_TEXT)
        name.queryEditableText().setTextContents(games)
        find(chooser, pyatspi.ROLE_PUSH_BUTTON, "Choose").queryAction().doAction(0)
        window, names = list_of(app, "vexwerk's Tebrix — GameBoy")
        check(names == ["ALPHA, alpha.gb"],
              "the chosen folder is listed, and never the bin folder: %r" % names)
        session.screenshot(screenshots, "installed-window")
        # Written on a thread of its own once the folder is shown: waited for.
        remembered = wait_for("the folder to be remembered",
                              lambda: read_bytes(os.path.join(config, "Tebrix", "LastFolder")))
        check(remembered == os.fsencode(os.path.realpath(games)),
              "the folder is remembered beside the options: %r" % remembered)

        find(window, pyatspi.ROLE_PUSH_BUTTON, "About").queryAction().doAction(0)
        box = wait_for("the About box", lambda: find(app, pyatspi.ROLE_DIALOG, "About..."))
        find(box, pyatspi.ROLE_PUSH_BUTTON, "Doc").queryAction().doAction(0)
        lines = wait_for("the opener to start", lambda: read_lines(opened))
        guide = "file://" + os.path.join(prefix, "share", "doc", "tebrix", "Tebrix.txt")
        check(lines[1:] == [guide], "Doc hands over the installed guide: %r" % lines[1:])
        stop(first)

        # Next start: the remembered folder, without a question.
        second, app = start([program])
        _, names = list_of(app, "vexwerk's Tebrix — GameBoy")
        check(names == ["ALPHA, alpha.gb"] and find(app, pyatspi.ROLE_DIALOG, CHOOSER) is None,
              "the next start opens the remembered folder without asking: %r" % names)
        stop(second)

        # The remembered folder gone: it asks again, and a cancel ends it with status 0.
        os.rename(games, games + ".moved")
        third, app = start([program])
        chooser = chooser_of(app)
        check(True, "with the remembered folder gone it asks again")
        find(chooser, pyatspi.ROLE_PUSH_BUTTON, "Cancel").queryAction().doAction(0)
        status = third.wait(timeout=WAIT_SECONDS)
        check(status == 0, "a cancel ends it quietly: status %d" % status)

        # A copy of the program in a folder of images lists that folder, as it always has.
        portable = os.path.join(root, "portable")
        os.mkdir(portable)
        shutil.copy2(program, portable)
        write(os.path.join(portable, "beta.gb"), image(b"BETA"))
        copy, app = start([os.path.join(portable, "tebrix")])
        _, names = list_of(app, "vexwerk's Tebrix")
        check(names == ["BETA, beta.gb"], "a copy in a folder of images lists it: %r" % names)
        stop(copy)
    finally:
        session.close()


def main():
    return run_check(run, __doc__.strip().splitlines()[2].strip(), "tebrix-install-")


if __name__ == "__main__":
    sys.exit(main())
