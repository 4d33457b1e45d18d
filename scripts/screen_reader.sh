#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader reads from Brontolex: scripts/screen_reader.sh [PROGRAM]
#
# Starts the program (default build/program/brontolex) on a virtual X display
# of its own with a private D-Bus session and accessibility bus, and reads it
# through AT-SPI with scripts/screen_reader.py, as a screen reader would:
#   1. the title screen,
#   2. the record shown after "Next species" is pressed through AT-SPI,
#   3. the match window, opened with File > Play Match through AT-SPI,
#   4. the match window after Space turns the focused card.
# Prints each listing, then checks them against what the windows show (each
# window read as a window by its caption, every control as it shows) and
# exits 1 on a mismatch, naming it. These are checking tools only: the
# program itself needs none of the packages installed here.
set -u

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$top/build/program/brontolex}
walker=(/usr/bin/python3 "$top/scripts/screen_reader.py") # pyatspi is the system Python's

if [ ! -x "$program" ]; then
    echo "No program at $program: build it first (./run or cmake --build)." >&2
    exit 2
fi

packages=(at-spi2-core python3-pyatspi dbus-x11 xvfb xdotool)
. "$(dirname "${BASH_SOURCE[0]}")/packages.sh"
install_packages "Reading the program through AT-SPI" "${packages[@]}" || exit 2

# Everything started here is ended by its own process id on the way out.
started=()
work=$(mktemp -d)
finish() {
    for ((i = ${#started[@]} - 1; i >= 0; i--)); do
        kill "${started[i]}" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
started+=("$DBUS_SESSION_BUS_PID")
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
started+=($!)

# The first display number nobody holds.
display=11
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
started+=($!)
export DISPLAY=":$display"
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$program" >"$work/program.log" 2>&1 &
started+=($!)
program_pid=$!

faces=(Tyrannosaurus Stegosaurus Ankylosaurus Troodon Triceratops Diplodocus Carnosaur Avimimus)

# Waits until a listing of the window has a line matching the extended
# regular expression, or gives up after ten seconds and leaves the checks
# below to say what is wrong; the listing is left in $work/$name.
listing() { # name window pattern
    for _ in $(seq 40); do
        "${walker[@]}" list --window "$2" >"$work/$1" 2>"$work/$1.err" && grep -qE -- "$3" "$work/$1" && return 0
        sleep 0.25
    done
    return 0
}

listing title Brontolex "image \| Brontolex$"
"${walker[@]}" press "Next species" || exit 1
# The record's name as the catalogue holds it: record 2, field at 3, 18 wide.
species=$(/usr/bin/python3 -c '
import sys
data = open(sys.argv[1], encoding="cp1252", newline="").read()
print(data[411 + 3:411 + 3 + 18].rstrip(" "))' "$(dirname "$program")/dino.txt")
listing record Brontolex "image \| $(printf '%s' "$species" | sed 's/[][\.*^$+?(){}|/]/\\&/g')$"
"${walker[@]}" menu File "Play Match" || exit 1
listing match VaziRurod "image \| Covered card$"
# open() gives the first card the focus; the window takes the keys once
# focused, there being no window manager to do it.
xdotool search --sync --name '^VaziRurod$' windowfocus --sync key space >/dev/null 2>&1
listing turned VaziRurod "image \| ($(IFS='|'; echo "${faces[*]}"))$"

for name in title record match turned; do
    echo "=== $name"
    cat "$work/$name"
    [ -s "$work/$name.err" ] && cat "$work/$name.err"
done

failures=0
expect() { # listing line
    if ! grep -qxF -- "$2" <(sed 's/^ *//' "$work/$1"); then
        echo "MISSING in $1: $2"
        failures=$((failures + 1))
    fi
}
expect_count() { # listing count line
    local found
    found=$(sed 's/^ *//' "$work/$1" | grep -cxF -- "$3")
    if [ "$found" -ne "$2" ]; then
        echo "WRONG in $1: $found times instead of $2: $3"
        failures=$((failures + 1))
    fi
}

# The window heads its own listing: a screen reader announces it as a window
# (AT-SPI's frame, or window) by the caption it shows, not as a bare filler.
expect_window() { # listing caption
    local top
    top=$(head -n 1 "$work/$1")
    case "$top" in
    "frame | $2" | "window | $2") ;;
    *)
        echo "WRONG in $1: the window reads as \"$top\" instead of a frame called $2"
        failures=$((failures + 1))
        ;;
    esac
}

expect_window title Brontolex
expect_window record Brontolex
expect_window match VaziRurod
expect_window turned VaziRurod
for name in title record; do
    for button in "Previous species" "Next species" Phonetic Order Family Time Where Size; do
        expect "$name" "push button | $button"
    done
done
expect title "image | Brontolex"
expect_count record 1 "image | $species"
expect_count record 0 "image | Brontolex"
expect_count match 16 "image | Covered card"
for label in Dino Match Tries Score; do
    expect match "label | $label"
done
face_lines=0
for face in "${faces[@]}"; do
    expect_count match 0 "image | $face"
    face_lines=$((face_lines + $(sed 's/^ *//' "$work/turned" | grep -cxF -- "image | $face")))
done
expect_count turned 15 "image | Covered card"
if [ "$face_lines" -ne 1 ]; then
    echo "WRONG in turned: $face_lines face-up cards read instead of 1"
    failures=$((failures + 1))
fi

if ! kill -0 "$program_pid" 2>/dev/null; then
    echo "The program ended early:"
    cat "$work/program.log"
    failures=$((failures + 1))
fi
if [ "$failures" -ne 0 ]; then
    echo "screen_reader: $failures mismatches"
    exit 1
fi
echo "screen_reader: every listing reads as the windows show"
