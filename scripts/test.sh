#!/usr/bin/env bash
# Builds everything with clang under AddressSanitizer (with LeakSanitizer) and
# UndefinedBehaviorSanitizer and runs the tests. The play build stays on GCC, so every
# change meets both compilers. Usage: [JOBS=N] scripts/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup-dependencies.sh

build=build-test
jobs=${JOBS:-$(nproc)}
compiler=/usr/bin/clang++-14
# A build folder left by another compiler starts afresh: CMake keeps a folder's compiler.
if [ -f "$build/CMakeCache.txt" ] && ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$compiler" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" \
  -DCMAKE_BUILD_TYPE=Debug -DKIVO_SANITIZE=ON -DKIVO_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
