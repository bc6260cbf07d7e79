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

    local as_root=()
    if ((EUID != 0)); then
        say "That takes root's rights, so apt-get runs through sudo."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET [CMAKE_ARGUMENT...]
build() {
    cmake -S "$root" --preset "$1" --log-level=WARNING "${@:3}" >/dev/null
    cmake --build "$root/build/$1" --target "$2" >&2
}
