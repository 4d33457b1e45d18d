#!/usr/bin/env bash
# Installs what is missing, builds Brontolex and makes a Debian package of it
# in build/: brontolex_<version>-<release>_<arch>.deb. Install that with
#   sudo apt install ./build/brontolex_*.deb
set -u

# CPack's Debian generator finds the program's libraries with `file` and works
# out their packages with dpkg-shlibdeps (dpkg-dev).
tools=(dpkg-dev file)
missing=()
for package in "${tools[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "Packaging needs these Debian packages: ${missing[*]}" >&2
        echo "Install them as root (apt-get install ${missing[*]}) and try again." >&2
        exit 1
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq || exit 1
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || exit 1
fi

# Installs the build's own packages and builds everything into $build.
. "$(dirname "$0")/prepare.sh"

cd "$build" && cpack -G DEB -B "$build" || exit 1
rm -rf "$build/_CPack_Packages"
ls "$build"/brontolex_*.deb
