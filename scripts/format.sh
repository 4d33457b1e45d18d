#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ file of the project as .clang-format says. The code_format
# suite (part of ./test) fails on a file this would change.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
find app bench browser catalogue match sound tests toolkit tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format -i
