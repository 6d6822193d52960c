#!/bin/bash
# Fails on an include that runs upwards. The floors, from the top (docs/architecture.md):
#   core/app  >  town  >  production, inventory, payments, adventure  >  the rest of core, Constants  >  engine/app  >  engine
# A file may include its own floor and those below it. The four dialog folders share a floor but never include each
# other: each reaches the others only through the town. Only the engine includes SDL or libcurl. Tests, tools and bench
# may include anything.
# Usage: scripts/floors.sh [SOURCE ROOT]
set -euo pipefail
cd "${1:-$(dirname "$(realpath "$0")")/..}"

# Usage: floor PATH. Sets `rank` and `room`: a file may include what lies below its rank, or in its own room.
floor() {
    case $1 in
        engine/app/*) rank=1 room=engine/app ;;
        engine/*) rank=0 room=engine ;;
        Classes/core/app/*) rank=5 room=core/app ;;
        Classes/town/*) rank=4 room=town ;;
        Classes/production/* | Classes/inventory/* | Classes/payments/* | Classes/adventure/*)
            rank=3 room=${1#Classes/} room=${room%%/*} ;;
        Classes/core/* | Classes/Constants/*) rank=2 room=core ;;
        *) rank=-1 room= ;;
    esac
}

# An include names its file from `Classes/` in the game, and from the source root in the engine.
rooted() {
    case $1 in
        engine/*) printf '%s' "$1" ;;
        *) printf 'Classes/%s' "$1" ;;
    esac
}

faults=0
fault() {
    printf '%s: %s\n' "$1" "$2" >&2
    faults=$((faults + 1))
}

while IFS=: read -r file line text; do
    floor "$file"
    own_rank=$rank own_room=$room
    if [[ $text =~ \#[[:space:]]*include[[:space:]]*\<(SDL|curl/) ]]; then
        [[ $own_room == engine* ]] || fault "$file:$line" "only the engine includes SDL or libcurl"
        continue
    fi
    [[ $text =~ \#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
    included=${BASH_REMATCH[1]}
    floor "$(rooted "$included")"
    if ((rank < 0)); then
        fault "$file:$line" "\"$included\" is on no floor: name it from Classes/ or from the source root"
    elif [[ $room != "$own_room" ]] && ((rank >= own_rank)); then
        fault "$file:$line" "$own_room includes \"$included\", of $room, which is not below it"
    fi
done < <(find Classes engine -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' \) -print0 |
    xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include' || true)

if ((faults > 0)); then
    echo "$faults includes run upwards; see docs/architecture.md" >&2
    exit 1
fi
