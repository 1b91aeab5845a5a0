#!/usr/bin/env python3
"""Installing as users get it: `cmake --install` into a staging folder with
another prefix, and the Debian package made by CPack, listed, unpacked with
dpkg -x and started under a real X server.

usage: package_test.py <xwindow> <cmake> <cpack> <host build dir> <favicon.svg>
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

import harness

XWINDOW, CMAKE, CPACK, BUILD, FAVICON = sys.argv[1:6]

APP_ID = "ec.ventola.Ventola"
VERSION = "0.1.6"
ICONS = {"32x32": 32, "128x128": 128, "128x128@2": 256}
# Relative to the prefix; nothing else may be installed (no test builds).
FILES = {
    "bin/ventola",
    f"share/applications/{APP_ID}.desktop",
    f"share/metainfo/{APP_ID}.metainfo.xml",
    f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    *(f"share/icons/hicolor/{folder}/apps/{APP_ID}.png" for folder in ICONS),
}


def need(tool):
    path = shutil.which(tool)
    if not path:
        raise harness.Skip(f"{tool} is not installed")
    return path


def run(*args, env=None):
    done = subprocess.run(args, capture_output=True, text=True, env=env, timeout=300)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(args)} failed ({done.returncode}):\n{done.stdout}{done.stderr}")
    return done.stdout


def files_under(root):
    return {os.path.relpath(os.path.join(folder, name), root)
            for folder, _, names in os.walk(root) for name in names}


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", f"{path} is not a PNG"
    return struct.unpack(">II", head[16:24])


def read_launcher(path):
    launcher = configparser.ConfigParser(interpolation=None)
    launcher.optionxform = str  # keys are case-sensitive
    launcher.read(path, encoding="utf-8")
    return launcher["Desktop Entry"]


class InstalledTree:
    """Checks shared by every way of installing: `root` holds the files that
    end up under `prefix` on the user's machine."""

    def check(self, root, prefix):
        self.assertEqual(files_under(root), FILES)

        program = os.path.join(root, "bin/ventola")
        self.assertTrue(os.access(program, os.X_OK))
        self.assertEqual(run(program, "--version"), f"Ventola {VERSION}\n")

        launcher_path = os.path.join(root, f"share/applications/{APP_ID}.desktop")
        run(need("desktop-file-validate"), launcher_path)
        launcher = read_launcher(launcher_path)
        for key, value in [("Type", "Application"), ("Name", "Ventola"), ("Exec", f"{prefix}/bin/ventola"),
                           ("Icon", APP_ID), ("Categories", "Office;Finance;"),
                           ("StartupWMClass", APP_ID), ("Terminal", "false")]:
            with self.subTest(key=key):
                self.assertEqual(launcher.get(key), value)
        self.assertTrue(launcher.get("Comment"))

        metainfo_path = os.path.join(root, f"share/metainfo/{APP_ID}.metainfo.xml")
        run(need("appstreamcli"), "validate", "--no-net", "--strict", metainfo_path)
        component = ET.parse(metainfo_path).getroot()
        self.assertEqual(component.get("type"), "desktop-application")
        self.assertEqual(component.findtext("id"), APP_ID)
        self.assertEqual(component.find("launchable").get("type"), "desktop-id")
        self.assertEqual(component.findtext("launchable"), f"{APP_ID}.desktop")
        self.assertEqual([r.get("version") for r in component.iter("release")], [VERSION])
        self.assertIsNotNone(component.find("content_rating"))

        for folder, pixels in ICONS.items():
            with self.subTest(icon=folder):
                self.assertEqual(png_size(os.path.join(root, f"share/icons/hicolor/{folder}/apps/{APP_ID}.png")),
                                 (pixels, pixels))
        with open(os.path.join(root, f"share/icons/hicolor/scalable/apps/{APP_ID}.svg"), "rb") as svg, \
                open(FAVICON, "rb") as favicon:
            self.assertEqual(svg.read(), favicon.read(), "the scalable icon is the front end's mark")


class install_test(unittest.TestCase, InstalledTree):
    def test_installs_under_the_prefix_inside_destdir(self):
        staging = tempfile.mkdtemp(prefix="ventola-instalacion-")
        self.addCleanup(shutil.rmtree, staging, ignore_errors=True)
        run(CMAKE, "--install", BUILD, "--prefix", "/opt/ventola", env={**os.environ, "DESTDIR": staging})
        self.assertEqual(os.listdir(staging), ["opt"], "nothing is written outside DESTDIR/prefix")
        self.check(os.path.join(staging, "opt/ventola"), "/opt/ventola")


class package_test(unittest.TestCase, InstalledTree):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="ventola-paquete-")
        try:
            for tool in ("dpkg", "dpkg-deb", "dpkg-shlibdeps"):
                need(tool)
            run(CPACK, "--config", os.path.join(BUILD, "CPackConfig.cmake"), "-B", cls.folder)
            cls.architecture = run("dpkg", "--print-architecture").strip()
            cls.deb = os.path.join(cls.folder, f"ventola_{VERSION}_{cls.architecture}.deb")
            cls.root = os.path.join(cls.folder, "raiz")
            if os.path.exists(cls.deb):
                run("dpkg", "-x", cls.deb, cls.root)
        except BaseException:
            shutil.rmtree(cls.folder, ignore_errors=True)
            raise

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_is_named_for_its_version_and_architecture(self):
        self.assertEqual(sorted(n for n in os.listdir(self.folder) if n.endswith(".deb")),
                         [os.path.basename(self.deb)])
        fields = dict(line.split(": ", 1) for line in
                      run("dpkg-deb", "-f", self.deb, "Package", "Version", "Architecture").splitlines())
        self.assertEqual(fields, {"Package": "ventola", "Version": VERSION, "Architecture": self.architecture})

    def test_depends_on_the_libraries_the_program_links(self):
        depends = [d.strip() for d in run("dpkg-deb", "-f", self.deb, "Depends").split(",")]
        names = {d.split()[0] for d in depends}
        self.assertTrue({"libc6", "libgtk-3-0", "libwebkit2gtk-4.1-0", "libglib2.0-0"} <= names, depends)
        # Computed from the libraries' symbols, so versioned where they are.
        self.assertTrue(any(d.startswith("libc6 (>= ") for d in depends), depends)

    def test_lists_exactly_the_installed_files_owned_by_root(self):
        entries = [line.split() for line in run("dpkg-deb", "-c", self.deb).splitlines()]
        regular = {e[5]: e for e in entries if e[0].startswith("-")}
        self.assertEqual(set(regular), {f"./usr/{f}" for f in FILES})
        self.assertTrue(all(e[1] == "root/root" for e in entries), entries)
        self.assertEqual(regular["./usr/bin/ventola"][0], "-rwxr-xr-x")
        self.assertEqual({e[0] for p, e in regular.items() if p != "./usr/bin/ventola"}, {"-rw-r--r--"})

    def test_unpacks_to_valid_files(self):
        self.check(os.path.join(self.root, "usr"), "/usr")

    def test_the_unpacked_program_starts_to_the_home_screen_under_its_launcher(self):
        with harness.Desktop(XWINDOW) as desktop:
            # As installed: the icon theme finds the unpacked icons first.
            share = os.path.join(self.root, "usr/share")
            env = {**desktop.env,
                   "XDG_DATA_DIRS": f"{share}:{os.environ.get('XDG_DATA_DIRS') or '/usr/local/share:/usr/share'}"}
            app = desktop.launch(os.path.join(self.root, "usr/bin/ventola"), env=env)
            try:
                window = desktop.window(app)
                launcher = read_launcher(os.path.join(share, f"applications/{APP_ID}.desktop"))
                code, out = desktop.x("class", window)
                self.assertEqual(code, 0, "the window has no WM_CLASS")
                self.assertEqual(out.split(), [launcher["StartupWMClass"]] * 2)

                # The theme's icons, not the single 32 px one drawn as a fallback.
                code, out = desktop.x("icon-sizes", window)
                self.assertEqual(code, 0, "the window has no _NET_WM_ICON")
                sizes = set(out.splitlines())
                self.assertTrue({"32 32", "128 128"} <= sizes, sizes)

                # A blank or half-built page has a handful of colours; the home
                # screen's text and icons bring hundreds.
                harness.wait_for("the home screen to be drawn",
                                 lambda: int(desktop.x("colours", window)[1] or 0) > 200)
                desktop.close(window)
                _, errors = app.communicate(timeout=harness.WAIT_S)
                self.assertEqual(app.returncode, 0, errors)
            finally:
                if app.poll() is None:
                    app.kill()
                    app.communicate()


if __name__ == "__main__":
    harness.main([install_test, package_test])
