#!/usr/bin/env python3
"""The loopback server and scripts/web.sh --serve: a busy port is said in one line before
anything builds; the server listens on loopback unless told another address, and sends a
file's brotli or gzip copy, with its encoding and the file's own type, to a client that
takes it (and the plain file to one that does not), answering "unchanged" as for the file.

Usage: tests/web/serve_test.py
"""
import email.utils
import os
import socket
import subprocess
import sys
import tempfile
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import HERE, check, failures, serve, stop  # noqa: E402

ROOT = os.path.join(HERE, "..", "..")


def busy_port():
    with socket.socket() as taken:
        taken.bind(("127.0.0.1", 0))
        taken.listen()
        port = taken.getsockname()[1]
        answer = subprocess.run([os.path.join(ROOT, "scripts", "web.sh"), "--serve", str(port)], capture_output=True,
                                text=True, timeout=60)
    lines = answer.stderr.strip().splitlines()
    check(answer.returncode == 1 and len(lines) == 1 and "--serve PORT" in lines[0] and str(port) in lines[0]
          and answer.stdout == "", f"a busy port is said in one line naming --serve PORT, before any build ({lines})")


def get(address, name, headers):
    request = urllib.request.Request(address + name, headers=headers)
    try:
        with urllib.request.urlopen(request, timeout=30) as response:
            return response.status, response.headers, response.read()
    except urllib.error.HTTPError as error:
        return error.code, error.headers, b""


def compressed_copies(folder):
    with open(os.path.join(folder, "game.wasm"), "wb") as out:
        out.write(b"plain wasm")
    with open(os.path.join(folder, "game.wasm.br"), "wb") as out:
        out.write(b"brotli copy")
    with open(os.path.join(folder, "game.wasm.gz"), "wb") as out:
        out.write(b"gzip copy")
    server, address = serve(folder)
    try:
        check(address.startswith("http://127.0.0.1:"), f"the server listens on loopback ({address})")
        cases = [
            ("gzip, deflate, br", "br", b"brotli copy"),
            ("gzip", "gzip", b"gzip copy"),
            ("br;q=0, gzip;q=0.5", "gzip", b"gzip copy"),
            ("identity", None, b"plain wasm"),
            ("", None, b"plain wasm"),
        ]
        for accepted, encoding, body in cases:
            status, headers, data = get(address, "game.wasm", {"Accept-Encoding": accepted})
            check(status == 200 and headers.get("Content-Encoding") == encoding and data == body
                  and headers.get("Content-Type") == "application/wasm" and "Accept-Encoding" in headers.get("Vary", ""),
                  f"'{accepted}' gets the {encoding or 'plain'} file as application/wasm ({headers.get('Content-Encoding')})")
        modified = email.utils.formatdate(os.stat(os.path.join(folder, "game.wasm")).st_mtime + 1, usegmt=True)
        status, _, data = get(address, "game.wasm", {"Accept-Encoding": "br", "If-Modified-Since": modified})
        check(status == 304 and data == b"", f"an unchanged compressed file is answered as unchanged ({status})")
        status, _, _ = get(address, "game.wasm.missing", {"Accept-Encoding": "br"})
        check(status == 404, f"a missing file is missing ({status})")
    finally:
        stop(server)


def main():
    busy_port()
    with tempfile.TemporaryDirectory() as folder:
        compressed_copies(folder)
    print(f"serve test: {'ok' if not failures else f'{len(failures)} failed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
