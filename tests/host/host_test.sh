#!/bin/bash
# Starts the real game through the desktop host, and looks at what a user would: output, exit status and saves.
# Usage: host_test.sh CASE LAUNCHER...
set -euo pipefail
launcher=("${@:2}")
source "$(dirname "$0")/driver.sh"

# Usage: expect_refusal STATUS WORDS [OPTION]...
expect_refusal() {
    local status=0
    timeout 60 "${launcher[@]}" "${@:3}" >"$log" 2>&1 || status=$?
    ((status == $1)) || fail "${*:3}: the exit status is $status, not $1"
    [[ $(wc -l <"$log") == 1 && $(cat "$log") == "error: "*"$2"* ]] || fail "${*:3}: not one line about $2"
}

# Usage: saved TABLE ATTRIBUTE RECORD, where RECORD is another attribute of it, such as 'id="1"'
saved() {
    cat "$XDG_DATA_HOME"/velkandrum/*"$1"*.xml | sed -n "/ $3/s/.* $2=\"\([^\"]*\)\".*/\1/p"
}

# The twelve saves and the lock.
expect_all_saves_in() {
    local files
    files=$(ls -A "$1")
    [[ $(grep -c '^\\velkandrum5.*\.xml$' <<<"$files") == 12 && $(grep -cx '\.in-use' <<<"$files") == 1 &&
        $(wc -l <<<"$files") == 13 ]] || fail "$1 does not hold just the twelve saves and the lock: $files"
}

ExplainsItsOptions() {
    "${launcher[@]}" --help >"$log"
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

# Java reads paths as UTF-8, and would read any other byte as U+FFFD: a file of another name. Such a path is refused
# before anything is made; one that is UTF-8 names the folder used, even where it holds U+FFFD itself.
UsesTheFolderAsNamedOrRefusesIt() {
    local beside=$scratch/beside bad named=$'saves-\xc3\xa4-\xef\xbf\xbd'
    mkdir "$beside"
    # A byte that is never UTF-8, an overlong slash, a surrogate, a code point past U+10FFFF and a sequence cut short
    for bad in $'\xff' $'\xc0\xaf' $'\xed\xa0\x80' $'\xf4\x90\x80\x80' $'\xe2\x82'; do
        expect_refusal 2 "--saves needs a path in UTF-8" --saves "$beside/saves-$bad"
        expect_refusal 2 "--gateway needs a path in UTF-8" --gateway "$beside/gateway-$bad"
        XDG_DATA_HOME=$beside/data-$bad expect_refusal 1 "XDG_DATA_HOME is not in UTF-8"
        XDG_DATA_HOME='' HOME=$beside/home-$bad expect_refusal 1 "HOME is not in UTF-8"
    done
    [[ -z $(ls -A "$beside") && ! -e $XDG_DATA_HOME ]] || fail "a refused start made $(ls -A "$beside" "$scratch")"

    start_display
    start_game --saves "$beside/$named"
    end_game TERM
    [[ $(ls -A "$beside") == "$named" ]] || fail "the saves are not in $named alone: $(ls -A "$beside")"
    expect_all_saves_in "$beside/$named"
}

RefusesASecondCopyOnTheSameSaves() {
    start_display
    start_game
    local first=$log
    log=$scratch/second-log
    expect_refusal 1 "Another copy of the game"
    log=$first
    end_game TERM
    expect_all_saves_in "$XDG_DATA_HOME/velkandrum"
}

ReachesTheMenuAndEndsCleanlyOnASignal() {
    start_display
    start_game
    end_game TERM
    grep -q "full-screen advertisement" "$log" || fail "the game's call did not reach the Java side"
    expect_all_saves_in "$XDG_DATA_HOME/velkandrum"

    LC_ALL=C start_game --size 800x480 --saves "$scratch/nông trại 🌾"
    end_game INT
    expect_all_saves_in "$scratch/nông trại 🌾"
}

# The folder is removed while the game is at the menu, with nothing left to save: as it ends on a signal, the game
# makes the folder again with every save, each as it was.
MakesARemovedFolderWholeAsItEndsOnASignal() {
    local saves=$XDG_DATA_HOME/velkandrum gold
    start_display
    start_game
    gold=$(saved data gold 'id="1"')
    [[ -n $gold ]] || fail "no gold in the saves"
    rm -r "$saves"
    kill -s TERM $!
    wait $! || fail "the exit status after SIGTERM is $?"
    grep -q "^warning: The folder $saves was removed during play" "$log" ||
        fail "the game did not say that it made the folder again"
    expect_all_saves_in "$saves"

    start_game
    end_game TERM
    [[ $(saved data gold 'id="1"') == "$gold" ]] || fail "the gold is not in the saves"
}

KeepsAHarvestMadeWithTheMouseWhenKilled() {
    local play=(400 190) field=(354 147) plant_wheat=(70 18) wheat
    start_display
    start_game
    wheat=$(saved hero count 'id="1"')

    click_until "${play[@]}" "city 4fff"
    click_until "${field[@]}" "Open kho lay hat giong"
    click_until "${plant_wheat[@]}" "remove putname game"
    await "the wheat to ripen" logged "add skill = 1" 2
    click_until "${field[@]}" "Thu hoach"
    await "the harvest's sparkle to end" logged "remove skill1" 4
    kill -s KILL $!
    wait $! 2>/dev/null || true

    start_game
    click_until "${play[@]}" "city 4fff"
    click_until "${field[@]}" "Open kho lay hat giong"
    end_game TERM
    [[ $(saved hero count 'id="1"') == $((wheat + 5)) ]] || fail "the harvest is not in the saves"
    [[ $(saved tile hoid 'tile="167"') == 0 ]] || fail "the field is not empty in the saves"
    expect_all_saves_in "$XDG_DATA_HOME/velkandrum"
}

# The launcher here is Shopper, which never ends unless its purchase reaches the saves.
SavesAPurchaseFromAJavaThreadAndExitsWhenAsked() {
    start_display
    timeout 90 "${launcher[@]}" "$scratch/saves" >"$log" 2>&1 || fail "the exit status is $?"
    grep -q "nothing is charged" "$log" || fail "the host did not say that it has no store"
}

"$1"
