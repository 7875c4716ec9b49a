#!/usr/bin/env bash
# Runs a command on a virtual display of its own, with a window manager as a desktop would have.
# Usage: private-display.sh COMMAND [ARGUMENT...]
set -euo pipefail

if [[ $1 != --inside ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24 -noreset' "$0" --inside "$@"
fi
shift

# The window manager gets a home of its own, so that the user's settings play no part.
home=$(mktemp -d)
mkfifo "$home/ready"
exec 3<>"$home/ready"
XDG_CONFIG_HOME=$home XDG_CACHE_HOME=$home \
  openbox --sm-disable --startup "sh -c 'echo >\"$home/ready\"'" >/dev/null 2>&1 &
manager=$!
trap '{ kill -KILL "$manager" && wait "$manager"; } 2>/dev/null || true; rm -r "$home"' EXIT

if ! read -r -t 60 <&3; then
  echo "The window manager did not start." >&2
  exit 1
fi
"$@"
