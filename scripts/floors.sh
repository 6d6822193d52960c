#!/bin/bash
# Fails on an include that runs upwards. The floors, from the top (docs/architecture.md):
#   app  >  town  >  production, inventory, payments, adventure  >  core, Constants  >  engine/app  >  engine
# A file may include its own floor and those below it. The four dialog folders share a floor but never include each
# other: each reaches the others only through the town. Only the engine includes SDL or libcurl. Tests, tools and bench
# may include anything. Both forms of include are read: one in angle brackets is the game's when it starts from a
# floor's folder or from `Classes/` (both `Classes/` and the source root are include directories), and the system's or
# a library's otherwise.
# Usage: scripts/floors.sh [SOURCE ROOT]
set -euo pipefail
cd "${1:-$(dirname "$(realpath "$0")")/..}"

# Usage: floor PATH. Sets `rank` and `room`: a file may include what lies below its rank, or in its own room.
floor() {
    case $1 in
        engine/app/*) rank=1 room=engine/app ;;
        engine/*) rank=0 room=engine ;;
        Classes/app/*) rank=5 room=app ;;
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

# Usage: ours INCLUDED. Whether an include in angle brackets names the game's own file rather than one of the system's
# or a library's.
ours() {
    case $1 in
        app/* | core/* | town/* | production/* | inventory/* | payments/* | adventure/* | Constants/* | engine/* | Classes/*) ;;
        *) return 1 ;;
    esac
}

quoted='#[[:space:]]*include[[:space:]]*"([^"]+)"'
angled='#[[:space:]]*include[[:space:]]*<([^>]+)>'
# The files read: sources, headers and their inline parts, and the header that CMake fills in.
sources=(-name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.inl' -o -name '*.h.in')

faults=0
fault() {
    printf '%s: %s\n' "$1" "$2" >&2
    faults=$((faults + 1))
}

while IFS=: read -r file line text; do
    floor "$file"
    own_rank=$rank own_room=$room
    if [[ $text =~ $quoted ]]; then
        included=${BASH_REMATCH[1]} named="\"$included\""
    elif [[ $text =~ $angled ]]; then
        included=${BASH_REMATCH[1]} named="<$included>"
        if [[ $included == SDL* || $included == curl/* ]]; then
            [[ $own_room == engine* ]] || fault "$file:$line" "only the engine includes SDL or libcurl"
            continue
        fi
        ours "$included" || continue
    else
        continue
    fi
    floor "$(rooted "$included")"
    if ((rank < 0)); then
        fault "$file:$line" "$named is on no floor: name it from Classes/ or from the source root"
    elif [[ $room != "$own_room" ]] && ((rank >= own_rank)); then
        fault "$file:$line" "$own_room includes $named, of $room, which is not below it"
    fi
done < <(find Classes engine -type f \( "${sources[@]}" \) -print0 |
    xargs -0 grep -Hn '^[[:space:]]*#[[:space:]]*include' || true)

if ((faults > 0)); then
    echo "$faults includes run upwards; see docs/architecture.md" >&2
    exit 1
fi
