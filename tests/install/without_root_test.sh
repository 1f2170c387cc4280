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
install() {
  if "${as_user[@]}" env -i PATH="$scratch/bin" bash "$source_dir/scripts/install-packages.sh" "$scratch/packages.txt" \
      >"$scratch/out" 2>"$scratch/err"; then
    fail "it went on without the packages"
  fi
}
says_what_to_run() { [[ $1 == *"as root, run: apt-get update && apt-get install "*" bramblewick-surely-missing" ]]; }
install
said=$(cat "$scratch/out" "$scratch/err")
(($(wc -l <<<"$said") == 1)) || fail "it said more than one line: $said"
says_what_to_run "$said" || fail "it did not say what to run as root: $said"
echo "$said"

# With a sudo that refuses the user, sudo says so, and the last line says what to run as root.
printf '#!/bin/sh\necho "nobody is not in the sudoers file." >&2\nexit 1\n' >"$scratch/bin/sudo"
chmod a+rx "$scratch/bin/sudo"
install
last=$(tail -n 1 "$scratch/err")
says_what_to_run "$last" || fail "a refusing sudo left no word of what to run as root: $(cat "$scratch/err")"
echo "$last"
