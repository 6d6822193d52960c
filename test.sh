#!/bin/bash
# Installs what is missing, checks the formatting and that includes run downwards, then builds and runs every test.
# Needs no display or sound device.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

step() {
    printf '\n== %s\n' "$1"
}

# Usage: build PRESET TARGET
build() {
    cmake --preset "$1" -DVELKANDRUM_TESTS=ON --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "$2"
}

# Usage: run_tests PRESET [CTEST OPTION]...
run_tests() {
    ctest --test-dir "build/$1" --parallel "$(nproc)" --timeout 300 --no-tests=error --progress --output-on-failure "${@:2}"
}

scripts/packages.sh test

step "Formatting"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

step "Includes run downwards"
scripts/floors.sh

step "The engine and the game, under AddressSanitizer and UBSan"
build sanitize all
run_tests sanitize

step "The bridge and the desktop host, on a real Java machine"
build release jvm_tests
run_tests release --label-regex jvm
