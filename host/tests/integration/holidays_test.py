#!/usr/bin/env python3
"""The home screen's holiday strip in the test build of the real executable,
against a stand-in for the public holiday service that sends no CORS headers
(fake_service.py: the service's own name and HTTPS, served from 127.0.0.1).

usage: holidays_test.py <ventola-prueba> <xwindow> <service origin>
"""

import contextlib
import json
import re
import sys
import unittest

import fake_service
import harness

VENTOLA, XWINDOW, SERVICE = sys.argv[1:4]
HOME_HEADING = "Cuadra tu negocio sin complicarte."
STRIP = 'aside[aria-label="Próximo feriado"]'
HOLIDAY_PATH = re.compile(r"^/api/v3/PublicHolidays/(\d{4})/EC$")


def holidays_of_the_year(path):
    """Every year ends with a holiday, so the strip always has one to name."""
    found = HOLIDAY_PATH.match(path)
    if not found:
        return fake_service.Answer(404)
    year = found.group(1)
    body = [{"date": f"{year}-12-31", "localName": "Feriado de prueba", "name": "Test holiday"}]
    return fake_service.Answer(200, json.dumps(body).encode())


class holidays_test(unittest.TestCase):
    def setUp(self):
        if ISOLATION.failed:
            raise harness.Skip(ISOLATION.failed)
        self.desktop = harness.Desktop(XWINDOW).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def start(self, stack, answer):
        """The stand-in with its answers, then the app through the driver; all
        stopped when the stack closes."""
        self.service = fake_service.FakeService(ISOLATION, answer)
        stack.callback(self.service.stop)
        self.driver = harness.WebDriver(self.desktop, VENTOLA)
        stack.callback(self.driver.quit)
        self.driver.start()
        self.driver.wait_ready()
        harness.wait_for("the home screen to start in its desktop form", lambda: self.driver.run(
            "return document.querySelector('h1')?.textContent.trim() === arguments[0]"
            " && document.querySelectorAll('main [data-solo-web]').length === 0", HOME_HEADING))

    def strip(self):
        return self.driver.run("return document.querySelector(arguments[0])?.textContent ?? null", STRIP)

    def test_the_strip_names_the_holiday_the_service_sent_without_cors_headers(self):
        with contextlib.ExitStack() as stack:
            self.start(stack, holidays_of_the_year)
            text = harness.wait_for("the holiday strip", self.strip)
            self.assertIn("Feriado de prueba", " ".join(text.split()))

            year = self.driver.run("return new Date().getFullYear()")
            self.assertEqual({path for path, _ in self.service.requests},
                             {f"/api/v3/PublicHolidays/{year}/EC"})

    def test_a_failing_service_leaves_the_strip_out(self):
        for name, answer in [
            ("an error status", lambda path: fake_service.Answer(503, b"{}")),
            ("a body that is not JSON", lambda path: fake_service.Answer(200, b"<html>", "text/html")),
        ]:
            with self.subTest(name), contextlib.ExitStack() as stack:
                self.start(stack, answer)
                harness.wait_for("the home screen to ask for holidays", lambda: self.service.requests)
                # The answer is in; the strip would follow within a few tasks of it.
                self.driver.run_async("const done = arguments[0]; setTimeout(() => done(true), 1000);")
                self.assertIsNone(self.strip())
                self.assertEqual(self.driver.run("return document.querySelector('h1').textContent.trim()"),
                                 HOME_HEADING)

if __name__ == "__main__":
    # Before any process or thread exists, so all of them share the namespaces.
    ISOLATION = fake_service.isolate(SERVICE)
    harness.main([holidays_test])
