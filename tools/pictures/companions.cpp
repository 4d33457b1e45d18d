// SPDX-License-Identifier: GPL-3.0-or-later
#include "companions.h"

#include "scene_painter.h"
#include "tools/drawing/drawing_kit.h"

#include <QPainter>

#include <array>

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

void paint_lizard(QPainter &painter, QPointF at, qreal ahead)
{
    painter.save();
    painter.translate(at);
    painter.scale(ahead * 1.5, 1.5);
    const QColor skin(120, 170, 70);
    // Running legs splayed out, one pair forward, one back.
    painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[from, to] :
         {std::pair{QPointF(-3, -2), QPointF(-7, 0)}, std::pair{QPointF(-3, -2), QPointF(0, 0)},
          std::pair{QPointF(5, -2.2), QPointF(2, 0)}, std::pair{QPointF(5, -2.2), QPointF(9, -0.3)}})
        painter.drawLine(from, to);
    painter.setPen(QPen(skin.darker(110), 1.5, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[from, to] :
         {std::pair{QPointF(-3, -2), QPointF(-7, 0)}, std::pair{QPointF(-3, -2), QPointF(0, 0)},
          std::pair{QPointF(5, -2.2), QPointF(2, 0)}, std::pair{QPointF(5, -2.2), QPointF(9, -0.3)}})
        painter.drawLine(from, to);
    const std::array<QPointF, 9> outline{QPointF(-22, -1.5), QPointF(-12, -2.2), QPointF(-3, -4.2),
                                         QPointF(6, -4.4),   QPointF(11, -3.6),  QPointF(13, -2.4),
                                         QPointF(10, -1.1),  QPointF(2, -1),     QPointF(-10, -0.9)};
    const QPainterPath body = smooth_closed(outline);
    QLinearGradient shade_down(0, -4.5, 0, -1);
    shade_down.setColorAt(0, skin.lighter(125));
    shade_down.setColorAt(1, skin.darker(130));
    painter.fillPath(body, shade_down);
    painter.strokePath(body, QPen(ink, 0.9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 110, 40));
    for (const qreal x : {-8.0, -3.5, 1.0, 5.0})
        painter.drawEllipse(QPointF(x, -3.1), 1.0, 0.6);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(9.4, -3.1), 1.1, 1.1);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(9.8, -3.1), 0.6, 0.6);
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

void paint_companion(QPainter &painter, Companion companion, QPointF snout, qreal ahead)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (companion) {
    case Companion::dragonfly:
        paint_dragonfly(painter, snout + QPointF(ahead * 26, -12), ahead);
        break;
    case Companion::lizard:
        paint_lizard(painter, {snout.x() + ahead * 34, ground_line - 0.5}, ahead);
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
