#!/usr/bin/env python3
"""The test build of the real executable, driven by WebKitWebDriver under
Xvfb: routes and files served through ventola://, the desktop marker, the
Local store across a restart, outward links, zoom and stray navigation.

usage: webdriver_test.py <ventola-prueba> <xwindow> [case ...]
"""

import os
import stat
import subprocess
import sys
import unittest

import harness
from harness import ALT, CONTROL, SHIFT

VENTOLA, XWINDOW = sys.argv[1:3]
FAKE_PORTAL = os.path.join(os.path.dirname(XWINDOW), "fake_portal")
HOME = "ventola://app/"
SENTINEL = "https://example.com/centinela/"

# On the desktop the page's store is the host's copy on the disk, read at each
# page load; WebKit's own store is not read. A test puts values where the
# program keeps them, and they show from the next page load on.
PUT_VALUES = """
for (const [key, value] of Object.entries(arguments[0])) {
  const request = new XMLHttpRequest();
  request.open('POST', '/__duradero/escribir', false);
  request.send(JSON.stringify(key) + '\\n' + JSON.stringify(value));
  if (request.status !== 200) return `${key}: ${request.status} ${request.responseText}`;
}
return null;
"""

# Every value of the host's copy; one the page did not write (damaged) as its raw line.
READ_VALUES = """
const request = new XMLHttpRequest();
request.open('GET', '/__duradero/leer', false);
request.send();
const lines = request.responseText.split('\\n');
const values = {};
for (let i = 0; i + 1 < lines.length; i += 2) {
  try { values[JSON.parse(lines[i])] = JSON.parse(lines[i + 1]); }
  catch { values[JSON.parse(lines[i])] = lines[i + 1]; }
}
return values;
"""


def store_values(driver, values):
    """Stores text values under their keys in the host's copy, as the app would."""
    failure = driver.run(PUT_VALUES, values)
    if failure:
        raise AssertionError(f"the host did not store {failure}")


def stored_values(driver):
    """The host's copy of the store: key to text."""
    return driver.run(READ_VALUES)


class DriverCase(unittest.TestCase):
    """One private display per case, and the app started through the driver."""

    def setUp(self):
        self.desktop = harness.Desktop(XWINDOW).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.opened = self.desktop.register_link_recorder()
        self.before_start()
        self.driver = harness.WebDriver(self.desktop, VENTOLA)
        self.addCleanup(self.driver.quit)
        self.driver.start()
        self.driver.wait_ready()

    def before_start(self):
        pass

    def fetch(self, path):
        """[status, content type, text] of a same-origin fetch() by the page."""
        return self.driver.run_async(
            "const done = arguments[arguments.length - 1];"
            "fetch(arguments[0]).then(async (r) => done([r.status, r.headers.get('content-type'), await r.text()]),"
            "  (e) => done(['failed', String(e), '']));", path)


class routes_test(DriverCase):
    def heading(self):
        return self.driver.run("const h = document.querySelector('h1'); return h ? h.textContent.trim() : null")

    def prerendered_heading(self, path):
        return self.driver.run_async(
            "const done = arguments[arguments.length - 1];"
            "fetch(arguments[0]).then((r) => r.text()).then((html) => {"
            "  const h = new DOMParser().parseFromString(html, 'text/html').querySelector('h1');"
            "  done(h ? h.textContent.trim() : null); });", path)

    def test_reloading_a_route_shows_it_again(self):
        payroll = self.prerendered_heading("/nomina/index.html")
        self.assertTrue(payroll, "the payroll document has no heading")
        self.assertNotEqual(payroll, self.prerendered_heading("/index.html"))
        for route in ("nomina", "nomina/"):
            with self.subTest(route=route):
                self.driver.navigate(HOME + route)
                self.driver.wait_ready()
                self.driver.refresh()
                self.driver.wait_ready()
                self.assertEqual(self.driver.url(), HOME + route)
                self.assertEqual(self.heading(), payroll)

    def test_unknown_and_hostile_paths_get_the_home_document(self):
        home = self.fetch("/index.html")
        self.assertEqual(home[0], 200)
        for path in ["/no/existe", "/%2e%2e/%2e%2e/etc/passwd", "/..%2F..%2Fetc%2Fpasswd", "/etc/passwd",
                     "/index.html%00.png", "/%5c..%5cetc%5cpasswd", "/proc/self/environ"]:
            with self.subTest(path=path):
                self.assertEqual(self.fetch(path), home)

    def test_files_carry_their_media_type(self):
        module = self.driver.run(
            "const l = document.querySelector('link[rel=modulepreload], script[type=module][src]');"
            "return l ? new URL(l.href || l.src).pathname : null")
        self.assertIsNotNone(module, "the home document loads no module script")
        for path, media_type in [("/", "text/html; charset=utf-8"), ("/favicon.svg", "image/svg+xml"),
                                 ("/manifest.webmanifest", "application/manifest+json"),
                                 (module, "text/javascript; charset=utf-8")]:
            with self.subTest(path=path):
                status, content_type, text = self.fetch(path)
                self.assertEqual((status, content_type), (200, media_type))
                self.assertTrue(text)

    def test_module_scripts_load_from_the_private_scheme(self):
        loaded = self.driver.run_async(
            "const done = arguments[arguments.length - 1];"
            "const l = document.querySelector('link[rel=modulepreload], script[type=module][src]');"
            "import(l.href || l.src).then((m) => done(Object.keys(m).length >= 0), (e) => done(String(e)));")
        self.assertIs(loaded, True)

    def test_the_desktop_marker_is_set_before_the_page_runs(self):
        self.assertIs(self.driver.run("return window.__VENTOLA_ESCRITORIO__"), True)
        # The document's first inline script marks <html> when it sees the marker.
        self.assertIs(self.driver.run("return document.documentElement.hasAttribute('data-escritorio')"), True)
        # Once the front end has started it hides the web deployment's
        # download link, which the prerendered document still carries.
        harness.wait_for("the front end to hide its download link", lambda: self.driver.run(
            "return ![...document.querySelectorAll('header a')].some((a) => a.textContent.trim() === 'Descargar')"))

    def test_a_failed_load_returns_to_the_home_screen(self):
        home = self.heading()
        self.driver.navigate(HOME + "caja")
        self.driver.wait_ready()
        self.driver.run("location.href = 'blob:ventola://app/00000000-0000-4000-8000-000000000000'")
        harness.wait_for("the home screen again", lambda: self.driver.url() == HOME and self.heading() == home)

    def test_the_page_cannot_reach_the_link_channel(self):
        self.assertEqual(self.driver.run(
            "return typeof (window.webkit && window.webkit.messageHandlers"
            " && window.webkit.messageHandlers.abrirEnlace)"), "undefined")


class storage_test(DriverCase):
    def test_the_local_store_survives_a_restart(self):
        value = "ventola ✓ ñandú"
        store_values(self.driver, {"ventola:prueba": value})
        self.driver.close_window()
        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.assertEqual(stored_values(self.driver).get("ventola:prueba"), value)

    def test_the_theme_is_in_webkits_store_for_the_first_paint_after_a_restart(self):
        # The document's first script reads it before the app's modules load.
        store_values(self.driver, {"ventola:tema": "dark"})
        self.driver.refresh()  # the app puts the disk's value into WebKit's store
        self.driver.wait_ready()
        harness.wait_for("the theme in WebKit's store",
                         lambda: self.driver.run("return localStorage.getItem('ventola:tema')") == "dark")
        self.driver.close_window()
        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.assertIs(self.driver.run("return document.documentElement.classList.contains('dark')"), True)

    def test_storage_lives_in_an_owner_only_folder(self):
        self.driver.run("localStorage.setItem('ventola:prueba', 'x')")
        folder = os.path.join(self.desktop.data_home, "ec.ventola.Ventola")
        harness.wait_for("the Local store on disk",
                         lambda: os.path.isdir(os.path.join(folder, "localstorage")))
        self.assertEqual(stat.S_IMODE(os.stat(folder).st_mode), 0o700)


class links_test(DriverCase):
    def add_link(self, href, target="_blank"):
        return self.driver.run(
            "const a = document.createElement('a');"
            "a.href = arguments[0]; a.textContent = 'enlace de prueba';"
            "if (arguments[1]) a.target = arguments[1];"
            "a.style = 'position:fixed;left:40px;top:40px;z-index:2147483647;padding:20px;background:#fff';"
            "document.querySelectorAll('a[data-prueba]').forEach((e) => e.remove());"
            "a.dataset.prueba = '';"
            "document.body.append(a); return a;", href, target)

    def click(self, href, target="_blank", key=None):
        element = next(iter(self.add_link(href, target).values()))
        if key:
            self.driver.click_with(element, key)
        else:
            self.driver.click(element)

    def opens(self, href, expected, target="_blank", key=None):
        """Clicks the link and waits until the desktop is handed `expected`."""
        mark = len(self.opened())
        self.click(href, target, key)
        harness.wait_for(f"{expected} to reach the desktop", lambda: expected in self.opened()[mark:])

    def handed_over(self, href, target="_blank", key=None):
        """Clicks the link and returns what reached the desktop because of it."""
        mark = len(self.opened())
        self.click(href, target, key)
        return self.arrived_since(mark)

    def arrived_since(self, mark):
        """What reached the desktop since the mark. Requests are decided in
        order, so a known-good sentinel clicked now is launched after anything
        that was accepted before it; launches may finish in any order, so a
        second sentinel, clicked only once the first has arrived, leaves time
        for a stray one to land too."""
        for round in (1, 2):
            sentinel = f"{SENTINEL}{mark}/{round}"
            self.click(sentinel)
            harness.wait_for("the sentinel link", lambda: sentinel in self.opened())
        return [url for url in self.opened()[mark:] if not url.startswith(SENTINEL)]

    def assertPageStayed(self):
        self.assertEqual(self.driver.url(), HOME)
        self.assertIs(self.driver.run("return document.readyState === 'complete'"), True)

    def test_outward_links_reach_the_desktop(self):
        for href, expected in [("https://srienlinea.sri.gob.ec/", "https://srienlinea.sri.gob.ec/"),
                               ("http://example.com/a?b=1#c", "http://example.com/a?b=1#c"),
                               ("mailto:a@b.ec", "mailto:a@b.ec"), ("tel:+593991234567", "tel:+593991234567"),
                               ("HTTPS://EXAMPLE.COM/MAYUSCULAS", "https://example.com/MAYUSCULAS")]:
            with self.subTest(href=href):
                self.opens(href, expected)
                self.assertPageStayed()

    def test_ctrl_or_shift_opens_a_link_without_a_target(self):
        for key, href in [(CONTROL, "https://example.com/ctrl"), (SHIFT, "https://example.com/shift")]:
            with self.subTest(key=repr(key)):
                self.opens(href, href, target=None, key=key)
                self.assertPageStayed()

    def test_other_schemes_and_alt_clicks_never_do(self):
        for href, key in [("javascript:void(0)", None), ("file:///etc/passwd", None),
                          ("data:text/html,hola", None), ("ventola://app/nomina", None),
                          ("ftp://example.com/", None), ("https://example.com/alt", ALT)]:
            with self.subTest(href=href, key=repr(key)):
                self.assertEqual(self.handed_over(href, key=key), [])
                self.assertPageStayed()

    def test_a_plain_outside_link_never_replaces_the_app(self):
        # Clicked by the user: handed to the browser, the app stays.
        self.opens("https://example.com/sin-destino", "https://example.com/sin-destino", target=None)
        self.assertPageStayed()
        # Sent there by script, with no click: refused; a blank page as well,
        # which would leave the window with no way back.
        for target in ("https://example.com/por-script", "about:blank"):
            with self.subTest(target=target):
                mark = len(self.opened())
                self.driver.run("location.href = arguments[0]", target)
                self.assertEqual(self.arrived_since(mark), [])
                self.assertPageStayed()

    def test_script_opened_windows_do_no_harm(self):
        result = self.driver.run("return [window.open('https://example.com/'), window.open('ventola://app/caja')]"
                                 ".map((w) => w === null)")
        self.assertEqual(result, [True, True])
        self.assertEqual(self.arrived_since(len(self.opened())), [])
        self.assertPageStayed()


class zoom_test(DriverCase):
    def received(self):
        return self.driver.run("return __recibidos")

    def test_zoom_shortcuts_do_not_zoom(self):
        self.driver.run(
            "window.__recibidos = [];"
            "addEventListener('keydown', (e) => e.ctrlKey && e.key !== 'Control' && __recibidos.push(e.key));"
            "addEventListener('wheel', (e) => __recibidos.push(e.ctrlKey ? 'ctrl-rueda' : 'rueda'), {passive: true});"
            "document.body.style.minHeight = '5000px';")
        window = self.desktop.window()

        # The view drops the first wheel turns after a page loads; turn until
        # one gets through so every turn below is known to arrive.
        def wheel_flows():
            self.desktop.x("wheel", window, "down")
            return "rueda" in self.received()
        harness.wait_for("the page to receive wheel turns", wheel_flows)

        scale = "return [innerWidth, devicePixelRatio, visualViewport.scale]"
        before = self.driver.run(scale)
        for action, argument, heard in [("ctrl-key", "equal", "="), ("ctrl-key", "KP_Add", "+"),
                                        ("ctrl-key", "minus", "-"), ("ctrl-key", "KP_Subtract", "-"),
                                        ("ctrl-key", "0", "0"), ("ctrl-wheel", "up", "ctrl-rueda"),
                                        ("ctrl-wheel", "down", "ctrl-rueda")]:
            with self.subTest(action=action, argument=argument):
                count = len(self.received())
                self.desktop.x(action, window, argument)
                # The page hearing the input proves it reached the view.
                harness.wait_for(f"the page to receive {action} {argument}",
                                 lambda: heard in self.received()[count:])
                self.assertEqual(self.driver.run(scale), before)


class theme_test(DriverCase):
    """The desktop's light or dark choice, published by the settings portal."""

    def before_start(self):
        self.desktop.start_session_bus()
        self.portal = subprocess.Popen([FAKE_PORTAL, "1"], env=self.desktop.env, text=True,
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.addCleanup(self.portal.kill)
        self.assertEqual(self.portal.stdout.readline().strip(), "ready")

    def dark(self):
        return self.driver.run("return matchMedia('(prefers-color-scheme: dark)').matches")

    def test_follows_the_desktop_while_running(self):
        harness.wait_for("the page to see the desktop's dark choice", lambda: self.dark() is True)
        for scheme, dark in [(2, False), (1, True), (0, False)]:
            with self.subTest(scheme=scheme):
                self.portal.stdin.write(f"{scheme}\n")
                self.portal.stdin.flush()
                harness.wait_for(f"prefers-color-scheme to follow color-scheme {scheme}",
                                 lambda: self.dark() is dark)


if __name__ == "__main__":
    cases = {c.__name__: c for c in (routes_test, storage_test, links_test, zoom_test, theme_test)}
    chosen = sys.argv[3:] or list(cases)
    harness.main([cases[name] for name in chosen])
