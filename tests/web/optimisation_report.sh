#!/usr/bin/env bash
# Builds the browser version at each optimisation level in one run and measures each the
# same way (tests/web/measure_build.py): download and frames at the phone's viewport.
# Usage: [JOBS=N] [LEVELS="O3 Os Oz"] tests/web/optimisation_report.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

levels=(${LEVELS:-O3 Os Oz})
for level in "${levels[@]}"; do
  KIVO_WEB_OPT=$level KIVO_WEB_OUT=build-web-$level scripts/web.sh >/dev/null
done
# Measured after all are built, one after the other, so no build competes with a measure.
for round in 1 2; do
  for level in "${levels[@]}"; do
    echo "{\"level\": \"$level\", \"round\": $round, \"measure\": $(python3 tests/web/measure_build.py build-web-$level)}"
  done
done
