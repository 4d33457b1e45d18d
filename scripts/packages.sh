# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: install_packages WHAT PACKAGE... installs the Debian
# packages that are missing, as root or through sudo. Where neither works it
# names them and returns 1; WHAT says who needs them ("Brontolex", "Fuzzing").

install_packages() {
    local what=$1
    shift
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "$what needs these Debian packages: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}) and try again." >&2
            return 1
        fi
    fi
    echo "Installing ${missing[*]} ..."
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq || return 1
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}
