#pragma once

#include <QImage>

namespace brontolex {

// The window icon: a friendly green dinosaur head facing right on purple,
// 32 x 32 with a 16-colour palette.
QImage paint_icon();

} // namespace brontolex
