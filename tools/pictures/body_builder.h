// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "species_looks.h"
#include "tools/drawing/drawing_kit.h"

namespace brontolex::pictures {

// The whole animal in model units, feet on y = 0, facing +x, in painting order.
// The tip of the snout goes to snout when asked for, so a companion can be
// placed where the animal looks.
Figure build_figure(const SpeciesLook &look, SeededRandom &random, QPointF *snout = nullptr);

} // namespace brontolex::pictures
