// SPDX-License-Identifier: GPL-3.0-or-later
#include "limbs.h"

#include "add_ons.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace brontolex::pictures {

namespace {

const QColor claw_colour(250, 244, 226);

QPainterPath merged(QPainterPath a, const QPainterPath &b)
{
    a.addPath(b);
    a.setFillRule(Qt::WindingFill);
    return a.simplified();
}

// A grasping hand seen from the side. The palms face each other, so we see
// the back of the near hand: it carries on the line of the forearm, at most
// a little below it, never bent down at the wrist like a paw held palm-down.
// The fingers point forward, fanned a little one above the other: the short
// thumb on top angled forward and up, the long second finger in the middle,
// the third below it. Each ends in a claw that curves down from its tip.
void add_grasping_hand(Figure &figure, const SpeciesLook &look, ArmJoints joints, qreal thick, QColor skin, int fingers)
{
    const qreal length = look.front_leg;
    const bool claws = look.features & big_claws;
    const qreal finger = length * (claws ? 0.3 : 0.28) * look.detail.hand;
    const qreal claw = finger * (claws ? 1.1 : 0.55) * look.detail.claw;
    // Longer claws hang further down, like scythes; an ostrich dinosaur's
    // run nearly straight on from its fingers, and a rake of long fingers
    // ends in claws that barely curve at all.
    const bool rake = look.features & long_fingers;
    const qreal hook = rake ? 4 : (look.head == Head::ostrich ? 12 : 34) + 14 * look.detail.claw;
    const QPointF wrist = joints.wrist;
    const qreal forearm = qRadiansToDegrees(std::atan2(joints.elbow.y() - wrist.y(), wrist.x() - joints.elbow.x()));
    const qreal way = forearm - 8;
    const QPointF up = along(QPointF(0, 0), way + 90, 1);
    // A two-fingered hand spreads its fingers wider apart, the thumb nearly
    // as long as the other, and makes them stouter than a slim arm would:
    // two bold, clawed fingers read at a glance where three thin ones blur.
    const bool pair = fingers == 2;
    const qreal stout = pair ? std::max(thick, look.body_depth * 0.14) * 1.3 : thick;
    const QPointF knuckles = along(wrist, way, finger * 0.3);
    const std::array<Knot, 2> back{Knot{wrist, thick * 0.5, thick * 0.5}, Knot{knuckles, stout * 0.4, stout * 0.4}};
    figure.push_back({make_tube(back).outline, skin, Finish::shaded, 0.9});
    struct Digit
    {
        QPointF root;
        qreal turn;  // degrees up from the back of the hand
        qreal reach; // against the longest finger
    };
    // The rake's three fingers are nearly one length, the thumb too, and
    // spread evenly, each one stout enough to count.
    const qreal thumb_turn = pair ? 42.0 : rake ? 16.0 : 30.0;
    const qreal thumb_reach = pair ? 0.75 : rake ? 0.88 : 0.5;
    const Digit thumb{along(wrist, way, finger * 0.16) + up * thick * 0.2, thumb_turn, thumb_reach};
    const Digit second{knuckles + up * thick * 0.06, pair ? -8.0 : 2.0, 1.0};
    const Digit third{knuckles - up * thick * 0.14, rake ? -14.0 : -16.0, rake ? 0.94 : 0.8};
    // Drawn from the lowest up, so the thumb lies over the second finger.
    std::vector<Digit> digits;
    if (fingers > 2)
        digits.push_back(third);
    digits.push_back(second);
    digits.push_back(thumb);
    for (const Digit &digit : digits) {
        const qreal angle = way + digit.turn;
        const qreal reach = finger * digit.reach * 0.7;
        const QPointF knuckle = along(digit.root, angle, reach * 0.55);
        // An ordinary finger bends down a little at its last joint; the
        // rake's run straight.
        const qreal bend = rake ? 0 : 10;
        const QPointF tip = along(knuckle, angle - bend, reach * 0.45);
        const qreal width = pair || rake ? 1.3 : 1.0;
        const std::array<Knot, 3> bones{Knot{digit.root, stout * 0.24 * width, stout * 0.24 * width},
                                        Knot{knuckle, stout * 0.19 * width, stout * 0.19 * width},
                                        Knot{tip, stout * 0.15 * width, stout * 0.15 * width}};
        figure.push_back({make_tube(bones).outline, digit.turn > 20 ? skin.lighter(106) : skin.darker(108 - digit.turn),
                          Finish::shaded, 0.9});
        // A big thumb claw is a hunter's hook: longer, thicker and curled
        // further down than the other fingers' claws.
        const bool is_thumb = digit.turn > 20;
        const qreal grow = is_thumb ? qreal(look.detail.thumb) : 1.0;
        const qreal size = claw * (is_thumb ? 0.85 : 1.0) * grow;
        figure.push_back({spike(tip, along(tip, angle - bend - hook - 24 * (grow - 1), size),
                                stout
                                    * (claws  ? 0.26
                                       : pair ? 0.3
                                              : 0.18)
                                    * std::sqrt(grow),
                                -size * (rake ? 0.08 : 0.24)),
                          claw_colour, Finish::flat, 0.8});
    }
}

// Whether this arm stands on its hand: an animal that lifts a hand in its
// stride lifts the near one (drawn with no swing).
bool hand_on_ground(const SpeciesLook &look, qreal swing)
{
    return look.detail.walks_on_hands && !(look.detail.lifts_hand && swing == 0);
}

} // namespace

void add_walking_leg(Figure &figure, const SpeciesLook &look, QPointF hip, QColor skin, qreal stride, qreal lift,
                     qreal kick)
{
    const auto first = figure.size();
    const qreal length = -hip.y();
    const qreal bulk = look.limb_bulk;
    // A long shin means a short thigh: the knee sits higher, bent further forward.
    const qreal shin = look.detail.shin;
    auto planted = [&](qreal x, qreal y) { return hip + QPointF((x + stride * y) * length, y * length); };
    const QPointF knee = planted(0.16 * shin, 0.42 / shin);
    // A kick swings everything below the knee back and up about it.
    const QTransform kicked = QTransform().translate(knee.x(), knee.y()).rotate(kick).translate(-knee.x(), -knee.y());
    auto place = [&](qreal x, qreal y) {
        return kick != 0 && y > 0.42 / shin ? kicked.map(planted(x, y)) : planted(x, y);
    };
    // A heavy leg swells at the thigh and the knee; the shin and foot stay.
    const qreal heavy = look.detail.thigh;
    const qreal thigh = std::max(length * 0.2, look.body_depth * 0.34) * bulk * heavy;
    const qreal knee_width = length * 0.1 * bulk * heavy;
    const std::array<Knot, 4> leg{Knot{place(0, 0), thigh, thigh}, Knot{knee, knee_width, knee_width},
                                  Knot{place(-0.04, 0.78), length * 0.055 * bulk, length * 0.055 * bulk},
                                  Knot{place(0.02, 0.95), length * 0.055 * bulk, length * 0.055 * bulk}};
    QPainterPath shape = make_tube(leg).outline;
    const qreal toe = length * 0.04 * bulk;
    const std::array<Knot, 2> front_toe{Knot{place(0.02, 0.95), toe, toe},
                                        Knot{place(0.3, 1.0) - QPointF(0, toe), toe * 0.7, toe * 0.7}};
    const std::array<Knot, 2> back_toe{Knot{place(0.02, 0.95), toe, toe},
                                       Knot{place(-0.1, 1.0) - QPointF(0, toe * 0.8), toe * 0.6, toe * 0.6}};
    shape = merged(merged(shape, make_tube(front_toe).outline), make_tube(back_toe).outline);
    figure.push_back({shape, skin, Finish::shaded, 1.5});
    const QPointF toe_tip = place(0.3, 1.0) - QPointF(0, toe);
    figure.push_back({spike(toe_tip, toe_tip + QPointF(toe * 1.8, toe * 0.8), toe * 0.55, toe * 0.2), claw_colour,
                      Finish::flat, 0.9});
    if (look.features & sickle_claw) {
        // The second toe's claw is held up off the ground, curved like a sickle.
        const qreal size = look.detail.sickle;
        const QPointF root = place(0.1, 0.93);
        figure.push_back(
            {spike(root, root + QPointF(length * 0.14, -length * 0.1) * size, toe * 0.8 * size, length * 0.06 * size),
             claw_colour, Finish::shaded, 1.2});
    }
    if (lift != 0) {
        // The leg is drawn standing, then swung: the thigh turns forward and
        // up about the hip, and the shin folds back about the raised knee,
        // the fold setting in smoothly across the knee so the outline bends
        // there without a kink. The toes end up pointing ahead again.
        const QTransform swing = QTransform().translate(hip.x(), hip.y()).rotate(-lift).translate(-hip.x(), -hip.y());
        const QPointF raised_knee = swing.map(knee);
        auto bent = [&](QPointF p) {
            const qreal t = std::clamp((p.y() - knee.y()) / (length * 0.16) + 0.5, 0.0, 1.0);
            const qreal fold = lift * 0.7 * t * t * (3 - 2 * t);
            return QTransform()
                .translate(raised_knee.x(), raised_knee.y())
                .rotate(fold)
                .translate(-raised_knee.x(), -raised_knee.y())
                .map(swing.map(p));
        };
        for (auto part = figure.begin() + std::ptrdiff_t(first); part != figure.end(); ++part) {
            for (int i = 0; i < part->path.elementCount(); ++i) {
                const QPointF moved = bent(part->path.elementAt(i));
                part->path.setElementPositionAt(i, moved.x(), moved.y());
            }
        }
    }
}

void add_pillar_leg(Figure &figure, const SpeciesLook &look, QPointF top, qreal length, QColor skin, qreal stride)
{
    auto place = [&](qreal x, qreal y) { return top + QPointF((x + stride * y) * length, y * length); };
    // A broad thigh that narrows to a straight, elephant-like column: a
    // column as wide as the thigh reads as a balloon, not a leg.
    // The column bends a little forward at the knee (or elbow) and back in
    // to the ankle, and stands on a broad foot that spreads forward under
    // the nails: a straight tube ending in a round pad read as a stump.
    const qreal thick = std::max(length * 0.16, look.body_depth * 0.2) * look.limb_bulk;
    const QPointF heel(place(0.02, 1).x(), -thick * 0.5);
    const std::array<Knot, 5> leg{
        Knot{place(0, 0), thick * 1.1, thick * 1.1}, Knot{place(0.07, 0.47), thick * 0.7, thick * 0.7},
        Knot{place(0, 0.8), thick * 0.56, thick * 0.56}, Knot{heel, thick * 0.64, thick * 0.64},
        Knot{heel + QPointF(thick * 0.5, thick * 0.03), thick * 0.58, thick * 0.58}};
    figure.push_back({make_tube(leg).outline, skin, Finish::shaded, 1.5});
    for (int nail = 0; nail < 3; ++nail) {
        const QPointF at(heel.x() + thick * (0.32 + nail * 0.28), -thick * 0.12);
        figure.push_back({oval(at, thick * 0.13, thick * 0.1), claw_colour, Finish::flat, 0.8});
    }
}

ArmJoints arm_joints(const SpeciesLook &look, QPointF chest, qreal swing)
{
    const qreal length = look.front_leg;
    const bool winged = look.features & wings;
    const qreal reach = look.detail.reach;
    const qreal fold = look.detail.arm_fold;
    const QPointF hanging_elbow = chest + QPointF(length * (0.05 + swing + 0.1 * reach), length * (0.5 - 0.2 * reach));
    const QPointF hanging_wrist =
        hanging_elbow + QPointF(length * (0.42 + 0.1 * reach), length * (0.1 - swing - 0.1 * reach));
    const QPointF folded_elbow = chest + QPointF(length * (0.02 + swing * 0.5), length * 0.42);
    const QPointF folded_wrist = folded_elbow + QPointF(length * 0.5, -length * (0.3 + swing));
    // An arm walked on stands under the shoulder like a front leg, the elbow
    // a little back and the wrist ahead of it. The far one is a step behind,
    // so the near hand shows whole in front of it.
    const bool planted_arm = hand_on_ground(look, swing);
    // One whose near hand is lifted stands on the far one right under its
    // shoulder, no step behind.
    const qreal step = look.detail.lifts_hand ? 0 : swing * 2;
    const QPointF walking_elbow = chest + QPointF(-length * (step + 0.04), length * 0.5);
    const QPointF walking_wrist = walking_elbow + QPointF(length * 0.12, length * 0.42);
    // A hand lifted in the stride: the elbow a little ahead of the shoulder
    // and the forearm reaching forward and down, the hand held well clear
    // of the ground.
    const bool lifted_arm = look.detail.walks_on_hands && !planted_arm;
    const QPointF lifted_elbow = chest + QPointF(length * 0.14, length * 0.36);
    const QPointF lifted_wrist = lifted_elbow + QPointF(length * 0.36, length * 0.04);
    const QPointF elbow = winged        ? chest + QPointF(-length * 0.5, -length * 0.25)
                          : planted_arm ? walking_elbow
                          : lifted_arm  ? lifted_elbow
                                        : hanging_elbow + (folded_elbow - hanging_elbow) * fold;
    const QPointF wrist = winged        ? elbow + QPointF(length * 0.08, -length * 0.6)
                          : planted_arm ? walking_wrist
                          : lifted_arm  ? lifted_wrist
                                        : hanging_wrist + (folded_wrist - hanging_wrist) * fold;
    return {elbow, wrist};
}

void add_arm(Figure &figure, const SpeciesLook &look, QPointF chest, QColor skin, qreal swing)
{
    const qreal length = look.front_leg;
    // An ostrich dinosaur's arms stay long and slim however stout its legs.
    const qreal bulk = look.head == Head::ostrich ? std::min(look.limb_bulk, 0.8f) : look.limb_bulk;
    // An arm walked on carries the chest like a front leg, as stout as the
    // body it holds up.
    const qreal thick = (length * 0.15 + look.body_depth * (look.detail.walks_on_hands ? 0.1 : 0.04)) * bulk;
    const bool winged = look.features & wings;
    const bool feathered = look.features & feathers;
    const QColor feather_colour = QColor::fromRgb(look.accent);
    if (look.features & folded_wings) {
        // Folded like a resting bird's: one smooth wing lies along the flank
        // from the shoulder back towards the hip, and the long feathers of
        // the hand stick out beyond it, one over the other; the hand itself
        // is tucked away.
        const QPointF front = chest + QPointF(length * 0.2, length * 0.1);
        auto at = [&](qreal x, qreal y) { return front + QPointF(x, y) * length; };
        for (int i = 3; i >= 0; --i) {
            const QPointF root = at(-0.95 + i * 0.08, 0.02 + i * 0.12);
            const QPointF tip = root + QPointF(-length * (0.95 - i * 0.14), length * (0.02 + i * 0.05));
            figure.push_back(
                {feather(root, tip, 0.2), i % 2 ? skin.lighter(112) : skin.darker(104), Finish::shaded, 1.0});
            figure.push_back({feather(root + (tip - root) * 0.55, tip, 0.24), feather_colour, Finish::flat, 0});
        }
        const std::array<QPointF, 6> wing{at(0, -0.12),   at(-0.7, -0.24), at(-1.45, -0.02),
                                          at(-1.1, 0.42), at(-0.45, 0.52), at(0.05, 0.28)};
        figure.push_back({smooth_closed(wing), skin.lighter(110), Finish::shaded, 1.4});
        // Rows of covert feathers across the folded wing.
        for (const qreal x : {-0.35, -0.75}) {
            const std::vector<QPointF> row{at(x + 0.1, -0.12), at(x - 0.05, 0.15), at(x + 0.05, 0.42)};
            figure.push_back({smooth_open(row), skin.darker(125), Finish::stroke, 1.0});
        }
        return;
    }
    // A wing is held up and half open over the back, the forearm rising
    // forward from the elbow; any other arm hangs down and forward, or, as
    // far as it is folded, bends at a tucked-in elbow and holds the forearm
    // up in front of the chest, the hand well clear of the ground. A
    // hunter's arm reaches out: the elbow swings forward and the forearm
    // points ahead, the hand ready to grab.
    const bool planted_arm = hand_on_ground(look, swing);
    const ArmJoints joints = arm_joints(look, chest, swing);
    const QPointF elbow = joints.elbow;
    const QPointF wrist = joints.wrist;
    const std::array<Knot, 3> arm{Knot{chest, thick, thick}, Knot{elbow, thick * 0.7, thick * 0.7},
                                  Knot{wrist, thick * 0.55, thick * 0.55}};
    if (feathered && winged) {
        // Quill feathers grow along the forearm and the back of the hand,
        // longest at the hand, long enough to fly with.
        const QPointF hand = wrist + (wrist - elbow) * 0.3;
        constexpr int count = 11;
        for (int i = count - 1; i >= 0; --i) {
            const qreal t = qreal(i) / (count - 1); // 0 at the hand, 1 at the elbow
            const QPointF root =
                t < 0.25 ? hand + (wrist - hand) * (t / 0.25) : wrist + (elbow - wrist) * ((t - 0.25) / 0.75);
            QPointF tip = along(root, 158 + t * 62, length * (1.3 - t * 0.65));
            tip.setY(std::min(tip.y(), -thick * 0.6));
            figure.push_back(
                {feather(root, tip, 0.13), i % 2 ? skin.lighter(135) : skin.lighter(120), Finish::shaded, 1.0});
            figure.push_back({feather(root + (tip - root) * 0.55, tip, 0.2), feather_colour, Finish::flat, 0});
        }
    } else if (feathered) {
        // A small folded wing: a row of narrow vanes rooted along the
        // trailing edge of the hand and forearm, lying back along the arm
        // and sweeping back and down behind it. The longest grow from the
        // hand; each one nearer the elbow is shorter, steeper and laid over
        // the one before, so their tips show in steps. The three clawed
        // fingers stay free in front, and no vane hangs below them.
        const QPointF forward = (wrist - elbow) / std::hypot(wrist.x() - elbow.x(), wrist.y() - elbow.y());
        const QPointF trailing(-forward.y(), forward.x()); // the underside of the forearm
        const qreal arm_way = qRadiansToDegrees(std::atan2(elbow.y() - wrist.y(), wrist.x() - elbow.x()));
        if (look.features & arm_fans) {
            // A raptor's arm carries a small folded wing of its own: a few
            // long, pale vanes, each edged dark with a dark shaft, rooted
            // from the hand back to the elbow and fanning back and a little
            // down, the longest from the hand, so that each one reads
            // apart at a glance, against the body and the ground alike.
            const QPointF hand = wrist + forward * length * 0.12;
            const QColor vane = pale_vane(skin);
            const QColor tip = feather_tip(look);
            constexpr int count = 4;
            for (int i = 0; i < count; ++i) {
                const qreal t = qreal(i) / (count - 1); // 0 at the hand, 1 at the elbow
                const QPointF root = hand + (elbow - hand) * (t * 0.85) + trailing * thick * 0.45;
                const QPointF end = along(root, 180 + t * 25 + arm_way * 0.15, length * (1.2 - t * 0.5));
                figure.push_back({feather(root, end, 0.12), vane, Finish::shaded, 1.3});
                figure.push_back({feather(root + (end - root) * 0.62, end, 0.1), tip, Finish::flat, 0});
                figure.push_back({QPainterPath(root), skin.darker(150), Finish::stroke, 0.6});
                figure.back().path.lineTo(root + (end - root) * 0.9);
            }
        } else {
            // Any other feathered arm: a row of short vanes, laid over each
            // other so that their tips show in steps.
            const QPointF hand = wrist + forward * length * 0.1;
            constexpr int count = 9;
            for (int i = 0; i < count; ++i) {
                const qreal t = qreal(i) / (count - 1); // 0 at the hand, 1 at the elbow
                const QPointF root = hand + (elbow - hand) * (t * 0.9) + trailing * thick * 0.7;
                const QPointF tip = along(root, arm_way + 180 + 8 + t * 30, length * (0.74 - t * 0.36));
                figure.push_back(
                    {feather(root, tip, 0.14), i % 2 ? skin.lighter(132) : skin.lighter(116), Finish::shaded, 1.0});
                figure.push_back({feather(root + (tip - root) * 0.5, tip, 0.14), feather_colour, Finish::flat, 0});
            }
        }
    }
    figure.push_back({make_tube(arm).outline, skin, Finish::shaded, 1.4});

    const int fingers = look.features & two_fingers ? 2 : 3;
    // A two-legged animal stands on its hands when its arm is set as a front
    // leg, or when it carries its chest below its hips.
    const bool walks_on_hands = planted_arm || look.tilt < 0;
    if (look.features & hoof_hands && walks_on_hands) {
        // A short, upright palm and three blunt fingers spread forward on
        // the ground, each on a little hoof: a hand to stand on, not a fist.
        // The palm reaches down to the ground line, so that the far hand,
        // held a little higher, stands on the ground too, a step behind the
        // near one.
        const qreal sole = -thick * 0.24;
        const QPointF palm(wrist.x() + length * 0.03, std::max(wrist.y() + length * 0.04, sole - length * 0.1));
        const std::array<Knot, 2> upright{Knot{wrist, thick * 0.5, thick * 0.5},
                                          Knot{palm, thick * 0.46, thick * 0.46}};
        figure.push_back({make_tube(upright).outline, skin, Finish::shaded, 1.0});
        for (int i = fingers - 1; i >= 0; --i) {
            const QPointF tip(palm.x() + length * (0.1 + i * 0.12), std::max(sole, palm.y() + length * 0.04));
            const std::array<Knot, 2> digit{Knot{palm, thick * 0.3, thick * 0.3},
                                            Knot{tip, thick * 0.24, thick * 0.24}};
            figure.push_back({make_tube(digit).outline, i % 2 ? skin.darker(110) : skin, Finish::shaded, 1.0});
            figure.push_back({oval(tip + QPointF(thick * 0.14, thick * 0.04), thick * 0.27, thick * 0.2),
                              claw_colour.darker(112), Finish::shaded, 0.9});
        }
    } else if (look.features & hoof_hands) {
        // Short, blunt fingers bound together, each ending in a little hoof:
        // a hand for walking on, not for grabbing.
        for (int i = fingers - 1; i >= 0; --i) {
            const QPointF tip = along(wrist, -62 - i * 14, length * 0.24);
            const std::array<Knot, 2> digit{Knot{wrist, thick * 0.34, thick * 0.34},
                                            Knot{tip, thick * 0.3, thick * 0.3}};
            figure.push_back({make_tube(digit).outline, i == 0 ? skin : skin.darker(108), Finish::shaded, 1.0});
            figure.push_back({oval(tip + (tip - wrist) * 0.12, thick * 0.3, thick * 0.22,
                                   qRadiansToDegrees(std::atan2(tip.y() - wrist.y(), tip.x() - wrist.x())) + 90),
                              claw_colour.darker(112), Finish::shaded, 0.9});
        }
    } else if (look.features & five_fingers && look.detail.open_hand && !planted_arm) {
        // A small five-fingered hand held open: a round palm and the fingers
        // spread in a fan from forward to down and back, lighter than the
        // arm and finely outlined, each with a pale nail, so that at a
        // thumbnail's size it reads as a little hand and not a dark fist.
        // Long fingers keep some width, or they read as a spider's legs.
        // (A hand walked on spreads its fingers on the ground instead.)
        const qreal finger = length * 0.3 * look.detail.hand;
        const qreal width = std::max(thick * 0.24, finger * 0.12);
        const QPointF palm = along(wrist, -70, finger * 0.2);
        figure.push_back({oval(palm, width * 1.8, width * 1.8), skin.lighter(108), Finish::shaded, 0.7});
        for (int i = 4; i >= 0; --i) {
            const qreal way = -8 - i * 32;
            const QPointF tip = along(palm, way, finger * (i == 0 || i == 4 ? 0.8 : 1.0));
            const std::array<Knot, 2> digit{Knot{palm, width, width}, Knot{tip, width * 0.85, width * 0.85}};
            figure.push_back({make_tube(digit).outline, skin.lighter(112 - i * 3), Finish::shaded, 0.6});
            figure.push_back(
                {oval(along(tip, way, width * 0.5), width * 0.85, width * 0.85), claw_colour, Finish::flat, 0.5});
        }
    } else if (look.features & five_fingers && !planted_arm) {
        // Small, blunt fingers, five of them, spread a little: a plant-eater's
        // hand, with nothing to hook or tear, hanging with the palm inward.
        for (int i = 4; i >= 0; --i) {
            const QPointF tip = along(wrist, -46 - i * 14, length * 0.2 * look.detail.hand);
            const std::array<Knot, 2> digit{Knot{wrist, thick * 0.22, thick * 0.22},
                                            Knot{tip, thick * 0.18, thick * 0.18}};
            figure.push_back({make_tube(digit).outline, skin.darker(104 + i * 2), Finish::shaded, 0.9});
        }
    } else if (winged) {
        // A wing's three long fingers run out along its leading edge, each
        // with a hooked claw.
        const qreal finger = length * 0.34 * look.detail.hand;
        for (int i = fingers - 1; i >= 0; --i) {
            const qreal angle = 78 - i * 22;
            const QPointF end = along(wrist, angle, finger * (1 - i * 0.12));
            const std::array<Knot, 2> digit{Knot{wrist, thick * 0.26, thick * 0.26},
                                            Knot{end, thick * 0.18, thick * 0.18}};
            figure.push_back({make_tube(digit).outline, skin.darker(104), Finish::shaded, 0.9});
            figure.push_back({spike(end, along(end, angle - 70, finger * 0.35), thick * 0.2, -finger * 0.05),
                              claw_colour, Finish::flat, 0.8});
        }
    } else if (planted_arm) {
        // A hand walked on spreads short fingers forward along the ground.
        const qreal finger = length * 0.2;
        for (int i = 0; i < fingers; ++i)
            figure.push_back({spike(wrist, along(wrist, -24 - i * 14, finger), thick * 0.35, 0), skin.darker(110),
                              Finish::shaded, 1.0});
    } else {
        add_grasping_hand(figure, look, joints, thick, skin.darker(feathered ? 104 : 100), fingers);
    }
    if (look.features & (thumb_spike | thumb_spur)) {
        // Iguanodon's thumb is itself the spike: a short, thick digit of the
        // hand that ends in a bony cone pointing up. Camptosaurus has only a
        // small spur there, well under half its size.
        // A hand standing on the ground holds its spur out forward and up
        // from above the wrist, clear of the forearm and of the hoofed
        // fingers below it, on a slim thumb that hides no part of the palm.
        const qreal size = look.features & thumb_spike ? 2.3 : 0.7;
        const qreal way = walks_on_hands ? 50 : 64;
        const QPointF root = wrist + QPointF(thick * 0.15, -thick * (walks_on_hands ? 0.45 : 0.1));
        const QPointF knuckle = along(root, way, length * 0.22 * size);
        const qreal digit = walks_on_hands ? 0.3 : 0.45;
        // The spur's thumb narrows to its end, so that the round end of a
        // stout one does not hide all of the little cone but its tip.
        const qreal end = look.features & thumb_spike ? 0.8 : 0.45;
        const std::array<Knot, 2> thumb{Knot{root, thick * digit, thick * digit},
                                        Knot{knuckle, thick * digit * end, thick * digit * end}};
        figure.push_back({spike(along(knuckle, way + 180, thick * 0.3),
                                along(knuckle, way + 6, length * 0.22 * size + thick * 0.4 * (1 - size)),
                                thick * 0.36 * std::sqrt(size), 0),
                          claw_colour, Finish::shaded, 1.7});
        figure.push_back({make_tube(thumb).outline, skin, Finish::shaded, 1.1});
    }
    if (look.features & thumb_claw) {
        // The prosauropods' thumb: a big claw hooked down and forward like a
        // sickle, for raking branches, not a cone standing up; it hangs with
        // the hand, whose palm faces inward. A hand walked on raises its
        // thumb off the ground: a stout digit rises forward and up from the
        // top of the wrist, and the claw at its end points ahead, arched
        // over and hooked down at its tip, well above the fingers on the
        // ground. A hand claw longer than the family's grows longer,
        // thicker and more hooked alike. Where the near hand is lifted, the
        // far one on the ground keeps its thumb small and low, so the big
        // claw reads on the lifted hand and none sits by the feet.
        const qreal grow = look.detail.claw * (planted_arm && look.detail.lifts_hand ? 0.55 : 1.0);
        if (look.detail.walks_on_hands) { // the hand planted or lifted in its stride
            const QPointF root = wrist + QPointF(thick * 0.1, -thick * 0.3);
            const QPointF knuckle = along(root, 62, length * 0.3 * std::min<qreal>(1, grow));
            const std::array<Knot, 2> thumb{Knot{root, thick * 0.42, thick * 0.42},
                                            Knot{knuckle, thick * 0.32, thick * 0.32}};
            figure.push_back({make_tube(thumb).outline, skin, Finish::shaded, 1.1});
            const QPointF tip = along(knuckle, 4, length * 0.26 * grow);
            figure.push_back(
                {spike(along(knuckle, 184, thick * 0.2), tip, thick * 0.42 * std::sqrt(grow), -length * 0.07 * grow),
                 claw_colour, Finish::shaded, 1.5});
        } else {
            const QPointF root = wrist + QPointF(thick * 0.3, -thick * 0.1);
            const QPointF tip = root + QPointF(length * 0.2, length * 0.42) * grow;
            figure.push_back({spike(root, tip, thick * 0.5 * std::sqrt(grow), -length * 0.16 * grow), claw_colour,
                              Finish::shaded, 1.3});
        }
    }
}

} // namespace brontolex::pictures
