#!/usr/bin/env bash
# Builds the game under AddressSanitizer and UndefinedBehaviorSanitizer and lets the monkey loose on it for a short
# while. Then the game meets what a hostile server and a hostile profile hold: a list of apps nested 60,000 deep, and a
# chapter whose bubble list is one bubble 30,000 times over. Only the playtest program and the more-apps tests are
# built there; they play on the assets that ./build has baked.
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-45000}
seed=${2:-1}
cmake --preset sanitize >/dev/null
cmake --build build-sanitize --target playtest more_apps_tests
[[ -e build-sanitize/assets ]] || ln -s ../build/assets build-sanitize/assets
build-sanitize/bin/playtest --monkey "$ticks" --seed "$seed"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
env HOME="$scratch" XDG_CACHE_HOME="$scratch/.cache" XDG_DATA_HOME="$scratch/.local/share" \
  build-sanitize/bin/more_apps_tests --gtest_filter='MoreAppsTest.EveryFaultEndsQuietlyInTheBuiltInCatalogue'
mkdir "$scratch/documents"
bubbles=$(printf '[1,4,3,"star"],%.0s' $(seq 29999))'[1,4,3,"star"]'
printf '{"isAvailable": true, "isActive": true, "bubbles_e": [[], [%s]]}' "$bubbles" >"$scratch/documents/profile1.json"
build-sanitize/bin/playtest --data "$scratch/documents" --replay 2 easy
