// SPDX-License-Identifier: GPL-3.0-or-later
#include "card_scenery.h"

#include "tools/drawing/drawing_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <vector>

namespace brontolex::cards {

using namespace pictures;

namespace {

// Paints the scenery layers the card faces stand on, in card coordinates 80 wide and 60 high, and
// the frame the card backs share. The faces call them back to front: sky first, then sun, clouds
// or far hills, then land, then tufts, pebbles and a ground shadow, with their figure last. Each
// painter here that sets render hints or pens does so between save and restore, so every layer
// starts from the caller's state. uniform is the one place these functions draw random values,
// through SeededRandom::between.
qreal uniform(SeededRandom &random, qreal low, qreal high)
{
    return random.between(low, high);
}

} // namespace

void paint_sky(QPainter &painter, QRgb top, QRgb low, qreal horizon)
{
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromRgb(top));
    sky.setColorAt(1, QColor::fromRgb(low));
    painter.fillRect(QRectF(0, 0, card_width, card_height), sky);
}

void paint_land(QPainter &painter, QRgb top, QRgb low, qreal horizon, qreal roll)
{
    QPainterPath land;
    // The outline reaches 2 past both sides and 2 below the card, so its antialiased edge and
    // stroke fall off the card. For horizon 47 and roll 2 it starts at y 49, is pulled towards 45
    // and 50 by the control points, and ends at 47 on the right.
    land.moveTo(-2, horizon + roll);
    land.cubicTo(card_width * 0.3, horizon - roll, card_width * 0.65, horizon + roll * 1.5, card_width + 2, horizon);
    land.lineTo(card_width + 2, card_height + 2);
    land.lineTo(-2, card_height + 2);
    land.closeSubpath();
    QLinearGradient ground(0, horizon - roll, 0, card_height);
    ground.setColorAt(0, QColor::fromRgb(top));
    ground.setColorAt(1, QColor::fromRgb(low));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(land, ground);
    painter.strokePath(land, QPen(QColor::fromRgb(low).darker(125), 0.8));
    painter.restore();
}

void paint_far_hills(QPainter &painter, QRgb colour, qreal base, qreal height, SeededRandom &random)
{
    std::vector<QPointF> points;
    // Seven points 20 apart, from x -20 to 100, take one draw each. Odd i are peaks raised by
    // height times lift, and even i are dips raised by 0.55 of that; -1 % 2 is -1, which still
    // tests true, so i = -1 is a peak. With base 44, height 8 and lift 1, a peak sits at y 36 and
    // a dip at 39.6.
    for (int i = -1; i <= 5; ++i) {
        const qreal lift = uniform(random, 0.4, 1.0);
        points.emplace_back(i * card_width / 4.0, base - height * lift * (i % 2 ? 1.0 : 0.55));
    }
    QPainterPath hills = smooth_open(points);
    hills.lineTo(card_width + 10, card_height);
    hills.lineTo(-10, card_height);
    hills.closeSubpath();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(hills, QColor::fromRgb(colour));
    painter.restore();
}

void paint_sun(QPainter &painter, QPointF at, qreal radius)
{
    QRadialGradient glow(at, radius * 2.2);
    glow.setColorAt(0, QColor(255, 252, 210));
    glow.setColorAt(0.4, QColor(255, 236, 140, 230));
    glow.setColorAt(1, QColor(255, 236, 140, 0));
    // The filled square is exactly the bounds of the gradient's circle, 4.4 radii wide (22 for
    // radius 5), and the last stop has zero alpha, so no disc edge shows and the corners stay
    // clear.
    painter.fillRect(QRectF(at.x() - radius * 2.2, at.y() - radius * 2.2, radius * 4.4, radius * 4.4), glow);
}

void paint_cloud(QPainter &painter, QPointF at, qreal size)
{
    const QPainterPath cloud = cloud_outline(at, size);
    QLinearGradient light(at - QPointF(0, size), at + QPointF(0, size * 0.6));
    light.setColorAt(0, QColor(255, 255, 255));
    light.setColorAt(1, QColor(208, 218, 236));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(cloud, light);
    painter.strokePath(cloud, QPen(QColor(150, 165, 195), 0.6));
    painter.restore();
}

void paint_tufts(QPainter &painter, QColor colour, qreal from_y, int count, SeededRandom &random)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int tuft = 0; tuft < count; ++tuft) {
        // x gets its own statement so that it is drawn before y: two calls given as arguments to
        // one QPointF constructor would run in an order the language leaves unspecified. Each tuft
        // takes those two draws.
        const qreal x = uniform(random, 0, card_width);
        const QPointF at(x, uniform(random, from_y, card_height));
        painter.drawLine(at, at + QPointF(-1.2, -2.5));
        painter.drawLine(at, at + QPointF(1.2, -3));
    }
    painter.restore();
}

void paint_pebbles(QPainter &painter, QColor colour, qreal from_y, int count, SeededRandom &random)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int pebble = 0; pebble < count; ++pebble) {
        const qreal x = uniform(random, 0, card_width);
        const QPointF at(x, uniform(random, from_y, card_height));
        const qreal size = uniform(random, 0.7, 1.6);
        painter.setPen(QPen(colour.darker(150), 0.5));
        painter.setBrush(colour);
        painter.drawEllipse(at, size * 1.4, size);
    }
    painter.restore();
}

void paint_ground_shadow(QPainter &painter, QPointF centre, qreal radius)
{
    pictures::paint_ground_shadow(painter, centre, radius, 0.18, 120);
}

QRectF paint_card_frame(QPainter &painter, QColor band, QColor jewel)
{
    constexpr qreal width = 4;
    const QRectF card(0, 0, card_width, card_height);
    const QRectF inside = card.adjusted(width, width, -width, -width);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath border;
    // With odd-even fill the inner rounded rectangle cuts a hole in the outer one, so the wood
    // gradient fills only the 4-wide band.
    border.setFillRule(Qt::OddEvenFill);
    border.addRect(card);
    border.addRoundedRect(inside, 3, 3);
    QLinearGradient wood(0, 0, 0, card_height);
    wood.setColorAt(0, band.lighter(125));
    wood.setColorAt(0.5, band);
    wood.setColorAt(1, band.darker(130));
    painter.fillPath(border, wood);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(band.darker(200), 1));
    // Inset by half the 1-wide pen so that the dark outer line lies wholly on the card.
    painter.drawRect(card.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawRoundedRect(inside, 3, 3);
    painter.setPen(QPen(band.lighter(170), 0.8));
    painter.drawRoundedRect(inside.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    const std::array<QPointF, 4> corners{inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                                         inside.bottomRight()};
    for (const QPointF corner : corners) {
        QRadialGradient gem(corner - QPointF(0.8, 0.8), 3.2);
        gem.setColorAt(0, jewel.lighter(170));
        gem.setColorAt(1, jewel);
        painter.setPen(QPen(jewel.darker(220), 0.8));
        painter.setBrush(gem);
        painter.drawEllipse(corner, 2.6, 2.6);
    }
    painter.restore();
    return inside;
}

} // namespace brontolex::cards
