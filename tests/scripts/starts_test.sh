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

# The package tools are stand-ins in the test's own folder that install nothing. apt-get's fails as the real one does
# when another process holds a lock that it takes, and so when two run at once, and waits for dpkg's as the real one
# does.
make_package_tools() {
    local tools=$tree/bin
    mkdir -p "$tools"
    cat >"$tools/dpkg-query" <<'EOF'
#!/bin/bash
# Usage: dpkg-query --show --showformat FORMAT PACKAGE...
[[ -e $STAND_IN/installed ]] && status=installed || status=not-installed
printf "<%s $status>" "${@:4}"
EOF
    cat >"$tools/apt-get" <<'EOF'
#!/bin/bash
# Usage: apt-get OPTION... update|install [OPTION] PACKAGE...
# The update takes the lists' lock, and the install, after it has said what it would install, the archives'. Both take
# dpkg's first, waiting for it without a word for up to the seconds of DPkg::Lock::Timeout, none unless it is given.
# $STAND_IN/error, when it is there, holds the messages of a failure of another kind.
: "${STAND_IN:?}"
words=" $* "
timeout=0
previous=
for word; do
    [[ $previous != -o || ${word,,} != dpkg::lock::timeout=* ]] || timeout=${word#*=}
    previous=$word
done
if [[ $words == *" install "* ]]; then
    echo "Reading package lists..."
    echo "The following NEW packages will be installed: ${words##* install --no-install-recommends }"
    locks=(dpkg archives)
else
    locks=(dpkg lists)
fi
for lock in "${locks[@]}"; do
    exec {fd}>>"$STAND_IN/$lock.lock"
    if [[ $lock == dpkg ]] && ((timeout > 0)); then
        flock --timeout "$timeout" "$fd" && continue
    else
        flock --nonblock "$fd" && continue
    fi
    holder=
    [[ ! -s $STAND_IN/$lock.holder ]] || holder=". It is held by process $(cat "$STAND_IN/$lock.holder")"
    echo "E: Could not get lock $STAND_IN/$lock.lock$holder" >&2
    echo "N: Be aware that removing the lock file is not a solution and may break your system." >&2
    echo "E: Unable to lock directory $STAND_IN/$lock/" >&2
    exit 100
done
[[ ! -e $STAND_IN/error ]] || { cat "$STAND_IN/error" >&2; exit 100; }
sleep 1
[[ $words != *" install "* ]] || echo "$*" >>"$STAND_IN/installed"
EOF
    printf '#!/bin/sh\nexec "$@"\n' >"$tools/sudo"
    chmod +x "$tools"/*
}

# Usage: install_packages NAME play|test [VARIABLE=VALUE]... Starts scripts/packages.sh in the background on the package
# tools' stand-ins and a packages lock of the test's own, its output in NAME.log.
install_packages() {
    env STAND_IN="$tree" PATH="$tree/bin:$PATH" VELKANDRUM_PACKAGES_LOCK="$tree/packages.lock" "${@:3}" \
        "$source/scripts/packages.sh" "$2" >"$tree/$1.log" 2>&1 &
}

# Usage: hold LOCK: a process of the test's holds the stand-in's lock LOCK until let_go LOCK.
hold() {
    (
        exec 8>>"$tree/$1.lock"
        flock 8
        echo $BASHPID >"$tree/$1.holder"
        until [[ -e $tree/$1.let-go ]]; do sleep 0.1; done
    ) &
    await "$tree/$1.holder"
}

# Usage: let_go LOCK
let_go() {
    touch "$tree/$1.let-go"
}

# Usage: expect_says NAME PID LINE: NAME, which PID runs, writes LINE while it runs on.
expect_says() {
    local deadline=$((SECONDS + 60))
    until grep -Fxq "$3" "$tree/$1.log"; do
        if ! kill -0 "$2" 2>/dev/null; then
            grep -Fxq "$3" "$tree/$1.log" || fail "$1 ended without saying: $3"
        fi
        ((SECONDS < deadline)) || fail "gave up waiting for $1 to say: $3"
        sleep 0.05
    done
}

# Usage: expect_ends_within NAME PID SECONDS: NAME, which PID runs, ends within SECONDS, or else it and what it started
# are killed and it fails.
expect_ends_within() {
    local deadline=$((SECONDS + $3))
    while kill -0 "$2" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            kill $(descendants "$2") "$2" 2>/dev/null || true
            fail "$1 still ran after $3 seconds"
        fi
        sleep 0.05
    done
}

# Usage: expect_count NAME COUNT PATTERN WHAT: NAME.log has COUNT lines that match PATTERN, or else it fails for WHAT.
expect_count() {
    [[ $(grep -c "$3" "$tree/$1.log") == "$2" ]] || fail "$1: $4"
}

# The second of two starts on a new machine waits for the first to install, then finds nothing missing.
TwoStartsOnANewMachineInstallOnce() {
    local first second
    make_package_tools
    install_packages first play
    first=$!
    install_packages second test
    second=$!
    expect_ended_well first $first
    expect_ended_well second $second
    grep -q "^Waiting for another start to finish installing packages" "$tree"/*.log || fail "neither start waited"
    [[ $(wc -l <"$tree/installed") == 1 ]] || fail "the packages were installed more than once"
}

# A new machine's own package update holds the lists' lock while a start updates, its download the archives' while a
# start installs, or its upgrade dpkg's. The start says once that it waits, tries again while the lock is held, and
# installs once it is let go, showing apt-get's output once and none of its messages about the lock.
AnInstallWaitsWhileAnotherProgramHoldsAptsLock() {
    local lock installing held
    make_package_tools
    for lock in lists archives dpkg; do
        rm -f "$tree/installed"
        hold $lock
        held="Could not get lock $tree/$lock.lock. It is held by process $(cat "$tree/$lock.holder")"
        install_packages $lock play
        installing=$!
        expect_says $lock $installing "Waiting up to 10 minutes for another program to finish with apt: $held"
        # Longer than a try's wait.
        sleep 4
        kill -0 $installing 2>/dev/null || fail "$lock: the start ended while the lock was held"
        [[ ! -e $tree/installed ]] || fail "$lock: the packages were installed while the lock was held"
        let_go $lock
        expect_ended_well $lock $installing
        [[ $(wc -l <"$tree/installed") == 1 ]] || fail "$lock: the packages were not installed once"
        expect_count $lock 1 "^Waiting" "the start did not say once that it waits"
        expect_count $lock 1 "^Reading package lists" "apt-get's output was not shown once"
        expect_count $lock 0 "^[EN]: " "apt-get's messages about the lock were shown"
    done
}

# The lock stays held for longer than the start waits: it ends, having waited that long and not much longer, with one
# line that says so. apt-get, which could wait for dpkg's lock on its own, does not add its wait to the start's.
AnInstallGivesUpOnALockHeldTooLong() {
    local lock began installing held
    make_package_tools
    for lock in lists dpkg; do
        hold $lock
        held="Could not get lock $tree/$lock.lock. It is held by process $(cat "$tree/$lock.holder")"
        began=$SECONDS
        install_packages $lock play VELKANDRUM_APT_WAIT=3
        installing=$!
        # The three seconds, a try, and time to spare on a busy machine.
        expect_ends_within $lock $installing 8
        wait $installing && fail "$lock: the start ended well with the lock held"
        ((SECONDS - began >= 2)) || fail "$lock: the start gave up before it had waited for as long as it said"
        [[ $(tail -n 1 "$tree/$lock.log") == \
            "error: another program still holds apt's lock after 3 seconds: $held" ]] ||
            fail "$lock: the start did not end with the line that says why"
        expect_count $lock 1 "^Waiting up to 3 seconds for another program to finish with apt: $held$" \
            "the start did not say once that it waits"
        expect_count $lock 0 "^[EN]: " "apt-get's messages about the lock were shown"
        [[ ! -e $tree/installed ]] || fail "$lock: the packages were installed while the lock was held"
        let_go $lock
    done
}

# apt-get fails for another reason, one of them a lock file that it may not open: the start ends at once, with
# apt-get's own message.
AnInstallFailsAtOnceOnAnotherError() {
    local error began
    make_package_tools
    for error in \
        "E: The repository 'http://deb.example.org bookworm Release' does not have a Release file." \
        "E: Could not open lock file $tree/lists.lock - open (13: Permission denied)
E: Unable to lock directory $tree/lists/"; do
        printf '%s\n' "$error" >"$tree/error"
        began=$SECONDS
        install_packages first play VELKANDRUM_APT_WAIT=5
        wait $! && fail "the start ended well when apt-get failed with: $error"
        ((SECONDS - began < 5)) || fail "the start did not end at once when apt-get failed with: $error"
        [[ $(grep "^E: " "$tree/first.log") == "$error" ]] || fail "the start did not show apt-get's message: $error"
        expect_count first 0 "^Waiting" "the start waited when apt-get failed with: $error"
    done
}

"$1"
