#!/bin/bash
# Builds the release and prints how fast and how small it is. README.md gives the figures to expect.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

scripts/packages.sh test
cmake --preset release -DVELKANDRUM_TESTS=ON --log-level=WARNING >/dev/null
cmake --build --preset release --target benchmarks playable

cd build/release
bench/benchmarks "$@"
../../tests/host/host_test.sh "$PWD/velkandrum.sh" MeasureStartAndMemory
