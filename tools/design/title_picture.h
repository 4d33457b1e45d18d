// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace brontolex {

// The start-up title: a grey sauropod in a sunlit fern forest with the
// program's name across it and the author's name below, 298 x 178, 256 colours;
// density 2 draws it at twice the size.
QImage paint_title(int density = 1);

} // namespace brontolex
