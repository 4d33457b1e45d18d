// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace brontolex {

namespace {

// The head's outline in canvas units: it starts and ends on the bottom edge (y 256), so
// closeSubpath runs along that edge and the neck seems to go on below the canvas. The snout
// reaches x 254 on the right.
QPainterPath head_outline()
{
    QPainterPath path(QPointF(30, 256));
    path.cubicTo(26, 172, 58, 100, 110, 70);
    path.cubicTo(150, 42, 214, 44, 238, 78);
    path.cubicTo(254, 100, 250, 134, 222, 142);
    path.cubicTo(190, 150, 162, 150, 148, 172);
    path.cubicTo(134, 196, 132, 230, 138, 256);
    path.closeSubpath();
    return path;
}

void paint_ground(QPainter &painter)
{
    // The glow is centred up and right of the canvas middle. Corners lie a little over 200 units
    // from (150, 110), e.g. (0, 256) is about 209 away, so they take the 1.0 stop's colour.
    QRadialGradient glow(QPointF(150, 110), 200);
    glow.setColorAt(0.0, QColor(0xffa65ad6));
    glow.setColorAt(0.6, QColor(0xff7a34a8));
    glow.setColorAt(1.0, QColor(0xff3c0f58));
    painter.fillRect(QRect(0, 0, icon_canvas, icon_canvas), glow);
}

void paint_back_spikes(QPainter &painter)
{
    // The spikes come before the head so that the head, painted next, covers their inner ends.
    painter.setPen(QPen(Qt::black, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(0xffffcf3f));
    const std::array<std::array<QPointF, 3>, 4> spikes{{
        {QPointF(30, 240), QPointF(-14, 214), QPointF(30, 180)},
        {QPointF(32, 186), QPointF(-2, 140), QPointF(52, 130)},
        {QPointF(50, 136), QPointF(30, 76), QPointF(86, 90)},
        {QPointF(80, 96), QPointF(84, 30), QPointF(126, 64)},
    }};
    // Each triangle's first and third points lie near the head's left edge and its middle point
    // pokes outwards; drawPolygon closes it back to the first point.
    for (const auto &spike : spikes)
        painter.drawPolygon(spike.data(), static_cast<int>(spike.size()));
}

void paint_head(QPainter &painter)
{
    const QPainterPath head = head_outline();
    QLinearGradient skin(QPointF(120, 40), QPointF(110, 230));
    skin.setColorAt(0.0, QColor(0xff82dc58));
    skin.setColorAt(0.5, QColor(0xff47b63a));
    skin.setColorAt(1.0, QColor(0xff2b8a2a));
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin);
    painter.drawPath(head);

    // save and restore bracket the clip, so the outline, grin and eye drawn after it are not cut
    // off at the head's edge. The pen is still NoPen from above, so the throat, brow and spots
    // have no stroke.
    painter.save();
    painter.setClipPath(head);
    // A pale throat and a sunlit brow, then a few spots.
    painter.setBrush(QColor(0xffc8f39c));
    painter.drawEllipse(QPointF(168, 200), 40, 70);
    painter.drawEllipse(QPointF(196, 64), 30, 12);
    painter.setBrush(QColor(0xff2b8a2a));
    for (const QPointF &spot : {QPointF(74, 168), QPointF(100, 124), QPointF(80, 220)})
        painter.drawEllipse(spot, 11, 9);
    painter.restore();

    // The outline is stroked after the clipped details so its black edge covers where the throat
    // and spots meet the head's border.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(head);

    // A wide grin from the snout back under the eye.
    QPainterPath grin(QPointF(242, 116));
    grin.cubicTo(226, 132, 190, 134, 166, 118);
    painter.setPen(QPen(Qt::black, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(grin);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(226, 84), 8, 9);

    // Eye white with a thick rim, then a pupil set 6 right and 4 down, towards the snout.
    painter.setPen(QPen(Qt::black, 10));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(160, 88), 20, 22);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(166, 92), 9, 12);
}

} // namespace

void paint_icon_art(QPainter &painter)
{
    // Each step paints over the one before, so the order sets what overlaps what.
    paint_ground(painter);
    paint_back_spikes(painter);
    paint_head(painter);
}

} // namespace brontolex
