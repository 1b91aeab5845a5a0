#!/usr/bin/env python3
"""Start-up failures end the process with status 101 and one line on stderr.

usage: startup_test.py <ventola> <xwindow>
"""

import os
import subprocess
import sys
import unittest

import harness

VENTOLA, XWINDOW = sys.argv[1:3]
PREFIX = "error al iniciar Ventola: "


def run(env):
    done = subprocess.run([VENTOLA], env=env, capture_output=True, text=True, timeout=harness.WAIT_S)
    return done.returncode, done.stderr


class startup_test(unittest.TestCase):
    def assertFailedToStart(self, status, errors, reason):
        self.assertEqual(status, 101, errors)
        first = errors.splitlines()[0] if errors else ""
        self.assertTrue(first.startswith(PREFIX), errors)
        self.assertIn(reason, first)

    def test_without_a_display(self):
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        for name, extra, reason in [
            ("no display at all", {}, "no hay una pantalla gráfica disponible"),
            ("a display that does not exist", {"DISPLAY": ":987654"}, "no se pudo abrir la pantalla :987654"),
            ("an empty display name", {"DISPLAY": ""}, "no"),
        ]:
            with self.subTest(name):
                status, errors = run({**env, **extra})
                self.assertFailedToStart(status, errors, reason)

    def test_when_the_storage_folder_cannot_be_made(self):
        with harness.Desktop(XWINDOW) as desktop:
            blocker = os.path.join(desktop.root, "not-a-folder")
            with open(blocker, "w") as out:
                out.write("x")
            app = desktop.launch(VENTOLA, {**desktop.env, "XDG_DATA_HOME": blocker})
            try:
                # Started from a launcher, stderr is seen by nobody: a dialog says why.
                desktop.close(desktop.window(app, title="Ventola no pudo iniciar"))
                _, errors = app.communicate(timeout=harness.WAIT_S)
            finally:
                if app.poll() is None:
                    app.kill()
            self.assertFailedToStart(app.returncode, errors, f"no se pudo preparar la carpeta {blocker}")
            self.assertEqual(os.path.getsize(blocker), 1, "the blocking file was left as it was")


if __name__ == "__main__":
    harness.main([startup_test])
