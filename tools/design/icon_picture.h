// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace brontolex {

// The window icon: a friendly green dinosaur head facing right on purple,
// 32 x 32 with a 16-colour palette; density 2 draws it 64 x 64.
QImage paint_icon(int density = 1);

} // namespace brontolex
