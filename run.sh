#!/usr/bin/env bash
# Installs what is missing, builds the game, bakes its assets and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset default >/dev/null
cmake --build build --target bramblewick assets
exec build/bin/bramblewick
