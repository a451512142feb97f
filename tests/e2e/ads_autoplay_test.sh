#!/usr/bin/env bash
# A headless autoplay run of 200 s with the shipped settings: at least two interstitials
# and one rewarded ad that doubled the balance, the ad counts stored, and the analytics
# trails holding the play-time, ad-count and ad-impression events.
# Usage: ads_autoplay_test.sh KIVO_GAME RESOURCES
set -euo pipefail

game=$1
resources=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$game" --headless --autoplay --seconds 200 --seed 1 --data-dir "$work/data" --resources "$resources" \
  > "$work/run.log" 2> "$work/run.err" || { cat "$work/run.err" >&2; fail "the run"; }

# "Autoplay's rewarded ad turned 5 bombs into 10"
doubled=$(awk '/^Autoplay.s rewarded ad turned / && $8 == 2 * $5 { n++ } END { print n + 0 }' "$work/run.log")
[ "$doubled" -ge 1 ] || { grep "rewarded" "$work/run.log" >&2; fail "no rewarded ad doubled the balance"; }

count() { "$game" prefs get "MediationSettings_$1" --data-dir "$work/data"; }
[ "$(count interstitialAdCount)" -ge 2 ] || fail "interstitials shown: $(count interstitialAdCount)"
[ "$(count rewardedAdCount)" -ge 1 ] || fail "rewarded ads shown: $(count rewardedAdCount)"

trail() {
  local file=$work/data/analytics/$1.jsonl call=$2 name=$3
  grep -q "\"call\":\"$call\",\"name\":\"$name\"" "$file" || fail "$1.jsonl has no $call '$name'"
}
for name in PlayTimeData InterstitialAdData RewardedAdData; do
  trail app_metrica reportEvent "$name"
  trail firebase_analytics logEvent "$name"
done
trail app_metrica reportAdRevenue ""
trail firebase_analytics logEvent ad_impression
echo "ok"
