#!/usr/bin/env python3
"""The first frames of the window, in the release build under Xvfb: the page
tells the host its background, and the next start paints that colour from
the first frame on, so a dark theme never opens on a light window.

usage: first_frame_test.py <ventola> <xwindow> <ventola-prueba>
"""

import os
import sys
import time
import unittest

import harness

VENTOLA, XWINDOW, PRUEBA = sys.argv[1:4]
LIGHT_PAGE = (0xfb, 0xfa, 0xf6)
DARK_PAGE = (0x0c, 0x0a, 0x09)
SETTLE_S = 1.5


def rgb(text):
    value = int(text, 16)
    return value >> 16, (value >> 8) & 0xff, value & 0xff


def is_light(colour):
    return sum(colour) / 3 > 128


class first_frame_test(unittest.TestCase):
    def setUp(self):
        self.desktop = harness.Desktop(XWINDOW).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.remembered = os.path.join(self.desktop.data_home, "ec.ventola.Ventola", "fondo-ventana")

    def remembered_colour(self):
        try:
            with open(self.remembered) as kept:
                return kept.read().strip()
        except FileNotFoundError:
            return None

    def choose_theme(self, theme, page):
        """Picks the theme in the app and closes it once the host has heard of it."""
        driver = harness.WebDriver(self.desktop, PRUEBA)
        try:
            driver.start()
            driver.wait_ready()
            # Through the header's own button: the app keeps what it saves on
            # disk, and its copy wins over a value set behind its back.
            def chosen():
                if driver.run("return document.documentElement.classList.contains('dark')") == (theme == "dark"):
                    return True
                driver.run("document.querySelector('header button[aria-label=\"Tema\"]').click()")
                return False
            harness.wait_for(f"the {theme} theme", chosen, interval=0.5)
            expected = "rgb({},{},{})".format(*page)
            harness.wait_for(f"the host to keep {expected}", lambda: self.remembered_colour() == expected)
        finally:
            driver.quit()

    def watch_start(self, page):
        """Colours at the left edge of the window, sampled from the moment it
        exists until the page's background has shown there for a while."""
        app = self.desktop.launch(VENTOLA)
        self.addCleanup(lambda: app.poll() is None and (app.kill(), app.communicate()))
        window = self.desktop.window(app)
        _, height = self.desktop.size(window)
        samples = []
        settled = None

        def page_drawn():
            nonlocal settled
            code, out = self.desktop.x("pixel", window, 2, height // 2)
            if code == 0 and out.strip():
                samples.append(rgb(out.strip()))
            if samples and samples[-1] == page:
                settled = settled or time.monotonic()
            else:
                settled = None
            return settled is not None and time.monotonic() - settled > SETTLE_S
        try:
            harness.wait_for("the page's background", page_drawn, interval=0)
        finally:
            self.desktop.close(window)
            app.wait(timeout=harness.WAIT_S)
        return samples

    def test_the_page_reports_its_background_and_the_next_start_uses_it(self):
        for theme, page in [("light", LIGHT_PAGE), ("dark", DARK_PAGE)]:
            with self.subTest(theme=theme):
                self.choose_theme(theme, page)
                samples = self.watch_start(page)
                flashes = [s for s in samples if is_light(s) != is_light(page)]
                self.assertEqual(flashes, [], f"{len(flashes)} of {len(samples)} frames in the other theme")

    def test_a_damaged_record_only_costs_the_remembered_colour(self):
        os.makedirs(os.path.dirname(self.remembered), mode=0o700, exist_ok=True)
        for content in [b"", b"no es un color", b"rgba(0,0,0,0)", b"\xff" * 100_000]:
            with self.subTest(content=content[:20]):
                with open(self.remembered, "wb") as out:
                    out.write(content)
                # Drawn as on a first start, light, without a crash.
                self.watch_start(LIGHT_PAGE)


if __name__ == "__main__":
    harness.main([first_frame_test])
