#!/usr/bin/env bash
# The README's commands on a fresh Debian 12 machine, as a new user runs them:
# in a root made by `debootstrap --variant=minbase bookworm` from the Debian
# archive this machine's apt uses (with bookworm-updates and
# bookworm-security, main), a clean clone of this checkout runs ./test.sh
# with a clean environment (root, no sudo, no display) and must pass every
# test; ./run.sh starts the program offscreen and it must still run after 20
# seconds; ./package.sh builds the .deb. On a second fresh root, installing
# that .deb alone gives a morvadel that tells its version, stays up
# offscreen, and opens a workbook from tests/fixtures/.
#
# Run as root. The debootstrap base, the roots and a shared cache of
# downloaded packages live in MORVADEL_CI_CACHE (/var/cache/morvadel-ci);
# the base is kept between runs and made afresh when missing, broken, made
# from other sources or older than a week.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache=${MORVADEL_CI_CACHE:-/var/cache/morvadel-ci}
base=$cache/base
archives=$cache/archives
build_root=$cache/roots/build
install_root=$cache/roots/install
[ "$(id -u)" -eq 0 ] || { echo "fresh root check: needs root (debootstrap, chroot, mount)" >&2; exit 1; }

# --- Steps with a header and the time they took ---------------------------
current_step=
step_start=
step() {
  current_step=$1
  step_start=$SECONDS
  echo
  echo "==== fresh root: $current_step"
}
step_done() {
  echo "---- fresh root: $current_step: done in $(duration $((SECONDS - step_start)))"
  current_step=
}
duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# --- Mounts, undone whatever happens --------------------------------------
# Everything mounted at or below a folder, deepest first.
mounts_under() { findmnt -rn -o TARGET | awk -v r="$1" '$0 == r || index($0, r "/") == 1' | sort -r; }
unmount_all() {
  local target
  for target in $(mounts_under "$1"); do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
}
# A root is only ever deleted once nothing is mounted in it: a bind mount
# left in place would have its source deleted with it.
remove_root() {
  [ -e "$1" ] || return 0
  end_processes_in "$1"
  unmount_all "$1"
  if [ -n "$(mounts_under "$1")" ]; then
    echo "fresh root check: $1 still has mounts, left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$1"
}
# A bind mount is made private: on a machine whose mounts are shared, what is
# mounted over it (the root's /dev/shm) would otherwise show on the machine.
bind() {
  mount --bind "$1" "$2"
  mount --make-private "$2"
}
mount_root() {
  local r=$1
  mount -t proc proc "$r/proc"
  mount -t sysfs sysfs "$r/sys"
  bind /dev "$r/dev"
  bind /dev/pts "$r/dev/pts"
  mount -t tmpfs tmpfs "$r/dev/shm"
  bind "$archives" "$r/var/cache/apt/archives"
  cp /etc/resolv.conf "$r/etc/resolv.conf"
}
# Whatever still runs in a root (a program a failed step left) is ended first.
end_processes_in() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" != "$1" ] || kill -9 "${p#/proc/}" 2>/dev/null || true
  done
}
finish() {
  local status=$?
  trap - EXIT INT TERM
  [ -z "$current_step" ] || echo "---- fresh root: $current_step: FAILED after $(duration $((SECONDS - step_start)))" >&2
  local r
  for r in "$base.new" "$build_root" "$install_root"; do remove_root "$r" || status=1; done
  exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A command in a root, in a clean environment as a login would give it.
in_root() {
  local r=$1
  shift
  chroot "$r" /usr/bin/env -i LANG=C.UTF-8 HOME=/root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" </dev/null
}

# --- The Debian archive this machine's apt uses ---------------------------
# "URI SUITE" of every enabled deb source, in one-line and deb822 form.
host_sources() {
  local SL SLD f
  eval "$(apt-config shell SL Dir::Etc::sourcelist/f SLD Dir::Etc::sourceparts/d)"
  for f in "$SL" "$SLD"*.list; do
    [ -f "$f" ] || continue
    sed 's/#.*//' "$f" | awk '$1 == "deb" {
      i = 2
      if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
      if (i + 1 <= NF) print $i, $(i + 1) }'
  done
  for f in "$SLD"*.sources; do
    [ -f "$f" ] || continue
    awk 'function flush(   n, m, i, j, u, s) {
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && enabled != "no") {
          n = split(uris, u); m = split(suites, s)
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print u[i], s[j]
        }
        types = uris = suites = ""; enabled = "yes"
      }
      BEGIN { enabled = "yes" }
      /^#/ { next }
      /^[ \t]*$/ { flush(); next }
      /^[ \t]/ { next }
      { key = $0; sub(/:.*/, "", key); key = tolower(key)
        value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (key == "types") types = value
        else if (key == "uris") uris = value
        else if (key == "suites") suites = value
        else if (key == "enabled") enabled = tolower(value) }
      END { flush() }' "$f"
  done
}
uri_of() { awk -v s="$1" '$2 == s { sub(/\/+$/, "", $1); print $1; exit }' <<<"$sources"; }
sources=$(host_sources)
archive=$(uri_of bookworm)
[ -n "$archive" ] || { echo "fresh root check: this machine's apt has no source for bookworm" >&2; exit 1; }
updates=$(uri_of bookworm-updates)
updates=${updates:-$archive}
security=$(uri_of bookworm-security)
if [ -z "$security" ]; then
  # The security archive stands beside the main one on Debian's mirrors.
  [[ $archive == */debian ]] || { echo "fresh root check: no source for bookworm-security" >&2; exit 1; }
  security=$archive-security
fi
root_sources=$(for entry in "$archive bookworm" "$updates bookworm-updates" "$security bookworm-security"; do
  printf 'Types: deb\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n\n' $entry
done)
# A proxy the machine's apt goes through serves the roots too.
proxy=
eval "$(apt-config shell proxy Acquire::http::Proxy)"
# What the base is made from; another makes it afresh.
made_from=$root_sources${proxy:+$'\n'"proxy $proxy"}

# One run at a time on a machine: the roots and the base are shared.
mkdir -p "$cache" "$archives/partial" "$cache/roots"
exec 9>"$cache/lock"
flock -n 9 || { echo "fresh root check: waiting for another run"; flock 9; }
# Roots a killed run may have left behind.
remove_root "$build_root"
remove_root "$install_root"

# --- The debootstrap base -------------------------------------------------
base_usable() {
  [ -f "$base/.morvadel-ci-sources" ] && [ "$(cat "$base/.morvadel-ci-sources")" = "$made_from" ] &&
    [ -n "$(find "$base/.morvadel-ci-sources" -mtime -7)" ] &&
    chroot "$base" /usr/bin/apt-get --version >/dev/null 2>&1
}
if base_usable; then
  echo "fresh root: the debootstrap base of $(date -r "$base/.morvadel-ci-sources" '+%F %R') is used ($base)"
else
  step "debootstrap --variant=minbase bookworm from $archive"
  command -v debootstrap >/dev/null || ./scripts/deps.sh debootstrap
  remove_root "$base.new"
  include=()
  [[ $archive$updates$security != *https:* ]] || include=(--include=ca-certificates)
  [ -z "$proxy" ] || export http_proxy=$proxy
  debootstrap --variant=minbase "${include[@]}" --cache-dir="$archives" bookworm "$base.new" "$archive"
  rm -f "$base.new/etc/apt/sources.list"
  printf '%s\n' "$root_sources" >"$base.new/etc/apt/sources.list.d/debian.sources"
  [ -z "$proxy" ] || echo "Acquire::http::Proxy \"$proxy\";" >"$base.new/etc/apt/apt.conf.d/01proxy"
  # No daemon of an installed package starts inside a root.
  printf '#!/bin/sh\nexit 101\n' >"$base.new/usr/sbin/policy-rc.d"
  chmod 755 "$base.new/usr/sbin/policy-rc.d"
  mount_root "$base.new"
  in_root "$base.new" apt-get update -q
  in_root "$base.new" env DEBIAN_FRONTEND=noninteractive apt-get dist-upgrade -y -q
  unmount_all "$base.new"
  printf '%s\n' "$made_from" >"$base.new/.morvadel-ci-sources"
  remove_root "$base"
  mv "$base.new" "$base"
  step_done
fi
echo "fresh root: sources of the roots:"
awk '/^URIs:/ { uri = $2 } /^Suites:/ { print "  " uri, $2 }' "$base/etc/apt/sources.list.d/debian.sources"

new_root() {
  cp -a "$base" "$1"
  mount_root "$1"
}

# --- The README's commands in a clean clone -------------------------------
step "a fresh root with a clean clone of $(git rev-parse --short HEAD)"
new_root "$build_root"
git clone -q "$repo" "$build_root/root/morvadel"
step_done

in_clone() { in_root "$build_root" bash -c 'cd /root/morvadel && exec "$@"' - "$@"; }

step "./test.sh"
log=$cache/test.log
in_clone ./test.sh 2>&1 | tee "$log"
# A test that skips for want of a tool or a package would hide what is
# missing; only the screenshot takers skip without being asked for.
skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) (Skipped)$/\1/p' "$log" | grep -v '\.Screenshots$' || true)
[ -z "$skipped" ] || { echo "fresh root check: skipped on the fresh root: $skipped" >&2; exit 1; }
summary=$(grep -E '^[0-9]+% tests passed' "$log")
step_done

step "./run.sh (offscreen, must still run after 20 seconds)"
# The build is there already; ./run.sh ends in the program itself.
chroot "$build_root" /usr/bin/env -i LANG=C.UTF-8 HOME=/root QT_QPA_PLATFORM=offscreen \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /root/morvadel && exec ./run.sh' </dev/null &
run_pid=$!
for _ in $(seq 600); do
  [[ $(readlink "/proc/$run_pid/exe" 2>/dev/null) == */morvadel/build/src/app/morvadel ]] && break
  kill -0 "$run_pid" 2>/dev/null || break
  sleep 0.5
done
[[ $(readlink "/proc/$run_pid/exe" 2>/dev/null) == */morvadel/build/src/app/morvadel ]] ||
  { echo "fresh root check: ./run.sh did not start the program" >&2; exit 1; }
sleep 20
kill -0 "$run_pid" 2>/dev/null || { echo "fresh root check: the program ended within 20 seconds" >&2; exit 1; }
kill "$run_pid"
wait "$run_pid" 2>/dev/null || true
echo "the program ran for 20 seconds"
step_done

step "./package.sh"
in_clone ./package.sh
deb=$(ls "$build_root"/root/morvadel/build/package/morvadel_*.deb)
step_done

# --- The package alone on a second fresh root -----------------------------
step "apt-get install -y ./$(basename "$deb") on a second fresh root"
new_root "$install_root"
cp "$deb" "$install_root/root/"
remove_root "$build_root"
in_root "$install_root" apt-get update -q
in_root "$install_root" env DEBIAN_FRONTEND=noninteractive bash -c 'cd /root && apt-get install -y -q ./morvadel_*.deb'
step_done

step "the installed morvadel"
upstream=$(sed -n 's/^project(morvadel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
said=$(in_root "$install_root" QT_QPA_PLATFORM=offscreen morvadel --version)
[ "$said" = "Morvadel $upstream" ] || { echo "fresh root check: --version said '$said'" >&2; exit 1; }
echo "morvadel --version: $said"
# Offscreen it stands at the language choice until it is ended.
status=0
in_root "$install_root" QT_QPA_PLATFORM=offscreen timeout 10 morvadel >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "fresh root check: morvadel ended by itself offscreen (status $status)" >&2; exit 1; }
echo "morvadel stood offscreen for 10 seconds"
# The workbook opens once the language is chosen, which takes a click: on a
# virtual X display, with the tools of the check installed only now, after
# the program has shown that the package brought what it needs.
in_root "$install_root" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends xvfb xdotool x11-utils strace >/dev/null
mkdir -p "$install_root/root/check"
cp scripts/open_check.sh tests/fixtures/hand_edited.eka "$install_root/root/check/"
in_root "$install_root" /root/check/open_check.sh /usr/bin/morvadel /root/check/hand_edited.eka \
  "$(sed -n 's/^StartupWMClass=//p' "$install_root/usr/share/applications/hr.morvadel.Morvadel.desktop")" /usr/share
step_done

echo
echo "fresh root: ctest on the fresh root: $summary"
echo "fresh root: all checks passed in $(duration "$SECONDS")"
