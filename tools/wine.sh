#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in a prefix of the project's own: build/wine/NAME.
# Without a program it only prepares the prefix. Playing and testing have a prefix each, since a
# prefix serves one display at a time.
# Usage: wine.sh NAME [PROGRAM [ARGUMENT...]]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=$root/build/wine/$1
export WINEARCH=win64
export WINEDEBUG=-all
# No offers to download add-ons, no entries in the user's menus, no crash dialog to wait on.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
export FONTCONFIG_FILE=$root/tools/fonts.conf
export XDG_CACHE_HOME=$root/build/wine/cache
export LC_ALL=C.UTF-8
shift

if (($# > 0)) && ! xprop -root >/dev/null 2>&1; then
  echo "No display: start this from a desktop, or install xvfb and xauth and use 'xvfb-run make run'." >&2
  exit 1
fi

# Wine's own processes outlast the program by a moment.
trap 'wineserver --wait' EXIT

if [[ ! -e $WINEPREFIX/prepared ]]; then
  echo "Preparing Wine, once only; this takes some seconds."
  mkdir -p "$WINEPREFIX"
  # With no display to show it on, Wine skips its progress dialog.
  if ! env -u DISPLAY wine wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1; then
    cat "$WINEPREFIX/wineboot.log" >&2
    exit 1
  fi
  wineserver --wait
  touch "$WINEPREFIX/prepared"
fi

if (($# > 0)); then wine "$@"; fi
