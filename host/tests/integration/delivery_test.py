#!/usr/bin/env python3
"""Documents leaving the app, in the test build under Xvfb: a download lands
in the user's download folder under its own name (numbered when the name is
taken, never outside the folder), a document opened to print gets a window
of its own with the system print dialog, and nothing of that is saved.

The page does what the front end's `entregar` does: an <a download> click on
a blob: URL, or window.open of one.

usage: delivery_test.py <ventola-prueba> <xwindow>
"""

import base64
import os
import sys

import harness
from webdriver_test import DriverCase, VENTOLA  # noqa: F401 (argv is read there)

FIXTURE = os.path.join(os.path.dirname(__file__), "..", "fixture", "entrega", "imprimir.pdf")
with open(FIXTURE, "rb") as fixture:
    PDF = fixture.read()

# The button is clicked through the driver, so the page acts on a real user gesture.
DELIVER = """
const [bytes64, name, mode] = arguments;
const bytes = Uint8Array.from(atob(bytes64), (c) => c.charCodeAt(0));
const button = document.createElement('button');
button.textContent = 'entregar';
button.style = 'position:fixed;left:40px;top:40px;z-index:2147483647;padding:20px';
button.onclick = () => {
  const url = URL.createObjectURL(new Blob([bytes], {type: 'application/pdf'}));
  if (mode === 'imprimir') {
    window.__ventana = window.open(url, '_blank') !== null;
    return;
  }
  const a = document.createElement('a');
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
};
document.querySelectorAll('button[data-prueba]').forEach((b) => b.remove());
button.dataset.prueba = '';
document.body.append(button);
return button;
"""


class delivery_test(DriverCase):
    folder_name = "Descargas de prueba"

    def before_start(self):
        home = self.desktop.env["HOME"]
        config = self.desktop.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "user-dirs.dirs"), "w") as out:
            out.write(f'XDG_DOWNLOAD_DIR="$HOME/{self.folder_name}"\n')
        self.folder = os.path.join(home, self.folder_name)

    def deliver(self, name, mode="descargar", data=PDF):
        button = self.driver.run(DELIVER, base64.b64encode(data).decode(), name, mode)
        self.driver.click(next(iter(button.values())))

    def files(self):
        try:
            return sorted(os.listdir(self.folder))
        except FileNotFoundError:
            return []

    def complete(self, data=PDF):
        """The files of the download folder that hold exactly `data`."""
        def holds(name):
            with open(os.path.join(self.folder, name), "rb") as saved:
                return saved.read() == data
        return [name for name in self.files() if holds(name)]

    def arrives(self, name, data=PDF):
        """Waits until `name` in the download folder holds exactly `data`."""
        path = os.path.join(self.folder, name)

        def complete():
            try:
                with open(path, "rb") as saved:
                    return saved.read() == data
            except FileNotFoundError:
                return False
        harness.wait_for(f"{name} in the download folder", complete)

    def test_a_download_lands_under_its_name_then_a_numbered_one(self):
        for expected in ["liquidacion-ventola.pdf", "liquidacion-ventola (1).pdf",
                         "liquidacion-ventola (2).pdf"]:
            with self.subTest(expected=expected):
                self.deliver("liquidacion-ventola.pdf")
                self.arrives(expected)
        self.assertEqual(self.files(), ["liquidacion-ventola (1).pdf", "liquidacion-ventola (2).pdf",
                                        "liquidacion-ventola.pdf"])

    def test_a_hostile_name_stays_inside_the_folder(self):
        # "../../" from the folder is the test's own root; the home is next to it.
        outside = [self.desktop.root, self.desktop.env["HOME"]]
        os.makedirs(self.folder)
        before = [sorted(os.listdir(folder)) for folder in outside]
        names = ["../../fuera.pdf", "/tmp/fuera.pdf", "..", ".oculto", "a\\..\\b.pdf",
                 "linea\nnueva.pdf"]
        for count, name in enumerate(names, start=1):
            with self.subTest(name=name):
                self.deliver(name)
                harness.wait_for(f"the download of {name!r}", lambda: len(self.complete()) == count)
        for saved in self.files():
            with self.subTest(saved=saved):
                self.assertFalse(saved.startswith("."))
                self.assertFalse(any(c in saved for c in "/\\\n"))
        self.assertEqual([sorted(os.listdir(folder)) for folder in outside], before)
        # A name WebKit will not take ("linea\nnueva") still never shows the PDF in the app's place.
        self.assertEqual(self.driver.url(), "ventola://app/")

    def test_share_falls_back_to_a_download_here(self):
        # entregar("compartir") shares only where the web view can share files.
        can_share = self.driver.run(
            "const f = new File(['x'], 'a.pdf', {type: 'application/pdf'});"
            "return typeof navigator.share === 'function' && typeof navigator.canShare === 'function'"
            " && navigator.canShare({files: [f]});")
        self.assertIs(can_share, False)
        self.deliver("recibo-ventola.pdf", mode="compartir")
        self.arrives("recibo-ventola.pdf")

    def test_printing_opens_a_window_and_saves_nothing(self):
        # WebKit ignores print requests under automation: print_test.py checks
        # the print dialog itself with the release build.
        self.deliver("liquidacion-ventola.pdf", mode="imprimir")
        self.assertIs(self.driver.run("return window.__ventana"), True)
        self.desktop.window(title="Imprimir — Ventola")
        # A download started afterwards is the first and only file to arrive.
        self.deliver("centinela.pdf")
        self.arrives("centinela.pdf")
        self.assertEqual(self.files(), ["centinela.pdf"])


class default_folder_test(delivery_test):
    """Without a user-dirs configuration the download folder is ~/Downloads."""

    def before_start(self):
        self.folder = os.path.join(self.desktop.env["HOME"], "Downloads")

    # The other behaviours do not depend on how the folder was found.
    test_a_hostile_name_stays_inside_the_folder = None
    test_share_falls_back_to_a_download_here = None
    test_printing_opens_a_window_and_saves_nothing = None


if __name__ == "__main__":
    harness.main([delivery_test, default_folder_test])
