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

    def open_print_window(self):
        # The page's button fills the window and opens one window at most; click
        # until the page has loaded and answered.
        harness.wait_for("the print window", lambda: self.desktop.x("click", self.window) and
                         self.desktop.windows(PRINT_WINDOW), interval=1)
        return self.desktop.windows(PRINT_WINDOW)[0], self.desktop.window(self.app, title=PRINT_DIALOG)

    def test_the_document_opens_in_its_own_window_with_the_print_dialog(self):
        self.open_print_window()
        self.assertEqual(self.saved_files(), [])

        # Closing the app's window ends the app, print window and all.
        self.desktop.close(self.window)
        self.assertEqual(self.app.wait(timeout=harness.WAIT_S), 0)

    def test_the_print_window_goes_with_its_dialog_and_on_escape(self):
        ways = [
            ("the dialog cancelled with Escape", lambda window, dialog: self.desktop.x("key", dialog, "Escape")),
            ("the dialog closed", lambda window, dialog: self.desktop.close(dialog)),
            ("Escape on the print window", lambda window, dialog: self.desktop.x("key", window, "Escape")),
        ]
        for way, close in ways:
            with self.subTest(way):
                # Opening it again each time shows the app's window is still usable.
                window, dialog = self.open_print_window()
                close(window, dialog)
                harness.wait_for("the print window to close", lambda: not self.desktop.windows(PRINT_WINDOW)
                                 and not self.desktop.windows(PRINT_DIALOG))
                self.assertIsNone(self.app.poll(), "the app keeps running")
                self.assertEqual(self.desktop.windows(), [self.window])
        self.assertEqual(self.saved_files(), [])


if __name__ == "__main__":
    harness.main([print_test])
