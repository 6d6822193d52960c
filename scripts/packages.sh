#!/bin/bash
# Installs the Debian packages that this machine lacks.
# Usage: scripts/packages.sh play|test|lint
set -euo pipefail

for_playing=(
    g++ cmake ninja-build pkg-config openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl1 libegl1 libgl1-mesa-dri
    libbox2d-dev libfmt-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev ca-certificates
    # The asset baker's
    python3 python3-pil python3-numpy python3-fonttools librsvg2-bin fontconfig fonts-quicksand vorbis-tools lame
)
for_testing=(libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xdotool)

case ${1-} in
    play) wanted=("${for_playing[@]}") ;;
    test) wanted=("${for_playing[@]}" "${for_testing[@]}") ;;
    lint) wanted=("${for_playing[@]}" "${for_testing[@]}" clang-tidy) ;;
    *) echo "usage: $0 play|test|lint" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null; then
    echo "warning: this is not Debian; the build needs the likes of: ${wanted[*]}" >&2
    exit 0
fi

# Sets `missing`.
look() {
    # The query fails when it has never heard of one of the packages, but still reports on the others.
    local known package
    known=$(dpkg-query --show --showformat '<${Package} ${db:Status-Status}>' "${wanted[@]}" 2>/dev/null || true)
    missing=()
    for package in "${wanted[@]}"; do
        [[ $known == *"<$package installed>"* ]] || missing+=("$package")
    done
}

look
((${#missing[@]} > 0)) || exit 0

# apt-get cannot run twice at once, and two starts on a new machine would both install: the second waits for the first,
# whichever checkout it is in, and then looks again. The lock may be another user's file, so it is only read, and it is
# not handed to apt-get, lest a service that an install starts hold it for good. VELKANDRUM_PACKAGES_LOCK names another
# lock, for a test.
lock=${VELKANDRUM_PACKAGES_LOCK-}
if [[ -z $lock ]]; then
    lock=/run/lock/velkandrum-packages.lock
    [[ -d ${lock%/*} && -w ${lock%/*} ]] || lock=/tmp/velkandrum-packages.lock
fi
[[ -e $lock ]] || : >>"$lock"
exec {installing}<"$lock"
if ! flock --nonblock "$installing"; then
    echo "Waiting for another start to finish installing packages" >&2
    flock "$installing"
    look
    ((${#missing[@]} > 0)) || exit 0
fi

# apt-get's messages are in English, so that the one for a lock that another program holds can be told from others.
# Whatever the system's settings say, it does not wait for dpkg's lock itself but fails at once, as it does for its other
# locks, so that the wait below is the whole of the start's.
apt=(env LC_ALL=C.UTF-8 LANGUAGE= DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes -o DPkg::Lock::Timeout=0)
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "error: root or sudo is needed to install: ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi

# While another program holds one of apt's locks, as the system's daily update does in a new machine's first minutes,
# apt-get's update or install fails at once. Each is then tried again every few seconds, for ten minutes at most from
# the first such failure, or VELKANDRUM_APT_WAIT seconds; the start says once that it waits, and in one line that it
# gives up. Any other failure ends the start at once, with apt-get's own message.
wait_for=${VELKANDRUM_APT_WAIT:-600}
[[ $wait_for =~ ^[0-9]+$ ]] || { echo "error: VELKANDRUM_APT_WAIT is not a number of seconds: $wait_for" >&2; exit 2; }
for_how_long="$wait_for seconds"
((wait_for < 120 || wait_for % 60)) || for_how_long="$((wait_for / 60)) minutes"
waits_until=
shown=$(mktemp)
errors=$(mktemp)
trap 'rm -f "$shown" "$errors"' EXIT

# Usage: apt_get ARGUMENT... What it writes to its output is shown as it comes, but a line that an earlier try showed,
# such as the list of packages that an install is about to fetch, is not shown again; what it writes to its errors is
# shown when it ends, unless it failed for a lock.
apt_get() {
    local status held
    : >"$shown"
    while true; do
        status=0
        "${apt[@]}" "$@" 2>"$errors" {installing}<&- |
            awk -v shown="$shown" '
                BEGIN { while ((getline line <shown) > 0) seen[line]; close(shown) }
                !($0 in seen) { print; print >>shown; fflush() }' ||
            status=${PIPESTATUS[0]}
        # A lock file that apt-get may not open says that it is unable to lock too, but not that it could not get it.
        if ((status == 0)) || ! held=$(grep --max-count 1 '^E: Could not get lock ' "$errors"); then
            cat "$errors" >&2
            return "$status"
        fi
        held=${held#E: }
        if [[ -z $waits_until ]]; then
            waits_until=$((SECONDS + wait_for))
            echo "Waiting up to $for_how_long for another program to finish with apt: $held" >&2
        fi
        if ((SECONDS >= waits_until)); then
            echo "error: another program still holds apt's lock after $for_how_long: $held" >&2
            exit 1
        fi
        sleep $((waits_until - SECONDS < 3 ? waits_until - SECONDS : 3))
    done
}

echo "Installing ${missing[*]}"
apt_get update
apt_get install --no-install-recommends "${missing[@]}"
