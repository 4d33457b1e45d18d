// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include "tools/drawing/seeded_random.h"

#include <span>
#include <string_view>
#include <vector>

class QPainter;

// Shapes in model units and the one way every figure is painted: shaded
// fill, soft belly shadow, a lit back, a black outline.

namespace brontolex::pictures {

enum class Finish { shaded, flat, stroke, eye };

struct Part
{
    QPainterPath path;
    QColor colour;
    Finish finish = Finish::shaded;
    qreal outline = 1.5; // pixels, whatever the figure's scale
};

using Figure = std::vector<Part>;

struct Knot
{
    QPointF at;
    qreal top;
    qreal bottom;
};

struct SpinePoint
{
    QPointF at;
    QPointF up;    // unit normal on the "top" side
    QPointF ahead; // unit tangent
    qreal top = 0;
    qreal bottom = 0;
};

struct Tube
{
    QPainterPath outline;
    std::vector<SpinePoint> spine;
    // The spine at a knot position: 2.5 is halfway between knots 2 and 3.
    SpinePoint at_knot(qreal position) const;
};

// A smooth tube through the knots, its top side on the left of the travel
// direction. A fluff above zero scallops both edges like a coat of feathers.
Tube make_tube(std::span<const Knot> knots, qreal fluff = 0);

QPainterPath smooth_closed(std::span<const QPointF> points);
QPainterPath smooth_open(std::span<const QPointF> points);
// A fair-weather cloud of four puffs around `at`, `size` wide from its
// centre to the side; the species, panel and card skies share it.
QPainterPath cloud_outline(QPointF at, qreal size);
QPainterPath oval(QPointF centre, qreal rx, qreal ry, qreal angle_deg = 0);
// A curved, pointed shape from a base to a tip (horns, claws, spikes, teeth).
QPainterPath spike(QPointF base, QPointF tip, qreal half_width, qreal bend = 0);

// Same name, same picture: every random choice of a picture is seeded from
// its name alone (FNV-1a), on every machine and compiler.
SeededRandom random_for(std::string_view name);

QPointF along(QPointF from, qreal angle_deg, qreal length);
QColor shade(QRgb rgb, int percent);

void paint_figure(QPainter &painter, const Figure &figure, const QTransform &to_picture);

// The soft shadow an animal or a person casts on the ground: a radial fade
// from `alpha` at `centre` to nothing at `radius`, squashed to `squash` of its
// height so it lies flat.
void paint_ground_shadow(QPainter &painter, QPointF centre, qreal radius, qreal squash, int alpha);
QRectF figure_bounds(const Figure &figure);
// The animal's silhouette without its scenery: every filled part in white on
// black, fitted into a frame of the given size the way a picture fits it,
// feet on the bottom edge and centred across.
QImage figure_mask(const Figure &figure, QSize frame);

} // namespace brontolex::pictures
