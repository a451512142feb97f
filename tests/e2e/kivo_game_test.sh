#!/usr/bin/env bash
# End-to-end checks of the kivo-game executable.
# Usage: kivo_game_test.sh KIVO_GAME RESOURCES BUILD_DIR
set -euo pipefail

game=$1
resources=$2
build=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Two runs on the same data directory keep what the first wrote: the second goes on
# counting the play time (a second counts as it begins: three seconds of frames end just
# past 3, so the seconds that begin at 0, 1, 2 and 3 count).
"$game" --headless --seconds 3 --data-dir "$work/data" --resources "$resources" > "$work/run1.log"
"$game" prefs get ProgressData --data-dir "$work/data" | grep -q '^{"PlayTimeSec":4,' || fail "the first run's progress"
"$game" --headless --seconds 3 --data-dir "$work/data" --resources "$resources" > "$work/run2.log"
"$game" prefs get ProgressData --data-dir "$work/data" | grep -q '^{"PlayTimeSec":8,' ||
  fail "the second run did not go on from the first run's progress"
"$game" prefs list --data-dir "$work/data" | grep -q '^ProgressData	text	{"PlayTimeSec":8,' || fail "prefs list"
"$game" prefs delete ProgressData --data-dir "$work/data"
if "$game" prefs get ProgressData --data-dir "$work/data" 2>/dev/null; then fail "prefs delete"; fi

# Without a display and without --headless the game says so, names --headless and
# starts nothing: no headless run on the real save by surprise.
no_display_status=0
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --frames 3 --data-dir "$work/no-display" --resources "$resources" \
  > /dev/null 2> "$work/no-display.err" || no_display_status=$?
[ "$no_display_status" -eq 2 ] || fail "without a display: exit code $no_display_status"
grep -q "No display .* run with --headless" "$work/no-display.err" || { cat "$work/no-display.err" >&2; fail "no-display line"; }
[ ! -e "$work/no-display" ] || fail "a run without a display created its data directory"

# --help lists the exit codes.
"$game" --help > "$work/help.txt" || fail "--help exit code"
for code in 0 1 2; do grep -q "^  $code  " "$work/help.txt" || fail "--help does not explain exit code $code"; done

# Numbers out of range are refused in one short line, before anything runs.
for args in "--frames -5" "--frames 0" "--frames 99999999999999999999999" "--frames 1.5" "--seconds nan" \
  "--seconds inf" "--seconds -1" "--seconds 0" "--seed 99999999999"; do
  # shellcheck disable=SC2086
  refused_status=0
  "$game" --headless $args --data-dir "$work/refused" > /dev/null 2> "$work/range.err" || refused_status=$?
  [ "$refused_status" -eq 2 ] || fail "$args: exit code $refused_status"
  line=$(head -n 1 "$work/range.err")
  case "$line" in
    "${args%% *}: "*" is not "*) ;;
    *) fail "$args: unexpected message '$line'" ;;
  esac
  [ "${#line}" -le 100 ] || fail "$args: the message is ${#line} characters long"
done
[ ! -e "$work/refused" ] || fail "a refused run created its data directory"

# From any folder and without --resources, the game finds the resources next to it.
(cd "$work" && "$game" --headless --frames 3 --data-dir "$work/data") > "$work/anywhere.log" 2>&1 ||
  { cat "$work/anywhere.log" >&2; fail "a run from another folder"; }
# Alone, with no resources anywhere, it says where it looked.
mkdir "$work/lonely" && cp "$game" "$work/lonely/kivo-game"
if "$work/lonely/kivo-game" --headless --frames 3 --data-dir "$work/data" > /dev/null 2> "$work/lonely.err"; then
  fail "a run without resources reported success"
fi
grep -q "No resources folder found (tried '$work/lonely/resources'" "$work/lonely.err" ||
  { cat "$work/lonely.err" >&2; fail "the missing resources line"; }

# Installed (here below a staging folder) the game runs from anywhere on its own resources.
DESTDIR="$work/stage" cmake --install "$build" --prefix /opt/kivo > "$work/install.log" ||
  { cat "$work/install.log" >&2; fail "cmake --install"; }
[ -f "$work/stage/opt/kivo/share/kivo-game/resources/EngineSettings.json" ] || fail "the resources were not installed"
(cd / && "$work/stage/opt/kivo/bin/kivo-game" --headless --frames 30 --data-dir "$work/installed") \
  > "$work/installed.log" 2>&1 || { cat "$work/installed.log" >&2; fail "the installed game"; }
[ -f "$work/installed/prefs.sqlite3" ] || fail "the installed game kept no preferences"

# The README's uninstall, after an install to ~/.local, leaves no file of the game.
source_dir=$(dirname "$resources")
mkdir -p "$work/home"
cmake --install "$build" --prefix "$work/home/.local" > "$work/install-home.log" ||
  { cat "$work/install-home.log" >&2; fail "cmake --install to ~/.local"; }
uninstall=$(grep -E '^(xargs .*install_manifest\.txt|find .*-empty -delete)$' "$source_dir/README.md" |
  sed "s|build/install_manifest.txt|$build/install_manifest.txt|")
[ "$(echo "$uninstall" | wc -l)" -eq 2 ] || fail "the README's uninstall commands: $uninstall"
HOME="$work/home" bash -c "$uninstall" || fail "the README's uninstall"
left=$(find "$work/home/.local" \( -not -type d -o -name resources \) | head -n 3)
[ -z "$left" ] || fail "left after the README's uninstall: $left"

# The README's analytics command reads what the README's play command leaves where there
# is no display: the game run as scripts/play.sh runs it there, on a fresh home.
play_args=$(sed -n 's|^exec "$build/kivo-game" --resources resources \(--headless .*\) "$@"$|\1|p' \
  "$source_dir/scripts/play.sh")
[ -n "$play_args" ] || fail "no headless run in scripts/play.sh"
# shellcheck disable=SC2086
(cd "$source_dir" && HOME="$work/home" env -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY \
  "$game" --resources resources $play_args) > "$work/play.log" 2>&1 || { tail "$work/play.log" >&2; fail "the play run"; }
analytics=$(grep -E '^ +grep .*/analytics/[a-z_]+\.jsonl$' "$source_dir/README.md")
[ -n "$analytics" ] || fail "no analytics command in the README"
HOME="$work/home" bash -c "$analytics" > "$work/analytics.out" || fail "the README's analytics command: $analytics"
grep -q '"name":"PlayTimeData"' "$work/analytics.out" || fail "the README's analytics command shows no play time event"

# With Debug on, the default services start and end in their fixed order.
cp -r "$resources" "$work/resources"
sed -i 's/"Debug": false/"Debug": true/' "$work/resources/KivoSettings.json"
"$game" --headless --frames 5 --data-dir "$work/data" --resources "$work/resources" > "$work/debug.log"
expected=()
for step in registered injected initiated "add to 'Saved List'" "is ready" destroyed "remove from 'Saved List'" \
  "invoke action 'Remove'" remove.; do
  for service in LoggerService AnalyticsService FirebaseAppService AudioService CoroutineRunnerService \
    EventBusService FactoryService LocalizationService MediationService NumbersService PreferencesService \
    QualityService SaveLoadService SceneLoaderService SocialService StateMachineService VibrationService \
    WebGLService StaticDataService UIService StatisticsService CurrencyService SkillsService; do
    expected+=("Project service '$service' $step")
  done
done
actual=$(grep -o "Project service '[A-Za-z]*' [a-z' A-Z.]*" "$work/debug.log" | sed -E "s/ Count services.*//; s/(remove\.).*/\1/")
diff <(printf '%s\n' "${expected[@]}") <(echo "$actual" | sed -E "s/ registered\. *$/ registered/") > "$work/order.diff" ||
  { cat "$work/order.diff" >&2; fail "service lines out of order"; }
tail -n 2 "$work/debug.log" | head -n 1 | grep -q "'Service container' removed" || fail "container line"
tail -n 1 "$work/debug.log" | grep -q "'Project Behaviour' destroyed" || fail "bootstrap line"

# A signal ends the run the same way: every tear-down line is written.
"$game" --headless --data-dir "$work/data" --resources "$work/resources" > "$work/signal.log" &
pid=$!
for _ in $(seq 1 100); do grep -q "is ready" "$work/signal.log" 2>/dev/null && break; sleep 0.05; done
# While it runs, a second game on the same data directory is refused, naming the first;
# the store can still be read.
if "$game" --headless --frames 5 --data-dir "$work/data" --resources "$resources" > /dev/null 2> "$work/second.err"; then
  fail "a second game ran on the same data directory"
fi
grep -q "is in use by process $pid" "$work/second.err" || { cat "$work/second.err" >&2; fail "the refusal names the holder"; }
"$game" prefs get ProgressData --data-dir "$work/data" > /dev/null || fail "prefs get while a game runs"
kill -TERM "$pid"
wait "$pid" || fail "exit code after SIGTERM"
tail -n 1 "$work/signal.log" | grep -q "'Project Behaviour' destroyed" || fail "tear-down after SIGTERM"

# A closed terminal (SIGHUP) ends the run the same way.
"$game" --headless --data-dir "$work/data" --resources "$work/resources" > "$work/hangup.log" &
pid=$!
for _ in $(seq 1 100); do grep -q "is ready" "$work/hangup.log" 2>/dev/null && break; sleep 0.05; done
kill -HUP "$pid"
wait "$pid" || fail "exit code after SIGHUP"
tail -n 1 "$work/hangup.log" | grep -q "'Project Behaviour' destroyed" || fail "tear-down after SIGHUP"

# A screenshot that cannot be made fails the run: there is no window to take it from.
if "$game" --headless --frames 3 --screenshot "$work/headless.png" --data-dir "$work/data" --resources "$resources" \
  > /dev/null 2> "$work/shot.err"; then
  fail "a run without its screenshot reported success"
fi
grep -q "No screenshot written to '$work/headless.png'" "$work/shot.err" || { cat "$work/shot.err" >&2; fail "screenshot error line"; }

# A killed game leaves no lock behind.
"$game" --headless --data-dir "$work/data" --resources "$work/resources" > "$work/killed.log" &
pid=$!
for _ in $(seq 1 100); do grep -q "is ready" "$work/killed.log" 2>/dev/null && break; sleep 0.05; done
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
"$game" --headless --frames 5 --data-dir "$work/data" --resources "$resources" > /dev/null || fail "the game after a kill"

# The progress is stored every 30 seconds and when the run ends, and the next run reads it.
cp -r "$resources" "$work/progress-resources"
sed -i 's/"Debug": false/"Debug": true/' "$work/progress-resources/Kivo/SaveLoadSettings.json"
progress_run() {
  "$game" --headless --data-dir "$work/progress" --resources "$work/progress-resources" "$@"
}
progress_run --seconds 65 > "$work/progress1.log" || fail "progress run exit code"
saves=$(grep -o "'[A-Za-z]*' Save in Keystash" "$work/progress1.log" | tr '\n' ' ')
[ "$saves" = "'Auto' Save in Keystash 'Auto' Save in Keystash 'Destroy' Save in Keystash " ] ||
  fail "saves in 65 seconds: $saves"
stored=$("$game" prefs get ProgressData --data-dir "$work/progress")
grep -qF "'Destroy' Save in Keystash '$stored'" "$work/progress1.log" || fail "the last save is not what is stored"
progress_run --frames 5 > "$work/progress2.log" || fail "second progress run exit code"
grep -qF "Load from Keystash '$stored'" "$work/progress2.log" || fail "the second run did not read the progress back"

# Damaged progress: the run starts from new progress, says so, and keeps the damaged text.
damaged='{"PlayTimeSec":12,"Bo'
sqlite3 "$work/progress/prefs.sqlite3" "UPDATE prefs SET value = '$damaged' WHERE key = 'ProgressData';"
progress_run --frames 5 > "$work/damaged.log" 2> "$work/damaged.err" || fail "a run over damaged progress failed"
grep -q "Stored progress 'ProgressData' could not be read" "$work/damaged.err" || fail "no line about the damage"
[ "$("$game" prefs get ProgressData.damaged --data-dir "$work/progress")" = "$damaged" ] ||
  fail "the damaged text was not kept"
"$game" prefs get ProgressData --data-dir "$work/progress" | grep -q '^{"PlayTimeSec":' ||
  fail "the new progress was not stored"

# The game runs headless without a single warning or error, and plays: the character is
# spawned and the enemies keep coming.
# The shipped ad settings fail no load: a minute of play with every ad format loading.
cp -r "$resources" "$work/game-resources"
sed -i 's/"Debug": false/"Debug": true/' "$work/game-resources/Services/SpawnerSettings.json"
"$game" --headless --seconds 60 --data-dir "$work/game" --resources "$work/game-resources" \
  > "$work/game.log" 2> "$work/game.err" || fail "game exit code"
[ ! -s "$work/game.err" ] || { cat "$work/game.err" >&2; fail "the game wrote warnings or errors"; }
grep -q "Player spawned 'Varnokel'" "$work/game.log" || fail "no player spawned"
[ "$(grep -c "Enemy spawned 'ZorbelZorbla'" "$work/game.log")" -ge 3 ] || fail "the enemies did not keep coming"
# Asked for, failed loads come back, each with its error line.
cp -r "$resources" "$work/failing-resources"
sed -i 's/"FailRate": [0-9.]*/"FailRate": 1.0/' "$work/failing-resources/Platform/AdSdkSettings.json"
"$game" --headless --seconds 5 --data-dir "$work/failing" --resources "$work/failing-resources" \
  > /dev/null 2> "$work/failing.err" || fail "exit code with failing ad loads"
for format in Banner Interstitial Rewarded; do
  grep -q "\[Error\] $format Ad error, enable 'Debug'" "$work/failing.err" || fail "no error line for a failed $format load"
done

# The engine demo, a sample now, runs headless without a single warning or error.
"$game" --headless --scene EngineDemo --seconds 5 --data-dir "$work/data" --resources "$resources" \
  > "$work/demo.log" 2> "$work/demo.err" || fail "engine demo exit code"
[ ! -s "$work/demo.err" ] || { cat "$work/demo.err" >&2; fail "the engine demo wrote warnings or errors"; }

# A reader that stops reading ends nothing early: the run goes on to its limit and its
# final save stores the whole of it (the automatic saves came at 30 and 60 s). Debug
# lines keep coming on standard output all the while.
pipe_status=0
"$game" --headless --seconds 65 --summary --data-dir "$work/pipe" --resources "$work/resources" \
  2> "$work/pipe.err" | head -n 1 > /dev/null || pipe_status=$?
[ "$pipe_status" -eq 0 ] || { cat "$work/pipe.err" >&2; fail "a closed output ended the run (status $pipe_status)"; }
"$game" prefs get ProgressData --data-dir "$work/pipe" | grep -q '^{"PlayTimeSec":65,' ||
  fail "the final save after a closed output: $("$game" prefs get ProgressData --data-dir "$work/pipe")"

# With standard output and error closed (and input too), no log line lands in a file the
# game opens: the lock file holds its process id alone and the store stays readable.
for closed in '>&- 2>&-' '<&- >&- 2>&-'; do
  rm -rf "$work/closed"
  eval '"$game" --headless --frames 30 --data-dir "$work/closed" --resources "$work/resources"' "$closed" ||
    fail "a run with $closed"
  [ "$(wc -l < "$work/closed/kivo-game.lock")" -eq 1 ] && grep -qx '[0-9]*' "$work/closed/kivo-game.lock" ||
    { head -c 300 "$work/closed/kivo-game.lock" >&2; fail "$closed: the lock file holds more than a process id"; }
  "$game" prefs get ProgressData --data-dir "$work/closed" > /dev/null || fail "$closed: the store afterwards"
done

# A run may end in any frame, the early ones before the services' set-up has ended (the
# app services' check takes a few frames): it exits cleanly (the leak check included),
# tears down, loses nothing stored, and its summary holds what exists, the progress
# exactly when it was saved.
"$game" --headless --seconds 3 --data-dir "$work/early" --resources "$resources" > /dev/null
for limit in "--frames 1" "--frames 2" "--frames 3" "--frames 4" "--frames 10" "--seconds 0.02" "--seconds 0.05" \
  "--seconds 1.5"; do
  before=$("$game" prefs get ProgressData --data-dir "$work/early" | grep -o '^{"PlayTimeSec":[0-9]*' | grep -o '[0-9]*$')
  # shellcheck disable=SC2086
  "$game" --headless $limit --summary --data-dir "$work/early" --resources "$work/resources" \
    > "$work/early.log" 2> "$work/early.err" || { cat "$work/early.err" >&2; fail "$limit: exit code"; }
  summary=$(tail -n 1 "$work/early.log")
  case "$summary" in '{"kills":0,'*'"frames":'*) saved=no ;; '{"playTimeSec":'*'"frames":'*) saved=yes ;;
    *) fail "$limit: the last line is no summary: $summary" ;; esac
  tail -n 2 "$work/early.log" | head -n 1 | grep -q "'Project Behaviour' destroyed" || fail "$limit: no tear-down"
  stored=$("$game" prefs get ProgressData --data-dir "$work/early" | grep -o '^{"PlayTimeSec":[0-9]*' | grep -o '[0-9]*$')
  [ "$stored" -ge "$before" ] || fail "$limit: the stored play time went from $before to $stored"
  if [ "$saved" = yes ]; then
    [ "$(echo "$summary" | grep -o '^{"playTimeSec":[0-9]*' | grep -o '[0-9]*$')" = "$stored" ] ||
      fail "$limit: the summary $summary is not what was stored ($stored)"
    [ ! -s "$work/early.err" ] || { cat "$work/early.err" >&2; fail "$limit: warnings or errors"; }
  else
    # The one line that says why nothing was saved, and no other.
    [ "$(sed -E 's/^\[[0-9:.]*\] //' "$work/early.err")" = "[Error] 'SaveLoadService' is not ready" ] ||
      { cat "$work/early.err" >&2; fail "$limit: the lines of a run that saved nothing"; }
  fi
  case "$limit" in --frames*) echo "$summary" | grep -q "\"frames\":${limit#--frames },\"adFrames\":0," ||
    fail "$limit: the frame count in $summary" ;; esac
done

# In a window on a virtual display it leaves a screenshot with something on it.
if command -v Xvfb > /dev/null; then
  display=$(( 200 + $$ % 500 ))
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  for _ in $(seq 1 100); do [ -S "/tmp/.X11-unix/X$display" ] && break; sleep 0.05; done
  # The system's GL driver and D-Bus keep a few allocations past exit; the leak check of
  # our own code is the headless runs' business.
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    "$game" --scene EngineDemo --seconds 2 --screenshot "$work/demo.png" \
    --data-dir "$work/data" --resources "$resources" > "$work/window.log" 2>&1 || fail "windowed engine demo"
  # A blank frame of this size compresses to a couple of kilobytes.
  [ "$(stat -c %s "$work/demo.png")" -gt 20000 ] || fail "the screenshot looks blank"
  # A screenshot that cannot be written (its folder would be a file) fails the run.
  if DISPLAY=":$display" SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
    "$game" --scene EngineDemo --frames 3 --screenshot "$work/demo.png/inside.png" \
    --data-dir "$work/data" --resources "$resources" > "$work/unwritable.log" 2>&1; then
    fail "an unwritable screenshot reported success"
  fi
  grep -q "No screenshot written" "$work/unwritable.log" || { cat "$work/unwritable.log" >&2; fail "unwritable screenshot line"; }
fi

echo "kivo-game end-to-end: ok"
