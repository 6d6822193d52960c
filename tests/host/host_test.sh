#!/bin/bash
# Starts the real game through the desktop host, and looks at what a user would: output, exit status and saves.
# Usage: host_test.sh LAUNCHER CASE
set -euo pipefail
launcher=$1
scratch=$(mktemp -d)
log=$scratch/log
touch "$log"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/data

fail() {
    printf 'FAILED: %s\n--- The game wrote:\n%s\n' "$1" "$(cat "$log")"
    exit 1
}

# Usage: await WHAT COMMAND...
await() {
    local deadline=$((SECONDS + 90))
    until "${@:2}"; do
        kill -0 $! 2>/dev/null || fail "the process ended before $1"
        ((SECONDS < deadline)) || fail "gave up waiting for $1"
        sleep 0.1
    done
}

start_display() {
    Xvfb -displayfd 3 -screen 0 1280x768x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
    await "the display" test -s "$scratch/display"
    DISPLAY=:$(cat "$scratch/display")
    export DISPLAY
}

# Usage: expect_refusal STATUS WORDS [OPTION]...
expect_refusal() {
    local status=0
    timeout 60 "$launcher" "${@:3}" >"$log" 2>&1 || status=$?
    ((status == $1)) || fail "${*:3}: the exit status is $status, not $1"
    [[ $(wc -l <"$log") == 1 && $(cat "$log") == "error: "*"$2"* ]] || fail "${*:3}: not one line about $2"
}

# Usage: play_until_signal SIGNAL [OPTION]...
play_until_signal() {
    : >"$log"
    # A script's background jobs would otherwise ignore SIGINT.
    env --default-signal=INT "$launcher" --verbose "${@:2}" >"$log" 2>&1 &
    await "the menu" grep -q "remove loading" "$log"
    kill -s "$1" $!
    wait $! || fail "the exit status after SIG$1 is $?"
    ! grep -E '^(error|warning):' "$log" || fail "the game complained"
}

expect_all_saves_in() {
    local files
    files=$(ls -A "$1")
    [[ $(grep -c '^\\velkandrum5.*\.xml$' <<<"$files") == 12 && $(wc -l <<<"$files") == 12 ]] ||
        fail "$1 does not hold just the twelve saves: $files"
}

ExplainsItsOptions() {
    "$launcher" --help >"$log"
    grep -q -- --gateway "$log" || fail "--help does not list the options"
    expect_refusal 2 --colour --colour
    expect_refusal 2 --saves --saves --verbose
    expect_refusal 2 --gateway --gateway
    for size in 800 0x0 800x480x2 99999999999x480; do
        expect_refusal 2 "$size" --size "$size"
    done
}

SaysWhyItCannotStart() {
    expect_refusal 1 display
    expect_refusal 1 "$log/saves" --saves "$log/saves"
}

ReachesTheMenuAndEndsCleanlyOnASignal() {
    start_display
    play_until_signal TERM
    grep -q "full-screen advertisement" "$log" || fail "the game's call did not reach the Java side"
    expect_all_saves_in "$XDG_DATA_HOME/velkandrum"

    LC_ALL=C play_until_signal INT --size 800x480 --saves "$scratch/nông trại 🌾"
    expect_all_saves_in "$scratch/nông trại 🌾"
}

"$2"
