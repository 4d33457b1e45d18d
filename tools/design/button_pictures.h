// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace brontolex {

enum class ArrowDirection { Left, Right };

// The stone face of the six small caption buttons, 58 x 21, 256 colours.
// density 2 draws either picture at twice the size.
QImage paint_rock(int density = 1);
// A speckled salmon arrowhead on brown earth, 42 x 43, 256 colours.
QImage paint_arrow(ArrowDirection direction, int density = 1);

} // namespace brontolex
