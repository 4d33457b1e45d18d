// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "species_looks.h"
#include "tools/drawing/drawing_kit.h"

// What grows from the back and tail, placed along the body's spine. The body
// tube's knots run tail tip (0), tail (1), tail root (2), hip (3), belly (4),
// shoulder (5), neck (6), neck end (7).

namespace brontolex::pictures {

namespace knot {
inline constexpr qreal tail_tip = 0;
inline constexpr qreal tail_root = 2;
inline constexpr qreal hip = 3;
inline constexpr qreal shoulder = 5;
inline constexpr qreal neck_end = 7;
} // namespace knot

// A rounded feather from its root to its tip.
QPainterPath feather(QPointF root, QPointF tip, qreal width_share = 0.2);
// The pale tip of a raptor's long wing and tail feathers: the accent colour
// washed most of the way to white, so that it shows on a dark accent too.
QColor feather_tip(const SpeciesLook &look);
// A pale feather vane: the skin washed most of the way to white.
QColor pale_vane(QColor skin);

// Sails, plates and tail plumes: the body overlaps their roots.
void add_back_behind(Figure &figure, const Tube &body, const SpeciesLook &look);
// Armour, spikes, clubs and bristles, painted on top of the body.
void add_back_over(Figure &figure, const Tube &body, const SpeciesLook &look);
// Stripes, spots or a saddle in the accent colour, kept inside the skin.
void add_marks(Figure &figure, const Tube &body, const SpeciesLook &look, SeededRandom &random);

} // namespace brontolex::pictures
