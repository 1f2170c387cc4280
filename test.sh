#!/usr/bin/env bash
# Installs what building, testing and the lint need, builds everything with the developers' settings and runs the
# tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-packages.sh packages.txt packages-test.txt
cmake --preset default >/dev/null
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
scripts/sanitized-monkey.sh
