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
import shutil
import sys

import harness
from delivery_test import DeliveryCase
from webdriver_test import HOME, store_values, stored_values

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


def as_texts(records):
    return {key: json.dumps(value, ensure_ascii=False) for key, value in records.items()}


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
        # The prerendered document has the chooser too; it answers only once the
        # app has started, which is when the header's web-only link goes.
        harness.wait_for("the app to start", lambda: self.driver.run(
            "return ![...document.querySelectorAll('header a')].some((a) => a.textContent.trim() === 'Descargar')"))

    def names(self):
        """The first line of every entry on screen, section by section."""
        return self.driver.run(
            "return [...document.querySelectorAll('section[data-seccion] li')]"
            ".map((li) => li.querySelector('p').textContent.trim())")

    def stored(self, keys=RECORDS):
        values = stored_values(self.driver)
        return {key: json.loads(values[key]) if key in values else None for key in keys}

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
        store_values(self.driver, {"ventola:tour-visto": "1", **as_texts(RECORDS)})
        self.open_history()
        listed = ["Juan Pérez", "Ana Torres", "Luis Mora"]
        harness.wait_for("the saved entries", lambda: self.names() == listed)

        self.press("Descargar respaldo (.json)")
        name, backup = self.backup_arrives()
        self.assertEqual(backup, {"app": "ventola", "data": RECORDS})
        # No notice for the backup itself beyond where the host saved it.
        self.assertFalse([n for n in self.notices() if "No se pudo" in n])

        # Emptied through the screen: on the desktop the host's copy of the
        # store wins over the page's, so only the app's own writes count.
        for left in (2, 1, 0):
            self.click_when_free("section[data-seccion] button", "Eliminar")
            harness.wait_for("the delete", lambda: len(self.names()) == left)

        # Picked from a folder whose name has no space: the driver's file
        # upload does not take the download folder's "Mis descargas" path.
        path = os.path.join(self.desktop.root, name)
        shutil.copyfile(os.path.join(self.folder, name), path)
        self.pick(path)
        self.confirm()
        self.notice_shown("Datos restaurados")
        harness.wait_for("the entries back", lambda: len(self.names()) == 3)
        self.assertEqual(self.names(), ["Juan Pérez", "Ana Torres", "Luis Mora"])
        self.assertEqual(self.stored(), RECORDS)

    def test_a_file_that_is_not_a_backup_changes_nothing(self):
        store_values(self.driver, {"ventola:tour-visto": "1", **as_texts(RECORDS)})
        self.open_history()
        harness.wait_for("the saved entries", lambda: len(self.names()) == 3)
        broken = os.path.join(self.desktop.root, "roto.json")
        with open(broken, "w", encoding="utf-8") as out:
            out.write('{"app": "ventola", "data": ')
        self.pick(broken)
        self.notice_shown("Archivo inválido")
        self.assertEqual(self.stored(), RECORDS)
        self.assertEqual(self.names(), ["Juan Pérez", "Ana Torres", "Luis Mora"])

    def test_a_backup_past_webkits_quota_restores_and_survives_a_restart(self):
        # WebKit holds 5 MB for a site and counts each character twice: these
        # 300 records, some 6 million characters, are more than twice that.
        filler = "x" * 20_000
        records = {
            "ventola:recibos": [{"id": f"r{n}", "recibiDe": f"Cliente {n}", "monto": n, "fecha": "2026-07-01",
                                 "concepto": "", "firma": "", "nota": filler} for n in range(100)],
            "ventola:cobros": [{"id": f"c{n}", "deudor": f"Deudor {n}", "concepto": "Saldo", "monto": n,
                                "nota": filler} for n in range(100)],
            "ventola:pagares": [{"id": f"p{n}", "deudor": f"Firmante {n}", "monto": n, "fechaVencimiento": "",
                                 "nota": filler} for n in range(100)],
        }
        store_values(self.driver, {"ventola:tour-visto": "1"})
        self.open_history()
        path = os.path.join(self.desktop.root, "grande.json")
        with open(path, "w", encoding="utf-8") as out:
            json.dump({"app": "ventola", "data": records}, out)
        self.pick(path)
        self.confirm()
        self.notice_shown("Datos restaurados")
        harness.wait_for("the restored entries", lambda: len(self.names()) == 300)

        self.driver.close_window()
        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.open_history()
        harness.wait_for("the entries after a restart", lambda: len(self.names()) == 300)
        self.assertEqual(self.stored(records), records)
        # WebKit's own store took none of it.
        webkit = os.path.join(self.desktop.data_home, "ec.ventola.Ventola", "localstorage")
        size = sum(os.path.getsize(os.path.join(folder, name))
                   for folder, _, names in os.walk(webkit) for name in names)
        self.assertLess(size, 1 << 20)

    def confirm(self):
        """Answers the restore's question with "Restaurar"."""
        def asked():
            return self.driver.run(
                "return document.querySelector('[role=dialog]')?.innerText ?? ''") or None
        try:
            asked_text = harness.wait_for("the restore's question", asked)
        except AssertionError:
            raise AssertionError(f"no question; notices: {self.notices()}") from None
        self.assertIn("Recibos", asked_text)
        self.click_when_free("[role=dialog] button", "Restaurar")


if __name__ == "__main__":
    cases = {c.__name__: c for c in (history_test,)}
    harness.main([cases[name] for name in sys.argv[3:] or cases])
