#!/usr/bin/env bash
# Checks formatting and lint. Both presets must have been configured.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "Checking the scripts and the formatting."
shellcheck tools/*.sh .ci/run
find app engine screens tests \( -name '*.h' -o -name '*.cpp' \) \
  -exec clang-format --dry-run --Werror {} +

# Prints only what is said of a file that fails.
tidy() {
  # shellcheck disable=SC2016 # the inner shell expands these
  xargs -P "$(nproc)" -n 1 \
    sh -c 'said=$(clang-tidy --quiet "$@" 2>&1) || { echo "$said"; exit 1; }' sh "$@"
}

echo "Running clang-tidy, which takes a minute."
find tests/portable -name '*.cpp' | tidy -p build/portable

# Clang does not find the cross compiler's standard library by itself.
library=$(x86_64-w64-mingw32-g++-posix -print-file-name=include/c++)
find app engine screens tests/windows -name '*.cpp' | tidy -p build/windows \
  --extra-arg=--target=x86_64-w64-mingw32 \
  --extra-arg=-isystem"$library" --extra-arg=-isystem"$library/x86_64-w64-mingw32"
