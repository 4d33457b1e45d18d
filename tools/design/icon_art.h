// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace brontolex {

// The icon's drawing: a friendly green dinosaur head facing right on purple.
// It is drawn in curves on a square canvas of icon_canvas units, so the small
// window icon and every size of the desktop icon come from the same strokes;
// scale the painter to the size wanted before calling.
constexpr int icon_canvas = 256;

// Fills the whole canvas with the purple ground, then draws the head on it.
void paint_icon_art(QPainter &painter);

} // namespace brontolex
