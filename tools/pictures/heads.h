// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "species_looks.h"
#include "tools/drawing/drawing_kit.h"

// Heads are drawn facing +x with the neck joining at the origin and a length
// of about one unit; the body builder places, turns and scales them.

namespace brontolex::pictures {

struct HeadSketch
{
    QPainterPath skin; // joins the body's own skin
    Figure behind;     // frills and crests the skin overlaps
    Figure over;       // beak, horns, mouth, teeth, nostril, eye
};

HeadSketch sketch_head(const SpeciesLook &look);

} // namespace brontolex::pictures
