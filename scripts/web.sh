#!/usr/bin/env bash
# Builds the game for browsers (WebAssembly, with Emscripten) into build-web/: the page,
# its script, manifest, icons and service worker, the program's .js and .wasm, and the
# data (resources and a font), each compressible file also as .br and .gz.
# Usage: [JOBS=N] [KIVO_WEB_OPT=O3|O2|Os|Oz] [KIVO_WEB_OUT=DIR] scripts/web.sh [--serve [PORT]] [--address ADDRESS]
#   --serve     then serves the build on 127.0.0.1 (port 8080 unless given) and prints
#               the address; Ctrl-C stops it. A busy port is found before anything builds.
#   --address   serves on ADDRESS instead (0.0.0.0: every interface), for a phone on the
#               same network; plain http there, so without offline play or installing.
# KIVO_WEB_OPT is the optimisation the program is built with (O3), in a build tree of its
# own (build-web-tree-LEVEL); KIVO_WEB_OUT the folder the build goes to (build-web).
# The libraries are built once from Debian's source packages into a cache
# (${KIVO_WEB_CACHE:-~/.cache/kivo-web}) and again only when their pinned versions change.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: scripts/web.sh [--serve [PORT]] [--address ADDRESS]"
serve=false
port=8080
address=127.0.0.1
while [ $# -gt 0 ]; do
  case "$1" in
    --serve)
      serve=true
      if [[ "${2:-}" =~ ^[0-9]{1,5}$ ]] && [ "$2" -le 65535 ]; then
        port=$2
        shift
      fi
      ;;
    --address)
      [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
      address=$2
      shift
      ;;
    *)
      echo "$usage" >&2
      exit 2
      ;;
  esac
  shift
done
if [ "$address" != 127.0.0.1 ] && ! $serve; then
  echo "--address needs --serve; $usage" >&2
  exit 2
fi

# A port that cannot be had is said before anything is built (and checked again once
# python3 is surely there).
port_checked=false
check_port() {
  python3 web/serve.py --check-port "$port" --address "$address" || exit 1
  port_checked=true
}
if $serve && command -v python3 >/dev/null; then
  check_port
fi

jobs=${JOBS:-4}
cache=${KIVO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kivo-web}
optimisation=${KIVO_WEB_OPT:-O3}
out=${KIVO_WEB_OUT:-build-web}
tree=build-web-tree-$optimisation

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
# SQLite's single source file), the header-only libraries, the font and its subsetter,
# sox for the sounds, brotli for the compressed copies, and a browser to play in
# (scripts/test-web.sh drives it headless).
packages=(emscripten build-essential dpkg-dev tcl cmake ninja-build python3 brotli fonttools sox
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

if $serve && ! $port_checked; then
  check_port
fi

# Debian's Emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs

prefix=$(JOBS=$jobs web/dependencies.sh "$cache")

emcmake cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_WEB=ON -DKIVO_WEB_PREFIX="$prefix" \
  -DKIVO_WEB_OPTIMIZE="$optimisation" -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" -j "$jobs" --target kivo-game

# The data the program reads: the resources, and the font for text that names none
# (DejaVu's licence lets it travel with the game, changed; its copyright file goes along).
# The font keeps the scripts of Europe's languages (Latin, Greek, Cyrillic), punctuation,
# currency signs, arrows and shapes: that is a third of it, to download.
rm -rf "$out"
mkdir -p "$out"
staging=$(mktemp -d)
trap 'rm -rf "$staging"' EXIT
cp -rL resources "$staging/resources"
# The sounds travel as IMA ADPCM, a quarter of their PCM size (SDL decodes it as it loads
# them; the page has it end each at the length the file states, so the music loops clean).
find "$staging/resources" -name '*.wav' -print0 | while IFS= read -r -d '' sound; do
  sox "$sound" -e ima-adpcm "$sound.adpcm.wav"
  mv "$sound.adpcm.wav" "$sound"
done
mkdir -p "$staging/fonts"
# The scripts players may type or see, plus every character the content itself shows (the
# gear, the star), so no label loses a glyph to the cut.
find "$staging/resources" -name '*.json' -exec cat {} + >"$staging/content-text.txt"
pyftsubset /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --output-file="$staging/fonts/DejaVuSans.ttf" \
  --layout-features='*' --drop-tables+=FFTM --text-file="$staging/content-text.txt" \
  --unicodes=U+0000-024F,U+0300-036F,U+0370-03FF,U+0400-052F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,U+2200-22FF,U+25A0-25FF,U+FFFD
rm "$staging/content-text.txt"
cp /usr/share/doc/fonts-dejavu-core/copyright "$staging/fonts/DejaVuSans.copyright"
(cd "$staging" && python3 /usr/share/emscripten/tools/file_packager.py kivo-data.data \
  --preload resources@/resources fonts@/fonts --js-output=kivo-data.js --no-node >/dev/null 2>&1)
cp "$staging/kivo-data.data" "$staging/kivo-data.js" "$out/"
cp "$tree/kivo-game.js" "$tree/kivo-game.wasm" "$out/"
cp web/index.html web/page.js web/page.css web/manifest.webmanifest "$out/"
cp -r web/icons "$out/"
python3 web/stamp_build.py "$out"

if $serve; then
  exec python3 web/serve.py "$out" "$port" --address "$address"
fi
