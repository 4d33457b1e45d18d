#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the catalogue reader and the picture reader: scripts/fuzz.sh [SECONDS]
# (default 60), SECONDS for each of the two, one after the other.
#
# Installs clang and its libFuzzer runtime if they are missing, builds the
# fuzz targets in tests/fuzz with clang under -fsanitize=fuzzer,address,undefined
# in a build folder of its own (build-fuzz, or $BRONTOLEX_FUZZ_BUILD), writes
# their seed corpora and runs each target for the given time:
#   fuzz_catalogue  the catalogue file, its fields and the record browser;
#   fuzz_picture    a picture file read as the windows read it, set against
#                   Qt's own BMP reader; its seeds include the card backs
#                   (8 bits a pixel) and species pictures (24 bits), 1x and
#                   @2x, that the generators draw into the build's program/.
# The corpus each grows is kept in the build folder for the next run
# (tests/fuzz/corpus, tests/fuzz/picture_corpus); a finding leaves its input
# there as crash-* (the catalogue) or picture-crash-* (the pictures), and the
# script fails when either target found one.
set -u

seconds=${1:-60}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRONTOLEX_FUZZ_BUILD:-$top/build-fuzz}

packages=(cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
          libgl-dev libvulkan-dev clang libclang-rt-dev)
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "Fuzzing" "${packages[@]}" || exit 1

# Everything this folder builds gets the coverage hooks and both sanitizers;
# only the libraries the targets need, the seed writers and the two picture
# generators whose pictures seed the picture target are built.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DBRONTOLEX_FUZZ=ON >/dev/null || exit 1
cmake --build "$build" -j "${BRONTOLEX_JOBS:-$(nproc)}" \
    --target fuzz_catalogue fuzz_seeds fuzz_picture fuzz_picture_seeds \
             card_pictures species_pictures || exit 1

fuzz_dir="$build/tests/fuzz"
mkdir -p "$fuzz_dir/seeds" "$fuzz_dir/corpus" "$fuzz_dir/picture_seeds" "$fuzz_dir/picture_corpus"
"$fuzz_dir/fuzz_seeds" "$fuzz_dir/seeds" || exit 1
"$fuzz_dir/fuzz_picture_seeds" "$fuzz_dir/picture_seeds" "$build/program" || exit 1

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$fuzz_dir" || exit 1

# New inputs go into the corpus folder; the seeds are read but left as written.
status=0
echo "== fuzz_catalogue, $seconds s"
./fuzz_catalogue -max_total_time="$seconds" -max_len=20000 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$fuzz_dir/" corpus seeds || status=1
# The largest seeds are @2x species pictures, 633,006 bytes; inputs may grow
# past them.
echo "== fuzz_picture, $seconds s"
./fuzz_picture -max_total_time="$seconds" -max_len=1000000 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$fuzz_dir/picture-" picture_corpus picture_seeds || status=1
exit $status
