// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "species_looks.h"

#include <QRectF>
#include <QTransform>

namespace brontolex::pictures {

inline constexpr int picture_width = 298;
inline constexpr int picture_height = 177;
inline constexpr int ground_line = 164; // where the feet stand

// Where a species' figure stands in its picture, from the figure's own
// coordinates (bounds is the figure's box there): fitted between the margins
// with its feet on the ground line, a small animal smaller than its fit, a
// giant's tail free to run off the far edge, and room ahead of an animal
// that chases something.
QTransform place_in_picture(const SpeciesLook &look, const QRectF &bounds);

} // namespace brontolex::pictures
