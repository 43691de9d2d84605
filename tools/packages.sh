# The Debian packages that the project needs, and how its scripts install them. Source this file.

game_packages=(
    g++ cmake ninja-build mold pkgconf openssl ca-certificates npm
    libboost1.74-dev libssl-dev libfmt-dev libsqlite3-dev zlib1g-dev rapidjson-dev libxtensor-dev
    libpugixml-dev libsdl2-dev libpng-dev libfreetype-dev libsdl2-mixer-dev
    libgles-dev libegl-mesa0 libgl1-mesa-dri
    libavahi-compat-libdnssd-dev avahi-daemon libicu-dev
)

test_packages=(
    ccache clang-format libgtest-dev libgmock-dev libbenchmark-dev
    libflatbuffers-dev libsdl2-ttf-dev xvfb xauth xdotool dbus iproute2
    # A bare Xvfb has no font for the failure box, and xdotool can't find that box's window.
    xfonts-base x11-utils
    # TensorFlow Lite picks its kernels by processor: the suite runs it on emulated ones too.
    qemu-user
)

# What tools/train needs besides; without OpenBLAS, torch multiplies matrices twenty times as slowly.
training_packages=(python3-torch python3-numpy python3-flatbuffers libopenblas0-openmp)

# install_missing <package>...: installs those that are not there yet, saying which first.
install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        # A Node.js from outside Debian brings its own npm, and Debian's would displace it.
        [[ $package == npm ]] && command -v npm >/dev/null && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The number of compilers to run at once: one for each core, as far as each gets a gigabyte.
build_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576 + 0.5) }' /proc/meminfo)
    ((gigabytes > 0)) || gigabytes=1
    echo $((cores < gigabytes ? cores : gigabytes))
}
