// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framing.h"
#include "species_looks.h"
#include "tools/drawing/seeded_random.h"

#include <QRectF>

class QPainter;

// The painted Mesozoic world behind (and a little in front of) a species.

namespace brontolex::pictures {

void paint_scene(QPainter &painter, Scene scene, SeededRandom &random);
void paint_foreground(QPainter &painter, Scene scene, SeededRandom &random);
// Plants taller than a small animal and a log behind its feet, so the child
// sees how small it is. The box is where the animal stands in the picture;
// ahead is +1 when it faces right, -1 when it faces left.
void paint_scale_plants(QPainter &painter, Scene scene, const QRectF &animal, qreal ahead, SeededRandom &random);

} // namespace brontolex::pictures
