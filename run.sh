#!/usr/bin/env bash
# Installs what building and playing need, builds the game, bakes its assets and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh packages.txt
# A folder of its own, so that playing leaves the developers' build with its tests.
cmake --preset release >/dev/null
cmake --build build-release --target bramblewick assets
exec build-release/bin/bramblewick
