#!/usr/bin/env bash
# Builds the game and plays it: in a window when there is a display, otherwise a short
# headless autoplay. Extra arguments go to kivo-game.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-dependencies.sh

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target kivo-game

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/kivo-game" --resources resources "$@"
fi
echo "No display found: a short headless run (--headless) in which a bot plays."
exec "$build/kivo-game" --resources resources --headless --autoplay --seconds 100 --summary "$@"
