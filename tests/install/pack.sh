#!/usr/bin/env bash
# Makes the Debian packages of a build into a folder of their own, for the tests that install them.
set -euo pipefail
build=$1
packages=$2
rm -rf "$packages"
cd "$build"
cpack -G DEB -B "$packages" >/dev/null
ls "$packages"/*.deb
