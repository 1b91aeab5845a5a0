#!/usr/bin/env python3
"""The command line: `--version` answers without a display; every other
argument is ignored and the window opens as usual.

usage: command_line_test.py <ventola> <xwindow>
"""

import os
import subprocess
import sys
import unittest

import harness

VENTOLA, XWINDOW = sys.argv[1:3]
VERSION_LINE = "Ventola 0.1.6\n"


class version_test(unittest.TestCase):
    def test_prints_the_version_and_exits_without_starting(self):
        # No display at all: the app itself could not start here.
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for args in (["--version"], ["--ayuda", "--version", "otro"]):
            with self.subTest(args=args):
                done = subprocess.run([VENTOLA, *args], env=env, capture_output=True, text=True,
                                      timeout=harness.WAIT_S)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, VERSION_LINE, ""))

    def test_a_version_that_could_not_be_written_is_a_failure(self):
        with open("/dev/full", "w") as full:
            done = subprocess.run([VENTOLA, "--version"], stdout=full, stderr=subprocess.PIPE, timeout=harness.WAIT_S)
        self.assertNotEqual(done.returncode, 0)


class other_arguments_test(unittest.TestCase):
    def test_are_ignored_and_the_window_opens(self):
        for args in (["--help"], ["-v", "archivo.pdf"], ["--version=2", "--display=:99"]):
            with self.subTest(args=args), harness.Desktop(XWINDOW) as desktop:
                app = subprocess.Popen([VENTOLA, *args], env=desktop.env, stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True)
                try:
                    desktop.close(desktop.window(app))
                    out, errors = app.communicate(timeout=harness.WAIT_S)
                finally:
                    if app.poll() is None:
                        app.kill()
                        app.communicate()
                self.assertEqual((app.returncode, out), (0, ""), errors)


if __name__ == "__main__":
    harness.main([version_test, other_arguments_test])
