// SPDX-License-Identifier: GPL-3.0-or-later
// The card backs of the Card Back menu. A back is a pattern rather than a
// scene: a frame, a quiet ornament, and one motif mirrored about the middle,
// so no card looks different from another when it lies face down.

#include "card_drawings.h"
#include "card_scenery.h"
#include "figure_parts.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>

namespace brontolex::cards {

using namespace pictures;

namespace {

// Paints the three card backs the Card Back menu offers. Each back draws its frame with
// paint_card_frame, fills the returned inner rectangle with paint_lattice, then paints a Figure
// that is symmetric about x 40, the middle of the 80-wide card. mirror() maps x to card_width - x;
// add_pair uses it to give one part a flipped twin, and passing it to paint_figure flips a whole
// figure. None of the backs reads the SeededRandom it is handed, so a back comes out the same on
// every call.
QTransform mirror()
{
    return QTransform().translate(card_width, 0).scale(-1, 1);
}

// Pushes the part as given, then a copy with only its path flipped through mirror() and every
// other field unchanged; a point at x 22 gets its twin at x 58.
void add_pair(Figure &figure, const Part &left)
{
    figure.push_back(left);
    Part right = left;
    right.path = mirror().map(left.path);
    figure.push_back(right);
}

// A soft glow in the middle and a lattice of small diamonds over a ground colour.
void paint_lattice(QPainter &painter, const QRectF &inside, QColor ground, QColor diamond)
{
    // The glow's radius is 0.6 of the inner width: 43.2 for the 72-wide rectangle paint_card_frame
    // returns, so the lighter centre fades to the plain ground just short of the corners, which
    // are about 44.4 away.
    QRadialGradient glow(inside.center(), inside.width() * 0.6);
    glow.setColorAt(0, ground.lighter(135));
    glow.setColorAt(1, ground);
    painter.fillRect(inside, glow);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(inside);
    painter.setPen(Qt::NoPen);
    painter.setBrush(diamond);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 10; ++column) {
            // Even rows put their ten diamonds at x 4, 12 ... 76; odd rows shift half a step to 8
            // ... 80, and the clip cuts off the last of them. Rows are 7 apart, starting 3 below
            // the inner top, so with the frame's inside starting at y 4 they run from 7 to 56.
            const QPointF at(inside.center().x() + (column - 4.5 + (row % 2) * 0.5) * 8, inside.top() + 3 + row * 7);
            const std::array<QPointF, 4> corners{at + QPointF(0, -1.6), at + QPointF(1.3, 0), at + QPointF(0, 1.6),
                                                 at + QPointF(-1.3, 0)};
            painter.drawPolygon(corners.data(), int(corners.size()));
        }
    painter.restore();
}

void add_conifer(Figure &figure, QPointF base, qreal height, QColor leaf)
{
    QPainterPath trunk;
    trunk.addRect(QRectF(base.x() - height * 0.05, base.y() - height * 0.3, height * 0.1, height * 0.3));
    figure.push_back(shaded(trunk, QColor(120, 80, 44), 0.6));
    for (int tier = 0; tier < 4; ++tier) {
        // Four tiers, each starting 0.18 of the height lower and 0.07 of it wider at the foot than
        // the one above, with tiers 0 and 2 lighter. For height 36 at base y 47, the top tier
        // spans y 11 to about 22.5 and 5.8 either side, and the lowest spans y 30.4 to 42 and 13.3
        // either side.
        const qreal top = base.y() - height + tier * height * 0.18;
        const qreal span = height * (0.16 + tier * 0.07);
        const qreal bottom = top + height * 0.32;
        figure.push_back(shaded(blob({{base.x(), top},
                                      {base.x() + span * 0.6, bottom - height * 0.12},
                                      {base.x() + span, bottom},
                                      {base.x(), bottom - height * 0.04},
                                      {base.x() - span, bottom},
                                      {base.x() - span * 0.6, bottom - height * 0.12}}),
                                tier % 2 ? leaf : leaf.lighter(115), 0.7));
    }
}

} // namespace

void paint_tree_back(QPainter &painter, SeededRandom &)
{
    const QRectF inside = paint_card_frame(painter, QColor(50, 104, 52), QColor(240, 196, 60));
    paint_lattice(painter, inside, QColor(214, 236, 190), QColor(180, 214, 150));

    Figure grove;
    // A low green hill the trees stand on.
    grove.push_back(shaded(blob({{inside.left() - 4, inside.bottom() + 2},
                                 {20, 44},
                                 {40, 41},
                                 {60, 44},
                                 {inside.right() + 4, inside.bottom() + 2}}),
                           QColor(110, 176, 70), 0.8));
    add_conifer(grove, {40, 47}, 36, QColor(40, 120, 56));
    const QColor side_leaf(56, 140, 64);
    // The side trees are built apart and each of their parts is paired into grove, so the trees at
    // x 22 and 11 get twins at 58 and 69; the central tree at x 40 lies on the axis and is pushed
    // once.
    Figure side;
    add_conifer(side, {22, 49}, 24, side_leaf);
    add_conifer(side, {11, 52}, 14, side_leaf.lighter(110));
    for (const Part &part : side)
        add_pair(grove, part);
    paint_figure(painter, grove, QTransform());
}

void paint_triceratops_back(QPainter &painter, SeededRandom &)
{
    const QRectF inside = paint_card_frame(painter, QColor(150, 64, 30), QColor(60, 200, 200));
    paint_lattice(painter, inside, QColor(38, 70, 140), QColor(70, 110, 180));

    const QColor frill_colour(236, 140, 40);
    const QColor skin(190, 160, 110);
    Figure head;
    // Seen from the front: the frill a wide fan, two horns sweeping up and
    // out over the eyes, a beak at the bottom.
    QPainterPath frill;
    // The frill is the base ellipse plus eleven knobs at 20-degree steps from 170 to 370 degrees,
    // centred just inside its edge so that each pokes out. With y growing downwards, the knobs run
    // from the left over the top to the right and leave the lower edge smooth.
    frill.addEllipse(QPointF(40, 26), 24, 17);
    // Winding fill, set before simplified(), merges the overlapping ellipses into one outline;
    // odd-even fill would leave holes where they overlap.
    frill.setFillRule(Qt::WindingFill);
    for (int i = 0; i < 11; ++i) {
        const qreal a = qDegreesToRadians(170.0 + i * 20.0);
        frill.addEllipse(QPointF(40 + std::cos(a) * 23.5, 26 + std::sin(a) * 16.5), 2.6, 2.6);
    }
    head.push_back(shaded(frill.simplified(), frill_colour, 1.0));
    head.push_back(shaded(oval({40, 27}, 17, 11), frill_colour.lighter(115), 0.6));
    add_pair(head, shaded(spike({34, 24}, {20, 6}, 2.4, 2.5), horn_colour, 0.9));
    head.push_back(
        shaded(blob({{40, 19}, {49, 22}, {51, 34}, {46, 46}, {40, 50}, {34, 46}, {29, 34}, {31, 22}}), skin));
    head.push_back(
        shaded(blob({{40, 42}, {45, 44}, {43, 50}, {40, 52}, {37, 50}, {35, 44}}), QColor(100, 90, 84), 0.8));
    head.push_back(shaded(spike({40, 37}, {40, 29}, 2.2), horn_colour, 0.8));
    add_pair(head, flat(oval({38, 40}, 0.8, 0.6), ink, 0));
    paint_figure(painter, head, QTransform());
    // Each eye looks towards the middle, so they are painted mirrored too.
    const Figure eye{{oval({35, 29}, 1.9, 1.9), QColor(120, 70, 20), Finish::eye, 0}};
    paint_figure(painter, eye, QTransform());
    // add_pair would flip only the eye's path; painting the one-part figure a second time through
    // mirror() maps all of it, so the right eye is a full mirror image of the left.
    paint_figure(painter, eye, mirror());
}

void paint_spitter_back(QPainter &painter, SeededRandom &)
{
    const QRectF inside = paint_card_frame(painter, QColor(96, 44, 130), QColor(250, 210, 50));
    paint_lattice(painter, inside, QColor(34, 120, 120), QColor(60, 150, 146));

    // Two crested spitters face each other across the card; their spit meets
    // in a splash in the middle.
    const QColor skin(176, 196, 64);
    const QColor frill(232, 70, 50);
    Figure left;
    const std::array<Knot, 3> neck{Knot{{6, 58}, 5, 5}, Knot{{12, 40}, 4, 4}, Knot{{18, 30}, 3.6, 3.6}};
    left.push_back(shaded(blob({{6, 24}, {14, 16}, {24, 20}, {26, 30}, {22, 40}, {10, 42}, {4, 34}}), frill, 1.0));
    for (int i = 0; i < 5; ++i) {
        const QPointF from(16, 30);
        left.push_back(stroke({from, along(from, 100 + i * 40.0, 10)}, 0.6, frill.darker(150)));
    }
    left.push_back(shaded(make_tube(neck).outline, skin));
    left.push_back(shaded(blob({{15, 25}, {24, 22}, {33, 25}, {35, 28}, {28, 29}, {17, 32}}), skin));
    left.push_back(shaded(blob({{20, 30}, {27, 30}, {31, 33}, {26, 35}, {18, 34}}), skin.darker(110)));
    left.push_back(shaded(blob({{18, 23}, {20, 15}, {25, 14}, {28, 22}}), frill.lighter(110), 0.7));
    left.push_back(shaded(blob({{22, 23}, {25, 16}, {30, 16}, {32, 24}}), frill, 0.7));
    left.push_back({oval({22, 25.5}, 1.7, 1.7), QColor(230, 140, 20), Finish::eye, 0});
    for (int i = 0; i < 3; ++i)
        left.push_back(flat(oval({10.0 + i * 0.8, 46.0 - i * 6}, 2.2, 0.9, -60), skin.darker(145), 0));
    // The spray: a widening stream of drops from the open mouth.
    const QColor spit(150, 240, 90);
    // t runs 0, 0.25 ... 1, moving the drops from x 33.5 to 38 and growing them from 1.2 by 1.0 to
    // 1.8 by 1.5. It also swings y by plus or minus 2t about 28.5 (28.5, 29, 27.5, 30, 26.5), so
    // the stream widens. The last drop's edge reaches x 39.8 and its mirrored twin's reaches 40.2,
    // so the two streams meet.
    for (int i = 0; i < 5; ++i) {
        const qreal t = i / 4.0;
        const QPointF drop(33.5 + t * 4.5, 28.5 + (i % 2 ? 2.0 : -2.0) * t);
        left.push_back(shaded(oval(drop, 1.2 + t * 0.6, 1.0 + t * 0.5), spit, 0.5));
    }
    paint_figure(painter, left, QTransform());
    paint_figure(painter, left, mirror());
    // The splash's points pair up about x 40, such as 35 and 45 at y 27, so it is painted once,
    // over both streams.
    const Figure splash{shaded(
        blob({{40, 22}, {42, 26}, {45, 27}, {42.5, 30}, {43, 34}, {40, 32}, {37, 34}, {37.5, 30}, {35, 27}, {38, 26}}),
        spit.lighter(115), 0.6)};
    paint_figure(painter, splash, QTransform());
}

} // namespace brontolex::cards
