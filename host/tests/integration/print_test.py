#!/usr/bin/env python3
"""Printing a document in the release build under Xvfb: the page opens its
PDF (a blob: URL) in a new window, the host shows it in a window of its own,
the document's print-on-open mark brings up the system print dialog, and no
file is saved. The viewer's own save (Ctrl+S, as its button) saves like every
download: the download folder, a free name, the report to the app's page.
The page is a two-button fixture clicked through X, because WebKit ignores
print requests in web views driven by automation.

usage: print_test.py <ventola-entrega> <xwindow>
"""

import json
import os
import sys
import time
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

    def saved_pdfs(self):
        # The name, then its copies "(1)", "(2)"… in order.
        return sorted((f for f in self.saved_files() if f.endswith(".pdf")), key=lambda f: (len(f), f))

    def open_viewer_window(self):
        # "Ver": the same window for a document without the print-on-open mark.
        # Clicked near the left edge, where the window, centred over the app's,
        # does not reach: a click that landed in the new window would give its
        # document the focus the window has to give it by itself.
        _, height = self.desktop.size(self.window)
        harness.wait_for("the viewer window", lambda: self.desktop.x("click-at", self.window, 20, height - 40)
                         and self.desktop.windows(PRINT_WINDOW), interval=1)
        return self.desktop.windows(PRINT_WINDOW)[0]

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

    def test_the_viewers_own_save_goes_where_every_download_goes(self):
        window = self.open_viewer_window()
        self.assertEqual(self.desktop.windows(PRINT_DIALOG), [], "no print-on-open mark, no dialog")
        # A press while the viewer is still starting, before the document is in:
        # it may save or do nothing, but must not keep the later ones from saving.
        self.desktop.x("ctrl-key", window, "s")

        def save():
            before = len(self.saved_pdfs())
            # The viewer answers once its document is in; until then the key does nothing.
            harness.wait_for("the viewer to save the document",
                             lambda: self.desktop.x("ctrl-key", window, "s") and len(self.saved_pdfs()) > before,
                             interval=3)
            # A press that was still on its way saves one more copy, never an overwrite.
            time.sleep(2)
        save()
        save()
        self.assertEqual(self.desktop.windows(PRINT_WINDOW), [window], "the window stays open")
        saved = self.saved_pdfs()
        names = [os.path.basename(f) for f in saved]
        # The page's name for the document (after "#" in the URL it opened), then numbered copies.
        self.assertEqual(names[0], "recibo de prueba.pdf")
        self.assertTrue(all(n == f"recibo de prueba ({i}).pdf" for i, n in enumerate(names[1:], 1)), names)
        folder = os.path.dirname(saved[0])
        self.assertTrue(all(os.path.dirname(f) == folder for f in saved), saved)
        for path in saved:
            with open(path, "rb") as document:
                content = document.read()
            self.assertTrue(content.startswith(b"%PDF-") and b"Documento para ver de Ventola" in content, path)

        # Each saved copy was reported to the app's page, which would show its notice.
        def reports():
            found = {}
            for path in self.saved_files():
                if os.path.basename(path).startswith("informe-") and path.endswith(".json"):
                    with open(path) as report:
                        found[os.path.basename(path)] = json.load(report)
            return found if len(found) == len(saved) else None
        found = harness.wait_for("the reports on the app's page", reports)
        for name in names:
            report = found[f"informe-{name}.json"]
            self.assertEqual({k: v for k, v in report.items() if k != "id"}, {
                "guardado": True, "archivo": name, "carpeta": os.path.basename(folder), "motivo": ""})
        # Nothing else was saved: no viewer page, no empty file from the early press.
        self.assertEqual(sorted(self.saved_files()),
                         sorted(saved + [os.path.join(folder, f"informe-{name}.json") for name in names]))
        # The ids "Abrir" and "Mostrar en carpeta" come back with, one per saved file.
        ids = [found[f"informe-{name}.json"]["id"] for name in names]
        self.assertEqual(len(set(ids)), len(ids), ids)
        self.assertTrue(all(isinstance(i, int) and i >= 1 for i in ids), ids)

        self.desktop.x("key", window, "Escape")
        harness.wait_for("the viewer window to close", lambda: not self.desktop.windows(PRINT_WINDOW))
        self.assertIsNone(self.app.poll(), "the app keeps running")


if __name__ == "__main__":
    harness.main([print_test])
