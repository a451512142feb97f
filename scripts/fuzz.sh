#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzzer.cpp) with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for the given number of seconds (60 by
# default), JOBS of them at once (all by default), starting from the seeds in
# fuzz/corpus/<target>/.
# Usage: [JOBS=N] scripts/fuzz.sh [seconds]
# New inputs gather in build-fuzz/corpus/<target>/, crashing ones in
# build-fuzz/findings/<target>/, each run's log in build-fuzz/logs/<target>.log. Exits
# non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

# clang and its sanitizer and libFuzzer runtimes come with the test build's packages.
scripts/setup-dependencies.sh

build=build-fuzz
jobs=${JOBS:-$(nproc)}
# clang 14 cannot emit the function-type check for coroutines ("Cannot represent a
# difference across sections"), so that one check of UndefinedBehaviorSanitizer is off.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined"
sanitizers+=" -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DKIVO_BUILD_FUZZ=ON -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_BENCH=OFF -DKIVO_WERROR=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target kivo_fuzzers

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$build/logs"
targets=()
for program in "$build"/fuzz/*_fuzzer; do
  name=$(basename "$program")
  target=${name%_fuzzer}
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  # Seeds in fuzz/corpus/<target>/ (or under the program's full name).
  seeds="fuzz/corpus/$target"
  if [ ! -d "$seeds" ]; then
    seeds="fuzz/corpus/$name"
  fi
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=16384 -print_final_stats=1
           -artifact_prefix="$findings/")
  if [ -f "fuzz/$target.dict" ]; then
    options+=(-dict="fuzz/$target.dict")
  fi
  corpora=("$corpus")
  if [ -d "$seeds" ]; then
    corpora+=("$seeds")
  fi
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  status_file="$build/logs/$target.status"
  rm -f "$status_file"
  (
    status=0
    "$program" "${options[@]}" "${corpora[@]}" >"$build/logs/$target.log" 2>&1 || status=$?
    echo "$status" >"$status_file"
  ) &
  targets+=("$target")
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(cat "$build/logs/$target.status")
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$target.log" | tail -1 | awk '{print $2}')
  found=$(find "$build/findings/$target" -type f | wc -l)
  echo "$target: ${runs:-?} executions, $found findings (exit $status)"
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
  fi
done
exit "$failed"
