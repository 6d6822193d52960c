#!/bin/bash
# Installs the Debian packages that this machine lacks.
# Usage: scripts/packages.sh play|test|lint
set -euo pipefail

for_playing=(
    g++ cmake ninja-build pkg-config openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libgl1 libegl1 libgl1-mesa-dri
    libbox2d-dev libfmt-dev libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev ca-certificates
    # The asset baker's
    python3 python3-pil python3-numpy librsvg2-bin fontconfig fonts-quicksand vorbis-tools lame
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

# When another program is installing, apt-get's install waits for it; its update does not.
apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes -o DPkg::Lock::Timeout=600)
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "error: root or sudo is needed to install: ${missing[*]}" >&2
        exit 1
    fi
    apt=(sudo "${apt[@]}")
fi

echo "Installing ${missing[*]}"
"${apt[@]}" update {installing}<&-
"${apt[@]}" install --no-install-recommends "${missing[@]}" {installing}<&-
