#!/bin/bash
# Installs what is missing, builds what has changed and starts the game. ./run.sh --help lists the options.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
build=$root/build/release

source "$root/scripts/lock.sh"

"$root/scripts/packages.sh" play

hold_folder "$build"
# test.sh turns the tests on in this same folder. They are then left on: that only adds targets, and rebuilds nothing.
# A configure writes build.ninja last, so one that was cut short is made again here.
[[ -f $build/build.ninja ]] || cmake -S "$root" --preset release -DVELKANDRUM_TESTS=OFF --log-level=WARNING
cmake --build "$build" --target playable | sed --unbuffered '/Re-checking globbed directories/d; /no work to do/d'
# The game would otherwise hold the folder for as long as it runs.
let_go_of_folder

exec "$build/velkandrum.sh" "$@"
