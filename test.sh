#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh
cmake --preset default >/dev/null
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
scripts/sanitized-monkey.sh
