#!/usr/bin/env python3
"""Finishes a browser build's folder: writes its service worker, which names the build
(an id made from every file's SHA-256) and lists the files it caches, and next to each
file that compresses a brotli (.br) and a gzip (.gz) copy for the server to send.

Usage: web/stamp_build.py BUILD_DIR   (prints each file's size as sent)
"""
import base64
import gzip
import hashlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WORKER = "service-worker.js"
COMPRESSED = (".br", ".gz")
# Pictures are compressed already.
COMPRESSIBLE = (".html", ".css", ".js", ".wasm", ".data", ".webmanifest")


def build_files(build_dir):
    """The build's own files, relative to its folder, in a stable order."""
    found = []
    for folder, _, names in os.walk(build_dir):
        for name in names:
            path = os.path.relpath(os.path.join(folder, name), build_dir).replace(os.sep, "/")
            if path != WORKER and not path.endswith(COMPRESSED):
                found.append(path)
    return sorted(found)


def sha256(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).digest()


def write_worker(build_dir, files):
    hashes = {name: base64.b64encode(sha256(os.path.join(build_dir, name))).decode() for name in files}
    listing = "".join(f"{name} {hashes[name]}\n" for name in files)
    build = {"id": hashlib.sha256(listing.encode()).hexdigest()[:16], "files": hashes}
    with open(os.path.join(HERE, "service_worker.js")) as template:
        script = template.read()
    with open(os.path.join(build_dir, WORKER), "w") as out:
        out.write(f"const kBuild = {json.dumps(build, indent=2)};\n\n{script}")
    return build["id"]


def compress(path):
    """The sizes of the file and of its copies, or of the file alone if it does not
    compress; copies from an earlier build go."""
    for suffix in COMPRESSED:
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    size = os.path.getsize(path)
    if not path.endswith(COMPRESSIBLE):
        return size, None, None
    with open(path, "rb") as file, open(path + ".gz", "wb") as out:
        # No name or time in the header: the same build gives the same bytes.
        with gzip.GzipFile(filename="", mode="wb", compresslevel=9, fileobj=out, mtime=0) as packed:
            packed.write(file.read())
    subprocess.run(["brotli", "-Z", "-n", "-f", "-o", path + ".br", path], check=True)
    return size, os.path.getsize(path + ".gz"), os.path.getsize(path + ".br")


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    build_dir = sys.argv[1]
    build_id = write_worker(build_dir, build_files(build_dir))
    totals = [0, 0, 0]
    print(f"Build {build_id} in {build_dir}/ (bytes: plain, gzip, brotli):")
    for name in build_files(build_dir) + [WORKER]:
        sizes = compress(os.path.join(build_dir, name))
        sent = [sizes[0], sizes[1] or sizes[0], sizes[2] or sizes[0]]
        totals = [total + size for total, size in zip(totals, sent)]
        print(f"  {name:24} {sent[0]:9} {sent[1]:9} {sent[2]:9}")
    print(f"  {'all':24} {totals[0]:9} {totals[1]:9} {totals[2]:9}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
