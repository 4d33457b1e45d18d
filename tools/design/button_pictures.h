#pragma once

#include <QImage>

namespace brontolex {

enum class ArrowDirection { Left, Right };

// The stone face of the six small caption buttons, 58 x 21, 256 colours.
QImage paint_rock();
// A speckled salmon arrowhead on brown earth, 42 x 43, 256 colours.
QImage paint_arrow(ArrowDirection direction);

} // namespace brontolex
