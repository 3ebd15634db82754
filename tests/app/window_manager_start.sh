#!/usr/bin/env bash
# The program and a window manager (openbox) started at one moment on an X
# display of their own, as a desktop's autostart starts them at login: the
# first window is shown, in the window manager's frame, every time.
#
# openbox leaves a window unmapped when the request to map it comes after it
# has taken the screen and before it has looked over the windows already
# there. First that moment is held open: openbox reads its configuration,
# here a pipe, in between, and is given it only once the program has mapped
# its window. Then both are started at once a few times, at small offsets.
#
#   window_manager_start.sh PROGRAM
# Exits 77 (skipped) where Xvfb, openbox, xdotool or xprop is missing.
set -uo pipefail
program=$1
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done

scratch=$(mktemp -d)
running=()
# Ends the given processes: asked first, then made to.
end() {
  local pid
  for pid in "$@"; do kill "$pid" 2>/dev/null; done
  for pid in "$@"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
}
trap 'end "${running[@]}"; rm -rf "$scratch"' EXIT
# A fresh user's: no configuration of the one running the tests.
export HOME=$scratch
unset XDG_CONFIG_HOME

# An X server of its own; Xvfb picks a free display number and tells it.
start_display() {
  local fifo=$scratch/display number=
  rm -f "$fifo"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  xvfb=$!
  running=("$xvfb")
  read -r number <"$fifo" || true
  [ -n "$number" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$number
}

start_window_manager() {
  openbox --sm-disable "$@" >/dev/null 2>&1 &
  window_manager=$!
  running=("$window_manager" "${running[@]}")
}

start_program() {
  QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
  app=$!
  running=("$app" "${running[@]}")
}

# Whether a window of the program is viewable in a frame of the window manager.
framed() {
  local window
  for window in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' && return 0
  done
  return 1
}

# Whether the program has made its window (it maps it at once).
made() { [ -n "$(xdotool search --pid "$app" 2>/dev/null)" ]; }

failed=0
# Once the program has made its window (however long a loaded machine takes
# to start it) and the window manager can go on, the window is in a frame
# within 8 s (a loaded machine may be slow to answer): the window manager answers as soon as it has started, or when
# the window asks again.
check() {
  local tenths
  for _ in $(seq 600); do made && break; sleep 0.1; done
  for tenths in $(seq 80); do
    if framed; then
      echo "$1: shown in its frame after $((tenths / 10)).$((tenths % 10)) s"
      return
    fi
    sleep 0.1
  done
  echo "$1: NOT SHOWN within 8 s"
  failed=1
}

# The window manager held between taking the screen and looking it over.
start_display
rc=$scratch/rc.xml
mkfifo "$rc"
start_window_manager --config-file "$rc"
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
start_program
for _ in $(seq 600); do made && break; sleep 0.1; done
sleep 1
timeout 10 sh -c 'cat /etc/xdg/openbox/rc.xml 2>/dev/null >"$1"' sh "$rc"
check "window manager held while the window is mapped"
end "${running[@]}"

# Both started at once; openbox this many milliseconds after the program.
for offset in -20 -10 0 0 0 10 20 30; do
  start_display
  if [ "$offset" -lt 0 ]; then
    start_window_manager
    sleep "0.0${offset#-}"
    start_program
  else
    start_program
    [ "$offset" -eq 0 ] || sleep "0.0$offset"
    start_window_manager
  fi
  check "openbox started $offset ms after the program"
  end "${running[@]}"
done
exit "$failed"
