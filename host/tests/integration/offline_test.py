#!/usr/bin/env python3
"""The test build of the real executable with the network unplugged: the
whole test runs in a private network namespace that holds only loopback (the
driver talks to the app through it), so the public holiday service cannot be
reached. The home screen must come up all the same, started and in its
desktop form, with the next-holiday strip simply absent.

usage: offline_test.py <ventola-prueba> <xwindow>
"""

import ctypes
import fcntl
import os
import socket
import struct
import sys
import unittest

import harness

VENTOLA, XWINDOW = sys.argv[1:3]
HOLIDAY_SERVICE = "https://date.nager.at/api/v3/PublicHolidays/{year}/EC"  # the front end's setting
HOME_HEADING = "Cuadra tu negocio sin complicarte."

CLONE_NEWNET = 0x40000000
CLONE_NEWUSER = 0x10000000
SIOCGIFFLAGS, SIOCSIFFLAGS, IFF_UP = 0x8913, 0x8914, 0x1


def unplug():
    """Moves this process, and so everything it starts later, into a network
    namespace of its own with loopback up. Returns why it could not, or None."""
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNET) != 0:
        # Without the privilege, a user namespace of our own grants it there.
        uid, gid = os.getuid(), os.getgid()
        if libc.unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0:
            return f"cannot create a network namespace: {os.strerror(ctypes.get_errno())}"
        with open("/proc/self/setgroups", "w") as f:
            f.write("deny")
        with open("/proc/self/uid_map", "w") as f:
            f.write(f"{uid} {uid} 1")
        with open("/proc/self/gid_map", "w") as f:
            f.write(f"{gid} {gid} 1")
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sH", b"lo", 0)
        flags = struct.unpack("16sH", fcntl.ioctl(s, SIOCGIFFLAGS, request)[:18])[1]
        fcntl.ioctl(s, SIOCSIFFLAGS, struct.pack("16sH", b"lo", flags | IFF_UP))
    return None


class home_offline_test(unittest.TestCase):
    def setUp(self):
        if UNPLUGGED_FAILED:
            raise harness.Skip(UNPLUGGED_FAILED)
        self.desktop = harness.Desktop(XWINDOW).__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)
        self.driver = harness.WebDriver(self.desktop, VENTOLA)
        self.addCleanup(self.driver.quit)
        self.driver.start()
        self.driver.wait_ready()

    def run_async(self, body, *args):
        return self.driver.run_async("const done = arguments[arguments.length - 1];" + body, *args)

    def test_the_home_screen_renders_without_the_strip(self):
        # Started, not just the prerendered document: in the desktop host the
        # front end drops the web deployment's sections it carries.
        harness.wait_for("the home screen to start in its desktop form", lambda: self.driver.run(
            "return document.querySelector('h1')?.textContent.trim() === arguments[0]"
            " && document.querySelectorAll('main [data-solo-web]').length === 0"
            " && document.querySelectorAll('main a[href=\"/cv\"]').length > 0", HOME_HEADING))

        # The service really is out of reach; the screen asked it before this did.
        year = self.driver.run("return new Date().getFullYear()")
        reached = self.run_async("fetch(arguments[0]).then(() => done('reached'), (e) => done(String(e)));",
                                 HOLIDAY_SERVICE.format(year=year))
        self.assertNotEqual(reached, "reached")
        # The screen's own request failed before this one did; a while for its
        # outcome to reach the page. A timer, not animation frames: the view
        # may stop drawing frames when it thinks nobody is looking (a loaded
        # machine, a window not yet shown), and the page changes without them.
        self.run_async("setTimeout(() => done(true), 1000);")

        self.assertEqual(self.driver.run(
            "return document.querySelectorAll('aside[aria-label=\"Próximo feriado\"]').length"), 0)
        self.assertEqual(self.driver.run(
            "return [...document.querySelectorAll('main h2')].map((h) => h.textContent.trim())"),
            ["Todo en un solo lugar", "Cómo funciona", "Preguntas frecuentes", "Empieza gratis, sin registro"])
        # No offline worker inside the desktop host.
        self.assertEqual(self.run_async(
            "navigator.serviceWorker ? navigator.serviceWorker.getRegistrations().then((r) => done(r.length))"
            " : done(0);"), 0)


if __name__ == "__main__":
    # Before any process or thread exists, so all of them share the unplugged namespace.
    UNPLUGGED_FAILED = unplug()
    harness.main([home_offline_test])
