#!/usr/bin/env bash
# Holds the code to the module map (module_map.txt beside this script). A module is a
# second-level folder (engine/core, game/states); the files directly in a layer's folder
# are the layer's own module (platform). The map names every module with the modules it
# may include; what those may include it may include too. The check fails, with the file
# and line, on
#   - an include that follows no arrow of the map,
#   - an object file that takes a symbol from a module it may not include (the link's
#     arrows, which includes do not show: a class whose members another module defines),
#   - a module the map does not name, and a circle in the map itself.
# Usage: module_map_test.sh SOURCE_DIR [OBJECT_FILE...]
#   OBJECT_FILE: object files of the build (.../CMakeFiles/<target>.dir/<source>.o)
set -euo pipefail
map="$(dirname "$(readlink -f "$0")")/module_map.txt"
cd "$1"
shift

layers=(lazy_libraries engine platform framework persistence device ads_analytics composition game samples)

# "<source>:<line>:<included path>" for every include of a project file.
includes() {
  grep -rHn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${layers[@]}" |
    sed -E 's/^([^:]+):([0-9]+):[^"]*"([^"]+)".*/\1:\2:\3/'
}

# "<source> <kind> <symbol>" for the symbols each object file defines (D) or takes from
# elsewhere (U). Weak and inline definitions are left out: every user holds its own copy.
symbols() {
  [ $# -gt 0 ] || return 0
  nm -A -P "$@" | awk '
    {
      source = $1
      sub(/:$/, "", source)
      sub(/.*\/CMakeFiles\/[^\/]*\.dir\/(\.\/)?/, "", source)
      sub(/\.o$/, "", source)
    }
    $3 == "U" { print source, "U", $2 }
    $3 ~ /^[TDBR]$/ { print source, "D", $2 }'
}

sources() { find "${layers[@]}" -name '*.h' -o -name '*.cpp'; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT
failed=0

awk '
  function module(path, parts, n) {
    n = split(path, parts, "/")
    return n <= 2 ? parts[1] : parts[1] "/" parts[2]
  }
  function layer(path, parts) {
    split(path, parts, "/")
    return parts[1]
  }
  function fail(line) {
    print line
    failed = 1
  }
  # The map: "module  allowed allowed ...", an indented line going on with the one above.
  FILENAME == ARGV[1] {
    sub(/#.*/, "")
    if (NF == 0) next
    first = 1
    if ($0 !~ /^[ \t]/) {
      current = $1
      first = 2
      if (current in known) fail(ARGV[1] ":" FNR ": " current " is named twice")
      known[current] = 1
      mapLine[current] = FNR
    }
    for (i = first; i <= NF; i++) arrows[current, $i] = 1
    next
  }
  FILENAME == ARGV[2] {
    sourceModule[$0] = module($0)
    next
  }
  FILENAME == ARGV[3] {
    split($0, field, ":")
    includeCount++
    includeSource[includeCount] = field[1]
    includeLine[includeCount] = field[2]
    includePath[includeCount] = field[3]
    next
  }
  $2 == "D" {
    definedIn[$3] = module($1)
    next
  }
  $2 == "U" {
    takeCount++
    takeSource[takeCount] = $1
    takeSymbol[takeCount] = $3
  }
  END {
    for (pair in arrows) {
      split(pair, end, SUBSEP)
      if (!(end[2] in known)) fail(ARGV[1] ":" mapLine[end[1]] ": " end[1] " names " end[2] ", which is not in the map")
      reach[end[1], end[2]] = 1
    }
    for (k in known) for (i in known) if ((i, k) in reach) for (j in known) if ((k, j) in reach) reach[i, j] = 1
    for (m in known) {
      if ((m, m) in reach) fail(ARGV[1] ":" mapLine[m] ": " m " is in a circle of the map")
    }
    for (file in sourceModule) {
      m = sourceModule[file]
      if (!(m in known) && !(m in unmapped)) {
        unmapped[m] = 1
        fail(file ": its module " m " is not in the map")
      }
    }
    for (i = 1; i <= includeCount; i++) {
      from = module(includeSource[i])
      to = module(includePath[i])
      if (from == to || !(layer(includePath[i]) in layers)) continue
      if (!((from, to) in reach)) {
        fail(includeSource[i] ":" includeLine[i] ": " from " may not include " to " (\"" includePath[i] "\")")
      }
    }
    for (i = 1; i <= takeCount; i++) {
      if (!(takeSymbol[i] in definedIn)) continue
      from = module(takeSource[i])
      to = definedIn[takeSymbol[i]]
      if (from == to || ((from, to) in reach)) continue
      key = takeSource[i] SUBSEP to
      if (key in told) continue
      told[key] = 1
      fail(takeSource[i] ": " from " may not link to " to " (it uses " takeSymbol[i] ")")
    }
    exit failed
  }
  BEGIN {
    split("'"${layers[*]}"'", names, " ")
    for (i in names) layers[names[i]] = 1
  }
' "$map" <(sources) <(includes) <(symbols "$@") >"$report" || failed=1
c++filt <"$report"
if [ "$failed" -ne 0 ]; then
  echo "The code does not follow $map (see above)."
  exit 1
fi
echo "The includes$([ $# -gt 0 ] && echo " and the links") follow the module map."
