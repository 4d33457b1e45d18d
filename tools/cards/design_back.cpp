// SPDX-License-Identifier: GPL-3.0-or-later
// The card back of the window's own design: a friendly green face with horns
// on plain white, the first thing a child sees of every card.

#include "card_drawings.h"
#include "card_scenery.h"
#include "figure_parts.h"

#include <QPainter>
#include <QtMath>

#include <cmath>

namespace brontolex::cards {

using namespace pictures;

namespace {

// A face seen from the front is the same on both sides: each part is drawn
// once for the left half and once mirrored about the middle of the card.
QPainterPath mirrored(const QPainterPath &path)
{
    return QTransform().translate(card_width, 0).scale(-1, 1).map(path);
}

void add_pair(Figure &figure, const Part &left)
{
    figure.push_back(left);
    Part right = left;
    right.path = mirrored(left.path);
    figure.push_back(right);
}

// Big round cartoon eyes, looking a little towards the middle.
void paint_cartoon_eye(QPainter &painter, QPointF at, qreal look)
{
    painter.setPen(QPen(ink, 0.9));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 4.2, 5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 20, 16));
    painter.drawEllipse(at + QPointF(look, 0.8), 2.4, 2.9);
    painter.setBrush(Qt::white);
    painter.drawEllipse(at + QPointF(look - 0.8, -0.4), 0.9, 0.9);
}

} // namespace

void paint_design_back(QPainter &painter, SeededRandom &)
{
    painter.fillRect(QRectF(0, 0, card_width, card_height), Qt::white);
    const QColor green(80, 170, 70);
    painter.setPen(QPen(green, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(4, 4, card_width - 8, card_height - 8), 4, 4);

    Figure face;
    // The frill: a scalloped fan behind the head.
    QPainterPath frill;
    frill.addEllipse(QPointF(40, 30), 27, 22);
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(180.0 + i * 22.5);
        frill.addEllipse(QPointF(40 + std::cos(a) * 26, 30 + std::sin(a) * 21), 3.6, 3.6);
    }
    frill.setFillRule(Qt::WindingFill);
    face.push_back(shaded(frill.simplified(), QColor(150, 210, 90), 1.1));
    for (int i = 0; i < 9; ++i) {
        const qreal a = qDegreesToRadians(180.0 + i * 22.5);
        face.push_back(
            shaded(oval({40 + std::cos(a) * 26, 30 + std::sin(a) * 21}, 1.5, 1.5), QColor(250, 200, 80), 0.5));
    }
    add_pair(face, shaded(spike({30, 20}, {22, 3}, 3, 2), horn_colour, 0.9));
    face.push_back(shaded(
        blob({{40, 12}, {54, 16}, {60, 30}, {56, 44}, {46, 52}, {34, 52}, {24, 44}, {20, 30}, {26, 16}}), green, 1.1));
    // The snout: a paler, rounder muzzle with a small nose horn.
    face.push_back(
        shaded(blob({{40, 36}, {50, 38}, {53, 45}, {47, 52}, {33, 52}, {27, 45}, {30, 38}}), green.lighter(135), 0.9));
    face.push_back(shaded(spike({40, 38}, {40, 31}, 2.2), horn_colour, 0.8));
    add_pair(face, flat(oval({36.5, 42}, 1.2, 0.9), ink, 0));
    face.push_back(stroke({{32, 46}, {36, 49.5}, {40, 50}, {44, 49.5}, {48, 46}}, 1.0));
    add_pair(face, flat(oval({27, 40}, 2.4, 1.6), QColor(250, 140, 150, 200), 0));
    paint_figure(painter, face, QTransform());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paint_cartoon_eye(painter, {33, 28}, 0.8);
    paint_cartoon_eye(painter, {47, 28}, -0.8);
    painter.restore();
}

} // namespace brontolex::cards
