#!/bin/bash
# Installs what is missing, builds what has changed and starts the game. ./run.sh --help lists the options.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
build=$root/build/release

"$root/scripts/packages.sh" play

# test.sh turns the tests on in this same folder. They are then left on: that only adds targets, and rebuilds nothing.
[[ -f $build/build.ninja ]] || cmake -S "$root" --preset release -DVELKANDRUM_TESTS=OFF --log-level=WARNING
cmake --build "$build" --target playable | sed --unbuffered '/Re-checking globbed directories/d; /no work to do/d'

exec "$build/velkandrum.sh" "$@"
