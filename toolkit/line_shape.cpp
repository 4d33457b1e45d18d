// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/line_shape.h"

#include <QPainter>

#include <algorithm>

namespace brontolex {

LineShape::LineShape(QWidget *parent)
    : QWidget(parent)
{
    // The widget covers the line's whole bounding box, so without this it would block clicks on
    // whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineShape::set_line(const QLine &line)
{
    line_ = line;
    // Both end points lie inside the box, whichever way the line runs.
    const QPoint top_left(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2()));
    const QPoint bottom_right(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()));
    // QRect from two corners includes both, so the line (10,5)-(3,20) gives a box at (3,5) that is
    // 8 by 16 pixels.
    setGeometry(QRect(top_left, bottom_right));
    update();
}

void LineShape::set_colour(const QColor &colour)
{
    colour_ = colour;
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(colour_, 1));
    // The line is held in parent coordinates and drawn in this widget's own coordinates.
    painter.drawLine(line_.translated(-pos()));
}

} // namespace brontolex

#include "moc_line_shape.cpp"
