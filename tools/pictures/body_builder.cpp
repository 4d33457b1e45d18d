// SPDX-License-Identifier: GPL-3.0-or-later
#include "body_builder.h"

#include "add_ons.h"
#include "heads.h"
#include "limbs.h"

#include <QtMath>

#include <array>
#include <cmath>
#include <vector>

namespace brontolex::pictures {

namespace {

void append(Figure &figure, const Figure &more, const QTransform &place)
{
    for (const auto &part : more)
        figure.push_back({place.map(part.path), part.colour, part.finish, part.outline});
}

// Tail, body and neck are one tube, so the animal reads as one smooth shape.
Tube body_tube(const SpeciesLook &look, QPointF hip, QPointF shoulder, QPointF neck_mid, QPointF neck_end)
{
    const qreal depth = look.body_depth;
    const qreal body_angle = qRadiansToDegrees(std::atan2(hip.y() - shoulder.y(), shoulder.x() - hip.x()));
    // A biped's tail carries on the line of its back; a four-legged animal's
    // tail falls away from its hips.
    const bool biped = look.plan == Plan::biped;
    const qreal tail_way = 180 + (biped ? std::min(body_angle, 15.0) : 12.0) - look.tail_lift;
    const qreal tail = look.tail_len;
    // Long tails thin out; a biped's keeps some body so it never ends in a stick.
    const qreal slender = std::clamp(2.2 * look.body_len / tail, biped ? 0.75 : 0.0, 1.0);
    const qreal neck = look.neck_width / 2;
    const qreal keel = look.detail.neck_keel;
    // A whip tail is thin long before its end; a giant's whip thins from
    // not far past its root, so the lash is the longest thin end of all.
    const bool lash = look.features & whip_tail;
    const qreal whip = lash ? (biped ? 0.09 : 0.07) : 0.17;
    const qreal thin_from = lash && !biped ? 0.36 : 0.6;
    // ... and narrows steadily from the hips, so the lash grows out of it
    // instead of sticking out of a thick tail.
    const qreal root = lash && !biped ? 0.24 : 0.34;
    // A thick tail stays deep to the middle and ends blunt.
    const qreal girth = look.detail.tail_girth;
    const qreal tip = biped ? depth * 0.05 : 0.5 + depth * 0.06 * (girth - 1);
    // A pot belly hangs low between the legs of an upright animal.
    const qreal belly = look.features & pot_belly ? 0.8 : 0.6;
    const QPointF belly_sag = look.features & pot_belly ? QPointF(depth * 0.2, depth * 0.22) : QPointF(0, depth * 0.06);
    std::vector<Knot> knots{
        Knot{along(hip, tail_way - look.tail_lift * 1.5, tail), tip, tip},
        Knot{along(hip, tail_way - look.tail_lift * thin_from, tail * thin_from), depth * whip * slender * girth,
             depth * whip * slender * girth},
        Knot{along(hip, tail_way, tail * 0.26), depth * root * std::sqrt(girth), depth * root * std::sqrt(girth)},
        Knot{hip, depth * 0.46, depth * 0.5},
        Knot{(hip + shoulder) / 2 + belly_sag, depth * 0.5, depth * belly},
        Knot{shoulder, depth * 0.42, depth * 0.46},
        Knot{neck_mid, neck * 1.1, neck * (1.1 + keel)},
        Knot{neck_end, neck * 0.9, neck * 0.9},
    };
    // A keeled neck stays deep to just behind the head, then narrows to it
    // in a short throat, so that the small head's crown stands clear of the
    // neck's top.
    if (keel > 0) {
        const QPointF near_head = neck_mid + (neck_end - neck_mid) * 0.75;
        knots.insert(knots.end() - 1, Knot{near_head, neck, neck * (1 + keel * 0.9)});
        const qreal throat = std::min(neck * 0.9, look.head_size * 0.22);
        knots.back() = Knot{neck_end, throat, throat};
    }
    // A neck with a root of its own leaves the chest in a clear step and
    // keeps its width along its length, so it never reads as a wedge drawn
    // out of the body.
    if (look.detail.neck_root > 0) {
        const qreal root_way = look.neck_angle + look.detail.neck_bend;
        knots.insert(knots.begin() + 6, Knot{along(shoulder, root_way, look.neck_len * look.detail.neck_root),
                                             neck * 1.2, neck * (1.25 + keel)});
    }
    // A downy coat shows as fluff on the outline: longest on an animal
    // with no quill feathers at all, shorter under a raptor's feathers.
    const bool downy = look.features & fuzz;
    const bool quills = look.features & feathers;
    return make_tube(knots, downy ? depth * (quills ? 0.14 : 0.22) * look.detail.down : quills ? depth * 0.07 : 0);
}

} // namespace

Figure build_figure(const SpeciesLook &look, SeededRandom &random, QPointF *snout)
{
    const bool biped = look.plan == Plan::biped;
    const QColor skin = QColor::fromRgb(look.skin);
    const QColor far_skin = skin.darker(128);
    const qreal depth = look.body_depth;

    const QPointF hip(0, -look.hind_leg);
    const QPointF shoulder = biped ? along(hip, look.tilt, look.body_len) : QPointF(look.body_len, -look.front_leg);
    // A strongly bent neck leans back from the shoulder and forward again
    // at the head, which it carries down: Coelophysis' S-curve.
    const qreal bend = look.detail.neck_bend;
    const QPointF neck_mid = along(shoulder, look.neck_angle + bend, look.neck_len * 0.5);
    const QPointF neck_end = along(neck_mid, look.neck_angle - bend, look.neck_len * 0.5);
    const Tube body = body_tube(look, hip, shoulder, neck_mid, neck_end);

    const HeadSketch head = sketch_head(look);
    const QTransform head_place = QTransform()
                                      .translate(neck_end.x(), neck_end.y())
                                      .rotate(look.head_angle)
                                      .scale(look.head_size, look.head_size);
    const QPainterPath head_skin = head_place.map(head.skin);
    if (snout != nullptr)
        *snout = head_place.map(QPointF(0.3 + 0.75 * look.detail.snout, 0));

    const QPointF chest = shoulder + QPointF(depth * 0.12, depth * 0.28);
    Figure figure;
    const QPointF far_side(depth * 0.2, 0);
    if (biped) {
        // In a running leap the far leg pushes off well behind the hips; a
        // runner's far leg swings back as far as the near one reaches forward,
        // and may kick its foot up off the ground behind it.
        add_walking_leg(figure, look, hip + far_side, far_skin, -0.14 - look.detail.leap * 0.005 - look.detail.stride,
                        0, look.detail.kick);
        // A tiny two-fingered arm on the far side stays hidden behind the
        // chest: its claws peeping out beside the near hand's made one hand
        // of too many fingers.
        if (!(look.features & two_fingers) || look.front_leg >= depth * 0.55)
            add_arm(figure, look, chest + QPointF(depth * 0.1, -depth * 0.05), far_skin, 0.15);
    } else {
        add_pillar_leg(figure, look, hip + far_side, look.hind_leg, far_skin, -0.1);
        // The far front leg steps back a little, so that under a low head it
        // reads as a leg and not as a fold of the throat.
        add_pillar_leg(figure, look, shoulder - far_side * 0.6, look.front_leg, far_skin, -0.02);
    }
    add_back_behind(figure, body, look);

    // A head on a keeled neck is smaller than the neck is deep: it keeps its
    // own outline over the neck's end, or it would melt into the neck.
    if (head.behind.empty() && look.detail.neck_keel == 0) {
        QPainterPath whole = body.outline;
        whole.addPath(head_skin);
        whole.setFillRule(Qt::WindingFill);
        figure.push_back({whole.simplified(), skin, Finish::shaded, 1.7});
        add_marks(figure, body, look, random);
    } else {
        figure.push_back({body.outline, skin, Finish::shaded, 1.7});
        add_marks(figure, body, look, random);
        append(figure, head.behind, head_place);
        figure.push_back({head_skin, skin, Finish::shaded, 1.7});
    }
    append(figure, head.over, head_place);

    if (biped && look.detail.leap > 0) {
        // A leg swung forward in a leap is painted over the arm's feathers,
        // so that its raised foot and claw show whole.
        add_arm(figure, look, chest, skin, 0);
        add_walking_leg(figure, look, hip, skin, 0.1 + look.detail.stride, look.detail.leap);
    } else if (biped) {
        add_walking_leg(figure, look, hip, skin, 0.1 + look.detail.stride);
        add_arm(figure, look, chest, skin, 0);
    } else {
        add_pillar_leg(figure, look, hip, look.hind_leg, skin, 0.08);
        add_pillar_leg(figure, look, shoulder, look.front_leg, skin, -0.06);
    }
    add_back_over(figure, body, look);
    return figure;
}

} // namespace brontolex::pictures
