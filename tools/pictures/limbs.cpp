#include "limbs.h"

#include "add_ons.h"

#include <QtMath>

#include <array>
#include <cmath>

namespace brontolex::pictures {

namespace {

const QColor claw_colour(250, 244, 226);

QPainterPath merged(QPainterPath a, const QPainterPath& b)
{
    a.addPath(b);
    a.setFillRule(Qt::WindingFill);
    return a.simplified();
}

} // namespace

void add_walking_leg(Figure& figure, const SpeciesLook& look, QPointF hip, QColor skin, qreal stride)
{
    const qreal length = -hip.y();
    const qreal bulk = look.limb_bulk;
    auto place = [&](qreal x, qreal y) { return hip + QPointF((x + stride * y) * length, y * length); };
    const qreal thigh = std::max(length * 0.2, look.body_depth * 0.34) * bulk;
    const std::array<Knot, 4> leg{Knot{place(0, 0), thigh, thigh},
                                  Knot{place(0.16, 0.42), length * 0.1 * bulk, length * 0.1 * bulk},
                                  Knot{place(-0.04, 0.78), length * 0.055 * bulk, length * 0.055 * bulk},
                                  Knot{place(0.02, 0.95), length * 0.055 * bulk, length * 0.055 * bulk}};
    QPainterPath shape = make_tube(leg).outline;
    const qreal toe = length * 0.04 * bulk;
    const std::array<Knot, 2> front_toe{Knot{place(0.02, 0.95), toe, toe}, Knot{place(0.3, 1.0) - QPointF(0, toe), toe * 0.7, toe * 0.7}};
    const std::array<Knot, 2> back_toe{Knot{place(0.02, 0.95), toe, toe}, Knot{place(-0.1, 1.0) - QPointF(0, toe * 0.8), toe * 0.6, toe * 0.6}};
    shape = merged(merged(shape, make_tube(front_toe).outline), make_tube(back_toe).outline);
    figure.push_back({shape, skin, Finish::shaded, 1.5});
    const QPointF toe_tip = place(0.3, 1.0) - QPointF(0, toe);
    figure.push_back({spike(toe_tip, toe_tip + QPointF(toe * 1.8, toe * 0.8), toe * 0.55, toe * 0.2), claw_colour, Finish::flat, 0.9});
    if (look.features & sickle_claw) {
        const QPointF root = place(0.1, 0.93);
        figure.push_back({spike(root, root + QPointF(length * 0.14, -length * 0.1), toe * 0.8, length * 0.06),
                          claw_colour, Finish::shaded, 1.2});
    }
}

void add_pillar_leg(Figure& figure, const SpeciesLook& look, QPointF top, qreal length, QColor skin, qreal stride)
{
    auto place = [&](qreal x, qreal y) { return top + QPointF((x + stride * y) * length, y * length); };
    // A broad thigh that narrows to a straight, elephant-like column: a
    // column as wide as the thigh reads as a balloon, not a leg.
    const qreal thick = std::max(length * 0.16, look.body_depth * 0.2) * look.limb_bulk;
    const std::array<Knot, 4> leg{Knot{place(0, 0), thick * 1.1, thick * 1.1},
                                  Knot{place(0.04, 0.45), thick * 0.68, thick * 0.68},
                                  Knot{place(0, 0.82), thick * 0.56, thick * 0.56},
                                  Knot{QPointF(place(0.02, 1).x(), -thick * 0.5), thick * 0.64, thick * 0.64}};
    figure.push_back({make_tube(leg).outline, skin, Finish::shaded, 1.5});
    for (int nail = 0; nail < 3; ++nail) {
        const QPointF at(place(0.02, 1).x() + thick * (0.05 + nail * 0.22), -thick * 0.12);
        figure.push_back({oval(at, thick * 0.13, thick * 0.1), claw_colour, Finish::flat, 0.8});
    }
}

void add_arm(Figure& figure, const SpeciesLook& look, QPointF chest, QColor skin, qreal swing)
{
    const qreal length = look.front_leg;
    const qreal bulk = look.limb_bulk;
    const qreal thick = (length * 0.15 + look.body_depth * 0.04) * bulk;
    const bool winged = look.features & wings;
    const QPointF elbow = winged ? chest + QPointF(-length * 0.5, -length * 0.5)
                                 : chest + QPointF(length * (0.05 + swing), length * 0.5);
    const QPointF wrist = winged ? elbow + QPointF(length * 0.2, -length * 0.6)
                                 : elbow + QPointF(length * 0.42, length * (0.1 - swing));
    const std::array<Knot, 3> arm{Knot{chest, thick, thick}, Knot{elbow, thick * 0.7, thick * 0.7},
                                  Knot{wrist, thick * 0.55, thick * 0.55}};
    const QColor feather_colour = QColor::fromRgb(look.accent);
    if (winged) {
        // Flight feathers fan out from the raised arm, longest at the wrist.
        const int count = 11;
        for (int i = count - 1; i >= 0; --i) {
            const qreal t = qreal(i) / (count - 1);
            const QPointF root = t < 0.5 ? wrist + (elbow - wrist) * (t * 2) : elbow + (chest - elbow) * (t * 2 - 1);
            const QPointF tip = along(root, 135 + t * 65, length * (1.7 - t * 0.9));
            figure.push_back({feather(root, tip, 0.16), i % 2 ? skin.lighter(112) : skin, Finish::shaded, 1.0});
            figure.push_back({feather(root + (tip - root) * 0.6, tip, 0.18), feather_colour, Finish::flat, 0});
        }
        const std::array<QPointF, 5> coverts{chest + QPointF(-thick, thick), elbow + QPointF(-thick, -thick * 0.5),
                                             wrist + QPointF(0, -thick), wrist + QPointF(-length * 0.2, length * 0.3),
                                             chest + QPointF(-length * 0.4, length * 0.1)};
        figure.push_back({smooth_closed(coverts), skin.lighter(108), Finish::shaded, 1.2});
    } else if (look.features & feathers) {
        // Quill feathers hang back from the whole arm like a folded wing,
        // longest at the hand, each one its own shape: bunched at the wrist
        // they read as something held.
        const QPointF hand = wrist + (wrist - elbow) * 0.35;
        const int count = 9;
        for (int i = count - 1; i >= 0; --i) {
            const qreal t = qreal(i) / (count - 1); // 0 at the hand, 1 at the shoulder
            const QPointF root = t < 0.6 ? hand + (elbow - hand) * (t / 0.6) : elbow + (chest - elbow) * ((t - 0.6) / 0.4);
            const qreal reach = length * (0.78 - t * 0.42);
            const QPointF tip = along(root, 232 - t * 40, reach);
            const QColor vane = i % 2 ? skin.lighter(110) : skin.darker(104);
            figure.push_back({feather(root, tip, 0.17), vane, Finish::shaded, 1.0});
            figure.push_back({feather(root + (tip - root) * 0.55, tip, 0.2), feather_colour, Finish::flat, 0});
        }
    }
    figure.push_back({make_tube(arm).outline, skin, Finish::shaded, 1.4});

    const bool claws = look.features & big_claws;
    const int fingers = look.features & two_fingers ? 2 : 3;
    if (look.features & hoof_hands) {
        // Short, blunt fingers bound together, each ending in a little hoof:
        // a hand for walking on, not for grabbing.
        for (int i = fingers - 1; i >= 0; --i) {
            const QPointF tip = along(wrist, -62 - i * 14, length * 0.24);
            const std::array<Knot, 2> digit{Knot{wrist, thick * 0.34, thick * 0.34}, Knot{tip, thick * 0.3, thick * 0.3}};
            figure.push_back({make_tube(digit).outline, i == 0 ? skin : skin.darker(108), Finish::shaded, 1.0});
            figure.push_back({oval(tip + (tip - wrist) * 0.12, thick * 0.3, thick * 0.22,
                                   qRadiansToDegrees(std::atan2(tip.y() - wrist.y(), tip.x() - wrist.x())) + 90),
                              claw_colour.darker(112), Finish::shaded, 0.9});
        }
    } else {
        const qreal finger = length * (claws ? 0.55 : 0.3);
        for (int i = 0; i < fingers; ++i) {
            const qreal angle = (winged ? 10 : -30) - i * 22;
            figure.push_back({spike(wrist, along(wrist, angle, finger), thick * (claws ? 0.3 : 0.35), claws ? -finger * 0.25 : 0),
                              claws ? claw_colour : skin.darker(110), Finish::shaded, 1.0});
        }
    }
    if (look.features & thumb_spike)
        // Iguanodon's thumb is a weapon: a cone that stands up from the hand.
        figure.push_back({spike(wrist + QPointF(thick * 0.2, -thick * 0.2), along(wrist, 82, length * 0.46), thick * 0.62,
                                -length * 0.04),
                          claw_colour, Finish::shaded, 1.3});
    if (look.features & thumb_claw) {
        // The prosauropods' thumb: a big claw hooked forward and down like a
        // sickle, for raking branches, not a cone standing up.
        const QPointF root = wrist + QPointF(thick * 0.3, -thick * 0.1);
        const QPointF tip = root + QPointF(length * 0.46, length * 0.2);
        figure.push_back({spike(root, tip, thick * 0.5, -length * 0.16), claw_colour, Finish::shaded, 1.3});
    }
}

} // namespace brontolex::pictures
