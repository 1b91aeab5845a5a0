#!/usr/bin/env python3
"""Saves the user was told about, in the test build under Xvfb: they survive
the program being killed right after, a disk that is full is told instead of
a "guardada" that never reached it, and a second copy of the program on the
same data cannot overwrite them.

The liquidation screen's real "Guardar" saves its record again and again
with a new monthly wage each time; a save counts as confirmed once its
"Liquidación guardada" notice is on screen.

usage: durability_test.py <ventola-prueba> <xwindow> [case…]
"""

import contextlib
import ctypes
import glob
import json
import os
import random
import signal
import sqlite3
import sys
import time
import unittest

import harness
import webdriver_test
from delivery_test import DRAFT_LIQUIDATION, DeliveryCase
from webdriver_test import HOME, store_values, stored_values

SAVES = 220  # confirmed saves before the kill; more than the 200 asked of the store
PAUSE_MS = 5

# Saves the open liquidation every few milliseconds, each time with the wage
# 1000 + n, without waiting for the notices. Saves run one after the other,
# so the k-th "Liquidación guardada" notice confirms save k - 1:
# window.__guardado holds the highest n confirmed on screen, window.__fallo
# the first notice of a failure.
SAVE_LOOP = """
const [pausa] = arguments;
window.__guardado = -1;
window.__fallo = null;
const sueldo = [...document.querySelectorAll('label')]
  .find((l) => l.textContent.trim() === 'Sueldo mensual (USD)').control;
const guardar = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Guardar');
// Every notice as it arrives, once even when the list moves it: they leave
// the page again after a few seconds.
const avisos = new Set();
new MutationObserver((cambios) => {
  for (const cambio of cambios)
    for (const nodo of cambio.addedNodes)
      if (nodo instanceof Element)
        for (const aviso of nodo.matches('[data-sonner-toast]') ? [nodo] : nodo.querySelectorAll('[data-sonner-toast]'))
          avisos.add(aviso);
}).observe(document.body, { childList: true, subtree: true });
window.__confirmadas = () => {
  let confirmadas = 0;
  for (const aviso of avisos) {
    if (aviso.textContent.includes('Liquidación guardada')) confirmadas++;
    else if (aviso.textContent.includes('No se pudo')) window.__fallo ??= aviso.textContent;
  }
  window.__guardado = confirmadas - 1;
  return [window.__guardado, window.__fallo];
};
const turno = (ms) => new Promise((r) => setTimeout(r, ms));
(async () => {
  for (let n = 0; !window.__fallo; n++) {
    sueldo.value = String(1000 + n);
    sueldo.dispatchEvent(new Event('input', { bubbles: true }));
    await turno(1);
    guardar.click();
    await turno(pausa);
  }
})();
"""

def stored_wage(driver):
    """The wage of the newest liquidation in the store (the host's copy, which
    the page reads), or None."""
    records = json.loads(stored_values(driver).get("ventola:liquidaciones", "[]"))
    return int(float(records[0]["sueldo"])) if records else None


def stored_wage_after_start(driver):
    return harness.wait_for("the saved liquidation", lambda: stored_wage(driver))


def app_processes(binary, home):
    """The pids of `binary` started with this home, and of every process under them."""
    def read(pid, name):
        try:
            with open(f"/proc/{pid}/{name}", "rb") as f:
                return f.read()
        except OSError:
            return b""
    parents = {}
    roots = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        stat = read(pid, "stat").decode(errors="replace")
        if stat:
            parents[pid] = stat.rsplit(")", 1)[1].split()[1]
        if read(pid, "cmdline").split(b"\0")[0] == binary.encode() and \
                f"HOME={home}".encode() in read(pid, "environ").split(b"\0"):
            roots.append(pid)
    family = set(roots)
    grew = True
    while grew:
        children = {pid for pid, parent in parents.items() if parent in family} - family
        family |= children
        grew = bool(children)
    return [int(pid) for pid in family]


class kill_test(DeliveryCase):
    def test_every_confirmed_save_survives_a_kill(self):
        self.open_liquidation()
        self.driver.run(SAVE_LOOP, PAUSE_MS)

        def progress():
            confirmed, failure = self.driver.run("return window.__confirmadas()")
            if failure:
                raise AssertionError(failure)
            return confirmed if confirmed + 1 >= SAVES else None
        harness.wait_for(f"{SAVES} confirmed saves", progress, timeout=300, interval=0.02)
        processes = app_processes(webdriver_test.VENTOLA, self.desktop.env["HOME"])
        self.assertTrue(processes, "the app's process was not found")
        # The very last confirmation the user could have seen, then at once a
        # power cut: the app and its web processes die together.
        confirmed, _ = self.driver.run("return window.__confirmadas()")
        for pid in processes:
            os.kill(pid, signal.SIGKILL)

        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.driver.navigate(HOME + "liquidacion")
        self.driver.wait_ready()
        stored = stored_wage_after_start(self.driver)
        surviving = None if stored is None else int(stored) - 1000 + 1
        print(f"confirmadas {confirmed + 1}, sobreviven {surviving}", file=sys.stderr)
        self.assertIsNotNone(stored, "the saved liquidation is gone")
        self.assertGreaterEqual(surviving, confirmed + 1, "confirmed saves were lost")


def kill_app(desktop):
    """A power cut: the app and its web processes die together."""
    processes = app_processes(webdriver_test.VENTOLA, desktop.env["HOME"])
    assert processes, "the app's process was not found"
    for pid in processes:
        os.kill(pid, signal.SIGKILL)


class stale_store_test(DeliveryCase):
    """WebKit's own store writes to the disk seconds after the page, so after a
    crash it can hold what the disk has moved past. Forced here: it is handed
    the draft a save removed and the list as it was before that save, and the
    program is killed once WebKit's files hold them."""

    def webkit_holds(self, key, value):
        pattern = os.path.join(self.desktop.data_home, "ec.ventola.Ventola", "**", "*.localstorage")
        for path in glob.glob(pattern, recursive=True):
            try:
                with contextlib.closing(sqlite3.connect(path, timeout=5)) as db:
                    row = db.execute("SELECT value FROM ItemTable WHERE key = ?", (key,)).fetchone()
            except sqlite3.Error:
                continue
            if row and bytes(row[0]).decode("utf-16-le", errors="replace") == value:
                return True
        return False

    def test_a_draft_removed_by_a_save_never_comes_back(self):
        self.open_liquidation()  # the worked case's draft: wage 600
        self.save_with_wage(700)
        self.notice_shown("Liquidación guardada")
        draft = "ventola:borrador:liquidacion"
        harness.wait_for("the save to drop the draft", lambda: draft not in stored_values(self.driver))
        records = json.loads(stored_values(self.driver)["ventola:liquidaciones"])
        older = json.dumps([{**records[0], "sueldo": 600}])
        stale = {draft: DRAFT_LIQUIDATION, "ventola:liquidaciones": older}
        self.driver.run("for (const [k, v] of Object.entries(arguments[0])) localStorage.setItem(k, v)", stale)
        harness.wait_for("WebKit's files to hold the older values",
                         lambda: all(self.webkit_holds(k, v) for k, v in stale.items()))
        kill_app(self.desktop)

        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.driver.navigate(HOME + "liquidacion")
        self.driver.wait_ready()
        # Once the page has read its store, WebKit's copy agrees with the disk.
        harness.wait_for("WebKit's store to drop the removed draft", lambda: self.driver.run(
            "return localStorage.getItem(arguments[0]) === null && [...document.querySelectorAll('label')]"
            ".some((l) => l.textContent.trim() === 'Sueldo mensual (USD)')", draft))
        self.assertFalse([n for n in self.notices() if "Borrador recuperado" in n])
        self.assertNotIn(draft, stored_values(self.driver))
        self.assertEqual(stored_wage(self.driver), 700)


# The page sends each key as a JSON string; the host names its file by those bytes in hex.
def store_file(data_home, key):
    return os.path.join(data_home, "ec.ventola.Ventola", "almacen", json.dumps(key).encode().hex())


# Everything kept aside, as [key, text] pairs; a long text by its length only.
RESCUED = """
const request = new XMLHttpRequest();
request.open('GET', '/__duradero/leer', false);
request.send();
const lines = request.responseText.split('\\n');
const kept = [];
const short = (t) => (t.length > 1000 ? `largo:${t.length}` : t);
for (let i = 0; i + 1 < lines.length; i += 2) {
  const key = JSON.parse(lines[i]);
  if (key === 'ventola:rescate') for (const e of JSON.parse(JSON.parse(lines[i + 1]))) kept.push([e.clave, short(e.texto)]);
  else if (key.startsWith('ventola:rescate:')) kept.push([key, short(JSON.parse(lines[i + 1]))]);
}
return kept;
"""


class damaged_file_test(DeliveryCase):
    """The liquidations' file damaged on the disk while the program was closed."""

    def test_a_damaged_file_is_kept_aside_and_the_user_told(self):
        key = "ventola:liquidaciones"
        records = json.dumps([{"id": f"viejo-{n}", "sueldo": 500 + n} for n in range(8)])
        long_list = json.dumps([{"id": "a", "nota": "x" * (5 << 20)}, {"id": "b", "nota": "y" * (5 << 20)}])
        cut = json.dumps(records).encode()[:150]
        noise = random.Random(7).randbytes(600) + b"\n" + random.Random(8).randbytes(600)
        for name, content, kept in [
            ("cut to 150 bytes", cut, [key, cut.decode()]),
            ("random bytes", noise, None),
            ("a valid list past the reader's limit", json.dumps(long_list).encode(),
             [f"ventola:rescate:{key}:1", f"largo:{len(long_list)}"]),
        ]:
            with self.subTest(name):
                self.driver.close_window()
                self.driver.stop()
                with open(store_file(self.desktop.data_home, key), "wb") as damaged:
                    damaged.write(content)
                self.driver.start()
                self.driver.wait_ready()
                before = self.driver.run(RESCUED)
                self.open_liquidation()
                self.press("Guardar")
                self.notice_shown("Guardamos aparte datos que no se podían leer")
                self.notice_shown("Liquidación guardada")
                self.assertEqual(stored_wage(self.driver), 600)
                self.assertEqual(len(json.loads(stored_values(self.driver)[key])), 1)
                added = [entry for entry in self.driver.run(RESCUED) if entry not in before]
                self.assertEqual(len(added), 1, added)
                if kept:
                    self.assertEqual(added[0], kept)
                else:
                    self.assertEqual(added[0][0], key)


class two_instances_test(DeliveryCase):
    """No session bus: the data folder alone keeps a second copy out."""

    def test_a_second_copy_cannot_overwrite_the_first_ones_saves(self):
        self.open_liquidation()
        self.press("Guardar")
        self.notice_shown("Liquidación guardada")

        second = self.desktop.launch(webdriver_test.VENTOLA)
        try:
            self.desktop.close(self.desktop.window(second, title="Ventola ya está abierta"))
            _, errors = second.communicate(timeout=harness.WAIT_S)
        finally:
            if second.poll() is None:
                second.kill()
        self.assertEqual(second.returncode, 101, errors)
        self.assertIn("Ventola ya está abierta con estos mismos datos", errors)

        self.driver.close_window()
        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.driver.navigate(HOME + "liquidacion")
        self.driver.wait_ready()
        self.assertEqual(stored_wage(self.driver), 600)


def private_mounts():
    """Moves this process, and what it starts later, into a mount namespace of
    its own, so a test file system never shows outside. Returns why it could
    not, or None."""
    libc = ctypes.CDLL(None, use_errno=True)
    CLONE_NEWNS, CLONE_NEWUSER = 0x00020000, 0x10000000
    if libc.unshare(CLONE_NEWNS) != 0:
        uid, gid = os.getuid(), os.getgid()
        if libc.unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0:
            return f"cannot create a mount namespace: {os.strerror(ctypes.get_errno())}"
        with open("/proc/self/setgroups", "w") as f:
            f.write("deny")
        with open("/proc/self/uid_map", "w") as f:
            f.write(f"{uid} {uid} 1")
        with open("/proc/self/gid_map", "w") as f:
            f.write(f"{gid} {gid} 1")
    MS_REC, MS_PRIVATE = 0x4000, 0x40000
    if libc.mount(b"none", b"/", None, MS_REC | MS_PRIVATE, None) != 0:
        return f"cannot make the mounts private: {os.strerror(ctypes.get_errno())}"
    return None


class full_disk_test(DeliveryCase):
    """The data folder on a small file system of its own."""

    def before_start(self):
        if MOUNTS_FAILED:
            raise harness.Skip(MOUNTS_FAILED)
        self.data = os.path.join(self.desktop.data_home, "ec.ventola.Ventola")
        os.makedirs(self.data, mode=0o700)
        libc = ctypes.CDLL(None, use_errno=True)
        if libc.mount(b"prueba", self.data.encode(), b"tmpfs", 0, b"size=8m,mode=0700") != 0:
            raise harness.Skip(f"cannot mount a test file system: {os.strerror(ctypes.get_errno())}")
        self.addCleanup(libc.umount2, self.data.encode(), 2)  # MNT_DETACH

    def fill_disk(self):
        with open(os.path.join(self.data, "relleno"), "wb") as filler:
            try:
                while True:
                    filler.write(b"\0" * 65536)
                    filler.flush()
            except OSError:
                pass

    def saved_notices(self):
        return len([n for n in self.notices() if "Liquidación guardada" in n])

    def test_a_full_disk_says_it_could_not_save(self):
        self.open_liquidation()
        self.save_with_wage(700)
        self.notice_shown("Liquidación guardada")
        # 8 MB is far below the warning's threshold.
        self.notice_shown("Queda poco espacio en el disco")

        self.fill_disk()
        announced = self.saved_notices()
        self.save_with_wage(800)
        self.notice_shown("No se pudo guardar")
        self.assertLessEqual(self.saved_notices(), announced, "the refused save was announced as saved")
        self.assertEqual(stored_wage(self.driver), 700)

        # What the disk holds is what the user was told: the first save only.
        os.remove(os.path.join(self.data, "relleno"))
        self.driver.close_window()
        self.driver.stop()
        self.driver.start()
        self.driver.wait_ready()
        self.driver.navigate(HOME + "liquidacion")
        self.driver.wait_ready()
        self.assertEqual(stored_wage_after_start(self.driver), 700)


if __name__ == "__main__":
    MOUNTS_FAILED = private_mounts()
    cases = {"kill_test": kill_test, "full_disk_test": full_disk_test,
             "two_instances_test": two_instances_test, "stale_store_test": stale_store_test,
             "damaged_file_test": damaged_file_test}
    harness.main([cases[name] for name in sys.argv[3:]] or list(cases.values()))
