#!/bin/bash
# Builds the release and prints how fast and how small it is.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

scripts/packages.sh test
cmake --preset release -DVELKANDRUM_TESTS=ON --log-level=WARNING >/dev/null
cmake --build --preset release --target benchmarks playable

cd build/release
bench/benchmarks "$@"

# The rest needs the whole program: the Java machine, a display and its software OpenGL.
launcher=("$PWD/velkandrum.sh")
source ../../tests/host/driver.sh
start_display

launched=$(date +%s%3N)
start_game
echo "first launch to menu: $(($(date +%s%3N) - launched)) ms, to the nearest 100"

click_until 400 190 "city 4fff"
sleep 2
awk '/^VmHWM/ { printf "whole process, at its largest: %.0f MB\n", $2 * 1024 / 1e6 }' "/proc/$!/status"
end_game TERM
