#!/usr/bin/env bash
# Builds the browser version (scripts/web.sh) and checks it: the pieces of the browser's
# standard library that the build fills in, against the desktop's; then the page in
# headless Chromium on a loopback server: at a desktop browser's window with the mouse
# (tests/web/page_test.py: the game starts, plays on a fixed budget of virtual time, shows
# HUD, character and shop, signals its page, buys on a tap and keeps its progress across
# visits), and as a phone (tests/web/phone_test.py: touch, the screen and its rotation,
# installing, offline play, the life cycle, a new build replacing the old).
# The loopback server and its port check come first (tests/web/serve_test.py).
# Usage: [JOBS=N] scripts/test-web.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/web.sh

export NODE_PATH=/usr/share/nodejs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table=tests/web/standard_library_table.cpp
g++ -std=c++20 -O1 -Wall -Wextra -Werror -o "$work/desktop-table" "$table"
em++ -std=c++20 -O1 -Wall -Wextra -Werror -isystem cmake/web/include -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 \
  -o "$work/browser-table.js" "$table"
"$work/desktop-table" > "$work/desktop.txt"
node "$work/browser-table.js" > "$work/browser.txt"
if ! diff -u "$work/desktop.txt" "$work/browser.txt"; then
  echo "FAIL the browser build's standard library differs from the desktop's" >&2
  exit 1
fi
echo "ok   the browser's standard library as the desktop's: $(wc -l < "$work/desktop.txt") cases"

status=0
python3 tests/web/serve_test.py || status=1
python3 tests/web/page_test.py build-web || status=1
python3 tests/web/phone_test.py build-web || status=1
exit $status
