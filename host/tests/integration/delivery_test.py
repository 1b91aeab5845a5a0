#!/usr/bin/env python3
"""Documents leaving the app, in the test build under Xvfb: a download lands
in the user's download folder under its own name (numbered when the name is
taken, never outside the folder), a document opened to print gets a window
of its own, and nothing of that is saved.

The liquidation screen's buttons deliver the core's real report; hostile
names, which no screen makes, come from a page button that does what the
front end's `entregar` does for a download (an <a download> click on a blob:
URL).

usage: delivery_test.py <ventola-prueba> <xwindow> [case…]
"""

import base64
import json
import os
import pathlib
import select
import subprocess
import sys

import harness
from webdriver_test import HOME, XWINDOW, DriverCase, store_values

# Any PDF serves for the names; this one is the print test's page's.
FIXTURE = os.path.join(os.path.dirname(__file__), "..", "fixture", "entrega", "imprimir.pdf")
with open(FIXTURE, "rb") as fixture:
    PDF = fixture.read()

# What `entregar` does for a download, on a button clicked through the driver.
DOWNLOAD = """
const [bytes64, name] = arguments;
const bytes = Uint8Array.from(atob(bytes64), (c) => c.charCodeAt(0));
const button = document.createElement('button');
button.textContent = 'descargar';
button.style = 'position:fixed;left:40px;top:40px;z-index:2147483647;padding:20px';
button.onclick = () => {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([bytes], {type: 'application/pdf'}));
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


# The worked case as the screen's own draft: the date fields take typed digits,
# not values set by script, and the screen restores a draft as it opens.
DRAFT_LIQUIDATION = json.dumps({"id": "", "form": {
    "sueldo": 600, "fechaIngreso": "2022-03-15", "fechaSalida": "2025-06-30",
    "motivo": "despido_intempestivo", "region": "sierra_oriente", "proteccion": "ninguna",
    "periodoPrueba": False, "decimosMensualizados": False, "fondosMensualizados": False,
    "diasVacacionesGozados": 0}})


class DeliveryCase(DriverCase):
    """The app under the driver; `folder` is where its downloads must land."""

    folder = None

    def without_motion(self):
        # Under a loaded Xvfb the web view's frames can stall for seconds, and a
        # notice would sit half below the window mid-slide: let it land at once.
        self.driver.run("if (document.getElementById('sin-movimiento')) return;"
                        "const s = document.createElement('style');"
                        "s.id = 'sin-movimiento';"
                        "s.textContent = '*, *::before, *::after { transition: none !important;"
                        " animation: none !important; }';"
                        "document.head.append(s)")

    def download(self, name, data=PDF):
        self.without_motion()
        button = self.driver.run(DOWNLOAD, base64.b64encode(data).decode(), name)
        self.driver.click(next(iter(button.values())))

    def files(self):
        try:
            return sorted(os.listdir(self.folder))
        except (FileNotFoundError, NotADirectoryError):
            return []

    def complete(self, data=PDF):
        """The files of the download folder that hold exactly `data`."""
        def holds(name):
            with open(os.path.join(self.folder, name), "rb") as saved:
                return saved.read() == data
        return [name for name in self.files() if holds(name)]

    def open_liquidation(self):
        store_values(self.driver, {"ventola:tour-visto": "1",  # no first-run tour
                                   "ventola:borrador:liquidacion": DRAFT_LIQUIDATION})
        self.driver.navigate(HOME + "liquidacion")
        self.driver.wait_ready()
        self.without_motion()
        # The total is in the screen money format, from the web view's es-EC data.
        def result():
            return self.driver.run("const t = document.querySelector('[data-total]');"
                                   "return t && t.textContent") == "$5.351,96"
        harness.wait_for("the liquidation result", result, interval=0.5)

    def save_with_wage(self, wage):
        """Types `wage` as the liquidation's monthly wage and presses "Guardar"."""
        self.driver.run(
            "const campo = [...document.querySelectorAll('label')]"
            ".find((l) => l.textContent.trim() === 'Sueldo mensual (USD)').control;"
            "campo.value = arguments[0]; campo.dispatchEvent(new Event('input', { bubbles: true }));",
            str(wage))
        self.press("Guardar")

    def press(self, label):
        self.click_when_free("button", label)

    def click_when_free(self, selector, label):
        # A notice slides in and out over the page, and a click the driver aims
        # at a button still moving lands where the button was: press only once
        # the button has stayed put between two looks and is what lies under
        # its own centre, as a hand would wait for it.
        last = {}

        def pressed():
            found = self.driver.run(
                "const b = [...document.querySelectorAll(arguments[0])].find((b) =>"
                " (b.getAttribute('aria-label') || b.textContent).trim() === arguments[1]);"
                "if (!b) return null;"
                "b.scrollIntoView({block: 'center', inline: 'center'});"
                "const r = b.getBoundingClientRect();"
                "const top = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);"
                "return {button: b, place: [r.x, r.y, r.width, r.height],"
                " free: !!top && b.contains(top)}",
                selector, label)
            if found is None:
                return False
            place, settled = found["place"], last.get("place") == found["place"]
            last["place"] = place
            if not (settled and found["free"]):
                return False
            try:
                self.driver.click(next(iter(found["button"].values())))
                return True
            except harness.WebDriverError:
                return False
        harness.wait_for(f"{label!r} to take a click", pressed, interval=0.3)

    def notices(self):
        """The texts of the notices on screen, newest last."""
        return self.driver.run(
            "return [...document.querySelectorAll('[data-sonner-toast]')]"
            ".map((t) => t.innerText.replace(/\\s+/g, ' ').trim()).reverse()")

    def notice_shown(self, text):
        return harness.wait_for(f"a notice saying {text!r}",
                                lambda: next((n for n in self.notices() if text in n), None))

    def press_in_notice(self, label):
        self.click_when_free("[data-sonner-toast] button", label)

    def report_arrives(self, name):
        def complete():
            try:
                with open(os.path.join(self.folder, name), "rb") as saved:
                    data = saved.read()
            except FileNotFoundError:
                return None
            return data if data.startswith(b"%PDF-") and data.rstrip().endswith(b"%%EOF") else None
        return harness.wait_for(f"{name} in the download folder", complete)


class delivery_test(DeliveryCase):
    def before_start(self):
        home = self.desktop.env["HOME"]
        config = self.desktop.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "user-dirs.dirs"), "w") as out:
            out.write('XDG_DOWNLOAD_DIR="$HOME/Mis descargas"\n')
        self.folder = os.path.join(home, "Mis descargas")

    def test_the_report_downloads_under_its_name_then_a_numbered_one(self):
        self.open_liquidation()
        for expected in ["liquidacion-ventola.pdf", "liquidacion-ventola (1).pdf"]:
            with self.subTest(expected=expected):
                self.press("Descargar PDF")
                report = self.report_arrives(expected)
                self.assertNotIn(b"/OpenAction", report)
        self.assertEqual(self.files(), ["liquidacion-ventola (1).pdf", "liquidacion-ventola.pdf"])

    def test_the_report_shared_here_is_downloaded(self):
        self.open_liquidation()
        self.press("Compartir")
        self.report_arrives("liquidacion-ventola.pdf")
        # There is no share sheet here: the notice says where the file went instead.
        notice = self.notice_shown("Guardado en Mis descargas: liquidacion-ventola.pdf")
        self.assertIn("no se comparte directamente", notice)
        self.assertIn("Mostrar en carpeta", notice)

    def test_the_notice_names_the_file_and_its_actions_reach_the_desktop(self):
        self.open_liquidation()
        # A pressed action closes its notice, so each action gets a download of its own.
        # The desktop hands local files to programs as paths.
        cases = [("liquidacion-ventola.pdf", "Abrir", os.path.join(self.folder, "liquidacion-ventola.pdf")),
                 ("liquidacion-ventola (1).pdf", "Mostrar en carpeta", self.folder)]
        for count, (name, action, opened) in enumerate(cases, start=1):
            with self.subTest(action=action):
                self.press("Descargar PDF")
                self.report_arrives(name)
                notice = self.notice_shown(f"Guardado en Mis descargas: {name}")
                self.assertIn("Abrir", notice)
                self.assertIn("Mostrar en carpeta", notice)
                self.press_in_notice(action)
                harness.wait_for(f"{action!r} to reach the desktop",
                                 lambda: len(self.opened()) == count)
                self.assertEqual(self.opened()[-1].rstrip("/"), opened)

    def test_the_page_cannot_make_the_host_open_what_it_did_not_save(self):
        # The page may post to the host's handler, but only ids of files saved
        # in this run mean anything; no field of a request is ever a path.
        os.makedirs(self.folder)
        planted = os.path.join(self.folder, "plantado.pdf")
        with open(planted, "wb") as out:
            out.write(PDF)
        for request in [{"tipo": "abrir", "id": 1}, {"tipo": "mostrar", "id": 1},
                        {"tipo": "abrir", "id": 0}, {"tipo": "abrir", "id": "1"},
                        {"tipo": "abrir", "ruta": planted}, {"tipo": "abrir", "archivo": planted}]:
            self.driver.run("window.webkit.messageHandlers.ventola.postMessage(arguments[0])", request)
        # A real download afterwards is the only thing that opens.
        self.download("propio.pdf")
        self.notice_shown("Guardado en Mis descargas: propio.pdf")
        self.press_in_notice("Abrir")
        harness.wait_for("the saved file to open", lambda: self.opened())
        self.assertEqual(self.opened(), [os.path.join(self.folder, "propio.pdf")])

    def test_the_report_printed_opens_its_window_and_saves_nothing(self):
        # WebKit ignores print requests under automation: print_test.py checks
        # the print dialog itself with the release build.
        self.open_liquidation()
        self.press("Imprimir")
        self.desktop.window(title="Imprimir — Ventola")
        self.assertEqual(self.driver.url(), HOME + "liquidacion")
        # A download started afterwards is the first and only file to arrive.
        self.press("Descargar PDF")
        self.report_arrives("liquidacion-ventola.pdf")
        self.assertEqual(self.files(), ["liquidacion-ventola.pdf"])

    def test_a_hostile_name_stays_inside_the_folder(self):
        # "../../" from the folder is the test's own root; the home is next to it.
        outside = [self.desktop.root, self.desktop.env["HOME"]]
        os.makedirs(self.folder)
        before = [sorted(os.listdir(folder)) for folder in outside]
        names = ["../../fuera.pdf", "/tmp/fuera.pdf", "..", ".oculto", "a\\..\\b.pdf",
                 "linea\nnueva.pdf"]
        for count, name in enumerate(names, start=1):
            with self.subTest(name=name):
                self.download(name)
                harness.wait_for(f"the download of {name!r}", lambda: len(self.complete()) == count)
        for saved in self.files():
            with self.subTest(saved=saved):
                self.assertFalse(saved.startswith("."))
                self.assertFalse(any(c in saved for c in "/\\\n"))
        self.assertEqual([sorted(os.listdir(folder)) for folder in outside], before)
        # A name WebKit will not take ("linea\nnueva") still never shows the PDF in the app's place.
        self.assertEqual(self.driver.url(), HOME)


class FailedDownloadCase(DeliveryCase):
    """A download folder that cannot take the file: the notice says why, and
    nothing is left behind or reported as saved. Each case makes its folder
    before the start, because the host reads user-dirs once."""

    def before_start(self):
        config = self.desktop.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "user-dirs.dirs"), "w") as out:
            out.write('XDG_DOWNLOAD_DIR="$HOME/Mis descargas"\n')
        self.folder = os.path.join(self.desktop.env["HOME"], "Mis descargas")
        self.reason = self.make_folder()

    def mount_tmpfs(self, options):
        """The download folder as a small file system of its own."""
        os.makedirs(self.folder, exist_ok=True)
        if os.geteuid() != 0:
            raise harness.Skip("mounting a test file system needs root")
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", options, "prueba", self.folder],
                                 capture_output=True, text=True)
        if mounted.returncode != 0:
            raise harness.Skip(f"cannot mount a test file system: {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", "-l", self.folder])

    def test_the_notice_says_why_and_no_file_is_left(self):
        # Larger than the full file system's one free page.
        self.download("liquidacion-ventola.pdf", PDF * 8)
        self.assertIn(self.reason, self.notice_shown("No se pudo guardar el archivo"))
        self.assertFalse([n for n in self.notices() if n.startswith("Guardado")])
        self.assertEqual(self.files(), [])


class read_only_folder_test(FailedDownloadCase):
    def make_folder(self):
        if os.geteuid() != 0:
            os.makedirs(self.folder)
            os.chmod(self.folder, 0o555)
            self.addCleanup(os.chmod, self.folder, 0o755)
            return "No hay permiso para guardar en la carpeta Mis descargas."
        # Root writes through any mode bits: a read-only mount it cannot.
        self.mount_tmpfs("ro,size=64k")
        return "La carpeta Mis descargas es de solo lectura."


class full_disk_test(FailedDownloadCase):
    def make_folder(self):
        # Room for the reserved empty file, not for the document.
        self.mount_tmpfs("size=4k,nr_inodes=16")
        return "No se pudo escribir el archivo"


class missing_folder_test(FailedDownloadCase):
    def make_folder(self):
        # Its parent is a file, so the folder can never be made.
        home = self.desktop.env["HOME"]
        with open(os.path.join(home, "no-es-carpeta"), "w") as out:
            out.write("x")
        self.folder = os.path.join(home, "no-es-carpeta", "Mis descargas")
        with open(os.path.join(self.desktop.env["XDG_CONFIG_HOME"], "user-dirs.dirs"), "w") as out:
            out.write('XDG_DOWNLOAD_DIR="$HOME/no-es-carpeta/Mis descargas"\n')
        return "La carpeta Mis descargas no existe y no se pudo crear."


class default_folder_test(DeliveryCase):
    """Without a user-dirs configuration downloads go to ~/Downloads."""

    def before_start(self):
        self.folder = os.path.join(self.desktop.env["HOME"], "Downloads")

    def test_the_report_lands_in_downloads(self):
        self.open_liquidation()
        self.press("Descargar PDF")
        self.report_arrives("liquidacion-ventola.pdf")


class show_items_test(DeliveryCase):
    """A file manager on the session bus is asked to show the very file."""

    def before_start(self):
        delivery_test.before_start(self)
        self.desktop.start_session_bus()
        manager = os.path.join(os.path.dirname(XWINDOW), "fake_file_manager")
        self.manager = subprocess.Popen([manager], env=self.desktop.env, text=True,
                                        stdout=subprocess.PIPE)
        self.addCleanup(self.manager.kill)
        self.assertEqual(self.manager.stdout.readline().strip(), "ready")

    def test_show_in_folder_asks_the_file_manager(self):
        self.open_liquidation()
        self.press("Descargar PDF")
        self.report_arrives("liquidacion-ventola.pdf")
        self.notice_shown("Guardado en Mis descargas: liquidacion-ventola.pdf")
        self.press_in_notice("Mostrar en carpeta")
        ready, _, _ = select.select([self.manager.stdout], [], [], harness.WAIT_S)
        self.assertTrue(ready, "the file manager was never asked")
        expected = pathlib.Path(self.folder, "liquidacion-ventola.pdf").as_uri()
        self.assertEqual(self.manager.stdout.readline().strip(), expected)
        # It answered, so the folder itself was not opened as well.
        self.assertEqual(self.opened(), [])


if __name__ == "__main__":
    cases = {c.__name__: c for c in (delivery_test, default_folder_test, read_only_folder_test,
                                     full_disk_test, missing_folder_test, show_items_test)}
    harness.main([cases[name] for name in sys.argv[3:] or cases])
