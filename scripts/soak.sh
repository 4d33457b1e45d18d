#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the program at length under AddressSanitizer and UBSan:
# scripts/soak.sh [ACTIONS]  (default 20000)
#
# Installs what the build needs if it is missing, builds the soak suite
# (tests/tst_soak.cpp) with -fsanitize=address,undefined in a build folder of
# its own (build-asan, or $BRONTOLEX_ASAN_BUILD) and runs it on a stream of
# that many random user actions. Any sanitizer report ends the run at once
# and fails it; BRONTOLEX_SOAK_SEED picks another stream.
set -u

actions=${1:-20000}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRONTOLEX_ASAN_BUILD:-$top/build-asan}

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
          qt6-qpa-plugins libgl-dev libvulkan-dev fonts-comic-neue espeak-ng)
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "The soak run" "${packages[@]}" || exit 1

sanitizers="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" >/dev/null || exit 1
# The generators the build runs are sanitized too; what they leak as they
# end is no concern of this run.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$build" --target tst_soak -j "${BRONTOLEX_JOBS:-$(nproc)}" || exit 1

export QT_QPA_PLATFORM=offscreen
export BRONTOLEX_SOAK_ACTIONS="$actions"
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$build/tests/tst_soak"
