# The Debian packages that the scripts need, and the code that installs them. Sourced, not run.

build_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libopenal-dev libsndfile1-dev libre2-dev libfmt-dev libtsl-ordered-map-dev libpugixml-dev
    libspng-dev libzip-dev zlib1g-dev libmd-dev libutfcpp-dev libgl1-mesa-dri
    libgtest-dev libgmock-dev libbenchmark-dev
)

# The formatter, a display with a mouse and the fonts of a message box for the window tests, and the encoder that the
# frame recorder starts.
test_packages=(git clang-format xvfb xfonts-base xdotool x11-apps ffmpeg)

# The linter. Older ones cannot parse the parts of the C++20 library that the code uses.
tidy_packages=(clang-tidy-16)

# Installs those of the named packages that are missing.
install_missing() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. Make sure that it has what Debian calls: $*" >&2
        return
    fi

    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
