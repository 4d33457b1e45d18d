# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ./run and ./test: installs the Debian packages the build needs,
# then configures and builds Brontolex in ./build.  Sourced, not run.

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
    qt6-qpa-plugins libgl-dev libvulkan-dev
    fonts-comic-neue
    espeak-ng
)
# The caller may need more: ./test adds its sound server.
packages+=(${extra_packages[@]+"${extra_packages[@]}"})

. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "Brontolex" "${packages[@]}" || exit 1

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$build" -j "$(nproc)" || exit 1
