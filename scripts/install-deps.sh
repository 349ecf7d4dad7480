#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and does nothing when they are all there already.
set -euo pipefail

packages=(
  # build
  cmake make g++ pkg-config clang-format
  qt6-base-dev qt6-qpa-plugins libturbojpeg0-dev
  # fonts: the substitutes for the faces the windows ask for
  fontconfig fonts-dejavu-core fonts-unifont fonts-urw-base35
  # tests that need a real X server and a window manager
  xvfb xauth openbox xdotool wmctrl x11-utils
  # checks of the Windows resource script and the Linux desktop files
  binutils-mingw-w64-x86-64 desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
