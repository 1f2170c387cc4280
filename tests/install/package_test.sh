#!/usr/bin/env bash
# Installs the game into a fresh prefix, then starts it and the copy unpacked from the Debian packages from
# elsewhere: each must find its own pictures and sounds. The packages must pass Debian's checks and split as Debian
# splits a large game: the program, and its data for every architecture.
set -euo pipefail
build=$1
packages=$2 # the folder with bramblewick_*.deb and bramblewick-data_*.deb
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data XDG_CACHE_HOME=$scratch/home/cache
# The sound library keeps its sockets in the runtime folder, or else in a new folder of the temporary one.
export XDG_RUNTIME_DIR=$scratch/home/run
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
app_id=org.bramblewick.Bramblewick
fail() { echo "FAILED: $*" >&2; exit 1; }

# Runs an installed game for a few seconds; closing it by SIGTERM is a normal exit.
runs() {
  (cd / && timeout --preserve-status -s TERM 4 "$1/games/bramblewick")
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
prefix=$scratch/prefix
for file in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app_id.svg share/man/man6/bramblewick.6.gz share/bramblewick/assets; do
  [[ -e $prefix/$file ]] || fail "the install lacks $file"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || fail "appstreamcli finds the AppStream data invalid"
appstream-util validate-relax --nonet "$metainfo" >/dev/null || fail "appstream-util finds the AppStream data invalid"
# The name and summary in every language of the game.
for key in Name Comment; do
  count=$(grep -c "^$key\[" "$prefix/share/applications/$app_id.desktop")
  ((count == 22)) || fail "the desktop entry has $key in $count languages besides the default, not 22"
done
grep -q '^Comment\[de\]=Rolle runde Freunde über sieben Planeten$' "$prefix/share/applications/$app_id.desktop" ||
  fail "the desktop entry lacks the German summary"
grep -q '<summary xml:lang="ja">まあるいおともだちをころがして、7つのわくせいをわたろう</summary>' "$metainfo" ||
  fail "the AppStream data lacks the Japanese summary"
size=$(du -sm "$prefix" | cut -f1)
((size < 100)) || fail "the install takes $size MiB"
runs "$prefix" || fail "the installed game did not run"

# A copy without its assets must say so, not open on an empty screen.
mv "$prefix/share/bramblewick" "$scratch/aside"
if message=$(runs "$prefix" 2>&1); then fail "the game ran without its assets"; fi
[[ $message == *"pictures and sounds are missing"* ]] || fail "no word of the missing assets: $message"

program=$(ls "$packages"/bramblewick_*_amd64.deb)
data=$(ls "$packages"/bramblewick-data_*_all.deb)
version=$(dpkg-deb --field "$program" Version)
depends=$(dpkg-deb --field "$program" Depends)
[[ $depends == *"bramblewick-data (= $version)"* ]] || fail "the program does not depend on its data: $depends"
[[ $depends == *libsdl2-2.0* ]] || fail "the program does not depend on its libraries: $depends"
[[ $depends == *libegl1* ]] || fail "the program does not depend on the EGL that SDL opens: $depends"
[[ $(dpkg-deb --field "$data" Architecture) == all ]] || fail "the data is not for every architecture"
contents=$(dpkg-deb -c "$program")
[[ $contents == *" ./usr/games/bramblewick"* ]] || fail "the program is not in /usr/games"
[[ $contents != *"/usr/share/bramblewick/"* ]] || fail "the program package carries assets"
# Lintian's errors and warnings; its pedantic notes and information stay out of it.
lintian --fail-on error,warning "$program" "$data" ||
  fail "lintian finds errors or warnings in the packages"

dpkg-deb -x "$program" "$scratch/unpacked"
dpkg-deb -x "$data" "$scratch/unpacked"
# The AppStream data and the desktop entry it launches, as a software centre finds them.
appstreamcli validate-tree --no-net "$scratch/unpacked" >/dev/null || fail "the packed AppStream data does not hold"
runs "$scratch/unpacked/usr" || fail "the packed game did not run"
echo "installed $size MiB, packages $(($(stat -c %s "$program") / 1048576)) and $(($(stat -c %s "$data") / 1048576)) MiB"
