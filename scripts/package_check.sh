#!/usr/bin/env bash
# Builds the Debian package from the build in build/ and checks it: the
# desktop entry and the AppStream metadata validate, lintian finds no error
# and no missing hardening, the package holds every file the desktop needs,
# its entry opens the package's workbook type with the program, and the
# packaged program, unpacked into a scratch folder, starts, tells its
# version, opens a workbook named on its command line once the language is
# chosen, and its window carries its icon and the class its entry names.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh lintian desktop-file-utils appstream dpkg-dev fakeroot file binutils xvfb xdotool x11-utils strace
./package.sh

deb=$(ls build/package/morvadel_*.deb)
version=$(dpkg-deb -f "$deb" Version)
arch=$(dpkg-deb -f "$deb" Architecture)
upstream=$(sed -n 's/^project(morvadel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
fail() { echo "package check: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[ "$(basename "$deb")" = "morvadel_${version}_${arch}.deb" ] || fail "named $(basename "$deb")"
[ "${version%-*}" = "$upstream" ] || fail "version $version is not the project's $upstream"

desktop-file-validate packaging/hr.morvadel.Morvadel.desktop
appstreamcli validate --no-net build/packaging/hr.morvadel.Morvadel.metainfo.xml
# Warnings and notes are listed; an error fails, and so does any missing
# hardening (fortify, relro, bindnow, PIE).
lintian --fail-on error --info --display-info "$deb" | tee "$scratch/lintian"
grep -q 'hardening-no-' "$scratch/lintian" && fail "the program is not hardened as Debian builds its own"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
wanted=(./usr/bin/morvadel ./usr/share/applications/hr.morvadel.Morvadel.desktop
  ./usr/share/mime/packages/morvadel.xml ./usr/share/metainfo/hr.morvadel.Morvadel.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/morvadel.svg ./usr/share/man/man1/morvadel.1.gz
  ./usr/share/doc/morvadel/copyright ./usr/share/doc/morvadel/changelog.Debian.gz)
for side in 16 22 24 32 48 64 128 256 512; do wanted+=("./usr/share/icons/hicolor/${side}x${side}/apps/morvadel.png"); done
for f in "${wanted[@]}"; do grep -qxF "$f" <<<"$listing" || fail "$f is not in the package"; done
dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/bin/morvadel
file "$program" | grep -q ', stripped' || fail "the program is not stripped"
# lintian does not look for the stack protector.
readelf --wide --dyn-syms "$program" | grep -w __stack_chk_fail >/dev/null || fail "the program has no stack protector"

# The entry opens the workbook type the package defines, handing the program
# the file (%f or %F), and names the class of the program's windows.
entry=$scratch/root/usr/share/applications/hr.morvadel.Morvadel.desktop
key() { sed -n "s/^$1=//p" "$entry"; }
workbook_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$scratch/root/usr/share/mime/packages/morvadel.xml")
[ -n "$workbook_type" ] || fail "the package defines no workbook type"
tr ';' '\n' <<<"$(key MimeType)" | grep -qxF "$workbook_type" || fail "the desktop entry does not open $workbook_type"
read -r -a exec_words <<<"$(key Exec)"
[ "${exec_words[0]:-}" = morvadel ] || fail "the desktop entry does not start morvadel"
printf '%s\n' "${exec_words[@]:1}" | grep -qxE '%[fF]' || fail "the desktop entry does not hand the program its file"
window_class=$(key StartupWMClass)
[ -n "$window_class" ] || fail "the desktop entry names no window class"
said=$(QT_QPA_PLATFORM=offscreen "$program" --version)
[ "$said" = "Morvadel $upstream" ] || fail "--version said '$said'"
# Offscreen it stands at the language choice until it is ended.
status=0
QT_QPA_PLATFORM=offscreen timeout 5 "$program" >/dev/null 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the program ended by itself offscreen (status $status)"

# On an X display of its own, with the package's files where the desktop
# looks for them: the window carries the class the entry names and its own
# icon, the one the package installs; the English button of the language
# choice is clicked, and the workbook, which has an amount that does not
# read, is read and its one warning shown over the main window.
cp tests/fixtures/hand_edited.eka "$scratch/"
./scripts/open_check.sh "$program" "$scratch/hand_edited.eka" "$window_class" "$scratch/root/usr/share"
echo "package check: $(basename "$deb") passed"
