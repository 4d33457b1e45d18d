// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace brontolex {

// The design's sizes were drawn on screens that show a face only in whole
// pixels at 96 dots per inch, so 9.01 pt and 9 pt were the same 12-pixel
// face there. This gives the point size of that whole-pixel face.
double whole_pixel_points(double point_size);

// The program's informal rounded face at a design size in points, realised
// in whole pixels. Where "Comic Sans MS" is not installed, Comic Neue stands
// in for it.
QFont design_font(double point_size, bool bold = false);

// Registers the stand-in face; call once before any window is made.
void install_font_substitutes();

} // namespace brontolex
