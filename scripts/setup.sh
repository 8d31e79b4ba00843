# Shared by run.sh and test.sh: installs the Debian packages the build and the tests need and builds into ./build.

# xvfb, xauth, x11-utils and trayer give the tests a real X server with a system tray (and a way to see a window map).
DV_PACKAGES=(build-essential cmake ninja-build ccache pkg-config
             qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
             libgl-dev python3 lsof xvfb xauth x11-utils trayer fonts-dejavu-core openssl
             # for the tests of the macOS runtime layer (GNUstep), of the installed layout and of the package
             gobjc++ libgnustep-gui-dev desktop-file-utils dpkg-dev file)

# Installs every package of DV_PACKAGES and of the arguments that is not installed yet.
dv_install_packages() {
    local missing=()
    for pkg in "${DV_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds ./build; the arguments go to the configure step (such as -DDUSTVANE_WERROR=ON).
dv_build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    # The load limit keeps several builds on one machine from running it out of memory.
    cmake --build build -j "$(nproc)" -- -l "$(nproc)"
}
