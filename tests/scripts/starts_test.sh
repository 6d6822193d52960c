#!/bin/bash
# Starts the real run.sh and test.sh, several at once or after a kill, in a copy of them that builds a game in
# miniature, and checks that every start ends well and that its game starts on what was last built.
# Usage: starts_test.sh CASE
set -euo pipefail
source=$(dirname "$(realpath "$0")")/../..
tree=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$tree"' EXIT

fail() {
    echo "FAILED: $1" >&2
    for log in "$tree"/*.log; do
        printf -- '--- %s wrote:\n%s\n' "${log##*/}" "$(cat "$log")" >&2
    done
    exit 1
}

# The miniature needs no packages, and has no floors whose includes could climb.
make_tree() {
    mkdir -p "$tree/scripts"
    cp "$source/run.sh" "$source/test.sh" "$source/CMakePresets.json" "$source/.clang-format" "$tree"
    cp "$source/scripts/lock.sh" "$tree/scripts"
    printf '#!/bin/sh\n' >"$tree/scripts/packages.sh"
    printf '#!/bin/sh\n' >"$tree/scripts/floors.sh"
    echo "art 1" >"$tree/art.txt"

    # A library, a program, and a slow step that stands in for the baker, wired as the real game's are.
    cat >"$tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(Miniature LANGUAGES CXX)
option(VELKANDRUM_SANITIZE "" OFF)
option(VELKANDRUM_TESTS "" ON)

add_library(part STATIC part.cpp)
add_executable(game game.cpp)
target_link_libraries(game PRIVATE part)
add_custom_command(OUTPUT baked COMMAND ${CMAKE_SOURCE_DIR}/bake.sh ${CMAKE_SOURCE_DIR}/art.txt DEPENDS art.txt VERBATIM)
add_custom_target(oven ALL DEPENDS baked)

configure_file(velkandrum.sh.in velkandrum.sh @ONLY)
add_custom_target(playable)
add_dependencies(playable game oven)
add_custom_target(jvm_tests)
add_dependencies(jvm_tests playable)

enable_testing()
add_test(NAME Plays COMMAND velkandrum.sh)
add_test(NAME PlaysOnJava COMMAND velkandrum.sh)
set_tests_properties(Plays PlaysOnJava PROPERTIES PASS_REGULAR_EXPRESSION "the game started")
set_tests_properties(PlaysOnJava PROPERTIES LABELS jvm)
EOF
    # It fails when another build of the same folder runs it at the same time.
    cat >"$tree/bake.sh" <<'EOF'
#!/bin/sh
exec 9>>oven.lock
flock --nonblock 9 || { echo "error: two builds bake in one folder at once" >&2; exit 1; }
touch baking
sleep 2
cp "$1" baked.new
mv baked.new baked
rm baking
EOF
    cat >"$tree/velkandrum.sh.in" <<'EOF'
#!/bin/sh
exec "@PROJECT_BINARY_DIR@/game" "$(cat "@PROJECT_BINARY_DIR@/baked")"
EOF
    cat >"$tree/part.cpp" <<'EOF'
int part() {
    return 7;
}
EOF
    cat >"$tree/game.cpp" <<'EOF'
#include <cstdio>

int part();

int main(int argc, char** argv) {
    if (argc < 2 || part() != 7) return 1;
    std::printf("the game started with %s\n", argv[1]);
    return 0;
}
EOF
    chmod +x "$tree"/*.sh "$tree"/*.sh.in "$tree"/scripts/*.sh
}

# A change to the art and to the code, as a pull brings.
touch_tree() {
    echo "art $1" >"$tree/art.txt"
    printf '\nint unused() {\n    return %s;\n}\n' "$1" >>"$tree/part.cpp"
}

# Usage: start NAME SCRIPT [ARGUMENT]... Starts the script in the background, its output in NAME.log.
start() {
    "$tree/$2" "${@:3}" >"$tree/$1.log" 2>&1 &
}

# Usage: expect_ended_well NAME PID
expect_ended_well() {
    wait "$2" || fail "$1 ended with status $?"
}

# Usage: expect_played NAME ART
expect_played() {
    grep -qx "the game started with art $2" "$tree/$1.log" || fail "$1 did not start the game on art $2"
}

# Usage: expect_waited NAME...: one of them said that it waited for another start.
expect_waited() {
    local name
    for name in "$@"; do
        grep -q "^Waiting for another start to finish with" "$tree/$name.log" && return
    done
    fail "none of $* waited for another"
}

# Usage: await FILE
await() {
    local deadline=$((SECONDS + 60))
    until [[ -e $1 ]]; do
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.05
    done
}

# Usage: descendants PID [NAME]...: the processes below PID, or those of them that run one of the programs named.
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        if (($# == 1)) || [[ " ${*:2} " == *" $(cat /proc/"$child"/comm 2>/dev/null) "* ]]; then
            echo "$child"
        fi
        descendants "$child" "${@:2}"
    done
}

TwoStartsTogetherBothPlay() {
    make_tree
    # A fresh clone, with no build folder yet: both configure.
    start first run.sh
    local first=$!
    start second run.sh
    local second=$!
    expect_ended_well first $first
    expect_ended_well second $second
    expect_played first 1
    expect_played second 1
    expect_waited first second

    # After a pull, the tests beside the game, and a second test run.
    touch_tree 2
    start game run.sh
    local game=$!
    start tests test.sh
    local tests=$!
    start more-tests test.sh
    local more_tests=$!
    expect_ended_well game $game
    expect_ended_well tests $tests
    expect_ended_well more-tests $more_tests
    expect_played game 2
    expect_waited tests more-tests
}

ANextStartFinishesABuildCutShort() {
    make_tree
    local baking=$tree/build/release/baking first

    # The start and its build are killed, but the baker that they started runs on, and the next start waits for it.
    start first run.sh
    first=$!
    await "$baking"
    kill -s KILL $first $(descendants $first cmake ninja sed)
    start second run.sh
    expect_ended_well second $!
    expect_played second 1
    expect_waited second

    # Every process of a start is killed, the baker too.
    touch_tree 2
    start third run.sh
    first=$!
    await "$baking"
    kill -s KILL $first $(descendants $first)
    wait $first 2>/dev/null || true
    start fourth run.sh
    expect_ended_well fourth $!
    expect_played fourth 2
}

# The package tools are stand-ins that install nothing, and apt-get's fails when two run at once, as the real one does.
TwoStartsOnANewMachineInstallOnce() {
    local tools=$tree/bin first second
    mkdir -p "$tools"
    cat >"$tools/dpkg-query" <<'EOF'
#!/bin/bash
# Usage: dpkg-query --show --showformat FORMAT PACKAGE...
[[ -e $STAND_IN/installed ]] && status=installed || status=not-installed
printf "<%s $status>" "${@:4}"
EOF
    cat >"$tools/apt-get" <<'EOF'
#!/bin/bash
exec 9>>"$STAND_IN/dpkg.lock"
flock --nonblock 9 || { echo "E: Could not get lock $STAND_IN/dpkg.lock" >&2; exit 100; }
sleep 1
[[ " $* " != *" install "* ]] || echo "$*" >>"$STAND_IN/installed"
EOF
    printf '#!/bin/sh\nexec "$@"\n' >"$tools/sudo"
    chmod +x "$tools"/*

    STAND_IN=$tree PATH=$tools:$PATH VELKANDRUM_PACKAGES_LOCK=$tree/packages.lock "$source/scripts/packages.sh" play \
        >"$tree/first.log" 2>&1 &
    first=$!
    STAND_IN=$tree PATH=$tools:$PATH VELKANDRUM_PACKAGES_LOCK=$tree/packages.lock "$source/scripts/packages.sh" test \
        >"$tree/second.log" 2>&1 &
    second=$!
    expect_ended_well first $first
    expect_ended_well second $second
    grep -q "^Waiting for another start to finish installing packages" "$tree"/*.log || fail "neither start waited"
    [[ $(wc -l <"$tree/installed") == 1 ]] || fail "the packages were installed more than once"
}

"$1"
