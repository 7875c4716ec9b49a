#!/usr/bin/env bash
# Installs the Debian packages that the named purposes need and this machine lacks.
# Usage: setup.sh PURPOSE...
set -euo pipefail

# Purpose, package, and the command or the file that shows the package to be there.
# Without its preloader, Wine fails to start one program in a few thousand.
packages='
build   cmake                       cmake
build   ninja-build                 ninja
build   g++-mingw-w64-x86-64-posix  x86_64-w64-mingw32-g++-posix
build   googletest                  /usr/src/googletest/googletest/src/gtest-all.cc
wine    wine                        wine
wine    wine64                      /usr/lib/wine/wine64
wine    wine64-preloader            /usr/lib/wine/wine64-preloader
wine    fonts-wine                  /usr/share/wine/fonts/tahoma.ttf
wine    fonts-liberation            /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
wine    x11-utils                   xprop
test    g++                         g++
test    xvfb                        xvfb-run
test    xauth                       xauth
test    openbox                     openbox
lint    clang-format                clang-format
lint    clang-tidy                  clang-tidy
lint    shellcheck                  shellcheck
assets  librsvg2-bin                rsvg-convert
assets  libjpeg-turbo-progs         cjpeg
assets  python3-pil                 /usr/lib/python3/dist-packages/PIL/Image.py
assets  fonts-sil-andika            /usr/share/fonts/truetype/andika/Andika-Bold.ttf
'

present() {
  if [[ $1 == /* ]]; then [[ -e $1 ]]; else command -v "$1" >/dev/null; fi
}

missing=()
while read -r purpose package sign; do
  if [[ -n $purpose && " $* " == *" $purpose "* ]] && ! present "$sign"; then
    missing+=("$package")
  fi
done <<<"$packages"
((${#missing[@]} > 0)) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
for tool in apt-get "${as_root[@]}"; do
  if ! present "$tool"; then
    echo "These packages are missing, and there is no $tool to install them with: ${missing[*]}" >&2
    exit 1
  fi
done

echo "Installing, which may take a few minutes: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
