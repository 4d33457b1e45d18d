// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "species_looks.h"

#include <QPointF>

class QPainter;

// The small animals that share a picture with a species: a dragonfly just
// ahead of a hunter's snout, a lizard caught in its jaws, an egg.

namespace brontolex::pictures {

// snout is the tip of the animal's snout in picture pixels; ahead is +1 when
// the animal faces right, -1 when it faces left; head is the length of the
// animal's head in picture pixels.
void paint_companion(QPainter &painter, Companion companion, QPointF snout, qreal ahead, qreal head);

} // namespace brontolex::pictures
