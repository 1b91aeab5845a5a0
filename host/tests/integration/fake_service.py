"""A stand-in for an outside HTTPS service, reached under the service's own
name. The test moves itself into private network and mount namespaces (only
loopback, nothing seen outside the test's processes), where /etc/hosts sends
that name to 127.0.0.1 and the system's CA bundle holds only a throw-away CA
that signed the stand-in's certificate. The app under test is then the release
code as users get it, talking to what it takes for the real service.

isolate() must run before any thread or child process exists, so that
everything started afterwards shares the namespaces.
"""

import ctypes
import fcntl
import http.server
import os
import shutil
import socket
import ssl
import struct
import subprocess
import tempfile
import threading
import urllib.parse

CLONE_NEWNS = 0x00020000
CLONE_NEWNET = 0x40000000
CLONE_NEWUSER = 0x10000000
MS_BIND = 0x1000
MS_REC = 0x4000
MS_PRIVATE = 1 << 18
SIOCGIFFLAGS, SIOCSIFFLAGS, SIOCSIFADDR, IFF_UP = 0x8913, 0x8914, 0x8916, 0x1
CA_BUNDLE = "/etc/ssl/certs/ca-certificates.crt"  # what GnuTLS trusts on Debian


def _openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, capture_output=True)


def _make_certificates(folder, host):
    """A CA and a certificate for host signed by it; returns (ca, cert, key)."""
    ec = ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"]
    _openssl("req", "-x509", *ec, "-keyout", "ca.key", "-out", "ca.pem", "-days", "2",
             "-subj", "/CN=CA de prueba", "-addext", "basicConstraints=critical,CA:TRUE",
             "-addext", "keyUsage=critical,keyCertSign", cwd=folder)
    _openssl("req", *ec, "-keyout", "servicio.key", "-out", "servicio.csr", "-subj", f"/CN={host}",
             cwd=folder)
    with open(os.path.join(folder, "ext.cnf"), "w") as out:
        out.write(f"subjectAltName=DNS:{host}\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    _openssl("x509", "-req", "-in", "servicio.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
             "-CAcreateserial", "-out", "servicio.pem", "-days", "2", "-extfile", "ext.cnf", cwd=folder)
    return tuple(os.path.join(folder, name) for name in ("ca.pem", "servicio.pem", "servicio.key"))


def _mount(libc, source, target, flags):
    if libc.mount(source, target, None, flags, None) != 0:
        raise OSError(ctypes.get_errno(), f"mount {target}: {os.strerror(ctypes.get_errno())}")


def _loopback_up():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sH", b"lo", 0)
        flags = struct.unpack("16sH", fcntl.ioctl(s, SIOCGIFFLAGS, request)[:18])[1]
        fcntl.ioctl(s, SIOCSIFFLAGS, struct.pack("16sH", b"lo", flags | IFF_UP))
        # getaddrinfo's AI_ADDRCONFIG (GLib's resolver asks for it) answers no
        # IPv4 address at all while 127.0.0.1 is the only one the machine has.
        address = struct.pack("=H2s4s8x", socket.AF_INET, b"\0\0", socket.inet_aton("127.0.0.2"))
        fcntl.ioctl(s, SIOCSIFADDR, struct.pack("16s16s", b"lo:1", address))


class Isolation:
    """Where the namespaces were set up: the service's address and the files
    the stand-in serves with. `failed` says why there are none."""

    def __init__(self, service_url):
        parsed = urllib.parse.urlsplit(service_url)
        self.scheme = parsed.scheme
        self.host = parsed.hostname
        self.port = parsed.port or (443 if parsed.scheme == "https" else 80)
        self.failed = None
        self.folder = None
        self.certificate = self.key = None


def isolate(service_url):
    """Sets up the namespaces for the service at service_url (scheme://host[:port])."""
    isolation = Isolation(service_url)
    if isolation.scheme == "https" and not shutil.which("openssl"):
        isolation.failed = "openssl is not installed"
        return isolation
    if not os.path.exists(CA_BUNDLE):
        isolation.failed = f"no CA bundle at {CA_BUNDLE}"
        return isolation
    isolation.folder = tempfile.mkdtemp(prefix="ventola-servicio-")
    if isolation.scheme == "https":
        ca, isolation.certificate, isolation.key = _make_certificates(isolation.folder, isolation.host)

    libc = ctypes.CDLL(None, use_errno=True)
    if libc.unshare(CLONE_NEWNET | CLONE_NEWNS) != 0:
        # Without the privilege, a user namespace of our own grants it there.
        uid, gid = os.getuid(), os.getgid()
        if libc.unshare(CLONE_NEWUSER | CLONE_NEWNET | CLONE_NEWNS) != 0:
            isolation.failed = f"cannot create namespaces: {os.strerror(ctypes.get_errno())}"
            return isolation
        with open("/proc/self/setgroups", "w") as f:
            f.write("deny")
        with open("/proc/self/uid_map", "w") as f:
            f.write(f"{uid} {uid} 1")
        with open("/proc/self/gid_map", "w") as f:
            f.write(f"{gid} {gid} 1")
    # Private first: the mounts below must never reach the machine's own tree.
    _mount(libc, b"none", b"/", MS_REC | MS_PRIVATE)
    _loopback_up()

    hosts = os.path.join(isolation.folder, "hosts")
    with open(hosts, "w") as out:
        out.write(f"127.0.0.1 localhost\n::1 localhost\n127.0.0.1 {isolation.host}\n")
    _mount(libc, hosts.encode(), b"/etc/hosts", MS_BIND)
    if isolation.scheme == "https":
        _mount(libc, ca.encode(), CA_BUNDLE.encode(), MS_BIND)
    return isolation


class Answer:
    def __init__(self, status, body=b"", content_type="application/json"):
        self.status, self.body, self.content_type = status, body, content_type


class FakeService:
    """Serves answer(path) on the isolated address and records every request
    as (path, headers). Its answers carry no CORS headers at all."""

    def __init__(self, isolation, answer):
        self.answer = answer
        self.requests = []
        service = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def do_GET(self):
                service.requests.append((self.path, dict(self.headers.items())))
                reply = service.answer(self.path)
                self.send_response(reply.status)
                self.send_header("Content-Type", reply.content_type)
                self.send_header("Content-Length", str(len(reply.body)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.wfile.write(reply.body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", isolation.port), Handler)
        if isolation.scheme == "https":
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(isolation.certificate, isolation.key)
            self.server.socket = context.wrap_socket(self.server.socket, server_side=True)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
