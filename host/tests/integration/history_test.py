#!/usr/bin/env python3
"""The backup in the desktop window, in the test build under Xvfb: the history
screen's backup lands in the user's download folder under its dated name, and
that very file, picked in the file chooser, brings the saved work back after
the store was emptied.

The file is picked the way the driver picks files: WebKit hands the open panel
of a page under automation the files sent to the input and refuses any the
input's accept list does not allow, so an unsuitable file is checked here too.

usage: history_test.py <ventola-prueba> <xwindow> [case…]
"""

import datetime
import json
import os
import sys

import harness
from delivery_test import DeliveryCase
from webdriver_test import HOME

# Records as the tools store them: the history lists them by these members.
RECORDS = {
    "ventola:recibos": [
        {"id": "r1", "emisor": "Taller Díaz", "recibiDe": "Juan Pérez", "monto": 1250.5,
         "fecha": "2026-07-01", "concepto": "Arreglo de pantalla", "firma": ""},
        {"id": "r2", "emisor": "Taller Díaz", "recibiDe": "Ana Torres", "monto": 20,
         "fecha": "2026-06-30", "concepto": "", "firma": ""},
    ],
    "ventola:pagares": [
        {"id": "p1", "numero": "PG-0001", "deudor": "Luis Mora", "acreedor": "Ferretería Luz",
         "monto": 1500, "fechaEmision": "2026-07-01", "fechaVencimiento": "2026-12-31",
         "ciudad": "Cuenca", "firma": ""},
    ],
    "ventola:movimientos": [
        {"id": "m1", "tipo": "ingreso", "concepto": "Venta", "monto": 5, "fecha": "2026-07-01"},
    ],
}

STORE = """
for (const [key, value] of Object.entries(arguments[0])) localStorage.setItem(key, JSON.stringify(value));
"""

STORED = "return Object.fromEntries(arguments[0].map((k) => [k, JSON.parse(localStorage.getItem(k))]))"


class history_test(DeliveryCase):
    def before_start(self):
        config = self.desktop.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "user-dirs.dirs"), "w") as out:
            out.write('XDG_DOWNLOAD_DIR="$HOME/Mis descargas"\n')
        self.folder = os.path.join(self.desktop.env["HOME"], "Mis descargas")

    def open_history(self):
        self.driver.navigate(HOME + "historial")
        self.driver.wait_ready()
        # The screen reads the store once the app has taken over the page.
        harness.wait_for("the history screen", lambda: self.driver.run(
            "return document.querySelector('input[type=file][data-restaurar]') !== null"
            " && document.querySelector('h1')?.textContent.trim() === 'Historial'"))

    def names(self):
        """The first line of every entry on screen, section by section."""
        return self.driver.run(
            "return [...document.querySelectorAll('section[data-seccion] li')]"
            ".map((li) => li.querySelector('p').textContent.trim())")

    def stored(self):
        return self.driver.run(STORED, list(RECORDS))

    def pick(self, path):
        """Picks `path` in the restore's file chooser."""
        chooser = self.driver.find("input[type=file][data-restaurar]")
        # Element Send Keys on a file input: the path becomes the picked file.
        self.driver._session_call("POST", f"/element/{chooser}/value", {"text": path})

    def backup_arrives(self):
        name = f"ventola-respaldo-{datetime.datetime.now(datetime.timezone.utc):%Y-%m-%d}.json"

        def complete():
            try:
                with open(os.path.join(self.folder, name), encoding="utf-8") as saved:
                    return json.load(saved)
            except (FileNotFoundError, json.JSONDecodeError):
                return None  # not there yet, or still being written
        return name, harness.wait_for(f"{name} in the download folder", complete)

    def test_backup_downloaded_then_restored_through_the_chooser(self):
        self.driver.run("localStorage.setItem('ventola:tour-visto', '1')")
        self.driver.run(STORE, RECORDS)
        self.open_history()
        listed = ["Juan Pérez", "Ana Torres", "Luis Mora"]
        harness.wait_for("the saved entries", lambda: self.names() == listed)

        self.press("Descargar respaldo (.json)")
        name, backup = self.backup_arrives()
        self.assertEqual(backup, {"app": "ventola", "data": RECORDS})
        # No notice for the backup itself beyond where the host saved it.
        self.assertFalse([n for n in self.notices() if "No se pudo" in n])

        self.driver.run("for (const k of arguments[0]) localStorage.removeItem(k)", list(RECORDS))
        self.open_history()
        self.assertEqual(self.names(), [])

        path = os.path.join(self.folder, name)
        for attempt in ("first", "same file again"):
            with self.subTest(attempt):
                self.pick(path)
                self.click_when_free("[role=dialog] button", "Restaurar")
                self.notice_shown("Datos restaurados")
                harness.wait_for("the entries back", lambda: len(self.names()) == 3)
                self.assertEqual(self.names(), ["Juan Pérez", "Ana Torres", "Luis Mora"])
                self.assertEqual(self.stored(), RECORDS)
                # Deleted again, for the second pick to have something to bring back.
                self.press_first("Eliminar")
                harness.wait_for("the delete", lambda: len(self.names()) == 2)

    def test_a_file_that_is_not_a_backup_changes_nothing(self):
        self.driver.run("localStorage.setItem('ventola:tour-visto', '1')")
        self.driver.run(STORE, RECORDS)
        self.open_history()
        harness.wait_for("the saved entries", lambda: len(self.names()) == 3)
        broken = os.path.join(self.desktop.root, "roto.json")
        with open(broken, "w", encoding="utf-8") as out:
            out.write('{"app": "ventola", "data": ')
        self.pick(broken)
        self.notice_shown("Archivo inválido")
        self.assertEqual(self.stored(), RECORDS)
        self.assertEqual(self.names(), ["Juan Pérez", "Ana Torres", "Luis Mora"])

    def press_first(self, label):
        def pressed():
            button = self.driver.run(
                "return document.querySelector(`section[data-seccion] button[aria-label=\"${arguments[0]}\"]`)",
                label)
            if button is None:
                return False
            try:
                self.driver.click(next(iter(button.values())))
                return True
            except harness.WebDriverError:
                return False
        harness.wait_for(f"{label!r} to take a click", pressed, interval=0.3)


if __name__ == "__main__":
    cases = {c.__name__: c for c in (history_test,)}
    harness.main([cases[name] for name in sys.argv[3:] or cases])
