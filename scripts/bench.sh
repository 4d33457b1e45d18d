#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's benchmarks in one table, beside three floor programs: a bare
# window (floor_bare), the same window with one label in the design font
# (floor_label), and the title screen made of Qt's own widgets, with the same
# texts, faces, design pictures and menu bar and none of our code
# (floor_design). The start-up goals hold the program to floor_design.
#
#   scripts/bench.sh [build folder]        (default: ./build)
#
# BENCH_RUNS   runs per start-up median (15)
# BENCH_JOBS   build jobs (all cores)
#
# (a) wall time from launch to the first painted frame, offscreen and, where
#     Xvfb is installed, under Xvfb; (b) instructions to the first frame under
#     callgrind, offscreen; (c) peak resident memory at the first frame;
#     (d) the record display, fact panel and deal timings of bench_brontolex;
#     (e) how soon a sound is heard, at a PulseAudio null sink of its own,
#     beside paplay of the same file (needs pulseaudio and pulseaudio-utils).
# The callgrind files stay in <build>/bench-callgrind for callgrind_annotate.

set -u

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$top/build}")
runs=${BENCH_RUNS:-15}
jobs=${BENCH_JOBS:-$(nproc)}
programs=(floor_bare floor_label floor_design bench_brontolex_start)

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
fi
cmake --build "$build" --target "${programs[@]}" bench_brontolex bench_sound_latency -j "$jobs" >/dev/null || {
    echo "bench.sh: the build failed; run cmake --build $build --target bench_brontolex to see why" >&2
    exit 1
}
bin="$build/bench"

scratch=$(mktemp -d)
xvfb_pid=
finish() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap finish EXIT

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 == 0) print "-"; else printf "%.2f", a / b }'; }
verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print (v + 0 <= goal + 0) ? "met" : "MISSED" }'; }
row() { printf '%-34s %12s %12s %12s %12s %10s  %s\n' "$@"; }

# One run to the first frame; appends "<ms> <kB>" to $scratch/<label>.<program>.
first_frame_run() {
    local label=$1 program=$2 line
    line=$(BENCH_LAUNCH_NS=$(date +%s%N) "$bin/$program" --first-frame 2>/dev/null | grep '^first_frame_ms=')
    if [ -z "$line" ]; then
        echo "bench.sh: $program ($label) reported no first frame" >&2
        return
    fi
    echo "$line" | sed -E 's/first_frame_ms=([0-9.]+) max_rss_kb=([0-9]+)/\1 \2/' >>"$scratch/$label.$program"
}

# Runs of the programs take turns, so a busy moment on the machine
# falls on all of them alike.
start_up_runs() {
    local label=$1 run program
    for ((run = 0; run < runs; ++run)); do
        for program in "${programs[@]}"; do
            first_frame_run "$label" "$program"
        done
    done
}

start_up_table() {
    local label=$1 bare label_ms design_ms program_ms
    bare=$(cut -d' ' -f1 "$scratch/$label.floor_bare" | median)
    label_ms=$(cut -d' ' -f1 "$scratch/$label.floor_label" | median)
    design_ms=$(cut -d' ' -f1 "$scratch/$label.floor_design" | median)
    program_ms=$(cut -d' ' -f1 "$scratch/$label.bench_brontolex_start" | median)
    row "first frame, ms ($label)" "$bare" "$label_ms" "$design_ms" "$program_ms" \
        "$(ratio "$program_ms" "$design_ms")" \
        "program/design, goal <= 1.2: $(verdict "$(ratio "$program_ms" "$design_ms")" 1.2); program/bare $(ratio "$program_ms" "$bare"), design/bare $(ratio "$design_ms" "$bare")"
}

echo "Brontolex benchmarks ($(date -u '+%Y-%m-%d %H:%M UTC'), load average $(cut -d' ' -f1-3 /proc/loadavg), $runs runs per median)"
echo
row "" "floor_bare" "floor_label" "floor_design" "program" "ratio" "goal"

# (a) Wall time to the first frame.
(export QT_QPA_PLATFORM=offscreen; start_up_runs offscreen)
start_up_table offscreen

if command -v Xvfb >/dev/null 2>&1; then
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -s "$scratch/display" ] && break
        sleep 0.1
    done
    if [ -s "$scratch/display" ]; then
        (export QT_QPA_PLATFORM=xcb DISPLAY=":$(cat "$scratch/display")"; start_up_runs xvfb)
        start_up_table xvfb
    else
        row "first frame, ms (xvfb)" "-" "-" "-" "-" "-" "Xvfb did not start"
    fi
    kill "$xvfb_pid" 2>/dev/null
    xvfb_pid=
else
    row "first frame, ms (xvfb)" "-" "-" "-" "-" "-" "no Xvfb installed"
fi

# (b) Instructions to the first frame: the dump FirstFrame asks for (.1)
# holds them, without the tear-down after it.
if command -v valgrind >/dev/null 2>&1; then
    mkdir -p "$build/bench-callgrind"
    declare -A instructions
    for program in floor_label floor_design bench_brontolex_start; do
        out="$build/bench-callgrind/$program.out"
        rm -f "$out" "$out".*
        QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" \
            "$bin/$program" --first-frame >/dev/null 2>&1
        instructions[$program]=$(sed -n 's/^summary: //p' "$out.1" 2>/dev/null)
    done
    label_ir=${instructions[floor_label]:-0}
    design_ir=${instructions[floor_design]:-0}
    program_ir=${instructions[bench_brontolex_start]:-0}
    ir_ratio=$(ratio "$program_ir" "$design_ir")
    millions() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1e6 }'; }
    row "instructions to first frame, M" "-" "$(millions "$label_ir")" "$(millions "$design_ir")" \
        "$(millions "$program_ir")" "$ir_ratio" \
        "program/design, goal <= 1.15: $(verdict "$ir_ratio" 1.15); our code above the floor $(millions $((program_ir - design_ir))) M"
else
    row "instructions to first frame, M" "-" "-" "-" "-" "-" "no valgrind installed"
fi

# (c) Peak memory at the first frame, from the offscreen runs.
bare_kb=$(cut -d' ' -f2 "$scratch/offscreen.floor_bare" | median)
label_kb=$(cut -d' ' -f2 "$scratch/offscreen.floor_label" | median)
design_kb=$(cut -d' ' -f2 "$scratch/offscreen.floor_design" | median)
program_kb=$(cut -d' ' -f2 "$scratch/offscreen.bench_brontolex_start" | median)
mb() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
above=$(awk -v p="$program_kb" -v b="$bare_kb" 'BEGIN { printf "%.1f", (p - b) / 1024 }')
row "peak RSS at first frame, MB" "$(mb "$bare_kb")" "$(mb "$label_kb")" "$(mb "$design_kb")" "$(mb "$program_kb")" "+$above" \
    "program above bare, goal <= +15 MB: $(verdict "$above" 15)"

# (d) What a player does most, timed inside the program.
echo
echo "Handlers and their frames, offscreen (median over 5 rounds; n, min..max):"
QT_QPA_PLATFORM=offscreen "$bin/bench_brontolex" --rounds 5 2>/dev/null | grep -v '^peak RSS'

# (e) From a sound asked for to the first sound at the sink's monitor.
echo
echo "Sound, from the call to the first sound heard at the sink (${BENCH_PLAYS:-50} plays a series):"
sound_rows=$(QT_QPA_PLATFORM=offscreen "$bin/bench_sound_latency" --plays "${BENCH_PLAYS:-50}" 2>/dev/null | grep '^sound_latency ')
if [ -z "$sound_rows" ]; then
    echo "  no figures: bench_sound_latency needs pulseaudio and pulseaudio-utils (./test installs them)"
else
    field() { sed -n "s/^sound_latency $1 .* $2=\([0-9.]*\).*/\1/p" <<<"$sound_rows"; }
    floor=$(field paplay_floor median_ms)
    row "" "median, ms" "max, ms" "vs paplay" "call, ms" "" "goal"
    for series in paplay_floor phonetic_first_click phonetic_click play_wave; do
        median_ms=$(field "$series" median_ms)
        max_ms=$(field "$series" max_ms)
        goal="-"
        case $series in
        phonetic_click | play_wave)
            r=$(ratio "$median_ms" "$floor")
            goal="median <= 40: $(verdict "$median_ms" 40), <= 1.5 x paplay: $(verdict "$r" 1.5), max <= 150: $(verdict "$max_ms" 150)"
            ;;
        phonetic_first_click) goal="loads the audio module and opens the output" ;;
        esac
        row "  $series" "$median_ms" "$max_ms" "$(ratio "$median_ms" "$floor")" "$(field "$series" call_median_ms)" "" "$goal"
    done
fi
