#!/usr/bin/env bash
# Installs the game into a fresh prefix and packs it, then starts both copies from elsewhere: each must find its own
# pictures and sounds, and the package must carry the desktop entry, AppStream data and icon.
set -euo pipefail
build=$1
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
  (cd / && timeout --preserve-status -s TERM 4 "$1/bin/bramblewick")
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
prefix=$scratch/prefix
for file in share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$app_id.svg share/bramblewick/assets; do
  [[ -e $prefix/$file ]] || fail "the install lacks $file"
done
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null \
  || fail "the AppStream data is not valid"
size=$(du -sm "$prefix" | cut -f1)
(( size < 100 )) || fail "the install takes $size MiB"
runs "$prefix" || fail "the installed game did not run"

# A copy without its assets must say so, not open on an empty screen.
mv "$prefix/share/bramblewick" "$scratch/aside"
if message=$(runs "$prefix" 2>&1); then fail "the game ran without its assets"; fi
[[ $message == *"pictures and sounds are missing"* ]] || fail "no word of the missing assets: $message"

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/bramblewick_*.deb)
dpkg-deb --field "$deb" Depends | grep -q libsdl2-2.0 || fail "the package does not depend on its libraries"
dpkg-deb -x "$deb" "$scratch/unpacked"
[[ -e $scratch/unpacked/usr/share/applications/$app_id.desktop ]] || fail "the package lacks its desktop entry"
runs "$scratch/unpacked/usr" || fail "the packed game did not run"
echo "installed $size MiB, package $(( $(stat -c %s "$deb") / 1048576 )) MiB"
