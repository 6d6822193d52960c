#!/bin/bash
# Runs clang-tidy over every source file, or over those named. The whole tree takes a while.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

source scripts/lock.sh

scripts/packages.sh lint
hold_folder build/debug
cmake --preset debug --log-level=WARNING >/dev/null
let_go_of_folder

(($# > 0)) || set -- $(git ls-files '*.cpp')
printf '%s\n' "$@" | xargs -P "$(nproc)" -n 1 clang-tidy -p build/debug --quiet 2> >(grep -v 'warnings\? generated' >&2)
