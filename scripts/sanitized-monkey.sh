#!/usr/bin/env bash
# Builds the game under AddressSanitizer and UndefinedBehaviorSanitizer and lets the monkey loose on it for a short
# while. Only the playtest program is built there; it plays on the assets that ./build has baked.
set -euo pipefail
cd "$(dirname "$0")/.."
ticks=${1:-45000}
seed=${2:-1}
cmake --preset sanitize >/dev/null
cmake --build build-sanitize --target playtest
[[ -e build-sanitize/assets ]] || ln -s ../build/assets build-sanitize/assets
build-sanitize/bin/playtest --monkey "$ticks" --seed "$seed"
