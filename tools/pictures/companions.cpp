// SPDX-License-Identifier: GPL-3.0-or-later
#include "companions.h"

#include "scene_painter.h"
#include "tools/drawing/drawing_kit.h"

#include <QPainter>

#include <array>
#include <tuple>

namespace brontolex::pictures {

namespace {

const QColor ink(18, 14, 12);

void paint_dragonfly(QPainter &painter, QPointF at, qreal ahead)
{
    painter.save();
    painter.translate(at);
    painter.scale(ahead * 1.4, 1.4);
    painter.rotate(-8);
    // Wings first, glassy, so the body reads over them.
    painter.setPen(QPen(QColor(60, 90, 110), 0.7));
    painter.setBrush(QColor(220, 240, 255, 150));
    for (const qreal x : {-1.5, 2.5}) {
        painter.drawPath(oval({x - 1, -5.5}, 2.2, 6.5, -28));
        painter.drawPath(oval({x + 1, -5.0}, 2.0, 6.0, 22));
    }
    painter.setPen(QPen(ink, 0.9));
    QLinearGradient shine(0, -2, 0, 2);
    shine.setColorAt(0, QColor(80, 200, 230));
    shine.setColorAt(1, QColor(20, 90, 150));
    painter.setBrush(shine);
    painter.drawPath(oval({-8, 0.8}, 8.5, 1.4, 6));
    painter.drawPath(oval({2, 0}, 3.2, 2.2));
    painter.setBrush(QColor(40, 160, 90));
    painter.drawEllipse(QPointF(5.6, -0.4), 2.2, 2.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(6.2, -1.1), 0.7, 0.7);
    painter.restore();
}

// The lizard Compsognathus has caught, held crosswise in its jaws by the
// middle of the body: the front half hangs down ahead of the snout, head
// first, and the hips and the long tail hang down behind the bite, the four
// little legs dangling. unit is a seventh of the hunter's head.
void paint_caught_lizard(QPainter &painter, QPointF bite, qreal ahead, qreal unit)
{
    painter.save();
    painter.translate(bite);
    painter.scale(ahead * unit, unit);
    const QColor skin(214, 150, 70);
    const qreal line = 0.9 / unit;
    // The legs splay out limp from the two halves, the front pair forward,
    // the hind pair back; the far ones, darker, behind the body.
    auto paint_legs = [&](bool far) {
        const qreal lift = far ? -1.0 : 0;
        const QColor colour = far ? skin.darker(135) : skin.darker(108);
        for (const qreal side : {1.0, -1.0}) {
            const QPointF hip(side * 2.0, 3.8 + lift);
            const std::array<QPointF, 3> leg{hip, hip + QPointF(side * 2.0, -0.6), hip + QPointF(side * 2.8, 0.9)};
            const QPainterPath path = smooth_open(leg);
            painter.strokePath(path, QPen(ink, 1.0 + 2 * line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.strokePath(path, QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    };
    paint_legs(true);
    const std::array<Knot, 8> body{Knot{{3.5, 7.4}, 0.5, 0.5},    Knot{{2.9, 5.4}, 1.0, 1.0},
                                   Knot{{1.8, 2.4}, 1.25, 1.25},  Knot{{0.2, 0.6}, 1.35, 1.35},
                                   Knot{{-1.6, 2.2}, 1.2, 1.2},   Knot{{-2.8, 5.0}, 0.75, 0.75},
                                   Knot{{-3.2, 9.0}, 0.45, 0.45}, Knot{{-2.0, 14.0}, 0.15, 0.15}};
    QPainterPath shape = make_tube(body).outline;
    // The head, a little wider than the neck, hangs snout down.
    shape.addPath(oval({3.55, 7.3}, 0.95, 1.5, -14));
    shape.setFillRule(Qt::WindingFill);
    shape = shape.simplified();
    QLinearGradient light(-3, 0, 3, 0);
    light.setColorAt(0, skin.darker(115));
    light.setColorAt(1, skin.lighter(125));
    painter.fillPath(shape, light);
    painter.strokePath(shape, QPen(ink, line));
    // Dark bands across the back and the tail.
    for (const auto &[from, to] :
         {std::pair{QPointF(1.0, 1.0), QPointF(2.3, 0.5)}, std::pair{QPointF(-0.8, 1.0), QPointF(-2.2, 0.8)},
          std::pair{QPointF(-2.4, 4.6), QPointF(-3.5, 4.8)}, std::pair{QPointF(-2.6, 7.6), QPointF(-3.6, 7.8)},
          std::pair{QPointF(-2.6, 10.4), QPointF(-3.3, 10.6)}})
        painter.strokePath(spike(from, to, 0.3), QPen(skin.darker(160), 0.5, Qt::SolidLine, Qt::RoundCap));
    paint_legs(false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(3.3, 6.9), 0.4, 0.4);
    painter.restore();
}

// The egg a hatchling has just climbed out of: the bottom half of the shell
// on the ground with a jagged rim, the cap lying beside it.
void paint_egg(QPainter &painter, QPointF at, qreal ahead)
{
    painter.save();
    painter.translate(at);
    painter.scale(ahead * 1.9, 1.9);
    const QColor shell(246, 238, 214);
    QLinearGradient shade(-8, 0, 8, 0);
    shade.setColorAt(0, shell);
    shade.setColorAt(1, shell.darker(122));
    const std::array<QPointF, 9> lower{QPointF(-8, -9),   QPointF(-5, -12), QPointF(-2, -8.5),
                                       QPointF(1, -12.5), QPointF(4, -9),   QPointF(7, -11.5),
                                       QPointF(8.4, -6),  QPointF(5, -0.3), QPointF(-5, -0.3)};
    QPainterPath cup;
    cup.moveTo(lower[0]);
    for (std::size_t i = 1; i < 6; ++i)
        cup.lineTo(lower[i]);
    cup.cubicTo(QPointF(9, -8), QPointF(8.6, -1), QPointF(0, -0.3));
    cup.cubicTo(QPointF(-8.6, -1), QPointF(-9, -6), lower[0]);
    painter.setPen(QPen(ink, 1.0));
    painter.setBrush(shade);
    painter.drawPath(cup);
    QPainterPath cap;
    cap.moveTo(12, -0.3);
    cap.cubicTo(QPointF(12, -9), QPointF(24, -9), QPointF(24, -0.3));
    cap.lineTo(21, -2.5);
    cap.lineTo(18, -0.6);
    cap.lineTo(15, -2.6);
    cap.closeSubpath();
    painter.drawPath(cap);
    painter.restore();
}

} // namespace

void paint_companion(QPainter &painter, Companion companion, QPointF snout, qreal ahead, qreal head)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (companion) {
    case Companion::dragonfly:
        paint_dragonfly(painter, snout + QPointF(ahead * 26, -12), ahead);
        break;
    case Companion::lizard:
        // Held by the very tip of the jaws, so the lizard hangs below and
        // ahead of them and the hunter's own long head stays in sight.
        paint_caught_lizard(painter, snout + QPointF(ahead * head * 0.06, head * 0.1), ahead, head / 7);
        break;
    case Companion::egg:
        paint_egg(painter, {snout.x() + ahead * 24, ground_line - 0.5}, ahead);
        break;
    case Companion::none:
        break;
    }
    painter.restore();
}

} // namespace brontolex::pictures
