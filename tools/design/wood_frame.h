// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace brontolex {

// A mitred wooden frame filling outer minus inner: four grained pieces with a
// rounded profile lit from the top left and a light lip around the opening.
// The opening itself is left untouched.
void paint_wood_frame(QImage &image, const QRect &outer, const QRect &inner, std::uint32_t seed);

// A horizontal wooden bar, rounded and lit from above, for dividing rows.
void paint_wood_bar(QImage &image, const QRect &bar, std::uint32_t seed);

} // namespace brontolex
