#!/usr/bin/env bash
# Run by a user who is neither root nor has sudo, the package install of ./run.sh and ./test.sh says in one line
# what to run as root, and stops.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# A PATH with what the script uses, and no sudo.
mkdir "$scratch/bin"
for tool in bash cat dirname grep dpkg-query apt-get; do ln -s "$(command -v "$tool")" "$scratch/bin/$tool"; done
echo "bramblewick-surely-missing" >"$scratch/packages.txt"
chmod -R a+rX "$scratch"
as_user=()
((EUID != 0)) || as_user=(runuser -u nobody --)
if "${as_user[@]}" env -i PATH="$scratch/bin" bash "$source_dir/scripts/install-packages.sh" "$scratch/packages.txt" \
    >"$scratch/out" 2>"$scratch/err"; then
  fail "it went on without the packages"
fi
said=$(cat "$scratch/out" "$scratch/err")
(($(wc -l <<<"$said") == 1)) || fail "it said more than one line: $said"
[[ $said == *"as root, run: apt-get update && apt-get install "*" bramblewick-surely-missing" ]] ||
  fail "it did not say what to run as root: $said"
echo "$said"
