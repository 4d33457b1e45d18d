#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Does the program always end after a sound? scripts/sound_exit.sh [RUNS] [BUILD]
#
# Runs the whole program RUNS times (default 300) through the test driver
# against a PulseAudio server of its own with a null sink: a record, "Phonetic",
# a wait of 0 to 300 ms (so Exit comes before, during and after the sound
# reaches the output), then File > Exit. Every run must end, with status 0,
# within 2 seconds of its start. Prints the slowest runs and exits 1 if any
# run failed or was still going at 2 s.
set -u

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-300}
build=$(realpath -m "${2:-$top/build}")
driver="$build/tests/brontolex_driver"
folder="$build/program"

packages=(pulseaudio pulseaudio-utils)
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "A sound server to play into" "${packages[@]}" || exit 2

if [ ! -x "$driver" ] || [ ! -f "$folder/dino.txt" ]; then
    echo "sound_exit.sh: build first (./test or cmake --build $build)" >&2
    exit 2
fi

work=$(mktemp -d)
server=
finish() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

mkdir -m 700 "$work/run" "$work/home"
XDG_RUNTIME_DIR="$work/run" HOME="$work/home" pulseaudio -n --daemonize=no --use-pid-file=no \
    --exit-idle-time=-1 --log-level=error \
    -L "module-null-sink sink_name=exit_test" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" &
server=$!
for _ in $(seq 100); do [ -S "$work/native" ] && break; sleep 0.05; done
if [ ! -S "$work/native" ]; then
    echo "sound_exit.sh: the sound server did not start" >&2
    exit 1
fi
export PULSE_SERVER="unix:$work/native" QT_QPA_PLATFORM=offscreen

failed=0
: >"$work/times"
for ((run = 1; run <= runs; ++run)); do
    wait_ms=$((RANDOM % 301))
    start=$(date +%s%N)
    timeout -k 1 2 "$driver" "$folder" click:right click:rock_phon "wait:$wait_ms" trigger:exit >/dev/null 2>"$work/err"
    status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    echo "$ms $run $wait_ms $status" >>"$work/times"
    if [ "$status" -ne 0 ]; then
        failed=$((failed + 1))
        echo "run $run (wait $wait_ms ms): status $status after $ms ms$([ "$status" -eq 124 ] && echo ', still running at 2 s')" >&2
        sed 's/^/    /' "$work/err" >&2
    fi
done

echo "$runs runs of start, a record, Phonetic, 0-300 ms, Exit: $failed failed or did not end within 2 s"
echo "slowest (ms, run, wait ms, status):"
sort -rn "$work/times" | head -5 | sed 's/^/  /'
sort -n "$work/times" | awk '{ v[NR] = $1 } END { printf "median %d ms, longest %d ms\n", v[int((NR + 1) / 2)], v[NR] }'
[ "$failed" -eq 0 ]
