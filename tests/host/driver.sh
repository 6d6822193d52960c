# Drives the real game under Xvfb. The script that sources this sets `launcher` to the command that starts the game.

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

# Usage: logged LINE [TIMES]
logged() {
    (($(grep -c -- "$1\$" "$log") >= ${2:-1}))
}

# Usage: start_game [OPTION]...
start_game() {
    : >"$log"
    # A script's background jobs would otherwise ignore SIGINT.
    env --default-signal=INT "${launcher[@]}" --verbose "$@" >"$log" 2>&1 &
    await "the menu" grep -q "remove loading" "$log"
}

# Usage: end_game SIGNAL
end_game() {
    kill -s "$1" $!
    wait $! || fail "the exit status after SIG$1 is $?"
    ! grep -E '^(error|warning):' "$log" || fail "the game complained"
}

# Clicks a point of the 800 by 480 canvas, y up, in a window that fills the display; then gives the game two seconds
# to log the line.
# Usage: click_for X Y LINE
click_for() {
    xdotool mousemove $(($1 * 8 / 5)) $(((480 - $2) * 8 / 5)) click 1
    for _ in {1..20}; do
        logged "$3" && return
        sleep 0.1
    done
    return 1
}

# A button may still be on its way to the point, so this clicks again and again. Choose a point where one click too
# many does nothing.
# Usage: click_until X Y LINE
click_until() {
    await "the line '$3'" click_for "$@"
}
