#!/usr/bin/env python3
"""Printing a document in the release build under Xvfb: the page opens its
PDF (a blob: URL) in a new window, the host shows it in a window of its own,
the document's print-on-open mark brings up the system print dialog, and no
file is saved. The page is a one-button fixture clicked through X, because
WebKit ignores print requests in web views driven by automation.

usage: print_test.py <ventola-entrega> <xwindow>
"""

import os
import sys
import unittest

import harness

VENTOLA, XWINDOW = sys.argv[1:3]
PRINT_WINDOW = "Imprimir — Ventola"
# GTK's print dialog, in the untranslated locale the test starts the app with.
PRINT_DIALOG = "Print"


class print_test(unittest.TestCase):
    def setUp(self):
        self.desktop = harness.Desktop(XWINDOW).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        env = dict(self.desktop.env, LC_ALL="C.UTF-8", LANGUAGE="")
        self.app = self.desktop.launch(VENTOLA, env)
        self.addCleanup(self._stop)
        self.window = self.desktop.window(self.app)

    def _stop(self):
        if self.app.poll() is None:
            self.app.kill()
        self.app.communicate()

    def saved_files(self):
        home = self.desktop.env["HOME"]
        found = []
        for folder, _, files in os.walk(home):
            if not folder.startswith(os.path.join(home, ".")):
                found += [os.path.join(folder, f) for f in files]
        return found

    def test_the_document_opens_in_its_own_window_with_the_print_dialog(self):
        # The page's button fills the window and opens one window at most; click
        # until the page has loaded and answered.
        harness.wait_for("the print window", lambda: self.desktop.x("click", self.window) and
                         self.desktop.windows(PRINT_WINDOW), interval=1)
        self.desktop.window(self.app, title=PRINT_DIALOG)
        self.assertEqual(self.saved_files(), [])

        # Closing the app's window ends the app, print window and all.
        self.desktop.close(self.window)
        self.assertEqual(self.app.wait(timeout=harness.WAIT_S), 0)


if __name__ == "__main__":
    harness.main([print_test])
