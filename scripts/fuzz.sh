#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzzer.cpp) with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs them all at once, one job each, for the given
# number of seconds (60 by default), starting from the seeds in fuzz/corpus/<target>/.
# Usage: [JOBS=N] scripts/fuzz.sh [seconds]
# New inputs gather in build-fuzz/corpus/<target>/, crashing ones in
# build-fuzz/findings/<target>/, each run's log in build-fuzz/logs/<target>.log. Exits
# non-zero when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/setup-dependencies.sh

# clang and its libFuzzer runtime are needed for fuzzing only, so they are installed here.
missing=()
for package in clang-14 libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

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
pids=()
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
  "$program" "${options[@]}" "${corpora[@]}" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
  targets+=("$target")
done

failed=0
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  target=${targets[$i]}
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$build/logs/$target.log" | tail -1 | awk '{print $2}')
  found=$(find "$build/findings/$target" -type f | wc -l)
  echo "$target: ${runs:-?} executions, $found findings (exit $status)"
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    failed=1
  fi
done
exit "$failed"
