#!/usr/bin/env bash
# The framework's includes point one way: services/ knows nothing of bootstrap/, the
# bootstraps know no concrete service (each registers through its subsystem's table row),
# and framework/ knows none of the subsystems built on it.
# Usage: framework_include_direction_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"

failed=0
report() {
  if [ -n "$2" ]; then
    echo "$1"
    echo "$2"
    failed=1
  fi
}

includes() { grep -rHn --include='*.h' --include='*.cpp' '#include "' "$@" || true; }

report "framework/services/ includes framework/bootstrap/:" \
  "$(includes framework/services | grep '"framework/bootstrap/' || true)"
report "framework/bootstrap/ includes a concrete service (register it in its kivo_registrations.cpp row):" \
  "$(includes framework/bootstrap | grep '"framework/' |
      grep -v '"framework/\(bootstrap\|services\|settings\|resources\)/' || true)"
report "framework/ includes a subsystem built on it:" \
  "$(includes framework | grep '"\(persistence\|device\|ads_analytics\|game\)/' || true)"

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "framework/: includes point one way"
