# What scripts/run, scripts/test and .ci/run share. All that it prints goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { echo "$*" >&2; }

is_installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]; }

# install_missing program|tests|fuzzing|all: the packages down to the line "# --- program ...", and so on
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: see to it that the libraries of scripts/packages.txt are installed."
        return
    fi

    local line reason missing=()
    while read -r line; do
        case $line in
            '') ;;
            '# ---'*) [[ $line != "# --- $1 "* ]] || break ;;
            '#'*) reason=${line#'# '} ;;
            *) is_installed "$line" || { missing+=("$line"); say "Installing $line, for $reason."; } ;;
        esac
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    local update=(apt-get -qq update)
    # It waits for the lock that a desktop's own updates may hold just after login, rather than failing at once.
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 install -y
        --no-install-recommends "${missing[@]}")
    if ((EUID == 0)); then
        "${update[@]}" >&2
        "${install[@]}" >&2
    elif command -v sudo >/dev/null; then
        say "That takes root's rights, so apt-get runs through sudo."
        sudo "${update[@]}" >&2
        sudo "${install[@]}" >&2
    else
        say "That takes root's rights, and sudo is not installed, so su asks for root's password."
        su root -c "${update[*]} && ${install[*]}" >&2
    fi
}

# Passes the build's output on, and says once that it builds, at the first step that is more than a check that
# nothing has changed.
say_when_building() {
    local line told=no
    while IFS= read -r line; do
        printf '%s\n' "$line"
        if [[ $told == no && $line =~ ^\[[0-9]+/([0-9]+)\]\  && $line != *'Re-checking globbed'* &&
            $line != *'Re-running CMake'* ]]; then
            say "Building $1 (${BASH_REMATCH[1]} steps)..."
            told=yes
        fi
    done
}

# build PRESET TARGET [CMAKE_ARGUMENT...]: silent when all is built already, one line when it builds, and the
# build's own output, errors and all, only when it fails.
build() {
    cmake -S "$root" --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
    local output status
    output=$(mktemp)
    cmake --build "$root/build/$1" --target "$2" 2>&1 | say_when_building "$2" >"$output" && status=0 ||
        status=${PIPESTATUS[0]}
    if ((status != 0)); then
        cat "$output" >&2
        say "The build failed; its output is above."
    fi
    rm -f "$output"
    return "$status"
}
