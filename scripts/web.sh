#!/usr/bin/env bash
# Builds the game for browsers (WebAssembly, with Emscripten) into build-web/: the page,
# its script, the program's .js and .wasm, and the data (resources and a font).
# Usage: [JOBS=N] scripts/web.sh [--serve [PORT]]
#   --serve   then serves build-web/ on 127.0.0.1 (port 8080 unless given) and prints
#             the address; Ctrl-C stops it.
# The libraries are built once from Debian's source packages into a cache
# (${KIVO_WEB_CACHE:-~/.cache/kivo-web}) and again only when their pinned versions change.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
port=8080
if [ "${1:-}" = "--serve" ]; then
  serve=true
  port=${2:-8080}
elif [ $# -gt 0 ]; then
  echo "usage: scripts/web.sh [--serve [PORT]]" >&2
  exit 2
fi

jobs=${JOBS:-4}
cache=${KIVO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kivo-web}
out=build-web
tree=build-web-tree

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# Debian's source packages need deb-src lines; they go into a file of their own.
sources_file=/etc/apt/sources.list.d/kivo-web-src.sources
if [ ! -f "$sources_file" ]; then
  echo "Adding Debian's source package lines in $sources_file"
  "${sudo_cmd[@]}" tee "$sources_file" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
fi

# Emscripten, the host tools the libraries' builds use (dpkg-source unpacks, tclsh makes
# SQLite's single source file), the header-only libraries, the font, and a browser to
# play in (scripts/test-web.sh drives it headless).
packages=(emscripten build-essential dpkg-dev tcl cmake ninja-build python3
  nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev fonts-dejavu-core chromium)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian's Emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs

prefix=$(JOBS=$jobs web/dependencies.sh "$cache")

emcmake cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_WEB=ON -DKIVO_WEB_PREFIX="$prefix" \
  -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" -j "$jobs" --target kivo-game

# The data the program reads: the resources, and the font for text that names none
# (DejaVu's licence lets it travel with the game; its copyright file goes along).
rm -rf "$out"
mkdir -p "$out"
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp -rL resources "$staging/resources"
mkdir -p "$staging/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$staging/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$staging/fonts/DejaVuSans.copyright"
(cd "$staging" && python3 /usr/share/emscripten/tools/file_packager.py kivo-data.data \
  --preload resources@/resources fonts@/fonts --js-output=kivo-data.js --no-node >/dev/null 2>&1)
cp "$staging/kivo-data.data" "$staging/kivo-data.js" "$out/"
cp "$tree/kivo-game.js" "$tree/kivo-game.wasm" "$out/"
cp web/index.html web/page.js web/page.css "$out/"

echo "Built $out/ ($(du -sh --apparent-size "$out" | cut -f1)):"
ls -l "$out" | tail -n +2 | awk '{printf "  %-16s %9d bytes\n", $9, $5}'

if $serve; then
  exec python3 web/serve.py "$out" "$port"
fi
