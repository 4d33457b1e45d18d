// SPDX-License-Identifier: GPL-3.0-or-later
// The faces that show one telling part of the animal up close: a head full
// of teeth, a row of plates, a clawed hand, a horned head.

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

// White teeth along a jaw edge, pointing one way (down from the upper jaw,
// up from the lower one).
void add_teeth(Figure &figure, QPointF from, QPointF to, int count, QPointF point, qreal width)
{
    // Paints the four card faces that show one part of an animal up close. Each face first paints
    // its scenery with the card_scenery painters, whose far hills, tufts and pebbles are the only
    // users of the SeededRandom. It then pushes the parts of one Figure from back to front and
    // paints it once with the identity transform. Neck, arm and back begin beyond the card's
    // edges. add_teeth serves both of the tyrannosaur's jaws.
    for (int i = 0; i < count; ++i) {
        // Teeth sit at the middles of count equal slices of the edge; for count 6 they fall at
        // 1/12, 3/12 ... 11/12 of the way from from to to. A count of zero adds none.
        const QPointF base = between(from, to, (i + 0.5) / count);
        // size falls linearly from 1 to 1 - 0.35 (count - 1) / count, about 0.71 for six teeth and
        // 0.70 for seven, and it scales both the tip offset and the base width.
        const qreal size = 1.0 - 0.35 * qreal(i) / count; // smaller towards the snout
        // The tip is base plus point times size, so point gives both the direction and the full
        // length of the first tooth.
        figure.push_back({spike(base, base + point * size, width * size), QColor(252, 250, 238), Finish::flat, 0.6});
    }
}

} // namespace

void paint_tyrannosaur(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xff3d84d6, 0xffcfe8f6, 46);
    paint_cloud(painter, {66, 7}, 6);
    paint_land(painter, 0xffcddc52, 0xff92ad2c, 47, 2);
    paint_tufts(painter, QColor(110, 130, 30), 50, 14, random);

    const QColor skin(142, 146, 152);
    Figure head;
    // The neck runs off the bottom edge; the jaws open wide to the right.
    head.push_back(shaded(blob({{-8, 64}, {-6, 30}, {8, 18}, {22, 18}, {30, 34}, {30, 64}}), skin.darker(110)));
    // The dark mouth goes in before both jaws, so it shows only in the gap between them.
    head.push_back(flat(blob({{24, 32}, {50, 30}, {75, 26}, {70, 48}, {50, 46}, {32, 42}}), QColor(120, 20, 30), 0));
    head.push_back(shaded(blob({{34, 42}, {48, 40}, {62, 44}, {58, 47}, {44, 46}}), QColor(226, 110, 130), 0.7));
    head.push_back(
        shaded(blob({{14, 33}, {28, 33}, {46, 39}, {64, 45}, {71, 48}, {68, 53}, {50, 53}, {30, 49}, {14, 43}}), skin));
    add_teeth(head, {33, 40}, {68, 48}, 6, {0.3, -4.8}, 1.3);
    head.push_back(shaded(blob({{6, 24},
                                {11, 11},
                                {25, 6},
                                {44, 8},
                                {62, 13},
                                {75, 17},
                                {79, 23},
                                {75, 29},
                                {56, 30},
                                {40, 32},
                                {26, 35},
                                {12, 35},
                                {5, 31}}),
                          skin));
    // Upper teeth point down 5.4 and are pushed after the upper jaw, so they lie over it; the six
    // lower teeth, pushed before the upper jaw, can have their tips covered by it.
    add_teeth(head, {32, 32}, {74, 28}, 7, {0.2, 5.4}, 1.4);
    head.push_back(
        shaded(blob({{23, 14.5}, {29, 11}, {37, 11.5}, {39, 13.5}, {31, 14}, {26, 16}}), skin.darker(125), 0.8));
    head.push_back(eye({30, 17}, 2.8, QColor(236, 160, 30)));
    head.push_back(flat(oval({72, 20}, 1.4, 0.9, -20), ink, 0));
    head.push_back(stroke({{44, 18}, {52, 19}, {60, 21}}, 0.7));
    head.push_back(stroke({{14, 26}, {18, 29}, {24, 30}}, 0.7));
    head.push_back(stroke({{36, 47}, {48, 50}, {60, 50}}, 0.6));
    paint_figure(painter, head, QTransform());
}

void paint_stegosaur(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xfffbeaf0, 0xfff6d4dc, 30);
    paint_land(painter, 0xfff4c8d2, 0xffe3a4b2, 31, 1.5);
    paint_pebbles(painter, QColor(226, 168, 180), 34, 10, random);

    // The back is a long grey hill; the plates stand on it in two rows,
    // the far row darker and between the near ones.
    const auto back_y = [](qreal x) { return 37 + std::pow((x - 42) / 46, 2) * 20; };
    const QColor plate(244, 140, 36);
    Figure back;
    const auto add_plate = [&](qreal x, qreal height, qreal lean, QColor colour) {
        // Each plate's base sits 2 below the back line, and the hide pushed after the plates
        // covers that base. back_y is a parabola lowest at x 42, where it gives 37; at x -4 it
        // gives 57, and at x 84 about 53.7.
        const qreal y = back_y(x) + 2;
        const qreal half = height * 0.42;
        back.push_back(shaded(blob({{x - half, y},
                                    {x - half * 0.7 + lean * 0.4, y - height * 0.55},
                                    {x + lean, y - height},
                                    {x + half * 0.8 + lean * 0.4, y - height * 0.5},
                                    {x + half, y}}),
                              colour));
        back.push_back(stroke({{x, y - 1}, {x + lean * 0.5, y - height * 0.55}, {x + lean * 0.85, y - height * 0.85}},
                              0.6, colour.darker(160)));
    };
    // The far row goes in first and darker, losing 0.08 of height per unit of distance from x 42:
    // at x 14 it is 12.76 high.
    for (const qreal x : {14.0, 33.0, 52.0, 70.0})
        add_plate(x, 15 - std::abs(x - 42) * 0.08, -1.5, plate.darker(125));
    // The near row is pushed after the far one and falls between its plates: 21 high at x 42 and
    // 16.44 at x 4.
    for (const qreal x : {4.0, 23.0, 42.0, 61.0, 79.0})
        add_plate(x, 21 - std::abs(x - 42) * 0.12, -2, plate);
    QPainterPath hide;
    hide.moveTo(-4, 64);
    // The back line is sampled every 4 from x -4 to 84, 23 points in all, then closed down to y
    // 64, below the card.
    for (qreal x = -4; x <= 84; x += 4)
        hide.lineTo(x, back_y(x));
    hide.lineTo(84, 64);
    hide.closeSubpath();
    const QColor skin(138, 142, 150);
    back.push_back(shaded(hide, skin));
    // Knobbly skin on the back.
    for (int i = 0; i < 9; ++i) {
        const qreal x = 6 + i * 8.5;
        back.push_back(shaded(oval({x, back_y(x) + 6 + (i % 2) * 4}, 2.2, 1.5), skin.lighter(112), 0.5));
    }
    paint_figure(painter, back, QTransform());
}

void paint_troodon(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xff4a90dc, 0xffd2ecf6, 46);
    paint_sun(painter, {12, 10}, 5);
    paint_land(painter, 0xff86bf4a, 0xff4f8a2e, 46, 1.5);
    paint_tufts(painter, QColor(50, 100, 30), 48, 18, random);

    const QColor skin(150, 152, 160);
    const QColor claw(255, 112, 168);
    Figure hand;
    const std::array<Knot, 3> arm{Knot{{-4, 66}, 8, 8}, Knot{{18, 48}, 7, 7}, Knot{{32, 37}, 6, 6}};
    hand.push_back(shaded(make_tube(arm).outline, skin.darker(108)));
    // Three long fingers spread from the palm, each ending in a hooked claw.
    struct Finger
    {
        std::array<Knot, 3> knots;
        QPointF claw_tip;
    };
    const std::array<Finger, 3> fingers{{
        {{Knot{{34, 32}, 3.4, 3.4}, Knot{{39, 20}, 2.8, 2.8}, Knot{{43, 12}, 2.1, 2.1}}, {55, 5}},
        {{Knot{{37, 34}, 3.6, 3.6}, Knot{{49, 27}, 3.0, 3.0}, Knot{{57, 23}, 2.2, 2.2}}, {71, 22}},
        {{Knot{{37, 38}, 3.4, 3.4}, Knot{{49, 39}, 2.8, 2.8}, Knot{{56, 39}, 2.1, 2.1}}, {67, 47}},
    }};
    hand.push_back(shaded(oval({35, 35}, 7, 6, -30), skin));
    for (const Finger &finger : fingers)
        hand.push_back(shaded(make_tube(finger.knots).outline, skin));
    // Claws get their own loop after every finger, so no finger is listed over a claw. Each claw's
    // base is pulled 5% back from the fingertip towards the middle knot: for the first finger, end
    // (43, 12) and knot (39, 20) give (42.8, 12.4), which tucks the claw into the finger.
    for (const Finger &finger : fingers) {
        const QPointF end = finger.knots.back().at;
        hand.push_back(shaded(spike(end - (end - finger.knots[1].at) * 0.05, finger.claw_tip, 2.3, -3.2), claw, 0.9));
    }
    for (const Finger &finger : fingers) {
        const QPointF knuckle = finger.knots[1].at;
        // across is the first-to-last knot vector turned through a right angle and scaled by 0.12.
        // For the first finger, (9, -20) becomes (-20, -9) and then (-2.4, -1.08), so the crease
        // through the middle knot is about 5.3 long.
        const QPointF across =
            QPointF(finger.knots[2].at.y() - finger.knots[0].at.y(), finger.knots[0].at.x() - finger.knots[2].at.x())
            * 0.12;
        hand.push_back(stroke({knuckle - across, knuckle + across}, 0.6));
    }
    for (const QPointF scale : {QPointF(20, 50), QPointF(12, 56), QPointF(26, 44), QPointF(31, 36)})
        hand.push_back(flat(oval(scale, 1.1, 0.8), skin.darker(125), 0));
    paint_figure(painter, hand, QTransform());
}

void paint_triceratops(QPainter &painter, SeededRandom &random)
{
    paint_sky(painter, 0xff4a90dc, 0xffd2ecf6, 44);
    paint_cloud(painter, {68, 8}, 5);
    paint_far_hills(painter, 0xff94b4cc, 44, 8, random);
    paint_land(painter, 0xff86bf4a, 0xff4f8a2e, 45, 1.5);
    paint_tufts(painter, QColor(50, 100, 30), 48, 14, random);

    const QColor skin(132, 136, 142);
    const QColor shield = skin.lighter(118);
    Figure head;
    head.push_back(shaded(blob({{-6, 64}, {-4, 44}, {14, 40}, {30, 50}, {30, 64}}), skin.darker(112)));
    // The frill stands up behind the head like a shield, knobs along its rim.
    const std::array<QPointF, 9> rim{QPointF(26, 44), QPointF(14, 46), QPointF(5, 38),  QPointF(2, 24), QPointF(7, 11),
                                     QPointF(18, 3),  QPointF(31, 3),  QPointF(40, 12), QPointF(42, 26)};
    head.push_back(shaded(smooth_closed(rim), shield, 1.1));
    // i runs from 1 to 7, giving seven knobs, from between rim[1] and rim[2] to between rim[7] and
    // rim[8]; the stretch from rim[0] to rim[1] gets none.
    for (size_t i = 1; i + 1 < rim.size(); ++i)
        head.push_back(shaded(oval(between(rim[i], rim[i + 1], 0.5), 2.0, 2.0), horn_colour, 0.6));
    // Five ribs, for rim[2] to rim[6], each running from (30, 32) three quarters of the way to its
    // rim point.
    for (size_t i = 2; i + 2 < rim.size(); ++i)
        head.push_back(stroke({{30, 32}, between(QPointF(30, 32), rim[i], 0.75)}, 0.6, shield.darker(140)));
    head.push_back(shaded(
        blob({{22, 30}, {36, 25}, {52, 29}, {63, 35}, {70, 40}, {70, 48}, {62, 53}, {44, 54}, {30, 50}, {20, 42}}),
        skin));
    // A hooked beak, a short nose horn and the long brow horns.
    head.push_back(
        shaded(blob({{66, 37}, {73, 40}, {77, 46}, {74, 52}, {70, 54}, {68, 48}, {65, 44}}), QColor(84, 78, 74), 0.9));
    head.push_back(stroke({{44, 49}, {56, 50}, {67, 48}}, 0.8));
    head.push_back(shaded(spike({62, 36}, {65, 25}, 2.6, -1), horn_colour, 0.9));
    // The far brow horn is darker and is pushed before the near one, which is longer and thicker.
    head.push_back(shaded(spike({34, 29}, {54, 4}, 2.4, -2.5), horn_colour.darker(112), 0.9));
    head.push_back(shaded(spike({41, 30}, {70, 6}, 2.9, -2.5), horn_colour, 0.9));
    head.push_back(shaded(spike({30, 46}, {24, 53}, 1.8, 0.5), horn_colour, 0.7));
    head.push_back(eye({41, 36}, 2.6));
    head.push_back(stroke({{36, 32}, {41, 31}, {46, 33}}, 0.8));
    head.push_back(flat(oval({67, 41}, 1.0, 0.8), ink, 0));
    paint_figure(painter, head, QTransform());
}

} // namespace brontolex::cards
