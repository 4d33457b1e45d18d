#!/usr/bin/env bash
# Fuzzes the catalogue reader: scripts/fuzz.sh [SECONDS]  (default 60)
#
# Installs clang and its libFuzzer runtime if they are missing, builds the
# catalogue library and tests/fuzz/fuzz_catalogue with clang under
# -fsanitize=fuzzer,address,undefined in a build folder of its own
# (build-fuzz, or $BRONTOLEX_FUZZ_BUILD), writes a seed corpus and runs the
# target for the given time. The corpus it grows is kept in the build folder
# for the next run; a crash leaves its input there as crash-* and fails.
set -u

seconds=${1:-60}
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BRONTOLEX_FUZZ_BUILD:-$top/build-fuzz}

packages=(cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
          libgl-dev libvulkan-dev clang libclang-rt-dev)
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "Fuzzing" "${packages[@]}" || exit 1

# Everything this folder builds gets the coverage hooks and both sanitizers;
# only the catalogue library, the target and the seed writer are built.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS="$sanitizers" -DBRONTOLEX_FUZZ=ON >/dev/null || exit 1
cmake --build "$build" --target fuzz_catalogue fuzz_seeds -j "${BRONTOLEX_JOBS:-$(nproc)}" || exit 1

fuzz_dir="$build/tests/fuzz"
mkdir -p "$fuzz_dir/seeds" "$fuzz_dir/corpus"
"$fuzz_dir/fuzz_seeds" "$fuzz_dir/seeds" || exit 1

export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$fuzz_dir" || exit 1
# New inputs go into corpus/; the seeds are read but left as written.
exec ./fuzz_catalogue -max_total_time="$seconds" -max_len=20000 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$fuzz_dir/" corpus seeds
