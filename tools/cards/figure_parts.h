// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/drawing/drawing_kit.h"

#include <initializer_list>
#include <vector>

// Short ways to name the parts of a card figure, drawn straight in the
// card's own pixels.

namespace brontolex::cards {

using pictures::Figure;
using pictures::Finish;
using pictures::Part;

inline const QColor ink(40, 24, 18);
inline const QColor horn_colour(246, 234, 200);

inline QPainterPath blob(std::initializer_list<QPointF> points)
{
    const std::vector<QPointF> list(points);
    return pictures::smooth_closed(list);
}

inline Part shaded(const QPainterPath &path, QColor colour, qreal outline = 1.0)
{
    return {path, colour, Finish::shaded, outline};
}

inline Part flat(const QPainterPath &path, QColor colour, qreal outline = 0.8)
{
    return {path, colour, Finish::flat, outline};
}

inline Part stroke(std::initializer_list<QPointF> points, qreal width = 0.9, QColor colour = ink)
{
    const std::vector<QPointF> list(points);
    return {pictures::smooth_open(list), colour, Finish::stroke, width};
}

// The drawing kit's eye: white, a coloured ring, a pupil looking ahead.
inline Part eye(QPointF at, qreal radius, QColor iris = QColor(120, 70, 20))
{
    return {pictures::oval(at, radius, radius), iris, Finish::eye, 0};
}

inline QPointF between(QPointF from, QPointF to, qreal t)
{
    return from + (to - from) * t;
}

} // namespace brontolex::cards
