#!/usr/bin/env bash
# Installs the Debian packages the build needs (or the ones named on the
# command line), only those that are missing.
set -euo pipefail
# Every package whose headers, tools or files the build and the tests use is
# named here, not left to what another package happens to pull in: a -dev
# package does not always depend on what its own headers include (Debian 12's
# libminizip-dev leaves out zlib1g-dev, whose zlib.h its zip.h includes), and
# recommended packages are not installed.
packages=(
  # The compiler, the C library's headers and the build tools.
  cmake ninja-build g++ libc6-dev pkg-config
  # Qt (its Charts ask for Qt's OpenGL modules), the spreadsheet writer and
  # the zip library; both of these take zlib (zlib.h, libz.so).
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  libxlsxwriter-dev libminizip-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # Read at run time: Qt's Croatian texts and the fonts of windows and pages.
  qt6-translations-l10n fonts-liberation2 fonts-dejavu-core
  # Run by the tests: the PDF tools, Python with the readers of exported
  # files, and the locale sources from which localedef builds hr_HR.
  poppler-utils python3 python3-openpyxl python3-docx locales
  # Run by the test that starts the program with a window manager on an X
  # display of its own (it is skipped without them).
  xvfb openbox xdotool x11-utils
)
[ $# -eq 0 ] || packages=("$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
