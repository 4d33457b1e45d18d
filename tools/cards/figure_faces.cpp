// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that show a whole animal on its own ground.

#include "card_drawings.h"
#include "card_scenery.h"
#include "figure_parts.h"

#include <QPainter>
#include <QtMath>

#include <array>
#include <cmath>

namespace brontolex::cards {

using namespace pictures;

namespace {

// A leg as a bent tube from hip to foot, with a foot pad.
void add_leg(Figure &figure, std::array<Knot, 3> knots, QPointF toe, QColor skin)
{
    // Paints the four card faces that show a whole animal on its own ground. Each face paints its
    // scenery straight onto the painter, ending with a ground shadow, then pushes one Figure's
    // parts from back to front and paints it once with the identity transform. Far legs go in
    // before the body in a darker colour, and near legs go in after it. add_leg builds each leg
    // from three knots and a toe point, and paint_far_conifer draws background trees directly,
    // outside any Figure.
    figure.push_back(shaded(make_tube(knots).outline, skin));
    // The foot is a four-point blob hung off the last knot: two points just behind the ankle, the
    // toe, and one just below the ankle, so it points from the ankle towards toe.
    const QPointF ankle = knots.back().at;
    figure.push_back(shaded(blob({ankle + QPointF(-2, -1), ankle + QPointF(1, -1.5), toe, ankle + QPointF(-1, 1.8)}),
                            skin.darker(108), 0.8));
}

void paint_far_conifer(QPainter &painter, QPointF base, qreal height, QColor leaf)
{
    painter.save();
    painter.fillRect(QRectF(base.x() - 0.6, base.y() - height * 0.3, 1.2, height * 0.3), QColor(100, 70, 40));
    for (int tier = 0; tier < 3; ++tier) {
        // Three triangular tiers, each 0.4 of the height tall and each starting 0.22 lower and
        // 0.08 wider than the one above. For height 13 at base y 44, the top tier spans y 31 to
        // 36.2 and 2.34 either side, and the lowest spans 36.7 to 41.9 and 4.42 either side.
        const qreal top = base.y() - height + tier * height * 0.22;
        const qreal span = height * (0.18 + tier * 0.08);
        QPainterPath layer;
        layer.moveTo(base.x(), top);
        layer.lineTo(base.x() + span, top + height * 0.4);
        layer.lineTo(base.x() - span, top + height * 0.4);
        layer.closeSubpath();
        painter.fillPath(layer, tier % 2 ? leaf : leaf.lighter(112));
        painter.strokePath(layer, QPen(leaf.darker(170), 0.6));
    }
    painter.restore();
}

} // namespace

void paint_ankylosaur(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xff4a90dc, 0xffd2ecf6, 38);
    paint_sun(painter, {66, 9}, 4.5);
    paint_far_hills(painter, 0xff9ab8cc, 38, 7, random);
    paint_land(painter, 0xff8cc450, 0xff4f8a2e, 38, 1.5);
    paint_tufts(painter, QColor(50, 100, 30), 42, 16, random);
    paint_ground_shadow(painter, {40, 51}, 30);

    const QColor armour(52, 104, 56);
    Figure body;
    // Tail with its round club, behind the body.
    const std::array<Knot, 3> tail{Knot{{24, 38}, 4, 4}, Knot{{12, 40}, 2.4, 2.4}, Knot{{5, 41}, 1.8, 1.8}};
    // Tail and club go in first, so the dome pushed later lies over the tail's root at (24, 38).
    body.push_back(shaded(make_tube(tail).outline, armour));
    body.push_back(shaded(oval({5, 41}, 5, 4), armour.lighter(108)));
    add_leg(body, {Knot{{26, 42}, 3.5, 3.5}, Knot{{27, 47}, 3, 3}, Knot{{26, 51}, 2.6, 2.6}}, {30, 52},
            armour.darker(125));
    add_leg(body, {Knot{{52, 42}, 3.5, 3.5}, Knot{{53, 47}, 3, 3}, Knot{{53, 51}, 2.6, 2.6}}, {57, 52},
            armour.darker(125));
    // The low, wide dome of the back; armour knobs sit on it in rows.
    body.push_back(shaded(
        blob({{16, 40}, {20, 28}, {32, 20}, {46, 20}, {58, 27}, {64, 38}, {58, 45}, {40, 46}, {22, 45}}), armour));
    add_leg(body, {Knot{{31, 42}, 3.8, 3.8}, Knot{{32, 48}, 3.2, 3.2}, Knot{{31, 52}, 2.8, 2.8}}, {35, 53}, armour);
    add_leg(body, {Knot{{57, 41}, 3.8, 3.8}, Knot{{58, 48}, 3.2, 3.2}, Knot{{58, 52}, 2.8, 2.8}}, {62, 53}, armour);
    // Head at the front, with its horned corners.
    body.push_back(shaded(blob({{60, 31}, {68, 29}, {75, 33}, {76, 39}, {70, 42}, {62, 40}}), armour.lighter(108)));
    body.push_back(shaded(spike({69, 30}, {73, 25}, 1.5), horn_colour, 0.7));
    body.push_back(shaded(spike({63, 40}, {61, 45}, 1.4), horn_colour, 0.7));
    body.push_back(eye({68, 34}, 2.3, QColor(200, 120, 30)));
    body.push_back(stroke({{70, 39}, {73, 39.5}, {75.5, 38.5}}, 0.6));
    // Three rows of 4, 5 and 5 knobs, centred on x 40 and spaced 9, 10.2 and 11.4 apart; each knob
    // is dropped by ((x - 40) / 30) squared times 6, so the rows bend with the dome. Row 0 puts x
    // at 26.5, 35.5, 44.5 and 53.5, with the first at y about 26.2; row 2 reaches from x 17.2 to
    // 62.8, and its ends sit at about y 41.5.
    const std::array<int, 3> knobs_per_row{4, 5, 5};
    for (size_t row = 0; row < knobs_per_row.size(); ++row) {
        const int count = knobs_per_row[row];
        for (int i = 0; i < count; ++i) {
            const qreal x = 40 + (i - (count - 1) / 2.0) * (9.0 + row * 1.2);
            const qreal y = 25 + row * 6.5 + std::pow((x - 40) / 30, 2) * 6;
            body.push_back(shaded(oval({x, y}, 3.2, 2.4), armour.lighter(128), 0.7));
        }
    }
    // Six spikes along the lower edge from x 20 to 60, at y 43.7 for the middle pair and 42.5 at
    // the ends, each pointing down and back by (-1.5, 4.5).
    for (int i = 0; i < 6; ++i) {
        const QPointF base(20 + i * 8.0, 44 - std::abs(i - 2.5) * 0.6);
        body.push_back(shaded(spike(base, base + QPointF(-1.5, 4.5), 1.6), horn_colour.darker(108), 0.6));
    }
    paint_figure(painter, body, QTransform());
}

void paint_diplodocus(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xff4a90dc, 0xffd2ecf6, 42);
    paint_cloud(painter, {18, 10}, 5);
    paint_far_hills(painter, 0xff94b4cc, 42, 6, random);
    // The far conifers stand at the card's sides with their bases at y 44 and are painted before
    // the land, which is laid over them where they meet.
    for (const qreal x : {6.0, 72.0})
        paint_far_conifer(painter, {x, 44}, 13, QColor(60, 130, 60));
    paint_land(painter, 0xffc08c52, 0xff7a5230, 43, 1.2);
    paint_pebbles(painter, QColor(150, 110, 70), 46, 12, random);
    paint_ground_shadow(painter, {34, 53}, 26);

    const QColor skin(88, 164, 72);
    Figure dino;
    add_leg(dino, {Knot{{22, 38}, 3.3, 3.3}, Knot{{22, 46}, 2.8, 2.8}, Knot{{22, 51}, 2.6, 2.6}}, {25, 52},
            skin.darker(125));
    add_leg(dino, {Knot{{42, 38}, 3.3, 3.3}, Knot{{43, 46}, 2.8, 2.8}, Knot{{43, 51}, 2.6, 2.6}}, {46, 52},
            skin.darker(125));
    // One tube from the whip of the tail, over the back, up the long neck.
    const std::array<Knot, 9> spine{
        Knot{{-2, 44}, 0.5, 0.5}, Knot{{6, 40}, 1.2, 1.2},  Knot{{15, 35}, 2.8, 2.8},
        Knot{{26, 31}, 6.5, 7.5}, Knot{{37, 31}, 7, 8},     Knot{{47, 31}, 5, 6},
        Knot{{55, 23}, 2.8, 3},   Knot{{61, 14}, 2.2, 2.3}, Knot{{65, 9}, 2, 2},
    };
    // One tube runs from the tail tip beyond the left edge over the back and up the neck: knot
    // sizes grow from 0.5 to 7 and 8 over the hips, then thin to 2 at (65, 9), where the head blob
    // joins.
    dino.push_back(shaded(make_tube(spine).outline, skin));
    dino.push_back(shaded(blob({{62, 7}, {67, 5}, {73, 7}, {75, 10}, {70, 12}, {63, 11}}), skin));
    dino.push_back(eye({67.5, 7.8}, 1.6, QColor(90, 60, 20)));
    dino.push_back(stroke({{69, 10.5}, {74, 9.8}}, 0.5));
    add_leg(dino, {Knot{{27, 38}, 3.6, 3.6}, Knot{{28, 46}, 3, 3}, Knot{{28, 52}, 2.8, 2.8}}, {31, 53}, skin);
    add_leg(dino, {Knot{{46, 37}, 3.6, 3.6}, Knot{{47, 46}, 3, 3}, Knot{{47, 52}, 2.8, 2.8}}, {50, 53}, skin);
    // A row of darker stripes down the back.
    for (int i = 0; i < 5; ++i) {
        // Five stripes 6 apart from x 22 to 46: the middle one sits at y 26, and each step
        // outwards is 0.6 lower, down to 27.2 at the ends.
        const QPointF at(22 + i * 6.0, 26 + std::abs(i - 2) * 0.6);
        dino.push_back(flat(oval(at, 1.2, 2.4, 10), skin.darker(130), 0));
    }
    paint_figure(painter, dino, QTransform());
}

void paint_carnotaurus(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xff4a8ad8, 0xffd8eaf6, 44);
    paint_cloud(painter, {12, 9}, 6);
    paint_cloud(painter, {44, 6}, 4.5);
    paint_cloud(painter, {70, 14}, 5.5);
    paint_land(painter, 0xff84c04c, 0xff4a8a2c, 45, 1.5);
    paint_tufts(painter, QColor(45, 96, 28), 47, 18, random);
    paint_ground_shadow(painter, {34, 54}, 22);

    const QColor skin(132, 134, 142);
    Figure dino;
    add_leg(dino, {Knot{{30, 36}, 4.5, 4.5}, Knot{{36, 44}, 2.8, 2.8}, Knot{{31, 52}, 1.6, 1.6}}, {36, 53},
            skin.darker(125));
    dino.push_back(shaded(spike({48, 33}, {50, 39}, 1.2, 0.8), skin.darker(120), 0.7));
    const std::array<Knot, 6> spine{
        Knot{{1, 24}, 0.6, 0.6}, Knot{{12, 28}, 2.4, 2.4}, Knot{{26, 31}, 6, 6.5},
        Knot{{39, 30}, 6, 7},    Knot{{47, 24}, 3.8, 3.8}, Knot{{50, 18}, 3.4, 3.4},
    };
    dino.push_back(shaded(make_tube(spine).outline, skin));
    // The jaws open wide and red; small horns stand over the eyes.
    dino.push_back(flat(blob({{50, 19}, {66, 17}, {64, 26}, {52, 24}}), QColor(200, 30, 36), 0));
    dino.push_back(shaded(blob({{46, 20}, {52, 21}, {62, 25}, {65, 28}, {60, 29}, {50, 26}}), skin));
    dino.push_back(shaded(blob({{45, 16}, {47, 10}, {56, 9}, {66, 12}, {68, 15}, {66, 18}, {56, 18}, {49, 21}}), skin));
    // Four teeth on each jaw, 3 apart: the upper ones hang 2.2 from about y 18, and the lower ones
    // rise 2 from bases that drop 0.9 per tooth, from 24.5 to 27.2, along the jaw.
    for (int i = 0; i < 4; ++i) {
        const QPointF top(55 + i * 3.0, 18 - i * 0.1);
        dino.push_back(flat(spike(top, top + QPointF(0.3, 2.2), 0.7), QColor(252, 250, 238), 0.4));
        const QPointF low(53.5 + i * 3.0, 24.5 + i * 0.9);
        dino.push_back(flat(spike(low, low + QPointF(0.3, -2.0), 0.7), QColor(252, 250, 238), 0.4));
    }
    dino.push_back(shaded(spike({50, 10}, {48, 5}, 1.3, -0.5), horn_colour, 0.6));
    dino.push_back(shaded(spike({54, 9.5}, {55, 4.5}, 1.3, 0.5), horn_colour, 0.6));
    dino.push_back(eye({53, 13}, 1.8, QColor(230, 150, 30)));
    dino.push_back(shaded(spike({44, 32}, {47, 36}, 1.2, 0.8), skin, 0.7));
    add_leg(dino, {Knot{{24, 35}, 5, 5}, Knot{{28, 44}, 3, 3}, Knot{{24, 52}, 1.8, 1.8}}, {30, 53}, skin);
    for (const QPointF spot : {QPointF(20, 28), QPointF(28, 26), QPointF(36, 27), QPointF(14, 27.5)})
        dino.push_back(flat(oval(spot, 1.4, 0.9), skin.darker(125), 0));
    paint_figure(painter, dino, QTransform());
}

void paint_avimimus(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xffa98ad8, 0xffecdcf6, 40);
    paint_sun(painter, {14, 10}, 4.5);
    paint_far_hills(painter, 0xffe2a070, 41, 7, random);
    paint_land(painter, 0xfff4aa48, 0xffd0782a, 42, 1.5);
    paint_pebbles(painter, QColor(226, 140, 60), 46, 10, random);
    // Dust kicked up behind the running feet.
    painter.setPen(Qt::NoPen);
    // Four puffs, each further left, higher, larger and fainter; puff 3 sits at (5, 46.4), 6 by
    // 3.8, with alpha 110. They are drawn straight onto the painter, before the shadow and the
    // bird.
    for (int puff = 0; puff < 4; ++puff) {
        painter.setBrush(QColor(250, 214, 160, 200 - puff * 30));
        painter.drawEllipse(QPointF(20 - puff * 5.0, 50 - puff * 1.2), 3.0 + puff, 2.0 + puff * 0.6);
    }
    paint_ground_shadow(painter, {40, 54}, 18);

    const QColor body_colour(222, 66, 56);
    Figure bird;
    // Tail feathers fan out in a rainbow.
    const std::array<QColor, 4> tail_colours{QColor(250, 210, 40), QColor(60, 180, 80), QColor(50, 120, 230),
                                             QColor(160, 70, 200)};
    // Four feathers from one root at (24, 30), at 160, 172, 184 and 196 degrees and from 20 down
    // to 17 long. They are pushed before the body tube, which starts at (22, 29) over the root.
    for (size_t i = 0; i < tail_colours.size(); ++i) {
        const qreal angle = 160 + qreal(i) * 12;
        bird.push_back(shaded(spike({24, 30}, along({24, 30}, angle, 20 - qreal(i)), 3, 1.5), tail_colours[i], 0.7));
    }
    add_leg(bird, {Knot{{34, 36}, 3.5, 3.5}, Knot{{28, 43}, 1.6, 1.6}, Knot{{22, 47}, 1.1, 1.1}}, {19, 50},
            QColor(220, 150, 40));
    const std::array<Knot, 5> spine{Knot{{22, 29}, 3, 3}, Knot{{32, 32}, 7, 6}, Knot{{41, 30}, 5.5, 5},
                                    Knot{{46, 21}, 2.4, 2.4}, Knot{{49, 14}, 2.2, 2.2}};
    bird.push_back(shaded(make_tube(spine, 1.1).outline, body_colour));
    // A teal neck ruff and a blue and yellow wing.
    bird.push_back(shaded(blob({{42, 26}, {46, 18}, {50, 17}, {49, 24}, {45, 30}}), QColor(40, 170, 170), 0.8));
    bird.push_back(shaded(blob({{26, 28}, {34, 25}, {44, 27}, {40, 33}, {30, 35}}), QColor(50, 110, 220), 0.9));
    bird.push_back(shaded(blob({{28, 31}, {36, 29}, {41, 31}, {35, 34}}), QColor(250, 214, 50), 0.6));
    bird.push_back(shaded(blob({{46, 13}, {50, 9}, {55, 10}, {57, 14}, {52, 16}, {47, 17}}), QColor(250, 200, 60)));
    bird.push_back(shaded(blob({{55, 11.5}, {61, 13.5}, {56, 15.5}}), QColor(240, 130, 40), 0.6));
    for (int i = 0; i < 3; ++i)
        bird.push_back(shaded(spike({47.0 + i * 1.5, 11.0 - i * 0.4}, {43.0 + i * 2.0, 4.0 + i * 0.6}, 1.1, -0.5),
                              QColor(240, 90, 170), 0.5));
    bird.push_back(eye({51.5, 12}, 1.6, QColor(60, 30, 10)));
    add_leg(bird, {Knot{{38, 35}, 3.5, 3.5}, Knot{{46, 41}, 1.7, 1.7}, Knot{{50, 49}, 1.1, 1.1}}, {56, 50},
            QColor(240, 170, 50));
    paint_figure(painter, bird, QTransform());
}

} // namespace brontolex::cards
