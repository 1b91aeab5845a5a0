#!/usr/bin/env python3
"""Dates as a person enters them in the desktop window, in the test build under
Xvfb: a click anywhere in a date field then eight digits gives that date, and
a new document is dated with the user's own calendar day, not the UTC one.

usage: date_entry_test.py <ventola-prueba> <xwindow> [case…]
"""

import datetime
import sys

import harness
from webdriver_test import HOME, DriverCase, store_values


def type_keys(driver, text):
    """Types `text` into whatever has the focus, key by key."""
    keys = []
    for character in text:
        keys += [{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}]
    driver._session_call("POST", "/actions", {"actions": [{"type": "key", "id": "teclado", "actions": keys}]})
    driver._session_call("DELETE", "/actions")


def click_centre(driver, css):
    """A mouse click at the centre of the element, as a person aims at a field."""
    reference = {"element-6066-11e4-a52e-4f735466cecf": driver.find(css)}
    driver._session_call("POST", "/actions", {"actions": [
        {"type": "pointer", "id": "raton", "parameters": {"pointerType": "mouse"}, "actions": [
            {"type": "pointerMove", "origin": reference, "x": 0, "y": 0},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})
    driver._session_call("DELETE", "/actions")


def open_receipt(driver):
    # The first-visit tour would cover the form it explains.
    store_values(driver, {"ventola:tour-visto": "1"})
    driver.navigate(HOME + "recibo")
    driver.wait_ready()
    harness.wait_for("the app to start", lambda: driver.run(
        "return document.documentElement.hasAttribute('data-listo')"
        " && document.getElementById('rec-fecha') !== null"))


def shown_date(driver):
    """The receipt's date as its field shows it: the parts and the slashes."""
    return driver.run("return document.getElementById('rec-fecha').textContent.replace(/\\s+/g, '')")


class date_click_test(DriverCase):
    def test_a_click_in_the_middle_then_eight_digits_gives_the_date(self):
        open_receipt(self.driver)
        # The driver clicks the field's centre: past the digits, on no part.
        click_centre(self.driver, "#rec-fecha")
        type_keys(self.driver, "30062025")
        harness.wait_for("the typed date", lambda: shown_date(self.driver) == "30/06/2025")
        # Typed again over the whole date, from another click in the middle.
        click_centre(self.driver, "#rec-fecha")
        type_keys(self.driver, "01022026")
        harness.wait_for("the date typed over it", lambda: shown_date(self.driver) == "01/02/2026")


class local_date_test(DriverCase):
    def before_start(self):
        # A zone whose calendar day is not UTC's right now: 13 hours ahead after
        # noon UTC, 12 behind before. Olson names: the web view's ICU reads
        # no POSIX rule. Etc/GMT counts west of UTC as positive.
        now = datetime.datetime.now(datetime.timezone.utc)
        hours = 13 if now.hour >= 12 else -12
        self.desktop.env["TZ"] = f"Etc/GMT{-hours:+d}"
        self.local_day = (now + datetime.timedelta(hours=hours)).date()
        self.utc_day = now.date()

    def test_a_new_receipt_is_dated_with_the_local_day(self):
        self.assertNotEqual(self.local_day, self.utc_day)
        open_receipt(self.driver)
        expected = self.local_day.strftime("%d/%m/%Y")
        try:
            harness.wait_for(f"the receipt dated {expected}", lambda: shown_date(self.driver) == expected)
        except AssertionError:
            raise AssertionError(f"the receipt shows {shown_date(self.driver)!r}, not {expected}") from None


if __name__ == "__main__":
    cases = {c.__name__: c for c in (date_click_test, local_date_test)}
    harness.main([cases[name] for name in sys.argv[3:] or cases])
