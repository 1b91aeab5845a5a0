"""Shared set-up for the windowed tests: a private X server, a private home
(storage, config, the desktop's link handlers), the xwindow helper and a
small W3C WebDriver client for WebKitWebDriver. Python standard library only.

A test that cannot get a display exits with SKIP (77), which ctest reports
as skipped: a missing display never passes silently.
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

SKIP = 77
CANNOT_CONNECT = 3  # xwindow's status when the display cannot be opened
WAIT_S = 60  # generous: these machines are shared and can be slow


class Skip(unittest.SkipTest):
    """The environment lacks a display or a tool the test needs."""

    def __init__(self, reason):
        super().__init__(f"{ENVIRONMENT}{reason}")


ENVIRONMENT = "environment: "


def wait_for(what, probe, timeout=WAIT_S, interval=0.1):
    """Polls probe() until it returns something truthy; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(interval)


class Desktop:
    """An Xvfb display plus a throw-away home with XDG folders."""

    def __init__(self, xwindow):
        self.xwindow = xwindow
        self.xvfb = None
        self.root = None
        self.env = None

    def __enter__(self):
        try:
            return self._start()
        except BaseException:
            # A half-started desktop must not leave its X server behind.
            self.__exit__(None, None, None)
            raise

    def _start(self):
        xvfb = shutil.which("Xvfb")
        if not xvfb:
            raise Skip("Xvfb is not installed")
        self.root = tempfile.mkdtemp(prefix="ventola-prueba-")
        read_end, write_end = os.pipe()
        # -displayfd picks a free display number itself, so parallel runs
        # never race for one the way xvfb-run -a can. -noreset: by default
        # the server resets whenever its last client leaves, and refuses the
        # next one meanwhile.
        self.xvfb = subprocess.Popen(
            [xvfb, "-displayfd", str(write_end), "-screen", "0", "1600x1000x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Skip("Xvfb did not start")

        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "run")
        for folder in (home, runtime):
            os.makedirs(folder, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "BROWSER", "GTK_THEME")}
        env.update({
            "DISPLAY": f":{number}",
            "HOME": home,
            "XDG_DATA_HOME": os.path.join(home, ".local/share"),
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "NO_AT_BRIDGE": "1",
        })
        self.env = env
        # The display number is announced as the server starts listening;
        # make sure a client really gets through before anything relies on it.
        wait_for("the X server to accept clients", lambda: self.x("find", "")[0] != CANNOT_CONNECT)
        return self

    def start_session_bus(self):
        """A private D-Bus session bus for everything started from here on."""
        daemon = shutil.which("dbus-daemon")
        if not daemon:
            raise Skip("dbus-daemon is not installed")
        read_end, write_end = os.pipe()
        self.bus = subprocess.Popen([daemon, "--session", "--nofork", f"--print-address={write_end}"],
                                    pass_fds=(write_end,), env=self.env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        if not address:
            raise Skip("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def __exit__(self, *exc):
        if getattr(self, "bus", None):
            self.bus.terminate()
            self.bus.wait()
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait()
        if self.root:
            shutil.rmtree(self.root, ignore_errors=True)

    @property
    def data_home(self):
        return self.env["XDG_DATA_HOME"]

    def launch(self, binary, env=None):
        return subprocess.Popen([binary], env=env or self.env,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def x(self, *args):
        done = subprocess.run([self.xwindow, *map(str, args)], env=self.env,
                              capture_output=True, text=True, timeout=WAIT_S)
        return done.returncode, done.stdout

    def window(self, app=None, title="Ventola"):
        def found():
            if app is not None and app.poll() is not None:
                _, errors = app.communicate()
                raise AssertionError(f"the app exited with status {app.returncode} before showing a window: {errors}")
            code, out = self.x("find", title)
            return out.split()[0] if code == 0 else None
        return wait_for(f"a window titled {title!r}", found)

    def windows(self, title="Ventola"):
        return self.x("find", title)[1].split()

    def size(self, window):
        code, out = self.x("size", window)
        assert code == 0, "the window is gone"
        width, height = out.split()
        return int(width), int(height)

    def close(self, window):
        self.x("close", window)

    def register_link_recorder(self, schemes=("http", "https", "mailto", "tel"),
                               file_types=("application/pdf", "inode/directory")):
        """Makes a recording program the desktop's default handler for the
        schemes and the file types; returns a function giving the URLs it was
        handed so far."""
        record = os.path.join(self.root, "opened.txt")
        script = os.path.join(self.root, "recorder.sh")
        with open(script, "w") as out:
            out.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{record}"\n')
        os.chmod(script, 0o755)
        applications = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(applications, exist_ok=True)
        handled = [f"x-scheme-handler/{s}" for s in schemes] + list(file_types)
        mime_types = "".join(f"{t};" for t in handled)
        with open(os.path.join(applications, "recorder.desktop"), "w") as out:
            out.write("[Desktop Entry]\nType=Application\nName=Recorder\n"
                      f"Exec={script} %u\nMimeType={mime_types}\nNoDisplay=true\n")
        os.makedirs(self.env["XDG_CONFIG_HOME"], exist_ok=True)
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as out:
            out.write("[Default Applications]\n")
            for t in handled:
                out.write(f"{t}=recorder.desktop\n")

        def opened():
            try:
                with open(record) as lines:
                    return [line.rstrip("\n") for line in lines]
            except FileNotFoundError:
                return []
        return opened


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class WebDriverError(Exception):
    pass


class WebDriver:
    """The few W3C WebDriver commands the tests use, against WebKitWebDriver."""

    def __init__(self, desktop, binary):
        driver = shutil.which("WebKitWebDriver")
        if not driver:
            raise Skip("WebKitWebDriver is not installed (package webkit2gtk-driver)")
        self.desktop = desktop
        self.binary = binary
        self.session = None
        # Other checkouts start drivers on this machine too: a port taken
        # between picking and binding makes this driver exit, and then another
        # port is tried; a driver that is not ours must never be talked to.
        for _ in range(5):
            self.port = free_port()
            self.process = subprocess.Popen([driver, f"--port={self.port}"], env=desktop.env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                wait_for("WebKitWebDriver to listen",
                         lambda: self.process.poll() is not None or self._owns_port())
            except BaseException:
                self.quit()
                raise
            if self.process.poll() is None:
                return
        raise AssertionError("WebKitWebDriver found no free port")

    def _owns_port(self):
        """True once this driver's process listens on the port."""
        inodes = set()
        try:
            for fd in os.listdir(f"/proc/{self.process.pid}/fd"):
                target = os.readlink(f"/proc/{self.process.pid}/fd/{fd}")
                if target.startswith("socket:["):
                    inodes.add(target[8:-1])
        except OSError:
            return False
        for table in ("/proc/net/tcp", "/proc/net/tcp6"):
            try:
                with open(table) as rows:
                    next(rows)
                    for row in rows:
                        fields = row.split()
                        # local address "IP:PORT" in hex, state 0A: listening
                        if int(fields[1].rsplit(":", 1)[1], 16) == self.port and fields[3] == "0A" \
                                and fields[9] in inodes:
                            return self._listening()
            except OSError:
                continue
        return False

    def _listening(self):
        try:
            self._call("GET", "/status")
            return True
        except (urllib.error.URLError, ConnectionError):
            return False

    def _call(self, method, path, body=None):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=60) as response:
                return json.load(response).get("value")
        except urllib.error.HTTPError as error:
            raise WebDriverError(error.read().decode(errors="replace")) from None

    def _session_call(self, method, path, body=None):
        return self._call(method, f"/session/{self.session}{path}", body)

    def start(self):
        """Starts the app through the driver: a new process per session."""
        value = self._call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": self.binary, "args": []}}}})
        self.session = value["sessionId"]
        return self

    def stop(self):
        if self.session:
            try:
                self._call("DELETE", f"/session/{self.session}")
            except (WebDriverError, urllib.error.URLError):
                pass
            self.session = None

    def quit(self):
        self.stop()
        self.process.terminate()
        self.process.wait()

    def navigate(self, url):
        self._session_call("POST", "/url", {"url": url})

    def refresh(self):
        self._session_call("POST", "/refresh", {})

    def url(self):
        return self._session_call("GET", "/url")

    def title(self):
        return self._session_call("GET", "/title")

    def run(self, script, *args):
        return self._session_call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        return self._session_call("POST", "/execute/async", {"script": script, "args": list(args)})

    def find(self, css):
        value = self._session_call("POST", "/element", {"using": "css selector", "value": css})
        return next(iter(value.values()))

    def click(self, element):
        self._session_call("POST", f"/element/{element}/click", {})

    def click_with(self, element, key):
        """Clicks the element's centre while a modifier key is held."""
        reference = {"element-6066-11e4-a52e-4f735466cecf": element}
        self._session_call("POST", "/actions", {"actions": [
            {"type": "key", "id": "teclado", "actions": [
                {"type": "keyDown", "value": key}, {"type": "pause", "duration": 0},
                {"type": "pause", "duration": 0}, {"type": "keyUp", "value": key}]},
            {"type": "pointer", "id": "raton", "parameters": {"pointerType": "mouse"}, "actions": [
                {"type": "pointerMove", "origin": reference, "x": 0, "y": 0},
                {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0},
                {"type": "pause", "duration": 0}]},
        ]})
        self._session_call("DELETE", "/actions")

    def close_window(self):
        self._session_call("DELETE", "/window")

    def wait_ready(self):
        def loaded():
            try:
                return self.run("return document.readyState") == "complete"
            except WebDriverError:
                return False  # asked while the previous document was unloading
        wait_for("the document to load", loaded)


# Modifier keys in the WebDriver key table.
ALT = "\ue00a"
CONTROL = "\ue009"
SHIFT = "\ue008"


def main(test_case_classes):
    """Runs the cases; exits 77 when the environment has no display."""
    loader = unittest.TestLoader()
    suite = unittest.TestSuite(loader.loadTestsFromTestCase(c) for c in test_case_classes)
    result = unittest.TextTestRunner(verbosity=2, stream=sys.stdout).run(suite)
    if not result.wasSuccessful():
        sys.exit(1)
    missing = [reason for _, reason in result.skipped if reason.startswith(ENVIRONMENT)]
    if missing:
        print(f"SKIP: {missing[0]}")
        sys.exit(SKIP)
    sys.exit(0)
