# Lets one start at a time configure, build and test in a build folder. Sourced by the scripts that build.
# Two builds at once in one folder break it; one after the other, the second finishes what the first left, even when a
# kill cut the first short. The lock is a file beside the folder, so that it can be taken before the folder exists. The
# processes that the holder starts hold it too, so a compiler that outlives a killed build keeps the next one waiting.

# Usage: hold_folder FOLDER. Waits, saying so, while another start holds the folder.
hold_folder() {
    mkdir -p "$(dirname "$1")"
    exec {folder_lock}>>"$1.lock"
    if ! flock --nonblock "$folder_lock"; then
        echo "Waiting for another start to finish with $1" >&2
        flock "$folder_lock"
    fi
}

# Lets the next start have the folder.
let_go_of_folder() {
    exec {folder_lock}>&-
}
