#!/usr/bin/env bash
# Installs what building and playing need, builds the game, bakes its assets and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh packages.txt
cmake --preset release >/dev/null
cmake --build build --target bramblewick assets
exec build/bin/bramblewick
