#!/usr/bin/env python3
"""The release executable's window under a real X server: its size, its
minimum, its icon, and a clean exit when the user closes it.

usage: window_test.py <ventola> <xwindow>
"""

import glob
import os
import sys
import unittest

import harness

VENTOLA, XWINDOW = sys.argv[1:3]

NAVY = (12, 35, 64)
AMBER = (0xB4, 0x53, 0x09)


class window_test(unittest.TestCase):
    def setUp(self):
        self.desktop = harness.Desktop(XWINDOW).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.app = self.desktop.launch(VENTOLA)
        self.addCleanup(self._stop)
        self.window = self.desktop.window(self.app)

    def _stop(self):
        if self.app.poll() is None:
            self.app.kill()
        self.app.communicate()

    def resized_to(self, width, height):
        self.desktop.x("resize", self.window, width, height)
        # The X server applies the request at once and GTK answers with the
        # size it accepts a moment later: wait until the size stops changing.
        sizes = []

        def settled():
            sizes.append(self.desktop.size(self.window))
            return len(sizes) >= 10 and len(set(sizes[-10:])) == 1
        harness.wait_for("the window size to settle", settled)
        return sizes[-1]

    def test_opens_at_its_initial_size(self):
        self.assertEqual(self.desktop.size(self.window), (1280, 820))

    def test_refuses_to_shrink_below_the_minimum(self):
        for request, accepted in [((500, 400), (900, 600)), ((899, 820), (900, 820)), ((1280, 599), (1280, 600)),
                                  ((1000, 700), (1000, 700)), ((1600, 1000), (1600, 1000))]:
            with self.subTest(request=request):
                self.assertEqual(self.resized_to(*request), accepted)

    def test_shows_the_check_icon_at_32_pixels(self):
        # The drawn icon is the fallback for a Ventola whose icons are not installed.
        data_dirs = [self.desktop.env["XDG_DATA_HOME"],
                     *(os.environ.get("XDG_DATA_DIRS") or "/usr/local/share:/usr/share").split(":")]
        if any(glob.glob(f"{d}/icons/*/*/apps/ec.ventola.Ventola.*") for d in data_dirs):
            raise harness.Skip("Ventola's icons are installed on this machine, so the window takes the theme's")
        code, out = self.desktop.x("icon", self.window)
        self.assertEqual(code, 0, "the window has no _NET_WM_ICON")
        lines = out.split("\n")
        self.assertEqual(lines[0], "32 32")
        pixels = [int(word, 16) for word in lines[1:] if word]
        self.assertEqual(len(pixels), 32 * 32)

        def rgba(x, y):
            argb = pixels[y * 32 + x]
            return (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24

        def close_to(colour, expected, tolerance):
            return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))

        self.assertEqual(rgba(0, 0)[3], 0, "corners are transparent")
        self.assertTrue(close_to(rgba(16, 6)[:3], NAVY, 2), rgba(16, 6))
        self.assertTrue(close_to(rgba(14, 20)[:3], AMBER, 12), rgba(14, 20))


class close_test(unittest.TestCase):
    def test_exits_with_status_zero_when_the_window_closes(self):
        with harness.Desktop(XWINDOW) as desktop:
            app = desktop.launch(VENTOLA)
            try:
                desktop.close(desktop.window(app))
                _, errors = app.communicate(timeout=harness.WAIT_S)
            finally:
                if app.poll() is None:
                    app.kill()
            self.assertEqual(app.returncode, 0, errors)
            self.assertNotIn("error al iniciar Ventola", errors)


class single_instance_test(unittest.TestCase):
    def test_starting_again_brings_the_open_window_forward(self):
        with harness.Desktop(XWINDOW) as desktop:
            desktop.start_session_bus()
            first = desktop.launch(VENTOLA)
            try:
                window = desktop.window(first)
                second = desktop.launch(VENTOLA)
                _, errors = second.communicate(timeout=harness.WAIT_S)
                self.assertEqual(second.returncode, 0, errors)
                self.assertIsNone(first.poll(), "the first window closed")
                self.assertEqual(desktop.windows(), [window])
                desktop.close(window)
                first.communicate(timeout=harness.WAIT_S)
                self.assertEqual(first.returncode, 0)
            finally:
                if first.poll() is None:
                    first.kill()

    def test_without_a_session_bus_a_second_start_says_so_and_leaves(self):
        with harness.Desktop(XWINDOW) as desktop:
            first = desktop.launch(VENTOLA)
            try:
                window = desktop.window(first)
                second = desktop.launch(VENTOLA)
                try:
                    desktop.close(desktop.window(second, title="Ventola ya está abierta"))
                    _, errors = second.communicate(timeout=harness.WAIT_S)
                finally:
                    if second.poll() is None:
                        second.kill()
                self.assertEqual(second.returncode, 101, errors)
                self.assertIn("Ventola ya está abierta", errors)
                self.assertIsNone(first.poll(), "the first window closed")
                self.assertEqual(desktop.windows(), [window])
            finally:
                if first.poll() is None:
                    first.kill()

    def test_a_killed_instance_leaves_no_lock_behind(self):
        with harness.Desktop(XWINDOW) as desktop:
            first = desktop.launch(VENTOLA)
            desktop.window(first)
            first.kill()
            first.wait()
            harness.wait_for("the window to go", lambda: not desktop.windows())
            again = desktop.launch(VENTOLA)
            try:
                window = desktop.window(again)
                self.assertEqual(desktop.windows(), [window])
            finally:
                again.kill()
                again.wait()


if __name__ == "__main__":
    harness.main([window_test, close_test, single_instance_test])
