#!/usr/bin/env bash
# Three minutes of a windowed run whose HUD rewrites a label every frame, on a virtual
# display; prints the resident set after the first minute and at the end.
# Usage: bench/text_memory.sh [build dir, default build-rel] [seconds: 180 (default) or 70]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-rel}
seconds=${2:-180}
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/bench/text_memory_benchmark" \
  --benchmark_filter="BM_ChangingLabelMemory/${seconds}/" --benchmark_min_time=0 2>&1
