#!/usr/bin/env bash
# Installs whatever is missing of the package lists named as arguments (in scripts/), by default packages.txt.
# Elsewhere than on Debian it only says what is needed.
set -euo pipefail
cd "$(dirname "$0")"
lists=("${@:-packages.txt}")
mapfile -t packages < <(cat "${lists[@]}" | grep -Ev '^(#|$)')

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Bramblewick needs your system's equivalents of these Debian packages: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
hint="as root, run: apt-get update && ${install[*]}"
as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "Some packages are missing; $hint" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing ${missing[*]}"
# A sudo that refuses, or a failing install, says why in its own words; the last line says what to do.
if ! "${as_root[@]}" apt-get update -qq || ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}"; then
  echo "The packages could not be installed; $hint" >&2
  exit 1
fi
