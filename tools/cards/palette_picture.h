// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The match window loads its cards as 8-bit palette pictures: a painted card
// is reduced to 256 colours by a median cut of the colours it really uses, so
// smooth skies keep their steps small.

namespace brontolex::cards {

inline constexpr int palette_size = 256;

QImage to_palette_picture(const QImage &painted);

} // namespace brontolex::cards
