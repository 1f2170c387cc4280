#!/usr/bin/env bash
# Installs the packages with apt into a fresh minimal Debian 12, as a new player would, and plays: the game is started
# as a normal user from its desktop entry's Exec line, in a window of an X server of its own, and clicked from the home
# screen into the first puzzle. Then the packages are purged, and nothing of them may be left but the player's folder.
#
# The bare root is made once by debootstrap and kept in ROOTS (by default /var/cache/bramblewick-roots), under a name
# that changes with what goes into it; every run works on an overlay of it, so it stays as debootstrap left it. The
# packages that apt fetches are kept there too. Needs root, for the chroot and the mounts; without it, the test is skipped.
set -euo pipefail
packages=$(realpath "$1") # the folder with bramblewick_*.deb and bramblewick-data_*.deb
results=$(realpath -m "$2") # where the screenshot goes
roots=${ROOTS:-/var/cache/bramblewick-roots}
fail() { echo "FAILED: $*" >&2; exit 1; }
if ((EUID != 0)); then
  echo "skipped: this test needs root, for chroot and mount"
  exit 77
fi
mkdir -p "$results" "$roots/archives"

# The Debian that the host's apt uses.
shopt -s nullglob
sources=(/etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
[[ -f /etc/apt/sources.list ]] && sources+=(/etc/apt/sources.list)
# One-line sources ("deb URI bookworm main") and deb822 stanzas (URIs: and Suites: lines) alike.
mirror=$(awk 'function stanza() { if (found && uri) print uri; uri = ""; found = 0 }
              FNR == 1 || /^$/ { stanza() }
              /^deb / { for (i = 2; i < NF; ++i) if ($i ~ /^https?:/ && $(i + 1) == "bookworm") print $i }
              /^URIs:/ { uri = $2 } /^Suites:/ { for (i = 2; i <= NF; ++i) if ($i == "bookworm") found = 1 }
              END { stanza() }' "${sources[@]}" | sed -n 1p)
[[ -n $mirror ]] || fail "the host's apt sources name no Debian 12 mirror"

# The bare root, made once.
recipe="debootstrap --variant=minbase bookworm $mirror; user player"
bare=$roots/bookworm-minbase-$(sha256sum <<<"$recipe" | head -c 16)
exec 9>"$roots/lock"
flock 9
if [[ ! -d $bare ]]; then
  echo "making a fresh Debian 12 root in $bare"
  rm -rf "$bare.new"
  debootstrap --variant=minbase bookworm "$bare.new" "$mirror" >"$roots/debootstrap.log" 2>&1 ||
    fail "debootstrap failed; see $roots/debootstrap.log"
  chroot "$bare.new" useradd --create-home --shell /bin/bash player
  mv "$bare.new" "$bare"
fi
flock -u 9

# An overlay of it for this run, taken down however the run ends.
scratch=$(mktemp -d)
root=$scratch/root
mkdir -p "$scratch"/{upper,work} "$root"
server=""
# The processes that run inside the root, the game among them.
inside_processes() {
  local process
  for process in /proc/[0-9]*; do
    [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]] && echo "${process#/proc/} $(cat "$process/comm")"
  done
  return 0
}
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null
  # Whatever still runs inside holds the mounts.
  inside_processes | while read -r pid _; do kill -9 "$pid" 2>/dev/null; done
  umount -R "$root" 2>/dev/null || umount -R -l "$root" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP
mount -t overlay overlay -o "lowerdir=$bare,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --bind "$roots/archives" "$root/var/cache/apt/archives"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The host's sources, so that the root sees the same versions as the machine that built the packages.
rm -f "$root/etc/apt/sources.list"
for file in "${sources[@]}"; do cp "$file" "$root/etc/apt/sources.list.d/"; done
# A test root needs no crash safety from dpkg.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
inside() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

# Every file of the root but those of apt's own and of this test.
files() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./tmp/.X11-unix -o -path ./var/cache/apt \
      -o -path ./var/lib/apt -o -path ./var/lib/dpkg -o -path ./var/log -o -path ./etc/dpkg/dpkg.cfg.d \
      -o -path './tmp/bramblewick*.deb' -o -path ./tmp/game.log \) -prune -o -print | sort)
}
files >"$scratch/before"

cp "$packages"/bramblewick_*.deb "$packages"/bramblewick-data_*.deb "$root/tmp/"
inside apt-get update -qq >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get update failed"; }
# Without the recommended packages: what the game depends on must be enough to play it, in silence. Runs at the same
# time share the fetched packages, one at a time.
exec 8>"$roots/archives.lock"
flock 8
inside sh -c 'apt-get install -y -qq --no-install-recommends /tmp/bramblewick_*.deb /tmp/bramblewick-data_*.deb' \
  >>"$scratch/apt.log" 2>&1 ||
  { tail -30 "$scratch/apt.log"; fail "apt could not install the packages"; }
flock -u 8

# The desktop's way of starting it: the Exec line, without field codes, in the player's login environment.
entry=$root/usr/share/applications/org.bramblewick.Bramblewick.desktop
[[ -f $entry ]] || fail "no desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ %[a-zA-Z]//g')
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.1; done
display=:$(cat "$scratch/display")
inside runuser -l player -c "DISPLAY=$display $exec_line >/tmp/game.log 2>&1 &"
x() { DISPLAY=$display "$@"; }
window=$(x timeout 60 xdotool search --sync --onlyvisible --name Bramblewick | head -n 1) ||
  { cat "$root/tmp/game.log"; fail "no window of the game showed"; }
eval "$(x xdotool getwindowgeometry --shell "$window")"

# A place of the 2048 by 1536 content, letterboxed into the window, clicked.
click() {
  local scale=$(((WIDTH * 1000 / 2048) < (HEIGHT * 1000 / 1536) ? WIDTH * 1000 / 2048 : HEIGHT * 1000 / 1536))
  x xdotool mousemove --window "$window" $(((($1 - 1024) * scale) / 1000 + WIDTH / 2)) \
    $(((($2 - 768) * scale) / 1000 + HEIGHT / 2)) click 1
}
# The player's save says how far the game came: the first start writes the players, and the character chosen reaches
# the file only when the game scene saves the player at the level it opens.
profile=$root/home/player/.local/share/bramblewick/profile1.json
saved() { grep -q "$1" "$profile" 2>/dev/null; }
sleep 3
click 1024 768 # the splash, which a touch skips
for _ in $(seq 40); do saved '"isActive"' && break; sleep 0.5; done
saved '"isActive"' || { cat "$root/tmp/game.log"; fail "the game wrote no player"; }
sleep 2
click 1024 836 # home's play button
sleep 3
click 456 440 # the first character, the fox
sleep 4
click 392 440 # the first puzzle on the level map
for _ in $(seq 60); do saved '"playChar": *"22"' && break; sleep 0.5; done
sleep 5
x xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$results/fresh-root-puzzle.png"
saved '"playChar": *"22"' || fail "the game did not open the first puzzle with the fox: $(cat "$profile")"
game_runs() { inside_processes | grep -q ' bramblewick$'; }
game_runs || { cat "$root/tmp/game.log"; fail "the game is no longer running"; }
colours=$(pngtopnm "$results/fresh-root-puzzle.png" | ppmhist -noheader | wc -l)
((colours > 1000)) || fail "the screen shows $colours colours, not a puzzle"
echo "played into the first puzzle: $results/fresh-root-puzzle.png"

# Closing the window ends the game; then the packages go, and what apt brought with them.
x xdotool windowclose "$window" 2>/dev/null || true
for _ in $(seq 50); do game_runs || break; sleep 0.2; done
game_runs && fail "closing the window did not end the game"
inside dpkg-query -L bramblewick bramblewick-data >"$scratch/shipped"
inside sh -c 'apt-get remove -y -qq --purge bramblewick bramblewick-data &&
              apt-get autoremove -y -qq --purge -o APT::AutoRemove::RecommendsImportant=false' \
  >>"$scratch/apt.log" 2>&1 || { tail -30 "$scratch/apt.log"; fail "apt could not remove the packages"; }

# Nothing that the packages shipped, nor anything of the game's own, may be left. What the libraries keep in the
# player's home (Mesa's shader cache, for one) is theirs.
while read -r path; do
  [[ -e $root$path && ! -d $root$path ]] && fail "purging left $path"
done <"$scratch/shipped"
files >"$scratch/after"
left=$(comm -13 "$scratch/before" "$scratch/after" | grep -i 'bramblewick' |
       grep -v '^\./home/player/\.local/share/bramblewick\(/\|$\)' || true)
[[ -z $left ]] || fail "left after purging: $left"
echo "purged, nothing of the game left but the player's folder"
