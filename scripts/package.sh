#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Brontolex and makes a Debian package of it
# in build/: brontolex_<version>-<release>_<arch>.deb. Install that with
#   sudo apt install ./build/brontolex_*.deb
set -u

# CPack's Debian generator finds the program's libraries with `file` and works
# out their packages with dpkg-shlibdeps (dpkg-dev).
tools=(dpkg-dev file)
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "Packaging" "${tools[@]}" || exit 1

# Installs the build's own packages and builds everything into $build.
. "$(dirname "$0")/prepare.sh"

cd "$build" && cpack -G DEB -B "$build" || exit 1
rm -rf "$build/_CPack_Packages"
ls "$build"/brontolex_*.deb
