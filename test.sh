#!/bin/bash
# Installs what is missing, checks the formatting and that includes run downwards, then builds and runs every test.
# Needs no display or sound device.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source scripts/lock.sh

step() {
    printf '\n== %s\n' "$1"
}

# The folder is held while its tests run too, so that no other start rebuilds what they are running. The tests' own
# processes are not given the lock: one left behind would hold it.
# Usage: build_and_test PRESET TARGET [CTEST OPTION]...
build_and_test() {
    hold_folder "build/$1"
    cmake --preset "$1" -DVELKANDRUM_TESTS=ON --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "$2"
    ctest --test-dir "build/$1" --parallel "$(nproc)" --timeout 300 --no-tests=error --progress --output-on-failure \
        "${@:3}" {folder_lock}>&-
    let_go_of_folder
}

scripts/packages.sh test

step "Formatting"
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror

step "Includes run downwards"
scripts/floors.sh

step "The engine and the game, under AddressSanitizer and UBSan"
build_and_test sanitize all

step "The bridge and the desktop host, on a real Java machine"
build_and_test release jvm_tests --label-regex jvm
