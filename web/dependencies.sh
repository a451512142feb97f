#!/usr/bin/env bash
# Builds the C and C++ libraries of the web build from Debian's source packages with
# Emscripten, into a prefix that is kept between runs: a prefix is rebuilt only when a
# pinned version (or this script) changes. Emscripten's own "ports" download sources at
# build time, which a build machine without outside network cannot do.
# Usage: web/dependencies.sh PREFIX_ROOT   (prints the prefix it made or found)
# JOBS sets the parallel compile jobs (4 by default: the machine is shared).
set -euo pipefail

root=${1:?usage: web/dependencies.sh PREFIX_ROOT}
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-4}

# Versions that download from Debian's archive; security updates whose sources are gone
# from it are pinned at the last one that is still there.
pins=(
  zlib=1:1.2.13.dfsg-1
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-image=2.6.3+dfsg-1
  libsdl2-mixer=2.6.2+dfsg-2
  sqlite3=3.40.1-2+deb12u2
  box2d=2.4.1-3
)

key=$( (printf '%s\n' "${pins[@]}" "$(emcc --version | head -1)"; cat "$0") | sha256sum | cut -c1-16)
prefix="$root/deps-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

sources="$root/sources"
work="$root/work-$key"
rm -rf "$prefix" "$work"
mkdir -p "$sources" "$work" "$prefix"
log="$work/build.log"
echo "Building the web dependencies into $prefix (log: $log)" >&2

# Unpacked, with Debian's patches applied, once per pinned version.
fetch_source() {
  local pin=$1 package=${1%%=*}
  local into="$sources/${pin//[:=]/_}"
  if [ ! -f "$into/.unpacked" ]; then
    rm -rf "$into"
    mkdir -p "$into"
    if ! (cd "$into" && apt-get source -qq "$pin") >>"$log" 2>&1; then
      echo "apt-get source $pin failed (see $log)" >&2
      return 1
    fi
    touch "$into/.unpacked"
  fi
  find "$into" -mindepth 1 -maxdepth 1 -type d -name "$package-*" | head -1
}
declare -A src
for pin in "${pins[@]}"; do
  src[${pin%%=*}]=$(fetch_source "$pin")
done

export CFLAGS="-O2"
export CXXFLAGS="-O2"
cmake_build() {
  local name=$1 src=$2
  shift 2
  echo "  $name" >&2
  emcmake cmake -S "$src" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@" >>"$log" 2>&1
  cmake --build "$work/$name" -j "$jobs" >>"$log" 2>&1
  cmake --install "$work/$name" >>"$log" 2>&1
}

# zlib's CMake build is broken in Debian's source; its own configure is not.
echo "  zlib" >&2
cp -a "${src[zlib]}" "$work/zlib"
(cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" libz.a &&
  emmake make install) >>"$log" 2>&1

cmake_build freetype "${src[freetype]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DZLIB_ROOT="$prefix"
cmake_build sdl2 "${src[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cmake_build sdl2_ttf "${src[libsdl2-ttf]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# PNG through the bundled stb_image; saving PNG through the bundled miniz.
cmake_build sdl2_image "${src[libsdl2-image]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
# The game's sounds are WAV; no decoder library beyond SDL_mixer's own.
cmake_build sdl2_mixer "${src[libsdl2-mixer]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB
cmake_build box2d "${src[box2d]}" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
  -DBOX2D_BUILD_DOCS=OFF

# SQLite: the amalgamation made from the source tree (a host step, with tclsh), then
# compiled alone. One thread, no extensions loaded at run time.
echo "  sqlite3" >&2
mkdir -p "$work/sqlite3"
(cd "$work/sqlite3" && "${src[sqlite3]}/configure" --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c) >>"$log" 2>&1
emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=1 \
  -c "$work/sqlite3/sqlite3.c" -o "$work/sqlite3/sqlite3.o" >>"$log" 2>&1
mkdir -p "$prefix/lib" "$prefix/include"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3/sqlite3.o"
cp "$work/sqlite3/sqlite3.h" "$work/sqlite3/sqlite3ext.h" "$prefix/include/"

# Header-only libraries come from Debian's own packages of the same versions as the
# desktop build; only their headers are copied, never the host's other headers.
for headers in glm nlohmann fmt CLI; do
  cp -a "/usr/include/$headers" "$prefix/include/"
done

mv "$log" "$prefix/build.log"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
