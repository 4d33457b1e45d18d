// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/circle_shape.h"

#include <QPainter>

namespace brontolex {

CircleShape::CircleShape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void CircleShape::set_colours(const QColor &fill, const QColor &border)
{
    fill_ = fill;
    border_ = border;
    update();
}

void CircleShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Unsmoothed, so the marker keeps its exact colours on the map.
    painter.setPen(border_);
    painter.setBrush(fill_);
    painter.drawEllipse(rect().adjusted(0, 0, -1, -1));
}

} // namespace brontolex

#include "moc_circle_shape.cpp"
