#!/usr/bin/env bash
# Shows that PROGRAM opens WORKBOOK named on its command line: on an X
# display of its own (Xvfb), the workbook is not read before the language is
# chosen; once the English button is clicked, it is read, and its one
# warning (tests/fixtures/hand_edited.eka has an amount that does not read)
# stands over the main window. Given the class its desktop entry names and
# the folder of shared files the program was installed with, it also shows
# that the first window carries that class and its own icon, the one
# installed there. Needs Xvfb, xdotool and strace (and xprop for the class).
#   scripts/open_check.sh PROGRAM WORKBOOK [WINDOW_CLASS SHARE_DIR]
set -euo pipefail
program=$1
workbook=$(realpath "$2")
window_class=${3:-}
share=${4:-}
fail() { echo "open check: $*" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb=
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fifo=$scratch/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r number <"$fifo" || true
[ -n "${number:-}" ] || fail "Xvfb did not start"
export DISPLAY=:$number
# The desktop looks for the program's icon among its shared files.
[ -z "$share" ] || export XDG_DATA_DIRS=$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
QT_QPA_PLATFORM=xcb strace -f -qq -e trace=openat -o "$scratch/opened" "$program" "$workbook" >/dev/null 2>&1 &
program_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Morvadel$' | head -1) || fail "no window"
sleep 1
grep -qF "\"$workbook\"" "$scratch/opened" && fail "the workbook was read before the language was chosen"
if [ -n "$window_class" ]; then
  xprop -id "$window" WM_CLASS _NET_WM_ICON >"$scratch/properties"
  grep -qxF "WM_CLASS(STRING) = \"morvadel\", \"$window_class\"" "$scratch/properties" ||
    fail "the window's $(grep WM_CLASS "$scratch/properties") is not the entry's $window_class"
  grep -q '^_NET_WM_ICON(CARDINAL) = ' "$scratch/properties" || fail "the window has no icon"
  grep -qE "\"$share/icons/hicolor/[^\"]*/apps/morvadel\.(png|svg)\", O_RDONLY.* = [0-9]+$" "$scratch/opened" ||
    fail "the window's icon is not the one installed in $share"
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
# The two language buttons stand side by side at the bottom, English on the right.
xdotool mousemove $((X + WIDTH / 2 + 59)) $((Y + HEIGHT - 55)) click 1
for _ in $(seq 300); do
  [ "$(xdotool search --onlyvisible --name '^Morvadel$' | wc -l)" -ge 2 ] && break
  sleep 0.1
done
[ "$(xdotool search --onlyvisible --name '^Morvadel$' | wc -l)" -ge 2 ] || fail "no warning about the workbook's amount"
grep -E "\"$workbook\", O_RDONLY.* = [0-9]+$" "$scratch/opened" >/dev/null || fail "the workbook was not read"
echo "open check: $program opened $workbook"
