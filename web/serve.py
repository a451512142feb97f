#!/usr/bin/env python3
"""Serves the browser build, on the loopback address unless another is given.

Usage: web/serve.py DIRECTORY [PORT] [--address ADDRESS]   (PORT 0 takes a free one)
       web/serve.py --check-port PORT [--address ADDRESS]  (only says whether it is free)
Prints the page's address as its first line, then serves until stopped. A file that the
build also wrote compressed (NAME.br, NAME.gz) goes out compressed to a browser that
takes that encoding.
"""
import argparse
import email.utils
import errno
import functools
import http.server
import os
import socket
import sys

LOOPBACK = "127.0.0.1"
DEFAULT_PORT = 8080
# Best first: brotli is the smaller.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for item in (header or "").split(","):
        name, _, parameters = item.strip().partition(";")
        quality = 1.0
        for parameter in parameters.split(";"):
            key, _, value = parameter.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            accepted.add(name.strip().lower())
    return accepted


class Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile WebAssembly while it downloads only when it comes as application/wasm.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            # A folder's address without its slash is redirected as usual.
            if not self.path.split("?", 1)[0].endswith("/"):
                return super().send_head()
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
            for encoding, suffix in ENCODINGS:
                if encoding in accepted and os.path.isfile(path + suffix):
                    return self._send_compressed(path, encoding, path + suffix)
        return super().send_head()

    def _send_compressed(self, path, encoding, compressed_path):
        # The copy's own time: while a build is written, the file may be new and its copy
        # still the old, and an answer dated by the file would let the old bytes pass as new.
        modified = int(os.stat(compressed_path).st_mtime)
        if self._unchanged_since_asked(modified):
            self.send_response(304)
            self.end_headers()
            return None
        compressed = open(compressed_path, "rb")
        try:
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", encoding)
            self.send_header("Content-Length", str(os.fstat(compressed.fileno()).st_size))
            self.send_header("Last-Modified", self.date_time_string(modified))
            self.end_headers()
            return compressed
        except BaseException:
            compressed.close()
            raise

    def _unchanged_since_asked(self, modified):
        asked = self.headers.get("If-Modified-Since")
        if not asked or self.headers.get("If-None-Match"):
            return False
        try:
            since = email.utils.parsedate_to_datetime(asked)
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        return since.tzinfo is not None and modified <= since.timestamp()

    def end_headers(self):
        # Every request asks again, so a rebuilt game is picked up at the next start (the
        # service worker keeps the offline copy). The answer depends on what the
        # browser accepts, which shared caches must know.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Vary", "Accept-Encoding")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def port_number(text):
    port = int(text)
    if not 0 <= port <= 65535:
        raise ValueError(text)
    return port


def parse(arguments):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check-port", type=port_number, metavar="PORT", help="only check that PORT is free")
    parser.add_argument("--address", default=LOOPBACK, help=f"the address to listen on ({LOOPBACK} unless given)")
    parser.add_argument("directory", nargs="?")
    parser.add_argument("port", nargs="?", type=port_number, default=DEFAULT_PORT)
    options = parser.parse_args(arguments)
    if options.check_port is not None:
        options.port = options.check_port
    elif options.directory is None:
        parser.error("the build's directory is missing")
    return options


def family(address):
    return socket.AF_INET6 if ":" in address else socket.AF_INET


def refusal(error, options):
    """One line for a port that cannot be had, naming the way to another."""
    if error.errno == errno.EADDRINUSE:
        return f"port {options.port} on {options.address} is in use; choose another with --serve PORT"
    if error.errno == errno.EACCES:
        return f"port {options.port} on {options.address} needs privileges; choose another with --serve PORT"
    return f"cannot listen on {options.address} port {options.port}: {error.strerror}"


def main(arguments):
    options = parse(arguments)
    if options.check_port is not None:
        try:
            with socket.socket(family(options.address)) as probe:
                # As the server binds: a port that only lingers from a closed one is free.
                probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                probe.bind((options.address, options.port))
        except OSError as error:
            print(refusal(error, options), file=sys.stderr)
            return 1
        return 0

    handler = functools.partial(Handler, directory=options.directory)
    http.server.ThreadingHTTPServer.address_family = family(options.address)
    try:
        server = http.server.ThreadingHTTPServer((options.address, options.port), handler)
    except OSError as error:
        print(refusal(error, options), file=sys.stderr)
        return 1
    with server:
        host = f"[{options.address}]" if ":" in options.address else options.address
        print(f"http://{host}:{server.server_address[1]}/", flush=True)
        if options.address != LOOPBACK:
            print("Serving beyond loopback over plain http: the game plays there, but offline play and "
                  "installing need https (or localhost)", file=sys.stderr, flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
