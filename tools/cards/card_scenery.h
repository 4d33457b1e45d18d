// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/drawing/drawing_kit.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <string_view>

class QPainter;

// The little painted worlds behind the card figures: the same skies, hills
// and grass as the species pictures, at the size of a playing card.

namespace brontolex::cards {

inline constexpr int card_width = 80;
inline constexpr int card_height = 60;

using pictures::random_for;

void paint_sky(QPainter &painter, QRgb top, QRgb low, qreal horizon);
// Land from a gently rolling horizon down to the bottom edge.
void paint_land(QPainter &painter, QRgb top, QRgb low, qreal horizon, qreal roll);
void paint_far_hills(QPainter &painter, QRgb colour, qreal base, qreal height, SeededRandom &random);
void paint_sun(QPainter &painter, QPointF at, qreal radius);
void paint_cloud(QPainter &painter, QPointF at, qreal size);
// Short blades of grass or pebbles scattered below a line.
void paint_tufts(QPainter &painter, QColor colour, qreal from_y, int count, SeededRandom &random);
void paint_pebbles(QPainter &painter, QColor colour, qreal from_y, int count, SeededRandom &random);
// A soft shadow on the ground under a figure.
void paint_ground_shadow(QPainter &painter, QPointF centre, qreal radius);

// The border of a card back: a band of colour, a thin light line inside it
// and a small jewel in each corner. Returns the area inside the border.
QRectF paint_card_frame(QPainter &painter, QColor band, QColor jewel);

} // namespace brontolex::cards
