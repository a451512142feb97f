#!/usr/bin/env bash
# The application owns the engine's modules, so no module may depend on it: nothing in
# engine/ outside engine/app/ includes engine/app/. Usage: engine_include_direction_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"

offenders=$(grep -rln --include='*.h' --include='*.cpp' '#include "engine/app/' engine | grep -v '^engine/app/' || true)
if [ -n "$offenders" ]; then
  echo "These engine files include engine/app/ (use engine/core/engine_module.h instead):"
  echo "$offenders"
  exit 1
fi
echo "engine/: no module includes engine/app/"
