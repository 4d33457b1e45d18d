// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lookup.h"
#include "tools/pictures/add_ons.h"
#include "tools/pictures/body_builder.h"
#include "tools/pictures/companions.h"
#include "tools/pictures/framing.h"
#include "tools/pictures/heads.h"
#include "tools/pictures/limbs.h"
#include "tools/pictures/species_looks.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using namespace brontolex::pictures;

Q_DECLARE_METATYPE(brontolex::pictures::Figure)
Q_DECLARE_METATYPE(brontolex::pictures::Companion)
using brontolex::latin1;
using namespace Qt::StringLiterals;

namespace {

// Three tables below check one number, or one yes or no, a row: that a
// picture's measure lies within bounds, that a feature is there or not, and
// that one picture's measure is more than so many times another's. A measure
// is a function of a species' look (most draw its figure, or a part of it,
// and measure that); a row carries it with the name its row and its failure
// go by, the function's own.
template <typename Reading> struct Named
{
    const char *name;
    Reading (*of)(const SpeciesLook &look);
};

template <typename Reading> constexpr Named<Reading> named(const char *name, Reading (*of)(const SpeciesLook &look))
{
    return {name, of};
}

// MEASURE(neck_depth_near_root) is the function and its name for a row.
#define MEASURE(function) named(#function, &function)

// A yes/no measure's answer, and the numbers it was read from for a failure
// to show. A figure the question cannot be asked of (no beak to find the tip
// of) gets no answer, which fails its row whatever the row expects: a "no"
// there would pass a row that expects one for the wrong reason.
struct Answer
{
    bool yes;
    QString seen;
    bool answered = true;
};

using Measure = Named<double>;
using Question = Named<Answer>;

} // namespace

Q_DECLARE_METATYPE(Measure)
Q_DECLARE_METATYPE(Question)

namespace {

// Masks are compared at the picture's own frame, less its margins.
const QSize mask_frame(284, 157);

// How much two silhouettes cover the same ground: the pixels both fill over
// the pixels either fills (1 is the same outline, 0 none in common).
double overlap(const QImage &a, const QImage &b)
{
    qsizetype both = 0;
    qsizetype either = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *row_a = a.constScanLine(y);
        const uchar *row_b = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) {
            const bool in_a = row_a[x] > 127;
            const bool in_b = row_b[x] > 127;
            both += in_a && in_b;
            either += in_a || in_b;
        }
    }
    return either == 0 ? 0.0 : double(both) / double(either);
}

// How much of a mask the figure fills.
double filled_share(const QImage &mask)
{
    qsizetype filled = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x)
            filled += row[x] > 127;
    }
    return double(filled) / (double(mask.width()) * mask.height());
}

// Figures once drawn from one set of proportions in two colours shared 0.74
// to 0.87 of their outline (Allosaurus and Megalosaurus, Deinonychus and
// Velociraptor); no two species today share more than about 0.66.
constexpr double max_shared = 0.7;

Figure figure_of(const SpeciesLook &look)
{
    brontolex::SeededRandom random(7);
    return build_figure(look, random);
}

// What a measure of a number gives where the figure has nothing to measure
// (no thumb claw to find the height of): it fails every row.
constexpr double nothing = std::numeric_limits<double>::quiet_NaN();

Answer no_answer(const QString &why)
{
    return {false, why, false};
}

// How many times longer than deep the drawn skull is.
double skull_length_for_depth(const SpeciesLook &look)
{
    const QRectF skull = sketch_head(look).skin.boundingRect();
    return skull.width() / skull.height();
}

// How steeply the head is carried: the angle, in degrees above level, from
// the shoulder to the tip of the snout as the figure is built.
double neck_rise(const SpeciesLook &look)
{
    brontolex::SeededRandom random(7);
    QPointF snout;
    build_figure(look, random, &snout);
    const QPointF shoulder(look.body_len, -look.front_leg);
    return std::atan2(shoulder.y() - snout.y(), snout.x() - shoulder.x()) * 180 / M_PI;
}

// How deep a four-legged animal's figure is in a thin upright strip at
// share of the way from its shoulder to the tip of its snout, against the
// body's depth; 0 where nothing is there.
double neck_depth_at(const SpeciesLook &look, qreal share)
{
    brontolex::SeededRandom random(7);
    QPointF snout;
    const Figure figure = build_figure(look, random, &snout);
    const qreal x = look.body_len + (snout.x() - look.body_len) * share;
    QPainterPath strip;
    strip.addRect(x, -10 * look.front_leg, 0.5, 20 * look.front_leg);
    QRectF neck;
    for (const Part &part : figure)
        if (part.finish != Finish::stroke)
            neck = neck.united(part.path.intersected(strip).boundingRect());
    return neck.height() / look.body_depth;
}

// The part of a skull's skin in a thin upright slice at share of its length
// from the back of the skull (0) to the tip of the snout (1).
QRectF skull_slice(const QPainterPath &skin, qreal share)
{
    const QRectF skull = skin.boundingRect();
    QPainterPath strip;
    strip.addRect(skull.left() + skull.width() * share, skull.top() - 1, skull.width() * 0.005, skull.height() + 2);
    return skin.intersected(strip).boundingRect();
}

// The colour the generator gives horns, spikes and bony knobs.
const QColor horn(246, 234, 200);

// The colour the generator gives claws.
const QColor bone(250, 244, 226);

// The colour of a beak, and of a bigger one drawn to read at a glance.
const QColor beak_horn(236, 200, 96);
const QColor strong_beak_horn(238, 172, 40);

// Plain grey for an arm drawn on its own: the limb is the part in this
// colour, the feather vanes are drawn before it and the hand after it.
const QColor arm_grey = Qt::gray;

Figure sketch_arm(const SpeciesLook &look, QPointF chest)
{
    Figure arm;
    add_arm(arm, look, chest, arm_grey, 0);
    return arm;
}

Figure::const_iterator find_limb(const Figure &arm)
{
    return std::find_if(arm.begin(), arm.end(), [](const Part &part) { return part.colour == arm_grey; });
}

// How far a part of the head stands clear of the face: from the top of the
// skin under the part's middle up to the part's top, against the skull's
// depth. A part beyond the ends of the skull stands on nothing.
qreal clearance(const QPainterPath &skin, const QRectF &part)
{
    const QRectF skull = skin.boundingRect();
    const qreal share = (part.center().x() - skull.left()) / skull.width();
    const qreal face = share < 0 || share > 1 ? skull.bottom() : skull_slice(skin, share).top();
    return (face - part.top()) / skull.height();
}

// How high the raised second-toe claw stands, drawn with the leg on its own.
qreal sickle_rise(const SpeciesLook &look)
{
    Figure leg;
    add_walking_leg(leg, look, QPointF(0, -look.hind_leg), Qt::gray, 0);
    qreal rise = 0;
    for (const Part &part : leg)
        if (part.colour == bone && part.finish == Finish::shaded)
            rise = std::max(rise, part.path.boundingRect().height());
    return rise;
}

// The horns a child counts on a head: horn-coloured parts that stand at
// least a fifth of the skull's depth clear of the face. Ceratosaurus' low
// nose blade counts; its brow bumps do not.
std::vector<QRectF> counted_horns(const HeadSketch &head)
{
    std::vector<QRectF> horns;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == horn && clearance(head.skin, box) >= 0.2)
            horns.push_back(box);
    }
    return horns;
}

// The body's outline in the built figure: the widest part in the skin's
// colour; empty where there is none.
QPainterPath skin_body(const SpeciesLook &look)
{
    const QColor skin = QColor::fromRgb(look.skin);
    QPainterPath body;
    for (const Part &part : figure_of(look))
        if (part.colour == skin && part.path.boundingRect().width() > body.boundingRect().width())
            body = part.path;
    return body;
}

const SpeciesLook *look_of(const QString &picture)
{
    return find_look(picture.toStdString());
}

// How many pixels of the 1x picture a model unit of the figure spans,
// placed there as the picture generator places it: what does not show at
// that size, a child never sees.
qreal picture_scale(const SpeciesLook &look)
{
    return place_in_picture(look, figure_bounds(figure_of(look))).m22();
}

// Measures of a number, for the bounds and the ratio tables.

// How much of the frame the figure covers, fitted into it as the masks are.
double share_of_frame(const SpeciesLook &look)
{
    const QImage mask = figure_mask(figure_of(look), mask_frame);
    return filled_share(mask);
}

// How much of its picture the figure covers, placed there as the picture
// generator places it.
double share_of_picture(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    const QTransform to_picture = place_in_picture(look, figure_bounds(figure));
    QImage mask(picture_width, picture_height, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        for (const auto &part : figure)
            if (part.finish != Finish::stroke)
                painter.fillPath(to_picture.map(part.path), Qt::white);
    }
    return filled_share(mask);
}

// Height in the frame against an ordinary fit, as the look's row sets it.
double size_in_frame(const SpeciesLook &look)
{
    return look.frame;
}

// How deep the skull still is a tenth of its length behind the tip of the
// snout, against its deepest: a boxy snout keeps its depth to the front.
double snout_end_depth(const SpeciesLook &look)
{
    const QPainterPath skin = sketch_head(look).skin;
    return skull_slice(skin, 0.9).height() / skin.boundingRect().height();
}

// The snout's length from the eye forward, against the family's, as the
// look's row sets it.
double snout_length(const SpeciesLook &look)
{
    return look.detail.snout;
}

// The eye's width against the skull's depth, drawn as the head is; 0 where
// the head has no eye.
double eye_for_skull(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            return part.path.boundingRect().width() / head.skin.boundingRect().height();
    return 0.0;
}

// The horny beak's length, the widest part in a beak's colour on the head,
// against the skull's depth; 0 where there is no beak.
double beak_for_skull(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    qreal beak = 0;
    for (const Part &part : head.over)
        if (part.colour == beak_horn || part.colour == strong_beak_horn)
            beak = std::max(beak, part.path.boundingRect().width());
    return beak / head.skin.boundingRect().height();
}

// An ostrich dinosaur's beak, its length against its depth, drawn as the
// head is; 0 where there is none.
double beak_length_for_depth(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    const QColor beak(96, 90, 92);
    for (const Part &part : head.over)
        if (part.colour == beak && part.finish == Finish::shaded)
            return part.path.boundingRect().width() / part.path.boundingRect().height();
    return 0.0;
}

// How steeply a two-legged animal carries its head: the angle, in degrees
// above level, from the root of its neck to the tip of its snout, measured
// on the figure as it is built; nothing for a four-legged animal.
double head_carriage(const SpeciesLook &look)
{
    if (look.plan != Plan::biped)
        return nothing;
    brontolex::SeededRandom random(7);
    QPointF snout;
    build_figure(look, random, &snout);
    const qreal tilt = look.tilt * M_PI / 180;
    const QPointF shoulder(look.body_len * std::cos(tilt), -look.hind_leg - look.body_len * std::sin(tilt));
    return std::atan2(shoulder.y() - snout.y(), snout.x() - shoulder.x()) * 180 / M_PI;
}

// The slope of the lower neck, where it leaves the shoulders: the line
// along its back edge, the nape, from three tenths to six tenths of the way
// up from the shoulder to the top of the figure, in degrees above level.
double nape_rise(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    const QPointF shoulder(look.body_len, -look.front_leg);
    qreal top = 0;
    for (const Part &part : figure)
        top = std::min(top, part.path.boundingRect().top());
    auto nape_at = [&](qreal share) {
        const qreal y = shoulder.y() + (top - shoulder.y()) * share;
        QPainterPath strip;
        const qreal from = shoulder.x() - look.body_depth * 0.3;
        strip.addRect(from, y, 10 * look.neck_len, 0.5);
        QRectF neck;
        for (const Part &part : figure)
            if (part.finish != Finish::stroke)
                neck = neck.united(part.path.intersected(strip).boundingRect());
        return QPointF(neck.left(), y);
    };
    const QPointF low = nape_at(0.3);
    const QPointF high = nape_at(0.6);
    return std::atan2(low.y() - high.y(), high.x() - low.x()) * 180 / M_PI;
}

// Three tenths of the way from the shoulder to the tip of the snout the
// figure is the neck alone, clear of the chest: how deep it is there,
// measured upright on the built figure, against the body's depth; nothing
// where nothing is there, ahead of the chest.
double neck_depth_near_root(const SpeciesLook &look)
{
    const double depth = neck_depth_at(look, 0.3);
    return depth > 0 ? depth : nothing;
}

// Seven tenths of the way from the shoulder to the tip of the snout, still
// on the neck of a giant that carries it low: how deep it is there, against
// the body's depth; nothing where nothing is there.
double neck_depth_near_head(const SpeciesLook &look)
{
    const double depth = neck_depth_at(look, 0.7);
    return depth > 0 ? depth : nothing;
}

// The shoulder's height over the ground against the hip's, on a two-legged
// figure's neck root as the head's carriage measures it; nothing for a
// four-legged animal.
double chest_height(const SpeciesLook &look)
{
    if (look.plan != Plan::biped)
        return nothing;
    const qreal tilt = look.tilt * M_PI / 180;
    return (look.hind_leg + look.body_len * std::sin(tilt)) / look.hind_leg;
}

// The lowest point of a two-legged animal's arm, drawn from the chest where
// the figure puts it, above the ground against the height of the hip.
double hand_height(const SpeciesLook &look)
{
    const QPointF hip(0, -look.hind_leg);
    const QPointF chest =
        along(hip, look.tilt, look.body_len) + QPointF(look.body_depth * 0.12, look.body_depth * 0.28);
    const Figure arm = sketch_arm(look, chest);
    QRectF reach;
    for (const Part &part : arm)
        reach = reach.united(part.path.boundingRect());
    return -reach.bottom() / look.hind_leg;
}

// The arm's mean thickness, shoulder to wrist, against its length: its
// drawn area over the length of its bones; nothing where there is no arm.
double arm_thickness(const SpeciesLook &look)
{
    const QPointF chest(0, -look.hind_leg * 2);
    const Figure arm = sketch_arm(look, chest);
    const auto limb = find_limb(arm);
    if (limb == arm.end())
        return nothing;
    const QRectF box = limb->path.boundingRect();
    const qreal scale = 400 / std::max(box.width(), box.height());
    QImage mask(QSize(420, 420), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.scale(scale, scale);
        painter.translate(-box.topLeft());
        painter.fillPath(limb->path, Qt::white);
    }
    qsizetype filled = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *row = mask.constScanLine(y);
        filled += std::count_if(row, row + mask.width(), [](uchar value) { return value > 127; });
    }
    const ArmJoints joints = arm_joints(look, chest, 0);
    const qreal bones = std::hypot(joints.elbow.x() - chest.x(), joints.elbow.y() - chest.y())
                        + std::hypot(joints.wrist.x() - joints.elbow.x(), joints.wrist.y() - joints.elbow.y());
    return double(filled) / (scale * scale) / bones / look.front_leg;
}

// The longest hand claw, tip to root, against the arm's length.
double hand_claw_length(const SpeciesLook &look)
{
    Figure arm;
    const QColor skin = Qt::gray;
    add_arm(arm, look, QPointF(0, -look.hind_leg * 2), skin, 0);
    qreal claw = 0;
    for (const Part &part : arm)
        if (part.colour == bone) {
            const QRectF box = part.path.boundingRect();
            claw = std::max(claw, std::hypot(box.width(), box.height()));
        }
    return claw / look.front_leg;
}

// A raptor's feathered arm is a small folded wing: how far its vanes (the
// parts of the arm drawn on its own before the limb) run back, against the
// arm's length; nothing where the arm has no vanes.
double wing_reach(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg * 2));
    const auto limb = find_limb(arm);
    if (limb == arm.begin() || limb == arm.end())
        return nothing;
    QRectF vanes;
    for (auto part = arm.begin(); part != limb; ++part)
        vanes = vanes.united(part->path.boundingRect());
    return vanes.width() / look.front_leg;
}

// The biggest claw-coloured, shaded part of the built figure ahead of the
// hips (the thumb claw): how high its lowest point stands above the ground,
// against the hip's height; nothing where there is no such claw.
double thumb_claw_height(const SpeciesLook &look)
{
    QRectF claw;
    for (const Part &part : figure_of(look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == bone && part.finish == Finish::shaded && box.left() > 0
            && box.width() * box.height() > claw.width() * claw.height())
            claw = box;
    }
    if (claw.isEmpty())
        return nothing;
    return -claw.bottom() / look.hind_leg;
}

// The bony cone on the thumb, drawn with the arm on its own: how far it
// shows beyond the thumb that carries it (the part drawn right after it),
// the diagonal of what shows against the arm's length; 0 where there is none.
double thumb_spike_size(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg));
    for (std::size_t i = 0; i + 1 < arm.size(); ++i) {
        if (arm[i].colour == bone && arm[i].finish == Finish::shaded) {
            const QRectF box = arm[i].path.subtracted(arm[i + 1].path).boundingRect();
            return std::hypot(box.width(), box.height()) / look.front_leg;
        }
    }
    return 0.0;
}

// How high the raised second-toe claw stands, drawn with the leg on its
// own, against the body's depth.
double sickle_rise_for_body(const SpeciesLook &look)
{
    return sickle_rise(look) / look.body_depth;
}

// A long-necked giant's tail against its neck.
double tail_for_neck(const SpeciesLook &look)
{
    return look.tail_len / look.neck_len;
}

// How far the figure, tail feathers and all, reaches behind the hip, in
// lengths of the body from the hip to the shoulder.
double reach_behind_hip(const SpeciesLook &look)
{
    QRectF whole;
    for (const Part &part : figure_of(look))
        whole = whole.united(part.path.boundingRect());
    return -whole.left() / look.body_len;
}

// How far the tip of the tail, the hindmost point of the body's outline,
// stands above the hip, against the tail's length; nothing where no body is
// drawn in the skin's colour.
double tail_tip_rise(const SpeciesLook &look)
{
    const QPainterPath body = skin_body(look);
    if (body.isEmpty())
        return nothing;
    const QRectF outline = body.boundingRect();
    QPainterPath strip;
    strip.addRect(outline.left() - 1, outline.top() - 1, outline.width() * 0.01 + 1, outline.height() + 2);
    const QRectF tip = body.intersected(strip).boundingRect();
    return (-look.hind_leg - tip.center().y()) / look.tail_len;
}

// The longest feather tip, drawn in the accent colour (a raptor's pale tip),
// over the end half of the tail, against the body's depth.
double tail_feather_tip(const SpeciesLook &look)
{
    const QColor tip = look.features & arm_fans ? feather_tip(look) : QColor::fromRgb(look.accent);
    qreal longest = 0;
    for (const Part &part : figure_of(look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == tip && part.finish == Finish::flat && box.center().x() < -look.tail_len * 0.5)
            longest = std::max(longest, std::hypot(box.width(), box.height()));
    }
    return longest / look.body_depth;
}

// Proportions from the look's row, where a child told two species apart by
// one part: lengths against the body's depth, so a larger figure is not
// simply a longer one.

// The hind leg, hip joint to ground.
double leg_length(const SpeciesLook &look)
{
    return look.hind_leg / look.body_depth;
}

double neck_length(const SpeciesLook &look)
{
    return look.neck_len / look.body_depth;
}

// The arm (a two-legged animal's) or the front leg.
double arm_length(const SpeciesLook &look)
{
    return look.front_leg / look.body_depth;
}

// The fingers: the arm's length times the fingers' own against the family's.
double hand_length(const SpeciesLook &look)
{
    return look.front_leg * look.detail.hand / look.body_depth;
}

// The head's size times the skull's depth against the family's.
double head_size(const SpeciesLook &look)
{
    return look.head_size * look.detail.skull / look.body_depth;
}

double tail_length(const SpeciesLook &look)
{
    return look.tail_len / look.body_depth;
}

double neck_width(const SpeciesLook &look)
{
    return look.neck_width / look.body_depth;
}

// How deep the body is for its length from the hip to the shoulder.
double body_depth_for_length(const SpeciesLook &look)
{
    return look.body_depth / look.body_len;
}

double neck_for_body(const SpeciesLook &look)
{
    return look.neck_len / look.body_len;
}

double head_for_body(const SpeciesLook &look)
{
    return look.head_size / look.body_len;
}

// How thick the limbs are drawn: 1 is an ordinary thickness.
double leg_bulk(const SpeciesLook &look)
{
    return look.limb_bulk;
}

// The raised claw of a raptor's second toe, against the family's.
double sickle_size(const SpeciesLook &look)
{
    return look.detail.sickle;
}

// Hand claw length against the family's.
double claw_size(const SpeciesLook &look)
{
    return look.detail.claw;
}

// Finger length against the family's, whatever the arm's length.
double hand_for_arm(const SpeciesLook &look)
{
    return look.detail.hand;
}

// The head's size times the skull's depth against the neck's width: a big
// head on a slim neck.
double head_for_neck(const SpeciesLook &look)
{
    return look.head_size * look.detail.skull / look.neck_width;
}

// The snout's length against the family's, on the head's size, against the
// body's depth: how long the snout is for the animal, not for its head.
double snout_for_body(const SpeciesLook &look)
{
    return look.head_size * look.detail.snout / look.body_depth;
}

// The hind leg drawn on its own, upright: how wide it is across a level
// strip a fifth of the hip's height below the hip, at the thigh, against
// the body's depth.
double thigh_width(const SpeciesLook &look)
{
    const qreal length = look.hind_leg;
    Figure leg;
    add_walking_leg(leg, look, QPointF(0, -length), Qt::gray, 0);
    if (leg.empty())
        return nothing;
    QPainterPath strip;
    strip.addRect(-length * 2, -length * 0.8, length * 4, length * 0.005);
    return leg.front().path.intersected(strip).boundingRect().width() / look.body_depth;
}

// How many teeth show in the 1x picture: the teeth are the plain white parts
// of the built figure, and one shows when it spans at least two pixels each
// way there.
double teeth_at_thumbnail_size(const SpeciesLook &look)
{
    const qreal scale = picture_scale(look);
    int shown = 0;
    for (const Part &part : figure_of(look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == Qt::white && part.finish == Finish::flat && box.width() * scale >= 2
            && box.height() * scale >= 2)
            ++shown;
    }
    return shown;
}

// How many pixels of the thumb spur show in the 1x picture. The spur is the
// bone-coloured, shaded part of the arm drawn on its own; what the thumb
// drawn over it (the next part) leaves in sight is painted at the picture's
// scale and counted. Nothing to measure without a spur under a thumb.
double thumb_spur_in_sight(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg));
    const auto spur = std::find_if(
        arm.begin(), arm.end(), [](const Part &part) { return part.colour == bone && part.finish == Finish::shaded; });
    if (spur == arm.end() || spur + 1 == arm.end())
        return nothing;
    const qreal scale = picture_scale(look);
    const QRectF box = spur->path.boundingRect();
    QImage mask(QSize(int(box.width() * scale) + 4, int(box.height() * scale) + 4), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.translate(2, 2);
        painter.scale(scale, scale);
        painter.translate(-box.topLeft());
        painter.fillPath(spur->path, Qt::white);
        painter.fillPath((spur + 1)->path, Qt::black);
    }
    return filled_share(mask) * mask.width() * mask.height();
}

// The near hand drawn on its own: its fingers are the parts after the arm
// and the back of the hand that are not claws, three of them (nothing to
// measure otherwise), and each one's reach is its farthest point from the
// wrist. How far the shortest reaches, against the longest.
double shortest_finger_for_longest(const SpeciesLook &look)
{
    const QPointF chest(0, -look.hind_leg * 2);
    const Figure arm = sketch_arm(look, chest);
    const QPointF wrist = arm_joints(look, chest, 0).wrist;
    const auto limb = find_limb(arm);
    if (limb == arm.end() || arm.end() - limb <= 2)
        return nothing;
    std::vector<qreal> reaches;
    for (auto part = limb + 2; part < arm.end(); ++part) {
        if (part->colour == bone)
            continue;
        qreal reach = 0;
        for (int i = 0; i < part->path.elementCount(); ++i) {
            const QPointF point = part->path.elementAt(i);
            reach = std::max(reach, std::hypot(point.x() - wrist.x(), point.y() - wrist.y()));
        }
        reaches.push_back(reach);
    }
    if (reaches.size() != 3)
        return nothing;
    const auto [shortest, longest] = std::minmax_element(reaches.begin(), reaches.end());
    return *shortest / *longest;
}

// The beak, upper and lower, is the parts in the beak's colour and in its
// darker shade; its depth against the skull's. Nothing to measure without
// a beak.
double beak_depth(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    const QColor beak_colour(236, 200, 96);
    QRectF beak;
    for (const Part &part : head.over)
        if (part.colour == beak_colour || part.colour == beak_colour.darker(115))
            beak = beak.united(part.path.boundingRect());
    if (beak.isEmpty())
        return nothing;
    return beak.height() / head.skin.boundingRect().height();
}

// Measures of yes or no, for the table of features present or absent.

// A notch in the upper jaw: the lower edge of the skull's skin, in upright
// slices over its front half, rises above the edge both behind it and in
// front of it by a sixth of the skull's depth at least.
Answer upper_jaw_notch(const SpeciesLook &look)
{
    const QPainterPath skin = sketch_head(look).skin;
    std::vector<qreal> edge;
    for (int i = 45; i <= 98; ++i)
        edge.push_back(skull_slice(skin, i / 100.0).bottom());
    qreal deepest = 0;
    for (std::size_t i = 1; i + 1 < edge.size(); ++i) {
        const qreal behind = *std::max_element(edge.begin(), edge.begin() + std::ptrdiff_t(i));
        const qreal ahead = *std::max_element(edge.begin() + std::ptrdiff_t(i) + 1, edge.end());
        deepest = std::max(deepest, std::min(behind, ahead) - edge[i]);
    }
    const qreal depth = skin.boundingRect().height();
    return {deepest >= depth / 6, u"the jaw's edge rises %1 into a notch in a skull %2 deep"_s.arg(deepest).arg(depth)};
}

// A dome over the braincase: the roof of the skull there (three tenths of
// the way from its back) stands above the top of the snout (four fifths of
// the way) by more than 0.32 of the skull's depth.
Answer domed_braincase(const SpeciesLook &look)
{
    const QPainterPath skin = sketch_head(look).skin;
    const qreal step = (skull_slice(skin, 0.8).top() - skull_slice(skin, 0.3).top()) / skin.boundingRect().height();
    return {step > 0.32, u"the braincase stands %1 of the depth over the snout"_s.arg(step)};
}

// A square face drops straight from the top of the snout to the chin: three
// hundredths of the skull's length behind its front, the skull is still
// more than half as deep as it is at its deepest; a rounded nose has
// narrowed there to well under half.
Answer square_face(const SpeciesLook &look)
{
    const QPainterPath skin = sketch_head(look).skin;
    const double share = skull_slice(skin, 0.97).height() / skin.boundingRect().height();
    return {share > 0.5, u"%1 of its depth at the front of the face"_s.arg(share)};
}

// A big nostril opening: the widest dark, flat part drawn on the head ahead
// of the eye and in the upper half of the skull spans a fifth of the
// skull's length at least; an ordinary nostril is a dot.
Answer big_nostril(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    const QRectF skull = head.skin.boundingRect();
    qreal eye_x = skull.left();
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_x = part.path.boundingRect().right();
    qreal widest = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.finish == Finish::flat && part.colour.lightness() < 60 && box.left() > eye_x
            && box.center().y() < skull.center().y())
            widest = std::max(widest, box.width());
    }
    const double share = widest / skull.width();
    return {share >= 0.2, u"a nostril %1 of the skull's length"_s.arg(share)};
}

// The teeth along the front of the jaw: the white parts drawn on the head
// in the front half of the skull and below the eye. A spoon is more than
// half as wide as it is long, a peg under two fifths; how far back the
// hindmost peg stands, against the skull's length.
struct FrontTeeth
{
    int spoons = 0;
    int pegs = 0;
    qreal hindmost_peg = 0;
};

FrontTeeth front_teeth(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    const QRectF skull = head.skin.boundingRect();
    qreal eye_y = skull.top();
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_y = part.path.boundingRect().bottom();
    FrontTeeth teeth;
    qreal hindmost = skull.right();
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour != QColor(Qt::white) || box.center().x() <= skull.center().x() || box.top() <= eye_y)
            continue;
        if (box.width() > box.height() * 0.5) {
            ++teeth.spoons;
        } else if (box.width() < box.height() * 0.4) {
            ++teeth.pegs;
            hindmost = std::min(hindmost, box.left());
        }
    }
    teeth.hindmost_peg = (skull.right() - hindmost) / skull.width();
    return teeth;
}

// Broad spoon teeth showing along the front of the jaw, at least four.
Answer broad_spoon_teeth(const SpeciesLook &look)
{
    const FrontTeeth teeth = front_teeth(look);
    return {teeth.spoons >= 4, u"%1 broad teeth along the jaw"_s.arg(teeth.spoons)};
}

// Thin pegs at the very tip of the jaws, at least four, and all of them in
// the front fifth of the skull; four or more standing further back are no
// answer, which fails a row that expects none as well.
Answer peg_teeth_at_the_tip(const SpeciesLook &look)
{
    const FrontTeeth teeth = front_teeth(look);
    const QString seen = u"%1 pegs in the jaw"_s.arg(teeth.pegs);
    if (teeth.pegs >= 4 && teeth.hindmost_peg >= 0.2)
        return no_answer(seen + u", one %1 of the skull's length behind its tip"_s.arg(teeth.hindmost_peg));
    return {teeth.pegs >= 4, seen};
}

// Teeth in both jaws: white spikes on the head at least a tenth of the
// skull's depth long, at least four hanging from the upper jaw and four
// rising from the lower, and nothing there in a beak's colour.
Answer teeth_in_both_jaws(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    const qreal depth = head.skin.boundingRect().height();
    int down = 0;
    int up = 0;
    bool beak = false;
    for (const Part &part : head.over) {
        beak = beak || part.colour == beak_horn;
        if (part.colour != Qt::white || part.path.elementCount() < 7)
            continue;
        // A spike runs from one side of its base to the tip and back to the
        // other side of the base.
        const QPointF tip = part.path.elementAt(3);
        const QPointF base = (QPointF(part.path.elementAt(0)) + QPointF(part.path.elementAt(6))) / 2;
        if (std::abs(tip.y() - base.y()) < depth * 0.1)
            continue;
        (tip.y() > base.y() ? down : up) += 1;
    }
    return {down >= 4 && up >= 4 && !beak, u"%1 teeth hang down, %2 rise; a beak: %3"_s.arg(down).arg(up).arg(beak)};
}

// A dished snout sags behind the nose and turns up at its tip: the top of
// the skull halfway along the snout lies below the straight line from the
// brow to near the tip by three hundredths of the skull's depth. Measured on
// the skin, top edge, at three places.
Answer dished_snout(const SpeciesLook &look)
{
    const QPainterPath skin = sketch_head(look).skin;
    const QRectF skull = skin.boundingRect();
    const qreal brow = skull_slice(skin, 0.4).top();
    const qreal middle = skull_slice(skin, 0.65).top();
    const qreal tip = skull_slice(skin, 0.88).top();
    // y grows downwards: a sag is a middle below the line by a share of the depth.
    const qreal sag = middle - (brow + tip) / 2;
    return {sag > skull.height() * 0.03,
            u"the top of the snout sags %1 for a skull %2 deep"_s.arg(sag).arg(skull.height())};
}

// A beak hooked down at its tip: the beak is the part in the beak's colour,
// its front tip the slice of it a twentieth of its length from the front,
// and a hooked tip hangs there a quarter of the skull's depth below the
// middle of the skull at least.
Answer hooked_beak(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    QPainterPath beak;
    for (const Part &part : head.over)
        if (part.colour == beak_horn)
            beak = beak.united(part.path);
    if (beak.isEmpty())
        return no_answer(u"no beak"_s);
    const QRectF skull = head.skin.boundingRect();
    const QRectF tip = skull_slice(beak, 0.95);
    const double drop = (tip.bottom() - skull.center().y()) / skull.height();
    return {drop >= 0.25, u"the beak's tip hangs %1 of the skull's depth low"_s.arg(drop)};
}

// A crest over the snout: a part of the head in the accent colour (or the
// accent darkened for the far one), at least four tenths as long as the
// skull, rising above the skull's roof by a fifth of the skull's depth.
Answer crest_over_the_snout(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    const QRectF skull = head.skin.boundingRect();
    const QColor accent = QColor::fromRgb(look.accent);
    qreal rise = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if ((part.colour == accent || part.colour == accent.darker(125)) && box.width() >= skull.width() * 0.4)
            rise = std::max(rise, skull.top() - box.top());
    }
    return {rise >= skull.height() * 0.2, u"the crest rises %1 over a skull %2 deep"_s.arg(rise).arg(skull.height())};
}

// Something horn-coloured stands above the eye, across its middle.
Answer horn_over_the_eye(const SpeciesLook &look)
{
    const HeadSketch head = sketch_head(look);
    QPointF eye_at;
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_at = part.path.boundingRect().center();
    int found = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == horn && box.left() <= eye_at.x() && box.right() >= eye_at.x() && box.top() < eye_at.y())
            ++found;
    }
    return {found > 0, u"%1 horn-coloured parts over the eye"_s.arg(found)};
}

// Feathered arms folded along the flank like a bird's wings: drawn on its
// own from the chest at the origin, nothing of the arm reaches two fifths of
// its length ahead of the chest, and the wing runs back at least the arm's
// length.
Answer folded_wing(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, 0));
    if (arm.empty())
        return no_answer(u"no arm"_s);
    QRectF reach;
    for (const Part &part : arm)
        reach = reach.united(part.path.boundingRect());
    const qreal length = look.front_leg;
    return {reach.right() < length * 0.4 && reach.left() < -length,
            u"the arm reaches from %1 to %2 for an arm %3 long"_s.arg(reach.left()).arg(reach.right()).arg(length)};
}

// An arm held out, ready to grab: the arm itself, shoulder to wrist, drawn
// on its own, reaches forward clearly further than it drops (by more than a
// seventh); a hanging arm drops about as far as it reaches, or further.
Answer arm_held_out(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg * 2));
    const auto limb = find_limb(arm);
    if (limb == arm.end())
        return no_answer(u"no arm"_s);
    const QRectF box = limb->path.boundingRect();
    return {box.width() > box.height() * 1.15, u"the arm reaches %1 and drops %2"_s.arg(box.width()).arg(box.height())};
}

// The thumb claw is the bone-coloured, shaded part of the arm, drawn on its
// own: big, at least a third of the arm's length across its corners, and
// either reaching forward more than twice as far as it drops (held up, yes)
// or dropping further than it reaches (hanging, no). A claw that does
// neither, or a small one, is no answer.
Answer thumb_claw_held_up(const SpeciesLook &look)
{
    if (!(look.features & thumb_claw))
        return no_answer(u"no thumb claw in the look"_s);
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg * 2));
    QRectF claw;
    for (const Part &part : arm)
        if (part.colour == bone && part.finish == Finish::shaded)
            claw = claw.united(part.path.boundingRect());
    if (claw.isEmpty())
        return no_answer(u"no thumb claw"_s);
    const double size = std::hypot(claw.width(), claw.height()) / look.front_leg;
    if (size < 0.33)
        return no_answer(u"the claw is %1 of the arm across"_s.arg(size));
    const QString seen = u"the claw reaches %1 and drops %2"_s.arg(claw.width()).arg(claw.height());
    const bool forward = claw.width() > claw.height() * 2;
    const bool hanging = claw.height() > claw.width();
    if (!forward && !hanging)
        return no_answer(seen + u", neither held up nor hanging"_s);
    return {forward, seen};
}

// A two-legged plant-eater rests its hands on the ground: some part well
// ahead of the hind feet comes down to within a tenth of the leg's length
// of the ground.
Answer hands_on_the_ground(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    const qreal ahead = look.hind_leg * 0.6;
    qreal lowest = -1e9;
    for (const Part &part : figure) {
        const QRectF box = part.path.boundingRect();
        if (box.left() > ahead)
            lowest = std::max(lowest, box.bottom());
    }
    return {lowest > -look.hind_leg * 0.1, u"the lowest part ahead of the feet is %1 above the ground"_s.arg(-lowest)};
}

// The near hand drawn on its own from a chest at the hip's height, with its
// three hooves: a hand standing on the ground sets every hoof down on the
// ground line (within a twentieth of the arm's length) and spreads them
// along it over a fifth of the arm's length at least.
Answer hooves_stand_level(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg));
    const QColor hoof = QColor(250, 244, 226).darker(112);
    const qreal length = look.front_leg;
    int hooves = 0;
    bool level = true;
    QRectF spread;
    for (const Part &part : arm) {
        if (part.colour != hoof)
            continue;
        ++hooves;
        const QRectF box = part.path.boundingRect();
        level = level && std::abs(box.bottom()) <= length * 0.05;
        spread = spread.united(box);
    }
    if (hooves != 3)
        return no_answer(u"%1 hooves on the hand, not 3"_s.arg(hooves));
    return {level && spread.width() >= length * 0.2,
            u"hooves %1 level, spread over %2 of an arm %3 long"_s.arg(level ? u""_s : u"not"_s)
                .arg(spread.width())
                .arg(length)};
}

// A back that slopes down to the shoulders: the top of the body's outline
// over the hip against its top a little behind the shoulder falls by more
// than a tenth of the body's length between the two.
Answer back_slopes_to_the_shoulders(const SpeciesLook &look)
{
    const QPainterPath body = skin_body(look);
    if (body.isEmpty())
        return no_answer(u"no body in the skin's colour"_s);
    auto top_at = [&body](qreal x) {
        QPainterPath strip;
        strip.addRect(x - 0.5, -1000, 1, 2000);
        return body.intersected(strip).boundingRect().top();
    };
    const double fall = (top_at(look.body_len * 0.8) - top_at(0)) / look.body_len;
    return {fall > 0.1, u"the back falls %1 of the body's length to the shoulder"_s.arg(fall)};
}

// A downy coat scallops the body's outline: the body (the figure's biggest
// part) runs more than a fiftieth longer around than the same animal's bare
// one, and, down being more than quills, a hundredth longer than with its
// quill feathers alone. An outline that passes one and not the other is no
// answer.
Answer downy_coat(const SpeciesLook &look)
{
    auto body_outline = [](const SpeciesLook &drawn) {
        const Figure figure = figure_of(drawn);
        qreal biggest = 0;
        qreal around = 0;
        for (const Part &part : figure) {
            const QRectF box = part.path.boundingRect();
            if (box.width() * box.height() > biggest) {
                biggest = box.width() * box.height();
                around = part.path.length();
            }
        }
        return around;
    };
    SpeciesLook bare = look;
    bare.features &= ~(fuzz | feathers);
    const qreal coat = body_outline(look) / body_outline(bare);
    SpeciesLook quilled = look;
    quilled.features &= ~fuzz;
    const qreal down = body_outline(look) / body_outline(quilled);
    const QString seen = u"the outline runs %1 times the bare one's, %2 times the quilled one's"_s.arg(coat).arg(down);
    if ((coat > 1.02) != (down > 1.01))
        return no_answer(seen);
    return {coat > 1.02, seen};
}

// Bristles along the whole back: the bristles are the strokes in the figure
// in the accent's shade, some of them on the tail behind the hip whatever
// the answer; along the back they reach past the middle of the body.
Answer bristles_to_the_shoulders(const SpeciesLook &look)
{
    QRectF bristles;
    for (const Part &part : figure_of(look))
        if (part.finish == Finish::stroke && part.colour == shade(look.accent, 90))
            bristles = bristles.united(part.path.boundingRect());
    if (bristles.isEmpty() || bristles.left() >= -look.body_len * 0.5)
        return no_answer(u"no bristles on the tail"_s);
    return {bristles.right() > look.body_len * 0.5,
            u"the bristles reach %1 ahead of the hip on a body %2 long"_s.arg(bristles.right()).arg(look.body_len)};
}

// A small head on a neck deeper than itself keeps an outline of its own: a
// part in the skin's colour no bigger than the skull, drawn over the neck's
// end, with its crown standing clear of the neck: a quarter of the way along
// the head from its back, the rest of the figure stays below the top of the
// head.
Answer head_outlined_clear_of_the_neck(const SpeciesLook &look)
{
    const QRectF skull = sketch_head(look).skin.boundingRect();
    const QColor skin = QColor::fromRgb(look.skin);
    const qreal most = std::max(skull.width(), skull.height()) * look.head_size * 1.2;
    const Figure figure = figure_of(look);
    const auto head = std::find_if(figure.begin(), figure.end(), [&](const Part &part) {
        const QRectF box = part.path.boundingRect();
        return part.colour == skin && part.outline > 0 && box.width() < most && box.height() < most
               && box.height() > skull.height() * look.head_size * 0.8;
    });
    if (head == figure.end())
        return {false, u"no outline of the head's own over the neck"_s};
    const QRectF box = head->path.boundingRect();
    QPainterPath strip;
    strip.addRect(box.left() + box.width() / 4, box.top() - 10 * box.height(), 0.5, 21 * box.height());
    QRectF neck;
    for (const Part &part : figure)
        if (&part != &*head && part.finish != Finish::stroke)
            neck = neck.united(part.path.intersected(strip).boundingRect());
    return {neck.top() > box.top(),
            u"the neck's top at %1 over a head whose top is at %2"_s.arg(neck.top()).arg(box.top())};
}

// A big hooked thumb claw: the claws of a grasping hand, drawn with the arm
// on its own, the biggest (tip to root) at least one and a half times as
// long as any other. A big claw that is not the thumb's, on top of the
// hand, is no answer; so is a hand of fewer than three claws.
Answer hooked_thumb_claw(const SpeciesLook &look)
{
    const Figure arm = sketch_arm(look, QPointF(0, -look.hind_leg * 2));
    std::vector<QRectF> claws;
    for (const Part &part : arm)
        if (part.colour == bone && part.finish == Finish::flat)
            claws.push_back(part.path.boundingRect());
    if (claws.size() < 3)
        return no_answer(u"%1 hand claws"_s.arg(claws.size()));
    auto size = [](const QRectF &box) { return std::hypot(box.width(), box.height()); };
    std::sort(claws.begin(), claws.end(), [&](const QRectF &a, const QRectF &b) { return size(a) > size(b); });
    const double ratio = size(claws[0]) / size(claws[1]);
    const QString seen = u"the biggest claw is %1 times the next"_s.arg(ratio);
    if (ratio >= 1.5)
        for (std::size_t i = 1; i < claws.size(); ++i)
            if (claws[0].top() >= claws[i].top())
                return no_answer(seen + u", and not the thumb's on top of the hand"_s);
    return {ratio >= 1.5, seen};
}

// A coat of long feathers: pale vanes (the skin washed towards white) that
// stick out of the body's outline, the figure's biggest part, by a quarter
// of the body's depth at least, past the scallops of any down; a coat shows
// a dozen of them, above the hips.
Answer coat_of_long_feathers(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    const Part *body = nullptr;
    qreal biggest = 0;
    for (const Part &part : figure) {
        const QRectF box = part.path.boundingRect();
        if (box.width() * box.height() > biggest) {
            biggest = box.width() * box.height();
            body = &part;
        }
    }
    if (body == nullptr)
        return no_answer(u"no body"_s);
    const QColor vane = pale_vane(QColor::fromRgb(look.skin));
    int sticking_out = 0;
    for (const Part &part : figure) {
        if (part.colour != vane || part.finish != Finish::shaded || part.path.boundingRect().top() > -look.hind_leg)
            continue;
        const QRectF outside = part.path.subtracted(body->path).boundingRect();
        if (std::max(outside.width(), outside.height()) >= look.body_depth * 0.25)
            ++sticking_out;
    }
    return {sticking_out >= 12, u"%1 feathers stick out over the back"_s.arg(sticking_out)};
}

// A stiff tail held straight: the middle of the tail against the straight
// line through two points of it, nearer the root and nearer the tip; each
// point is the middle of the body's outline in an upright slice at a share
// of the way from the hip to the hindmost point of the outline. A straight
// tail strays less than a fiftieth of its length from the line.
Answer straight_tail(const SpeciesLook &look)
{
    const QPainterPath body = skin_body(look);
    if (body.isEmpty())
        return no_answer(u"no body in the skin's colour"_s);
    const QRectF outline = body.boundingRect();
    auto middle = [&](qreal share) {
        QPainterPath strip;
        strip.addRect(outline.left() * share, outline.top() - 1, 0.5, outline.height() + 2);
        return body.intersected(strip).boundingRect().center();
    };
    const QPointF root = middle(0.3);
    const QPointF half = middle(0.6);
    const QPointF end = middle(0.9);
    const qreal on_line = root.y() + (end.y() - root.y()) * (half.x() - root.x()) / (end.x() - root.x());
    const double bend = std::abs(half.y() - on_line) / look.tail_len;
    return {bend < 0.02, u"the tail bends %1 of its length off the straight"_s.arg(bend)};
}

// A running leap. The raised second-toe claws are the shaded, claw-coloured
// parts of the figure, one on each foot (any other number is no answer). A
// foot swung up holds its claw a fifth of the hip's height off the ground
// at least. Then the claw is painted after the near arm's pale vanes, which
// hid it once, and reaches forward at least three fifths as far as it
// rises: the shin folds back under the raised knee, where a leg swung up
// stiff from the hip kicked its toes up at the sky. And the foot pushing
// off has the root of its claw (the claw's hindmost point) a tenth of the
// hip's height behind the hip at least. A foot swung up that misses any of
// these is no answer, which fails a row that expects no leap as well.
Answer running_leap(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    const QColor vane = pale_vane(QColor::fromRgb(look.skin));
    struct Claw
    {
        QRectF box;
        std::ptrdiff_t painted;
    };
    std::vector<Claw> claws;
    std::ptrdiff_t last_vane = -1;
    for (auto part = figure.begin(); part != figure.end(); ++part) {
        if (part->colour == bone && part->finish == Finish::shaded)
            claws.push_back({part->path.boundingRect(), part - figure.begin()});
        if (part->colour == vane)
            last_vane = part - figure.begin();
    }
    if (claws.size() != 2)
        return no_answer(u"%1 raised toe claws, not 2"_s.arg(claws.size()));
    std::sort(claws.begin(), claws.end(), [](const Claw &a, const Claw &b) { return a.box.bottom() < b.box.bottom(); });
    const double raised = -claws.front().box.bottom() / look.hind_leg;
    const QString seen = u"the higher claw is %1 of the hip's height up"_s.arg(raised);
    if (raised < 0.2)
        return {false, seen};
    if (claws.front().painted <= last_vane)
        return no_answer(seen + u", painted under the arm's vanes"_s);
    const QRectF held = claws.front().box;
    if (held.width() < held.height() * 0.6)
        return no_answer(seen + u", reaching %1 and rising %2"_s.arg(held.width()).arg(held.height()));
    const double behind = -claws.back().box.left() / look.hind_leg;
    if (behind < 0.1)
        return no_answer(seen + u", the foot on the ground %1 of the hip's height behind it"_s.arg(behind));
    return {true, seen};
}

// Spines down the back. A spine is a part that stands up out of the back
// behind the shoulder: what of it shows above the body's outline sits on
// the back there, is taller than it is wide, and stands at least two and a
// half pixels tall in the 1x picture, where a child sees it. A spined back
// carries a row of eight at least, the hindmost a quarter of the tail's
// length behind the hip or more, so the row runs on down the tail (a row
// that stops short is no answer). Nothing at all stands on a lash, where
// the body is less than a seventh of its depth deep, whatever the answer:
// a fringe of tiny spines there made a fuzzy rope of the whip, and is no
// answer either.
Answer spines_down_the_back(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    const qreal scale = place_in_picture(look, figure_bounds(figure)).m22();
    const QColor skin = QColor::fromRgb(look.skin);
    QPainterPath body;
    for (const Part &part : figure)
        if (part.colour == skin && part.path.boundingRect().width() > body.boundingRect().width())
            body = part.path;
    if (body.isEmpty())
        return no_answer(u"no body in the skin's colour"_s);
    auto back_at = [&body](qreal x) {
        QPainterPath strip;
        strip.addRect(x - 0.25, -1000, 0.5, 2000);
        return body.intersected(strip).boundingRect();
    };
    int spines = 0;
    int on_lash = 0;
    qreal hindmost = 0;
    for (const Part &part : figure) {
        if (part.finish == Finish::stroke || part.path == body)
            continue;
        const QRectF shows = part.path.subtracted(body).boundingRect();
        if (shows.isEmpty() || shows.center().x() > look.body_len)
            continue;
        const QRectF back = back_at(shows.center().x());
        if (back.isEmpty() || shows.bottom() > back.top() + shows.height() * 0.5)
            continue;
        on_lash += back.height() < look.body_depth / 7;
        if (shows.height() > shows.width() && shows.height() * scale >= 2.5) {
            ++spines;
            hindmost = std::min(hindmost, shows.center().x());
        }
    }
    const QString seen = u"%1 spines stand up out of the back"_s.arg(spines);
    if (on_lash > 0)
        return no_answer(seen + u", %1 parts stand on the lash"_s.arg(on_lash));
    if (spines >= 8 && hindmost >= -look.tail_len / 4)
        return no_answer(seen
                         + u", the hindmost %1 behind the hip on a tail %2 long"_s.arg(-hindmost).arg(look.tail_len));
    return {spines >= 8, seen};
}

// A thick tail: how deep the figure is, upright, halfway down the tail and
// nineteen twentieths of the way down it, against the body's depth. A thick
// tail is still more than three fifths as deep as the body halfway and ends
// blunt, more than three twentieths as deep that near its tip (a thick tail
// drawn out to a point there is a tenth); a tapering one is half as deep
// halfway at most. A tail in between is no answer.
Answer thick_tail(const SpeciesLook &look)
{
    const Figure figure = figure_of(look);
    auto depth_at = [&](qreal share) {
        QPainterPath strip;
        strip.addRect(-look.tail_len * share, -10 * look.hind_leg, 0.5, 20 * look.hind_leg);
        QRectF cut;
        for (const Part &part : figure)
            if (part.finish != Finish::stroke)
                cut = cut.united(part.path.intersected(strip).boundingRect());
        return cut.height() / look.body_depth;
    };
    const double halfway = depth_at(0.5);
    const double near_end = depth_at(0.95);
    const QString seen = u"the tail is %1 of the body's depth halfway, %2 near its end"_s.arg(halfway).arg(near_end);
    if (halfway > 0.6 && near_end > 0.15)
        return {true, seen};
    if (halfway <= 0.5)
        return {false, seen};
    return no_answer(seen);
}

// An open hand, drawn with the near arm on its own from a chest well clear
// of the ground: it ends in five pale nails (the claw-coloured flat parts),
// fanned over more than a right angle as seen from the wrist and spread
// over at least five pixels of the 1x picture.
Answer open_hand(const SpeciesLook &look)
{
    const QPointF chest(0, -look.hind_leg * 2);
    const QPointF wrist = arm_joints(look, chest, 0).wrist;
    int nails = 0;
    qreal first = 360;
    qreal last = -360;
    QRectF spread;
    for (const Part &part : sketch_arm(look, chest)) {
        if (part.colour != bone || part.finish != Finish::flat)
            continue;
        ++nails;
        const QPointF at = part.path.boundingRect().center() - wrist;
        const qreal angle = std::atan2(at.y(), at.x()) * 180 / M_PI;
        first = std::min(first, angle);
        last = std::max(last, angle);
        spread = spread.united(part.path.boundingRect());
    }
    const qreal fan = nails > 0 ? last - first : 0;
    const qreal pixels = std::max(spread.width(), spread.height()) * picture_scale(look);
    return {nails == 5 && fan > 90 && pixels >= 5,
            u"%1 nails fanned over %2 degrees and %3 pixels"_s.arg(nails).arg(fan).arg(pixels)};
}

// A running stride. The toe claws are the claw-coloured flat parts of the
// built figure that come down to the ground, within a twentieth of the
// hip's height, one on each foot (any other number is no answer): in a
// stride the foremost stands at least nine twentieths of the hip's height
// ahead of the hindmost, standing less than three tenths; feet in between
// are no answer.
Answer running_stride(const SpeciesLook &look)
{
    qreal front = -1e9;
    qreal back = 1e9;
    int toes = 0;
    for (const Part &part : figure_of(look)) {
        const QRectF box = part.path.boundingRect();
        if (part.colour != bone || part.finish != Finish::flat || box.bottom() < -look.hind_leg * 0.05)
            continue;
        ++toes;
        front = std::max(front, box.center().x());
        back = std::min(back, box.center().x());
    }
    if (toes != 2)
        return no_answer(u"%1 toe claws on the ground, not 2"_s.arg(toes));
    const double step = (front - back) / look.hind_leg;
    const QString seen = u"the feet stand %1 of the hip's height apart"_s.arg(step);
    if (step >= 0.45)
        return {true, seen};
    if (step < 0.3)
        return {false, seen};
    return no_answer(seen);
}

// Rows of the three tables, named after the species and the measure.

QString shown(const char *name)
{
    return QString::fromLatin1(name).replace(u'_', u' ');
}

constexpr double no_limit = std::numeric_limits<double>::infinity();

// A row of measures_within_bounds: the species' measure lies from lowest to
// highest (-no_limit or no_limit where only one bound matters).
void within(const char *species, const char *picture, Measure measure, double lowest, double highest)
{
    QTest::addRow("%s: %s", species, qPrintable(shown(measure.name)))
        << QString::fromLatin1(picture) << measure << lowest << highest;
}

// A row of features_present_or_absent: the species shows the feature, or
// does not.
void shows(const char *species, const char *picture, Question question, bool present)
{
    QTest::addRow("%s: %s", species, qPrintable(shown(question.name)))
        << QString::fromLatin1(picture) << question << present;
}

// A row of measures_against_another: the first species' measure is more
// than factor times the second's.
void more_than(const char *first_species, const char *first, Measure measure, double factor, const char *second_species,
               const char *second)
{
    QTest::addRow("%s, %s: %s", first_species, second_species, qPrintable(shown(measure.name)))
        << QString::fromLatin1(first) << measure << factor << QString::fromLatin1(second);
}

// What the three tables' rows check: each gives why a row fails, or an empty
// text where it passes.

// A number in a failure: six figures, or as many as tell it from the bound
// it fails (the float 0.9f is a hair below 0.9).
QString number_beside(double value, double bound)
{
    const QString text = QString::number(value);
    if (value == bound || text != QString::number(bound))
        return text;
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString outside_bounds(const QString &name, double value, double lowest, double highest)
{
    if (std::isnan(value))
        return u"%1 finds nothing to measure"_s.arg(name);
    if (value >= lowest && value <= highest)
        return {};
    const QString shown_value = number_beside(value, value < lowest ? lowest : highest);
    if (lowest == -no_limit)
        return u"%1 is %2, not at most %3"_s.arg(name, shown_value).arg(highest);
    if (highest == no_limit)
        return u"%1 is %2, not at least %3"_s.arg(name, shown_value).arg(lowest);
    return u"%1 is %2, not from %3 to %4"_s.arg(name, shown_value).arg(lowest).arg(highest);
}

QString wrong_answer(const QString &name, const Answer &answer, bool present)
{
    auto yes_no = [](bool yes) { return yes ? u"yes"_s : u"no"_s; };
    if (!answer.answered)
        return u"%1 has no answer: %2"_s.arg(name, answer.seen);
    if (answer.yes == present)
        return {};
    return u"%1 is %2 where %3 was expected: %4"_s.arg(name, yes_no(answer.yes), yes_no(present), answer.seen);
}

// A measure that gives nothing, or 0, finds nothing to compare.
QString short_of(const QString &name, double of_first, double of_second, double factor)
{
    if (!(of_first > 0 && of_second > 0))
        return u"%1 finds nothing to measure: %2 against %3"_s.arg(name).arg(of_first).arg(of_second);
    if (of_first > of_second * factor)
        return {};
    return u"%1 is %2 against %3, not more than %4 times as much"_s
        .arg(name, number_beside(of_first, of_second * factor))
        .arg(of_second)
        .arg(factor);
}

} // namespace

// The figures before they are painted: a fault here (a point that is not a
// number, a shape pulled below the ground) shows in a picture as a smear of
// one part's colour over another, which the finished picture cannot be
// asked about.
class TestSpeciesFigures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void every_part_is_whole_data();
    void every_part_is_whole();
    void overlap_of_outlines_data();
    void overlap_of_outlines();
    void no_two_species_share_a_silhouette();
    void measures_within_bounds_data();
    void measures_within_bounds();
    void features_present_or_absent_data();
    void features_present_or_absent();
    void measures_against_another_data();
    void measures_against_another();
    void table_checks_data();
    void table_checks();
    void feet_on_the_ground_data();
    void feet_on_the_ground();
    void kinked_snout_is_coelophysis_own();
    void no_gharial_snouts_data();
    void no_gharial_snouts();
    void troodontids_against_raptors_data();
    void troodontids_against_raptors();
    void plant_eater_builds_data();
    void plant_eater_builds();
    void four_legged_stances_data();
    void four_legged_stances();
    void long_necked_trunks_data();
    void long_necked_trunks();
    void tails_clear_of_the_ground_data();
    void tails_clear_of_the_ground();
    void horns_a_child_counts_data();
    void horns_a_child_counts();
    void longest_whip_data();
    void longest_whip();
    void blade_teeth_data();
    void blade_teeth();
    void horn_places_data();
    void horn_places();
    void frill_edge_has_bumps_not_spikes();
    void sturdy_pillar_legs_data();
    void sturdy_pillar_legs();
    void arms_stand_as_front_legs_data();
    void arms_stand_as_front_legs();
    void near_hand_leads_data();
    void near_hand_leads();
    void hands_hang_palm_inward_data();
    void hands_hang_palm_inward();
    void feathered_arms_fold_back_data();
    void feathered_arms_fold_back();
    void wing_vanes_data();
    void wing_vanes();
    void tail_fan_tips_data();
    void tail_fan_tips();
    void grasping_hands_face_inward_data();
    void grasping_hands_face_inward();
    void famous_companions_data();
    void famous_companions();
    void lizard_caught_in_the_jaws_data();
    void lizard_caught_in_the_jaws();
    void head_crest_places_data();
    void head_crest_places();
    void lower_tusk_rises_in_the_mouth();
    void frills_data();
    void frills();
    void knob_before_the_eye_data();
    void knob_before_the_eye();
    void nose_horn_stands_apart();
    void horns_behind_the_skull_data();
    void horns_behind_the_skull();
    void head_horns_in_sight_data();
    void head_horns_in_sight();
    void raised_sickle_claws_data();
    void raised_sickle_claws();
    void knee_heights_data();
    void knee_heights();
    void hand_claws_in_sight_data();
    void hand_claws_in_sight();
    void planted_fingers_reach_forward_data();
    void planted_fingers_reach_forward();
};

void TestSpeciesFigures::every_part_is_whole_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const std::string_view picture = species_looks[std::size_t(row)].picture;
        QTest::newRow(std::string(picture).c_str()) << row;
    }
}

void TestSpeciesFigures::every_part_is_whole()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    brontolex::SeededRandom random(7);
    const Figure figure = build_figure(look, random);
    QVERIFY(!figure.empty());

    // Feet stand on y = 0; nothing but the round of a thick toe may reach
    // below it.
    const qreal ground_slack = look.hind_leg * 0.05;
    const qreal tallest = 4 * (look.hind_leg + look.front_leg + look.neck_len + look.body_depth);
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const QRectF box = figure[i].path.boundingRect();
        const QByteArray where = "part " + QByteArray::number(qulonglong(i)) + ' ' + QByteArray::number(box.left())
                                 + ',' + QByteArray::number(box.top()) + ' ' + QByteArray::number(box.right()) + ','
                                 + QByteArray::number(box.bottom());
        QVERIFY2(std::isfinite(box.left()) && std::isfinite(box.top()) && std::isfinite(box.right())
                     && std::isfinite(box.bottom()),
                 where.constData());
        QVERIFY2(box.bottom() <= ground_slack, where.constData());
        // QPainterPath quietly drops a point that is not a number; when that
        // was the first, the shape starts from the origin instead, the ground
        // under the hip, as the Spinosaurus sail once did down over a leg.
        const QPainterPath::Element first = figure[i].path.elementAt(0);
        QVERIFY2(std::hypot(first.x, first.y) > 1e-6, where.constData());
        QVERIFY2(box.top() > -tallest, where.constData());
    }
}

void TestSpeciesFigures::overlap_of_outlines_data()
{
    // Two species drawn from one set of proportions in two colours is the
    // fault the silhouette check is there for; the mask must not see colour.
    QTest::addColumn<Figure>("first");
    QTest::addColumn<Figure>("second");
    QTest::addColumn<double>("expected");
    const QPainterPath square = [] {
        QPainterPath path;
        path.addRect(0, -10, 10, 10);
        return path;
    }();
    const QPainterPath corner_off = [] {
        QPainterPath path;
        path.addPolygon(QPolygonF{
            {QPointF(0, -10), QPointF(5, -10), QPointF(5, -5), QPointF(10, -5), QPointF(10, 0), QPointF(0, 0)}});
        path.closeSubpath();
        return path;
    }();
    QTest::newRow("recoloured") << Figure{{square, Qt::red}} << Figure{{square, Qt::blue}} << 1.0;
    // Fitted to the frame, size alone does not tell two outlines apart.
    QTest::newRow("scaled") << Figure{{square, Qt::red}} << Figure{{QTransform::fromScale(3, 3).map(square), Qt::red}}
                            << 1.0;
    // The same box with a quarter cut away shares three quarters of it.
    QTest::newRow("a quarter less") << Figure{{square, Qt::red}} << Figure{{corner_off, Qt::red}} << 0.75;
    // Pen lines are not part of the outline, even where they reach out
    // beside the body (within the frame, which is wider than the square).
    const QPainterPath beside = [] {
        QPainterPath path;
        path.addRect(11, -6, 2, 6);
        return path;
    }();
    QTest::newRow("stroke left out") << Figure{{square, Qt::red}}
                                     << Figure{{square, Qt::red}, {beside, Qt::black, Finish::stroke}} << 1.0;
}

void TestSpeciesFigures::overlap_of_outlines()
{
    QFETCH(Figure, first);
    QFETCH(Figure, second);
    QFETCH(double, expected);
    const double measured = overlap(figure_mask(first, mask_frame), figure_mask(second, mask_frame));
    QVERIFY2(std::abs(measured - expected) < 0.03,
             qPrintable(u"%1 measured, %2 expected"_s.arg(measured).arg(expected)));
}

// A child tells species apart by their outline first: no two figures may
// cover nearly the same ground once both are fitted to the frame.
void TestSpeciesFigures::no_two_species_share_a_silhouette()
{
    std::vector<QImage> masks;
    for (const SpeciesLook &look : species_looks)
        masks.push_back(figure_mask(figure_of(look), mask_frame));
    QStringList alike;
    for (std::size_t a = 0; a < masks.size(); ++a) {
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            const double shared = overlap(masks[a], masks[b]);
            if (shared > max_shared)
                alike << u"%1 and %2 (%3)"_s.arg(latin1(species_looks[a].picture), latin1(species_looks[b].picture))
                             .arg(shared, 0, 'f', 2);
        }
    }
    QVERIFY2(alike.isEmpty(), qPrintable(u"outlines too much alike: "_s + alike.join(u", "_s)));
}

// What each picture must show, one measure a row: a number within bounds.
void TestSpeciesFigures::measures_within_bounds_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    // How much of its own picture a giant covers.
    // The long-necks are the biggest animals in the book and must look it in
    // their own pictures: fitted whole into the frame, Diplodocus' long whip
    // tail shrank it to 0.08 of its picture and children called it "a small
    // long-neck"; a giant may run its tail off the edge instead. Brachiosaurus'
    // tall neck sets its height, so it covers least of them.
    within("Brachiosaurus", "brach.bmp", MEASURE(share_of_picture), 0.11, no_limit);
    within("Diplodocus", "diplo.bmp", MEASURE(share_of_picture), 0.12, no_limit);
    within("Apatosaurus", "apato.bmp", MEASURE(share_of_picture), 0.15, no_limit);
    within("Camarasaurus", "camara.bmp", MEASURE(share_of_picture), 0.17, no_limit);
    within("Cetiosaurus", "cetio.bmp", MEASURE(share_of_picture), 0.17, no_limit);
    within("Titanosaurus", "titano.bmp", MEASURE(share_of_picture), 0.2, no_limit);

    // How much of the frame the figure covers.
    // Brachiosaurus under its tall neck: slim and small, it covered under an
    // eighth of the frame its head reached the top of, and a child took it
    // for a small animal; its neck is now far longer than its body, so
    // its thick neck and long legs carry the bulk the trunk gave up.
    within("Brachiosaurus", "brach.bmp", MEASURE(share_of_frame), 0.128, no_limit);

    // How big the animal stands in its frame, against an ordinary fit.
    // Animals drawn below nine tenths of their fit stand among big plants
    // with a log behind their legs; these stand on open ground. The frame is
    // a float: 0.9f is a hair below 0.9 and still gets the log.
    // Crouched over the small animals' log, Dromaeosaurus' legs and body
    // merged with the wood.
    within("Dromaeosaurus", "dromeo.bmp", MEASURE(size_in_frame), 0.9, no_limit);
    within("Deinonychus", "deino.bmp", MEASURE(size_in_frame), 0.9, no_limit);

    // How deep the snout is near its tip.
    // Dromaeosaurus' deep, squared-off snout against the raptors' pointed ones.
    within("Dromaeosaurus", "dromeo.bmp", MEASURE(snout_end_depth), 0.55, 1.0);
    within("Velociraptor", "drypto.bmp", MEASURE(snout_end_depth), 0.0, 0.45);
    within("Deinonychus", "deino.bmp", MEASURE(snout_end_depth), 0.0, 0.45);
    // Plateosaurus' deep snout against small Anchisaurus' tapering one.
    within("Plateosaurus", "plate.bmp", MEASURE(snout_end_depth), 0.6, 1.0);
    within("Anchisaurus", "anch.bmp", MEASURE(snout_end_depth), 0.0, 0.5);

    // How high a two-legged animal carries its head, in degrees.
    // Troodon holds its head high on an upright neck.
    within("Troodon", "troodon.bmp", MEASURE(head_carriage), 30.0, 90.0);
    // Saurornithoides reaches forward on a raised S-neck, its head lower
    // than Troodon's; held level with its back it read as a crocodile.
    within("Saurornithoides", "sauron.bmp", MEASURE(head_carriage), 8.0, 26.0);
    // Segisaurus stretches up after the dragonfly over its head; reaching
    // level ahead like Compsognathus, the two swapped places.
    within("Segisaurus", "segi.bmp", MEASURE(head_carriage), 45.0, 85.0);
    // Ornithomimus runs with its head thrust forward on its long neck; held
    // high on an upright neck it stood like tall Caenagnathus.
    within("Ornithomimus", "ornith.bmp", MEASURE(head_carriage), 25.0, 45.0);

    // How steeply the neck leaves the shoulders, in degrees.
    // Camarasaurus raises its neck at about half a right angle; held up
    // like a camel's, its nape rose from the shoulders at 54 degrees.
    within("Camarasaurus", "camara.bmp", MEASURE(nape_rise), 40.0, 50.0);
    // Brachiosaurus' neck stands steeper than any, yet not upright.
    within("Brachiosaurus", "brach.bmp", MEASURE(nape_rise), 62.0, 85.0);

    // How deep the neck is near its root, against the body's depth.
    // Cetiosaurus' short neck once grew out of its chest like a wedge, and
    // the animal read as a blob with a head on it.
    within("Cetiosaurus", "cetio.bmp", MEASURE(neck_depth_near_root), 0.2, 0.48);
    within("Diplodocus", "diplo.bmp", MEASURE(neck_depth_near_root), 0.1, 0.35);
    // Apatosaurus' neck is the thickest of all: at its root nearly as deep
    // as the body (cut upright across its rise it measures a little deeper),
    // and still a neck, not the front half of a pillow-like body: its top
    // and underside now rise clear of the back and the chest. At 0.8 of the
    // body's depth it read as a generic neck made thicker.
    within("Apatosaurus", "apato.bmp", MEASURE(neck_depth_near_root), 0.85, 1.05);

    // How deep the neck is just behind the head, against the body's depth: a
    // deep neck more than seven tenths (a thick but ordinary one was six), an
    // ordinary one well under half.
    // Apatosaurus' neck is a deep slab to just behind its small head: only
    // as deep at its root, it read as Diplodocus' neck made thicker.
    within("Apatosaurus", "apato.bmp", MEASURE(neck_depth_near_head), 0.7, no_limit);
    within("Diplodocus", "diplo.bmp", MEASURE(neck_depth_near_head), -no_limit, 0.4);
    within("Cetiosaurus", "cetio.bmp", MEASURE(neck_depth_near_head), -no_limit, 0.4);
    within("Titanosaurus", "titano.bmp", MEASURE(neck_depth_near_head), -no_limit, 0.4);

    // How high a two-legged animal holds its chest, against its hips.
    // Plateosaurus stands up on its hind legs, its chest held high over the
    // hips; carried barely above them it crouched like small Anchisaurus.
    within("Plateosaurus", "plate.bmp", MEASURE(chest_height), 1.3, 1.6);
    // Anchisaurus goes on all fours, its chest lower than its hips.
    within("Anchisaurus", "anch.bmp", MEASURE(chest_height), 0.7, 1.0);
    // Segisaurus carries its chest raised like a bird's; nearly level with
    // its hips it read as a low-slung crocodile-line reptile.
    within("Segisaurus", "segi.bmp", MEASURE(chest_height), 1.18, 1.45);
    // Dromaeosaurus stands up stocky like a small tyrant, its chest well over
    // its hips; Deinonychus runs with its back level. Both crouched alike
    // with the chest a little raised, like Velociraptor.
    within("Dromaeosaurus", "dromeo.bmp", MEASURE(chest_height), 1.25, 1.6);
    within("Deinonychus", "deino.bmp", MEASURE(chest_height), 1.0, 1.15);

    // How high the hand is held above the ground, against the hip's height.
    // Megalosaurus holds its big claws out in front of the chest; hanging
    // down, they nearly reached the ground.
    within("Megalosaurus", "mega.bmp", MEASURE(hand_height), 0.55, no_limit);

    // How thick the arm is for its length.
    // Garudimimus stands on stout legs, but an arm as stout as them read as
    // a hunter's; an ostrich dinosaur's arms are long and slim.
    within("Garudimimus", "garudi.bmp", MEASURE(arm_thickness), -no_limit, 0.3);
    within("Ornithomimus", "ornith.bmp", MEASURE(arm_thickness), -no_limit, 0.3);

    // The longest hand claw, against the arm's length.
    // Segnosaurus' hand claws are its mark: long scythes hanging from the
    // hand. Tucked under the fingers like a hunter's, they were lost.
    within("Segnosaurus", "segno.bmp", MEASURE(hand_claw_length), 0.6, 1.0);
    within("Megalosaurus", "mega.bmp", MEASURE(hand_claw_length), 0.0, 0.45);
    within("Deinonychus", "deino.bmp", MEASURE(hand_claw_length), 0.0, 0.45);
    // Caenagnathus' hands are clawed, but not with a therizinosaur's scythes.
    within("Caenagnathus", "caenag.bmp", MEASURE(hand_claw_length), 0.2, 0.45);
    // An ostrich dinosaur's claws are modest for its long arm: big hunting
    // claws on a short one overstated Garudimimus.
    within("Garudimimus", "garudi.bmp", MEASURE(hand_claw_length), 0.05, 0.15);

    // How high the thumb claw stays off the ground, against the hip's height.
    // Anchisaurus' big thumb claw once lay forward along the ground by its
    // planted hand and read as a raptor's sickle claw by the feet; it is
    // held up on the lifted near hand now, well off the ground.
    within("Anchisaurus", "anch.bmp", MEASURE(thumb_claw_height), 0.3, no_limit);
    // Plateosaurus stands up, its hand and claw hanging high.
    within("Plateosaurus", "plate.bmp", MEASURE(thumb_claw_height), 0.3, no_limit);

    // How far a feathered arm's vanes run back, in arm lengths.
    // A raptor's arm is a small folded wing, its vanes running back from the
    // hand further than the arm is long, so that at a thumbnail's size the
    // arm reads as feathered; short vanes under a bare hand read as a paw.
    within("Deinonychus", "deino.bmp", MEASURE(wing_reach), 1.0, 2.0);
    within("Velociraptor", "drypto.bmp", MEASURE(wing_reach), 1.0, 2.0);
    within("Dromaeosaurus", "dromeo.bmp", MEASURE(wing_reach), 1.0, 2.0);
    // A troodontid's or an ostrich dinosaur's arm keeps its few short vanes.
    within("Saurornithoides", "sauron.bmp", MEASURE(wing_reach), 0.0, 0.9);
    within("Troodon", "troodon.bmp", MEASURE(wing_reach), 0.0, 0.9);
    within("Ornithomimus", "ornith.bmp", MEASURE(wing_reach), 0.0, 0.9);

    // A long-necked giant's tail against its neck.
    // Brachiosaurus' tail is a sauropod's, if shorter than its giraffe
    // neck: at two thirds of it, body and tail read as stubby and cut off.
    within("Brachiosaurus", "brach.bmp", MEASURE(tail_for_neck), 0.75, 0.95);
    // Cetiosaurus' tail as long as its neck: cut short, it read as a hippo.
    within("Cetiosaurus", "cetio.bmp", MEASURE(tail_for_neck), 0.9, 1.1);
    // Camarasaurus carries a short tail under a neck of its own length.
    within("Camarasaurus", "camara.bmp", MEASURE(tail_for_neck), 0.6, 0.85);
    // The diplodocids' whips are far longer than their necks.
    within("Diplodocus", "diplo.bmp", MEASURE(tail_for_neck), 1.2, 2.0);
    within("Apatosaurus", "apato.bmp", MEASURE(tail_for_neck), 1.2, 2.0);

    // How far the figure reaches behind the hip, in body lengths.
    // Avimimus' tail is short but a real tail, not a chicken's stub (it once
    // reached 1.7 body lengths, feathers and all).
    within("Avimimus", "avim.bmp", MEASURE(reach_behind_hip), 2.2, 3.0);

    // How high the tail's tip is carried over the hip, against the tail's length.
    // Hypsilophodon holds its stiff tail high; Fabrosaurus' and
    // Camptosaurus' run out level behind them.
    within("Hypsilophodon", "hypsil.bmp", MEASURE(tail_tip_rise), 0.25, 1.0);
    within("Fabrosaurus", "fabro.bmp", MEASURE(tail_tip_rise), -0.15, 0.15);
    within("Camptosaurus", "campto.bmp", MEASURE(tail_tip_rise), -0.15, 0.15);
    // Ornithomimus runs with its long tail held out straight behind it;
    // Caenagnathus' short one hangs below its hips, the rump of a big
    // flightless bird; small Avimimus cocks its short tail up like a hen.
    within("Ornithomimus", "ornith.bmp", MEASURE(tail_tip_rise), -0.1, 0.1);
    within("Caenagnathus", "caenag.bmp", MEASURE(tail_tip_rise), -0.6, -0.15);
    within("Avimimus", "avim.bmp", MEASURE(tail_tip_rise), 0.3, 0.7);

    // The longest feather tip at the tail's end, in body depths.
    // A raptor's stiff tail ends in a broad fan of feathers.
    within("Deinonychus", "deino.bmp", MEASURE(tail_feather_tip), 0.5, 1.0);
    within("Velociraptor", "drypto.bmp", MEASURE(tail_feather_tip), 0.5, 1.0);
    within("Dromaeosaurus", "dromeo.bmp", MEASURE(tail_feather_tip), 0.5, 1.0);
    // A troodontid's tail keeps its narrow fringe of short feathers.
    within("Saurornithoides", "sauron.bmp", MEASURE(tail_feather_tip), 0.0, 0.45);
    within("Troodon", "troodon.bmp", MEASURE(tail_feather_tip), 0.0, 0.45);

    // How many teeth show at the 1x picture's size.
    // Hypsilophodon's cheek teeth behind its beak, and its big eye, are what
    // a book points at; drawn a pixel wide, on Fabrosaurus, they never
    // showed, and either small runner's name fitted either picture.
    within("Hypsilophodon", "hypsil.bmp", MEASURE(teeth_at_thumbnail_size), 4, 6);
    // Anchisaurus' leaf-shaped teeth tell its small head from a hunter's.
    within("Anchisaurus", "anch.bmp", MEASURE(teeth_at_thumbnail_size), 4, 6);
    // Fabrosaurus is the plain one of the two small runners, and
    // Plateosaurus' deep snout stays closed: toothy, it once read as an
    // orange Allosaurus.
    within("Fabrosaurus", "fabro.bmp", MEASURE(teeth_at_thumbnail_size), 0, 0);
    within("Plateosaurus", "plate.bmp", MEASURE(teeth_at_thumbnail_size), 0, 0);

    // How many pixels of the thumb spur show in the 1x picture.
    // Camptosaurus' small thumb spur is what tells it from Iguanodon and its
    // big spike; set on a stout thumb whose round end hid all of it but the
    // tip, it showed as a few pixels and the animal had no thumb at all.
    within("Camptosaurus", "campto.bmp", MEASURE(thumb_spur_in_sight), 25.0, no_limit);
    within("Iguanodon", "iguano.bmp", MEASURE(thumb_spur_in_sight), 60.0, no_limit);

    // How far the shortest finger reaches, against the longest.
    // Ornithomimus' hand is a rake of three long fingers of nearly one
    // length; with a short thumb like the others' it was one more clawed
    // hand. Its stouter cousin and the oviraptorosaurs keep a short thumb.
    within("Ornithomimus", "ornith.bmp", MEASURE(shortest_finger_for_longest), 0.72, 1.0);
    within("Garudimimus", "garudi.bmp", MEASURE(shortest_finger_for_longest), 0.0, 0.62);
    within("Caenagnathus", "caenag.bmp", MEASURE(shortest_finger_for_longest), 0.0, 0.62);
    within("Oviraptor", "ovirap.bmp", MEASURE(shortest_finger_for_longest), 0.0, 0.62);

    // How deep the beak is, upper and lower, against the skull's depth.
    // Avimimus' small, pointed bird's beak against the oviraptorosaurs' deep
    // ones: with a beak as deep as its face, like Oviraptor's, it read as an
    // Oviraptor without a crest.
    within("Avimimus", "avim.bmp", MEASURE(beak_depth), 0.2, 0.55);
    within("Oviraptor", "ovirap.bmp", MEASURE(beak_depth), 0.75, 1.0);
    // Caenagnathus' beak and jaw, all it is known from, are deeper than
    // the face.
    within("Caenagnathus", "caenag.bmp", MEASURE(beak_depth), 1.0, 1.3);
}

void TestSpeciesFigures::measures_within_bounds()
{
    QFETCH(QString, picture);
    QFETCH(Measure, measure);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QString fault = outside_bounds(shown(measure.name), measure.of(*look), lowest, highest);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// What each picture must show, or must not: a feature present or absent.
void TestSpeciesFigures::features_present_or_absent_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Question>("question");
    QTest::addColumn<bool>("present");

    // A notch in the upper jaw.
    // Coelophysis' kink: drawn as a dip in the top of the snout it did not
    // show at thumbnail size; the jaw's edge rises into a deep notch behind
    // the drooping front teeth now.
    shows("Coelophysis", "coelphy.bmp", MEASURE(upper_jaw_notch), true);
    shows("Segisaurus", "segi.bmp", MEASURE(upper_jaw_notch), false);
    shows("Compsognathus", "comp.bmp", MEASURE(upper_jaw_notch), false);
    shows("Coelurus", "coel1.bmp", MEASURE(upper_jaw_notch), false);

    // A dome over the braincase.
    // Troodon's big brain: a high, rounded skull roof behind the eye.
    shows("Troodon", "troodon.bmp", MEASURE(domed_braincase), true);
    shows("Saurornithoides", "sauron.bmp", MEASURE(domed_braincase), false);
    shows("Deinonychus", "deino.bmp", MEASURE(domed_braincase), false);
    // A deep snout is not a dome: Dromaeosaurus' box keeps its roof flat.
    shows("Dromaeosaurus", "dromeo.bmp", MEASURE(domed_braincase), false);

    // A dished snout.
    // Velociraptor's snout sags behind the nose and turns up at its tip.
    shows("Velociraptor", "drypto.bmp", MEASURE(dished_snout), true);
    shows("Deinonychus", "deino.bmp", MEASURE(dished_snout), false);
    shows("Dromaeosaurus", "dromeo.bmp", MEASURE(dished_snout), false);
    shows("Saurornithoides", "sauron.bmp", MEASURE(dished_snout), false);

    // A square face.
    // Camarasaurus' skull once ended in a round nose and read as a ball.
    shows("Camarasaurus", "camara.bmp", MEASURE(square_face), true);
    shows("Cetiosaurus", "cetio.bmp", MEASURE(square_face), false);
    shows("Diplodocus", "diplo.bmp", MEASURE(square_face), false);

    // A big nostril opening.
    // Camarasaurus' big nostril openings high on the snout, a dark hole in
    // front of the eye: drawn as a small slit, its box of a head was a hint
    // and no proof against Brachiosaurus' raised nose.
    shows("Camarasaurus", "camara.bmp", MEASURE(big_nostril), true);
    shows("Brachiosaurus", "brach.bmp", MEASURE(big_nostril), false);
    shows("Cetiosaurus", "cetio.bmp", MEASURE(big_nostril), false);
    shows("Diplodocus", "diplo.bmp", MEASURE(big_nostril), false);

    // Spoon teeth, and thin pegs at the tip of the jaws.
    // The broad teeth of the heavy, primitive long-necks show along the front
    // of the jaw; Brachiosaurus' mouth is drawn closed. The diplodocids
    // carry a few thin pegs at the very tip of the jaws instead, part of the
    // long, low skull the two share.
    shows("Camarasaurus", "camara.bmp", MEASURE(broad_spoon_teeth), true);
    shows("Camarasaurus", "camara.bmp", MEASURE(peg_teeth_at_the_tip), false);
    shows("Cetiosaurus", "cetio.bmp", MEASURE(broad_spoon_teeth), true);
    shows("Cetiosaurus", "cetio.bmp", MEASURE(peg_teeth_at_the_tip), false);
    shows("Diplodocus", "diplo.bmp", MEASURE(broad_spoon_teeth), false);
    shows("Diplodocus", "diplo.bmp", MEASURE(peg_teeth_at_the_tip), true);
    shows("Apatosaurus", "apato.bmp", MEASURE(broad_spoon_teeth), false);
    shows("Apatosaurus", "apato.bmp", MEASURE(peg_teeth_at_the_tip), true);
    shows("Brachiosaurus", "brach.bmp", MEASURE(broad_spoon_teeth), false);
    shows("Brachiosaurus", "brach.bmp", MEASURE(peg_teeth_at_the_tip), false);

    // Teeth in both jaws, and no beak.
    // Archaeopteryx had teeth, no beak: with one row of small teeth they
    // once read as a toothless bird's bill.
    shows("Archaeopteryx", "archae.bmp", MEASURE(teeth_in_both_jaws), true);
    shows("Coelophysis", "coelphy.bmp", MEASURE(teeth_in_both_jaws), true);
    shows("Allosaurus", "allo.bmp", MEASURE(teeth_in_both_jaws), false);
    shows("Avimimus", "avim.bmp", MEASURE(teeth_in_both_jaws), false);

    // A beak hooked down at its tip.
    // Caenagnathus' deep beak curves down at its tip like a parrot's; the
    // other oviraptorosaurs' end in a point at the line of the mouth.
    shows("Caenagnathus", "caenag.bmp", MEASURE(hooked_beak), true);
    shows("Oviraptor", "ovirap.bmp", MEASURE(hooked_beak), false);
    shows("Avimimus", "avim.bmp", MEASURE(hooked_beak), false);

    // A showy crest over the snout.
    // None of the small hunters wears one: Segisaurus' skull is not known,
    // so it is drawn plain. Allosaurus' ridges stay low in the skin's colour.
    shows("Segisaurus", "segi.bmp", MEASURE(crest_over_the_snout), false);
    shows("Allosaurus", "allo.bmp", MEASURE(crest_over_the_snout), false);
    shows("Coelophysis", "coelphy.bmp", MEASURE(crest_over_the_snout), false);
    shows("Ceratosaurus", "cerato.bmp", MEASURE(crest_over_the_snout), false);

    // A horn over the eye.
    // Ceratosaurus' brow bumps were once horn-coloured and ran into its nose
    // blade: one pale crest over the eye, not a horn on the nose.
    shows("Ceratosaurus", "cerato.bmp", MEASURE(horn_over_the_eye), false);
    shows("Triceratops", "tricer.bmp", MEASURE(horn_over_the_eye), true);
    shows("Allosaurus", "allo.bmp", MEASURE(horn_over_the_eye), false);

    // Feathered arms folded back like a bird's wings.
    // Avimimus rests its feathered arms folded along its flank like a bird;
    // the ornithomimids and raptors reach forward with their clawed hands.
    shows("Avimimus", "avim.bmp", MEASURE(folded_wing), true);
    shows("Ornithomimus", "ornith.bmp", MEASURE(folded_wing), false);
    shows("Velociraptor", "drypto.bmp", MEASURE(folded_wing), false);

    // An arm held out, ready to grab.
    // The raptors hold their long arms out, the clawed hands ready to grab;
    // Deinonychus' once hung to the ground and read as walking on its knuckles.
    shows("Deinonychus", "deino.bmp", MEASURE(arm_held_out), true);
    shows("Velociraptor", "drypto.bmp", MEASURE(arm_held_out), true);
    // Compsognathus holds its short arm out ahead of the chest, so its two
    // clawed fingers show against the ground; hanging, they were lost in the
    // belly's outline.
    shows("Compsognathus", "comp.bmp", MEASURE(arm_held_out), true);
    shows("Coelurus", "coel1.bmp", MEASURE(arm_held_out), false);
    shows("Troodon", "troodon.bmp", MEASURE(arm_held_out), false);
    // Megalosaurus holds its long, strong arms out ahead, the hooked thumbs
    // showing; folded up against the chest they read as a tyrannosaur's.
    shows("Megalosaurus", "mega.bmp", MEASURE(arm_held_out), true);

    // A big thumb claw held up and forward (or hanging).
    // Plateosaurus' big thumb claw hangs hooked down from its free hand;
    // Anchisaurus, walking on its hands, holds its own up and forward, clear
    // of the ground.
    shows("Plateosaurus", "plate.bmp", MEASURE(thumb_claw_held_up), false);
    shows("Anchisaurus", "anch.bmp", MEASURE(thumb_claw_held_up), true);

    // Hands resting on the ground.
    // Camptosaurus goes on all fours among the ornithopods that stand up.
    shows("Camptosaurus", "campto.bmp", MEASURE(hands_on_the_ground), true);
    shows("Iguanodon", "iguano.bmp", MEASURE(hands_on_the_ground), false);
    shows("Hypsilophodon", "hypsil.bmp", MEASURE(hands_on_the_ground), false);
    shows("Hadrosaurus", "hadro.bmp", MEASURE(hands_on_the_ground), false);
    // Small, slender Anchisaurus goes on all fours; the big Plateosaurus
    // beside it stood up on its hind legs, and both read as one animal.
    shows("Anchisaurus", "anch.bmp", MEASURE(hands_on_the_ground), true);
    shows("Plateosaurus", "plate.bmp", MEASURE(hands_on_the_ground), false);

    // Hooves set down level on the ground.
    // Camptosaurus stands on three hoofed fingers spread on the ground; held
    // bunched together under the wrist they read as a mammal's closed fist.
    shows("Camptosaurus", "campto.bmp", MEASURE(hooves_stand_level), true);
    shows("Iguanodon", "iguano.bmp", MEASURE(hooves_stand_level), false);
    shows("Hadrosaurus", "hadro.bmp", MEASURE(hooves_stand_level), false);

    // A back that slopes down to the shoulders.
    // Camptosaurus carries its hips high on long hind legs and its back
    // falls to shoulders held up by shorter front legs; with a level back
    // it read as a crawling lizard. Stegosaurus stands the same way;
    // Iguanodon and Hypsilophodon raise their chests.
    shows("Camptosaurus", "campto.bmp", MEASURE(back_slopes_to_the_shoulders), true);
    shows("Stegosaurus", "stego.bmp", MEASURE(back_slopes_to_the_shoulders), true);
    shows("Iguanodon", "iguano.bmp", MEASURE(back_slopes_to_the_shoulders), false);
    shows("Hypsilophodon", "hypsil.bmp", MEASURE(back_slopes_to_the_shoulders), false);

    // A downy coat.
    // Coelurus, a coelurosaur, wears a long downy coat. Segisaurus goes bare:
    // on a small animal the scallops of a short coat read as a row of scutes
    // down the back, a crocodile-line reptile's.
    shows("Coelurus", "coel1.bmp", MEASURE(downy_coat), true);
    shows("Segisaurus", "segi.bmp", MEASURE(downy_coat), false);
    shows("Coelophysis", "coelphy.bmp", MEASURE(downy_coat), false);
    shows("Compsognathus", "comp.bmp", MEASURE(downy_coat), false);
    // The raptors wear down over the body, not only quills on arms and tail.
    shows("Deinonychus", "deino.bmp", MEASURE(downy_coat), true);
    shows("Dromaeosaurus", "dromeo.bmp", MEASURE(downy_coat), true);
    shows("Velociraptor", "drypto.bmp", MEASURE(downy_coat), true);
    // So do the troodontids: with quills on the arms and tail alone, Troodon
    // read as a bare little hunter such as Compsognathus.
    shows("Troodon", "troodon.bmp", MEASURE(downy_coat), true);
    shows("Saurornithoides", "sauron.bmp", MEASURE(downy_coat), true);

    // Bristles along the whole back, not only on the tail.
    // Lanasaurus, a heterodontosaur, carries filaments from its tail up to
    // its shoulders; Psittacosaurus only on its tail.
    shows("Lanasaurus", "lanasaur.bmp", MEASURE(bristles_to_the_shoulders), true);
    shows("Psittacosaurus", "psittac.bmp", MEASURE(bristles_to_the_shoulders), false);

    // A small head outlined on its own, its crown clear of the neck.
    // Merged into the neck's outline, Apatosaurus' head was no more than the
    // rounded end of its neck; where the neck ran on as deep to its end, its
    // top rose over the back of the head like a hood.
    shows("Apatosaurus", "apato.bmp", MEASURE(head_outlined_clear_of_the_neck), true);

    // A big hooked thumb claw.
    // Megalosaurus' thumb carries a big hooked claw, what a book points at
    // on its hand; with three claws alike it had no feature of its own.
    shows("Megalosaurus", "mega.bmp", MEASURE(hooked_thumb_claw), true);
    shows("Allosaurus", "allo.bmp", MEASURE(hooked_thumb_claw), false);
    shows("Coelurus", "coel1.bmp", MEASURE(hooked_thumb_claw), false);
    shows("Deinonychus", "deino.bmp", MEASURE(hooked_thumb_claw), false);

    // A coat of long feathers.
    // Coelurus wears a coat of long feathers over its back and belly: with
    // down alone, a scalloped outline, it read as any slim theropod.
    shows("Coelurus", "coel1.bmp", MEASURE(coat_of_long_feathers), true);
    shows("Coelophysis", "coelphy.bmp", MEASURE(coat_of_long_feathers), false);
    shows("Segisaurus", "segi.bmp", MEASURE(coat_of_long_feathers), false);
    shows("Compsognathus", "comp.bmp", MEASURE(coat_of_long_feathers), false);
    // A raptor's pale vanes fan from its arms and tail's end, not its back.
    shows("Velociraptor", "drypto.bmp", MEASURE(coat_of_long_feathers), false);

    // A stiff tail held straight.
    // Deinonychus runs with its stiff tail held straight out behind it like
    // a rod; Velociraptor's and Troodon's curve up towards the tip.
    shows("Deinonychus", "deino.bmp", MEASURE(straight_tail), true);
    shows("Velociraptor", "drypto.bmp", MEASURE(straight_tail), false);
    shows("Troodon", "troodon.bmp", MEASURE(straight_tail), false);

    // A running leap.
    // Deinonychus, the famous hunter, is caught in a running leap: its near
    // foot swung up off the ground, the big claw held up on it, the far foot
    // pushing off behind the hips. Crouched on both feet like the other
    // raptors, it told them only by its size.
    shows("Deinonychus", "deino.bmp", MEASURE(running_leap), true);
    shows("Velociraptor", "drypto.bmp", MEASURE(running_leap), false);
    shows("Dromaeosaurus", "dromeo.bmp", MEASURE(running_leap), false);
    shows("Troodon", "troodon.bmp", MEASURE(running_leap), false);
    shows("Saurornithoides", "sauron.bmp", MEASURE(running_leap), false);

    // A row of spines down the back and tail, and nothing on a whip's lash.
    // Diplodocus' row of spines down its back and tail, the one thing on it
    // its heavier cousin Apatosaurus does not share. Titanosaurus' rounded
    // bony bumps along its spine are no spines.
    shows("Diplodocus", "diplo.bmp", MEASURE(spines_down_the_back), true);
    shows("Apatosaurus", "apato.bmp", MEASURE(spines_down_the_back), false);
    shows("Cetiosaurus", "cetio.bmp", MEASURE(spines_down_the_back), false);
    shows("Titanosaurus", "titano.bmp", MEASURE(spines_down_the_back), false);

    // A thick tail that ends blunt.
    // Cetiosaurus, the bulky early long-neck, carries a plain, heavy tail;
    // tapering like the others', it made one more long, low animal of it.
    shows("Cetiosaurus", "cetio.bmp", MEASURE(thick_tail), true);
    shows("Apatosaurus", "apato.bmp", MEASURE(thick_tail), false);
    shows("Diplodocus", "diplo.bmp", MEASURE(thick_tail), false);
    shows("Camarasaurus", "camara.bmp", MEASURE(thick_tail), false);
    shows("Titanosaurus", "titano.bmp", MEASURE(thick_tail), false);

    // An open hand.
    // Hypsilophodon's small five-fingered hands: a closed bunch of dark
    // fingers read as a fist at the picture's size. Lanasaurus gathers
    // leaves with the same open hands, no hunter's grabbing claws.
    shows("Hypsilophodon", "hypsil.bmp", MEASURE(open_hand), true);
    shows("Lanasaurus", "lanasaur.bmp", MEASURE(open_hand), true);
    // Fabrosaurus, the plain runner, and Pachycephalosaurus keep their
    // small hands closed.
    shows("Fabrosaurus", "fabro.bmp", MEASURE(open_hand), false);
    shows("Pachycephalosaurus", "pach.bmp", MEASURE(open_hand), false);

    // A running stride.
    // Fabrosaurus, the small long-legged runner, is caught in its stride;
    // standing like Hypsilophodon on legs side by side, the two runners
    // shared one pose.
    shows("Fabrosaurus", "fabro.bmp", MEASURE(running_stride), true);
    shows("Hypsilophodon", "hypsil.bmp", MEASURE(running_stride), false);
    shows("Lanasaurus", "lanasaur.bmp", MEASURE(running_stride), false);
}

void TestSpeciesFigures::features_present_or_absent()
{
    QFETCH(QString, picture);
    QFETCH(Question, question);
    QFETCH(bool, present);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QString fault = wrong_answer(shown(question.name), question.of(*look), present);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// Pairs once drawn from one body, or told apart by one part: the first
// picture must clearly have more of what a book points at, more than factor
// times the second's.
void TestSpeciesFigures::measures_against_another_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("second");

    // How long the skull is for its depth.
    // Close relatives a book tells apart by the skull: the first has the
    // longer, lower one of the two; a child sees a difference of a tenth.
    more_than("Velociraptor", "drypto.bmp", MEASURE(skull_length_for_depth), 1.1, "Dromaeosaurus", "dromeo.bmp");
    // Velociraptor's long, low snout against Deinonychus' big, deep raptor
    // head: with a long, low snout too, Deinonychus read as a spinosaur.
    more_than("Velociraptor", "drypto.bmp", MEASURE(skull_length_for_depth), 1.8, "Deinonychus", "deino.bmp");
    more_than("Megalosaurus", "mega.bmp", MEASURE(skull_length_for_depth), 1.1, "Tyrannosaurus", "tyranno.bmp");
    more_than("Allosaurus", "allo.bmp", MEASURE(skull_length_for_depth), 1.1, "Tyrannosaurus", "tyranno.bmp");
    more_than("Diplodocus", "diplo.bmp", MEASURE(skull_length_for_depth), 1.1, "Cetiosaurus", "cetio.bmp");
    // Cetiosaurus' long, low head is no box like Camarasaurus', and longer
    // than the ordinary long-neck's (it once was shorter and deeper).
    more_than("Cetiosaurus", "cetio.bmp", MEASURE(skull_length_for_depth), 1.1, "Camarasaurus", "camara.bmp");
    more_than("Cetiosaurus", "cetio.bmp", MEASURE(skull_length_for_depth), 1.1, "Apatosaurus", "apato.bmp");
    more_than("Saurornithoides", "sauron.bmp", MEASURE(skull_length_for_depth), 1.1, "Troodon", "troodon.bmp");
    // Oviraptor's short, deep head against Caenagnathus' longer, lower one.
    more_than("Caenagnathus", "caenag.bmp", MEASURE(skull_length_for_depth), 1.1, "Oviraptor", "ovirap.bmp");
    more_than("Ornithomimus", "ornith.bmp", MEASURE(skull_length_for_depth), 1.1, "Garudimimus", "garudi.bmp");
    // Plateosaurus' deep snout against small Anchisaurus' light one: with
    // skulls alike the two differed only in size.
    more_than("Anchisaurus", "anch.bmp", MEASURE(skull_length_for_depth), 1.1, "Plateosaurus", "plate.bmp");
    // Camptosaurus' long, low skull: with an ornithopod's ordinary head on
    // all fours it read as Iguanodon, or a duckbill without its crest.
    more_than("Camptosaurus", "campto.bmp", MEASURE(skull_length_for_depth), 1.45, "Iguanodon", "iguano.bmp");
    more_than("Camptosaurus", "campto.bmp", MEASURE(skull_length_for_depth), 1.2, "Hadrosaurus", "hadro.bmp");

    // The snout's length from the eye forward.
    // Coelurus' long, low head against Compsognathus' short one: with a
    // raptor's short snout it read as one of the small raptors.
    more_than("Coelurus", "coel1.bmp", MEASURE(snout_length), 1.2, "Compsognathus", "comp.bmp");
    // Saurornithoides' long, low snout far longer than Troodon's: at less
    // than twice its length the two read as one troodontid.
    more_than("Saurornithoides", "sauron.bmp", MEASURE(snout_length), 2.2, "Troodon", "troodon.bmp");
    // Deinonychus' long snout against Dromaeosaurus' short box of a head.
    more_than("Deinonychus", "deino.bmp", MEASURE(snout_length), 2.2, "Dromaeosaurus", "dromeo.bmp");
    // The hatchling Mussaurus' very short snout (see its head, below).
    more_than("Anchisaurus", "anch.bmp", MEASURE(snout_length), 1.9, "Mussaurus", "muss.bmp");

    // The head's size against the body's depth.
    more_than("Avimimus", "avim.bmp", MEASURE(head_size), 1.2, "Ornithomimus", "ornith.bmp");
    // Garudimimus carries a big, deep head for an ostrich dinosaur.
    more_than("Garudimimus", "garudi.bmp", MEASURE(head_size), 1.4, "Ornithomimus", "ornith.bmp");
    // Dromaeosaurus keeps a raptor's light body but a deep, boxy head.
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(head_size), 1.2, "Velociraptor", "drypto.bmp");
    // Segisaurus' small, light head.
    more_than("Coelophysis", "coelphy.bmp", MEASURE(head_size), 2.5, "Segisaurus", "segi.bmp");
    // Troodon's short deep skull against Saurornithoides' long narrow one.
    more_than("Troodon", "troodon.bmp", MEASURE(head_size), 1.3, "Saurornithoides", "sauron.bmp");
    more_than("Deinonychus", "deino.bmp", MEASURE(head_size), 1.3, "Velociraptor", "drypto.bmp");
    // Mussaurus a hatchling: a big head on a short neck.
    more_than("Mussaurus", "muss.bmp", MEASURE(head_size), 2.5, "Plateosaurus", "plate.bmp");
    // The hatchling's own proportions, bolder than an egg beside it: a head
    // far bigger for its body than a grown-up's, a very short snout, stubby
    // legs and a short tail.
    more_than("Mussaurus", "muss.bmp", MEASURE(head_size), 2.4, "Anchisaurus", "anch.bmp");
    // Hypsilophodon's short deep head against Fabrosaurus' small one.
    more_than("Hypsilophodon", "hypsil.bmp", MEASURE(head_size), 1.3, "Fabrosaurus", "fabro.bmp");
    // Ankylosaurus' broad horned head against Nodosaurus' small one.
    more_than("Ankylosaurus", "ankly.bmp", MEASURE(head_size), 1.4, "Nodosaurus", "nodo.bmp");
    // Caenagnathus' big, deep-beaked head is no ostrich dinosaur's small one.
    more_than("Caenagnathus", "caenag.bmp", MEASURE(head_size), 1.5, "Ornithomimus", "ornith.bmp");
    // Lanasaurus' small beaked head, a plant-eater's: bigger for its body
    // than Hypsilophodon's short deep one, it read as a meat-eater's.
    more_than("Hypsilophodon", "hypsil.bmp", MEASURE(head_size), 1.1, "Lanasaurus", "lanasaur.bmp");

    // The head's size against the body's length.
    // Compsognathus: a big, long head for its tiny body; small, it hid
    // behind the lizard in its jaws, and only the lizard told the species.
    more_than("Compsognathus", "comp.bmp", MEASURE(head_for_body), 1.1, "Coelurus", "coel1.bmp");
    // Megalosaurus is no Tyrannosaurus: a smaller head for its long body.
    more_than("Tyrannosaurus", "tyranno.bmp", MEASURE(head_for_body), 2.0, "Megalosaurus", "mega.bmp");
    // Dromaeosaurus: a big head for its short body, on thick legs; stocky
    // against the long, lithe runner.
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(head_for_body), 1.2, "Deinonychus", "deino.bmp");

    // The head's size against the neck's width.
    // Troodon's big, high skull sits on a slim neck, so its round braincase
    // shows; on a neck nearly as deep as the head it read as a sock puppet.
    more_than("Troodon", "troodon.bmp", MEASURE(head_for_neck), 1.5, "Saurornithoides", "sauron.bmp");

    // The snout's length for the animal's size.
    // Saurornithoides' long, low snout is the longest of the group for the
    // animal's size: drawn on a small head it read as any long-snouted raptor.
    more_than("Saurornithoides", "sauron.bmp", MEASURE(snout_for_body), 1.3, "Velociraptor", "drypto.bmp");
    more_than("Saurornithoides", "sauron.bmp", MEASURE(snout_for_body), 1.5, "Deinonychus", "deino.bmp");

    // The eye's width against the skull's depth.
    more_than("Troodon", "troodon.bmp", MEASURE(eye_for_skull), 1.4, "Deinonychus", "deino.bmp");
    more_than("Troodon", "troodon.bmp", MEASURE(eye_for_skull), 1.4, "Dromaeosaurus", "dromeo.bmp");
    // Deinonychus' deep head keeps a raptor's big eye; grown with the skull's
    // length only, it was a dot like the tyrant's in its big head.
    more_than("Deinonychus", "deino.bmp", MEASURE(eye_for_skull), 1.2, "Tyrannosaurus", "tyranno.bmp");
    // A hatchling's eye is big for its head.
    more_than("Mussaurus", "muss.bmp", MEASURE(eye_for_skull), 1.3, "Plateosaurus", "plate.bmp");
    more_than("Mussaurus", "muss.bmp", MEASURE(eye_for_skull), 1.3, "Anchisaurus", "anch.bmp");
    // Hypsilophodon's big eye against Fabrosaurus' ordinary one.
    more_than("Hypsilophodon", "hypsil.bmp", MEASURE(eye_for_skull), 1.3, "Fabrosaurus", "fabro.bmp");

    // The beak's length against the skull's depth.
    // Fabrosaurus' pointed beak is what tells a small plant-eater from a
    // small hunter; Camptosaurus' long, low head ends in a broad one, though
    // no bigger than a beak of the family's size on so long a snout (at
    // 1.8 it read as an oversized beak). Both against Iguanodon's ordinary
    // beak.
    more_than("Fabrosaurus", "fabro.bmp", MEASURE(beak_for_skull), 1.4, "Iguanodon", "iguano.bmp");
    more_than("Camptosaurus", "campto.bmp", MEASURE(beak_for_skull), 1.4, "Iguanodon", "iguano.bmp");
    // Hadrosaurus' broad bill, grown longer and deeper in a strong horn
    // colour, against the ordinary duckbill's.
    more_than("Hadrosaurus", "hadro.bmp", MEASURE(beak_for_skull), 1.1, "Parasaurolophus", "para.bmp");

    // An ostrich dinosaur's beak, its length against its depth.
    // Garudimimus is told from Ornithomimus by a shorter, deeper, blunter beak.
    more_than("Ornithomimus", "ornith.bmp", MEASURE(beak_length_for_depth), 2.2, "Garudimimus", "garudi.bmp");

    // The neck's length against the body's depth.
    more_than("Ornithomimus", "ornith.bmp", MEASURE(neck_length), 1.5, "Avimimus", "avim.bmp");
    more_than("Diplodocus", "diplo.bmp", MEASURE(neck_length), 2.0, "Camarasaurus", "camara.bmp");
    // The small meat-eaters by their proportions, not their props.
    more_than("Coelophysis", "coelphy.bmp", MEASURE(neck_length), 2.0, "Coelurus", "coel1.bmp");
    more_than("Coelophysis", "coelphy.bmp", MEASURE(neck_length), 2.0, "Compsognathus", "comp.bmp");
    // Segisaurus is a small cousin of Coelophysis on a short neck under a
    // small, light head; with Coelophysis' long thin neck it read as a small
    // Coelophysis.
    more_than("Coelophysis", "coelphy.bmp", MEASURE(neck_length), 2.4, "Segisaurus", "segi.bmp");
    // Caenagnathus on a longer neck and longer legs than Oviraptor.
    more_than("Caenagnathus", "caenag.bmp", MEASURE(neck_length), 2.0, "Oviraptor", "ovirap.bmp");
    // Like a big flightless bird: a long neck and long, slim legs; with
    // Avimimus' neck and Oviraptor's thick legs it read as neither.
    more_than("Caenagnathus", "caenag.bmp", MEASURE(neck_length), 1.6, "Avimimus", "avim.bmp");
    // Avimimus a long-necked little runner, no stocky Oviraptor.
    more_than("Avimimus", "avim.bmp", MEASURE(neck_length), 1.8, "Oviraptor", "ovirap.bmp");
    // Mussaurus a hatchling on a short neck; Anchisaurus' long one.
    more_than("Anchisaurus", "anch.bmp", MEASURE(neck_length), 2.5, "Mussaurus", "muss.bmp");
    // Three long-necks a child saw as one animal lying low: Diplodocus
    // stretches the longest neck of the three for its body.
    more_than("Diplodocus", "diplo.bmp", MEASURE(neck_length), 1.5, "Apatosaurus", "apato.bmp");

    // The neck's width against the body's depth.
    // Dromaeosaurus' deep head sits on a thick neck.
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(neck_width), 1.5, "Velociraptor", "drypto.bmp");
    more_than("Apatosaurus", "apato.bmp", MEASURE(neck_width), 1.2, "Cetiosaurus", "cetio.bmp");
    more_than("Apatosaurus", "apato.bmp", MEASURE(neck_width), 1.8, "Diplodocus", "diplo.bmp");

    // The neck's length against the body's length.
    // Apatosaurus' massive neck is still long for its body; Cetiosaurus'
    // short one once was nearly as long.
    more_than("Apatosaurus", "apato.bmp", MEASURE(neck_for_body), 1.4, "Cetiosaurus", "cetio.bmp");
    // Camarasaurus' neck is half as long again as its short body;
    // Cetiosaurus' level one is a true long-neck's, a little longer than its
    // long, deep body (shorter, the animal read as a hippo).
    more_than("Camarasaurus", "camara.bmp", MEASURE(neck_for_body), 1.2, "Cetiosaurus", "cetio.bmp");
    // Brachiosaurus' neck rises far longer than its body, a giraffe's build;
    // as long as its body it read as a fat animal with a short neck.
    more_than("Brachiosaurus", "brach.bmp", MEASURE(neck_for_body), 1.3, "Titanosaurus", "titano.bmp");

    // How deep the body is for its length.
    // Dromaeosaurus the stocky one: a deeper chest and thicker legs than
    // Velociraptor's; with a raptor's light build only its head told it.
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(body_depth_for_length), 1.1, "Velociraptor", "drypto.bmp");
    // Plateosaurus' deep body against Anchisaurus' slender one.
    more_than("Plateosaurus", "plate.bmp", MEASURE(body_depth_for_length), 1.4, "Anchisaurus", "anch.bmp");
    more_than("Camptosaurus", "campto.bmp", MEASURE(body_depth_for_length), 1.1, "Hypsilophodon", "hypsil.bmp");
    // Three long-necks a child saw as one animal lying low. Apatosaurus is
    // the massive one: a trunk nearly as deep as it is long, where
    // Diplodocus' is long and slim; Cetiosaurus is bulky too. Drawn with
    // bodies alike, Apatosaurus was told from Cetiosaurus only by its neck
    // and tail.
    more_than("Apatosaurus", "apato.bmp", MEASURE(body_depth_for_length), 1.5, "Diplodocus", "diplo.bmp");
    more_than("Cetiosaurus", "cetio.bmp", MEASURE(body_depth_for_length), 1.3, "Diplodocus", "diplo.bmp");

    // How big the animal stands in its frame.
    // Dromaeosaurus was the smaller animal; drawn as big, the two differed
    // only in the skull. It is mid-sized, a little bigger than Velociraptor,
    // and so stands on open ground without the small animals' log.
    more_than("Deinonychus", "deino.bmp", MEASURE(size_in_frame), 1.08, "Dromaeosaurus", "dromeo.bmp");
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(size_in_frame), 1.1, "Velociraptor", "drypto.bmp");
    // Compsognathus is small, but drawn at under two thirds of its fit it
    // was too small to read at the catalogue's size; only the hatchling
    // Mussaurus is drawn much smaller.
    more_than("Compsognathus", "comp.bmp", MEASURE(size_in_frame), 1.5, "Mussaurus", "muss.bmp");
    // Hypsilophodon, the bigger and sturdier of the small beaked runners.
    more_than("Hypsilophodon", "hypsil.bmp", MEASURE(size_in_frame), 1.1, "Fabrosaurus", "fabro.bmp");

    // The hind leg's length against the body's depth.
    more_than("Ornithomimus", "ornith.bmp", MEASURE(leg_length), 1.4, "Avimimus", "avim.bmp");
    // An ornithomimid stands on long legs, even the stoutest of them.
    more_than("Garudimimus", "garudi.bmp", MEASURE(leg_length), 1.2, "Avimimus", "avim.bmp");
    // Garudimimus stands on shorter, stouter legs than Ornithomimus.
    more_than("Ornithomimus", "ornith.bmp", MEASURE(leg_length), 1.5, "Garudimimus", "garudi.bmp");
    // Diplodocus is long and low but stands on long legs under a slender
    // body; its legs once read as stumps beside the heavier giants'.
    more_than("Diplodocus", "diplo.bmp", MEASURE(leg_length), 1.2, "Apatosaurus", "apato.bmp");
    more_than("Diplodocus", "diplo.bmp", MEASURE(leg_length), 1.4, "Cetiosaurus", "cetio.bmp");
    // Apatosaurus is heavier, but still stands on a sauropod's long legs;
    // shorter than its body was deep, they read as stumps under a slug.
    more_than("Apatosaurus", "apato.bmp", MEASURE(leg_length), 1.2, "Cetiosaurus", "cetio.bmp");
    more_than("Coelurus", "coel1.bmp", MEASURE(leg_length), 1.6, "Compsognathus", "comp.bmp");
    // Yet Segisaurus is a light, bird-like runner, its body held high on
    // long legs: drawn sturdy on short ones under a big head, it read as a
    // low-slung crocodile-line reptile. Coelophysis, the whippet of the
    // three, stands on the longest legs of all.
    more_than("Segisaurus", "segi.bmp", MEASURE(leg_length), 1.15, "Compsognathus", "comp.bmp");
    more_than("Coelophysis", "coelphy.bmp", MEASURE(leg_length), 1.2, "Segisaurus", "segi.bmp");
    more_than("Coelophysis", "coelphy.bmp", MEASURE(leg_length), 1.4, "Compsognathus", "comp.bmp");
    more_than("Troodon", "troodon.bmp", MEASURE(leg_length), 1.6, "Dromaeosaurus", "dromeo.bmp");
    more_than("Caenagnathus", "caenag.bmp", MEASURE(leg_length), 2.2, "Oviraptor", "ovirap.bmp");
    more_than("Avimimus", "avim.bmp", MEASURE(leg_length), 1.3, "Oviraptor", "ovirap.bmp");
    // The hatchling Mussaurus' stubby legs.
    more_than("Plateosaurus", "plate.bmp", MEASURE(leg_length), 1.7, "Mussaurus", "muss.bmp");
    // Camptosaurus stands with its hips high on long hind legs, its back
    // sloping down to the shoulders; on Iguanodon's legs it crawled.
    more_than("Camptosaurus", "campto.bmp", MEASURE(leg_length), 1.25, "Iguanodon", "iguano.bmp");
    // The small beaked runners: Fabrosaurus very slim on long legs, and
    // Lanasaurus long-legged too, against the bigger, sturdier
    // Hypsilophodon on stout legs. Alike in size and build, the two read as
    // one animal in two colours.
    more_than("Fabrosaurus", "fabro.bmp", MEASURE(leg_length), 1.4, "Hypsilophodon", "hypsil.bmp");
    more_than("Lanasaurus", "lanasaur.bmp", MEASURE(leg_length), 1.2, "Hypsilophodon", "hypsil.bmp");

    // How thick the limbs are drawn.
    // Dromaeosaurus the stocky one, on thicker legs than Velociraptor's.
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(leg_bulk), 1.3, "Velociraptor", "drypto.bmp");
    // Apatosaurus' legs are the thick ones, Diplodocus' once thicker; yet
    // Diplodocus stands on pillars too (thin as sticks, they read as
    // spindly).
    more_than("Apatosaurus", "apato.bmp", MEASURE(leg_bulk), 1.1, "Diplodocus", "diplo.bmp");
    // Apatosaurus stands on the stoutest legs of the three long-necks;
    // Cetiosaurus, bulky too, on lighter ones.
    more_than("Apatosaurus", "apato.bmp", MEASURE(leg_bulk), 1.1, "Cetiosaurus", "cetio.bmp");
    // Stocky Dromaeosaurus on thick legs, against the long, lithe runner.
    more_than("Dromaeosaurus", "dromeo.bmp", MEASURE(leg_bulk), 1.3, "Deinonychus", "deino.bmp");
    // Caenagnathus' long, slim legs against Oviraptor's thick ones.
    more_than("Oviraptor", "ovirap.bmp", MEASURE(leg_bulk), 1.4, "Caenagnathus", "caenag.bmp");
    // Hypsilophodon, the sturdier small beaked runner, on stout legs.
    more_than("Hypsilophodon", "hypsil.bmp", MEASURE(leg_bulk), 1.6, "Fabrosaurus", "fabro.bmp");

    // The raised claw of the second toe, against the family's.
    // The biggest sickle claw of the raptors is Deinonychus'.
    more_than("Deinonychus", "deino.bmp", MEASURE(sickle_size), 1.2, "Velociraptor", "drypto.bmp");
    more_than("Deinonychus", "deino.bmp", MEASURE(sickle_size), 1.5, "Dromaeosaurus", "dromeo.bmp");

    // How high the raised claw of the second toe stands, against the body's depth.
    // Saurornithoides was drawn with a claw too small to see beside Troodon's:
    // against its body's depth its claw now rises at least nine tenths as high.
    more_than("Saurornithoides", "sauron.bmp", MEASURE(sickle_rise_for_body), 0.9, "Troodon", "troodon.bmp");

    // The arm's length against the body's depth.
    more_than("Ornithomimus", "ornith.bmp", MEASURE(arm_length), 1.4, "Avimimus", "avim.bmp");
    // Garudimimus keeps an ostrich dinosaur's long arms: with short arms
    // folded under big hooked claws it read as a hunter.
    more_than("Garudimimus", "garudi.bmp", MEASURE(arm_length), 1.5, "Oviraptor", "ovirap.bmp");
    more_than("Deinonychus", "deino.bmp", MEASURE(arm_length), 1.15, "Velociraptor", "drypto.bmp");
    more_than("Segisaurus", "segi.bmp", MEASURE(arm_length), 2.0, "Compsognathus", "comp.bmp");
    // Coelurus: long three-fingered arms and a very long, thin tail.
    more_than("Coelurus", "coel1.bmp", MEASURE(arm_length), 2.5, "Compsognathus", "comp.bmp");
    // Caenagnathus' long arms with big claws against Oviraptor's short ones.
    more_than("Caenagnathus", "caenag.bmp", MEASURE(arm_length), 1.8, "Oviraptor", "ovirap.bmp");
    // Lanasaurus' hands reach further than Hypsilophodon's small ones.
    more_than("Lanasaurus", "lanasaur.bmp", MEASURE(arm_length), 1.3, "Hypsilophodon", "hypsil.bmp");
    // Megalosaurus' long, strong arms where Allosaurus' and Tyrannosaurus'
    // are short.
    more_than("Megalosaurus", "mega.bmp", MEASURE(arm_length), 1.5, "Allosaurus", "allo.bmp");

    // The fingers' length against the body's depth.
    // Coelurus grasps with long hands, Segisaurus' are short.
    more_than("Coelurus", "coel1.bmp", MEASURE(hand_length), 2.0, "Segisaurus", "segi.bmp");
    // Lanasaurus' long grasping fingers; Ornithomimus' long straight ones
    // against the stouter Garudimimus'.
    more_than("Lanasaurus", "lanasaur.bmp", MEASURE(hand_length), 2.0, "Hypsilophodon", "hypsil.bmp");
    more_than("Ornithomimus", "ornith.bmp", MEASURE(hand_length), 1.8, "Garudimimus", "garudi.bmp");

    // The fingers' length for the arm.
    // Compsognathus' hand is long for its short arm, so the two fingers show.
    more_than("Compsognathus", "comp.bmp", MEASURE(hand_for_arm), 1.2, "Coelurus", "coel1.bmp");

    // The hand claws' length against the family's.
    // Compsognathus' short arms end in two big-clawed fingers, bolder than
    // the other small hunter's ordinary claws.
    more_than("Compsognathus", "comp.bmp", MEASURE(claw_size), 1.5, "Segisaurus", "segi.bmp");
    // Anchisaurus' big thumb claw against Plateosaurus' ordinary one: at the
    // same size the two differed only in build.
    more_than("Anchisaurus", "anch.bmp", MEASURE(claw_size), 1.3, "Plateosaurus", "plate.bmp");

    // The thumb spike, against the arm's length.
    // Iguanodon's big thumb spike against Camptosaurus' small spur: both
    // there, one clearly the bigger.
    more_than("Iguanodon", "iguano.bmp", MEASURE(thumb_spike_size), 1.5, "Camptosaurus", "campto.bmp");

    // The tail's length against the body's depth.
    more_than("Deinonychus", "deino.bmp", MEASURE(tail_length), 1.2, "Velociraptor", "drypto.bmp");
    // Cetiosaurus' tail is as long as its neck: cut short, the deep-bodied
    // animal read as a hippo. Camarasaurus keeps the short tail.
    more_than("Cetiosaurus", "cetio.bmp", MEASURE(tail_length), 1.15, "Camarasaurus", "camara.bmp");
    // Camarasaurus carries a short tail, and even Cetiosaurus' long one is
    // well short of Diplodocus' whip.
    more_than("Diplodocus", "diplo.bmp", MEASURE(tail_length), 1.5, "Camarasaurus", "camara.bmp");
    more_than("Diplodocus", "diplo.bmp", MEASURE(tail_length), 1.8, "Cetiosaurus", "cetio.bmp");
    more_than("Compsognathus", "comp.bmp", MEASURE(tail_length), 1.6, "Segisaurus", "segi.bmp");
    more_than("Coelurus", "coel1.bmp", MEASURE(tail_length), 1.2, "Coelophysis", "coelphy.bmp");
    // Coelurus' very long, thin tail.
    more_than("Coelurus", "coel1.bmp", MEASURE(tail_length), 1.4, "Compsognathus", "comp.bmp");
    // The hatchling Mussaurus' short tail.
    more_than("Plateosaurus", "plate.bmp", MEASURE(tail_length), 2.5, "Mussaurus", "muss.bmp");
    // Fabrosaurus' tail is the longer for its slim body.
    more_than("Fabrosaurus", "fabro.bmp", MEASURE(tail_length), 1.1, "Hypsilophodon", "hypsil.bmp");

    // How wide the thigh is, against the body's depth.
    // Camptosaurus, a bulky ornithopod, stands on heavy hind legs: with
    // Iguanodon's, on all fours, it read as Iguanodon without its spike.
    more_than("Camptosaurus", "campto.bmp", MEASURE(thigh_width), 1.1, "Iguanodon", "iguano.bmp");
    // Big, heavy Plateosaurus against small, slender Anchisaurus.
    more_than("Plateosaurus", "plate.bmp", MEASURE(thigh_width), 1.3, "Anchisaurus", "anch.bmp");
}

void TestSpeciesFigures::measures_against_another()
{
    QFETCH(QString, first);
    QFETCH(Measure, measure);
    QFETCH(double, factor);
    QFETCH(QString, second);
    const SpeciesLook *a = look_of(first);
    const SpeciesLook *b = look_of(second);
    QVERIFY2(a != nullptr && b != nullptr, "a picture without a row");
    const QString fault = short_of(shown(measure.name), measure.of(*a), measure.of(*b), factor);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// What the tables' checks let through and what a failing row says: on
// made-up numbers, and on two pictures a measure cannot be asked about.
void TestSpeciesFigures::table_checks_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("expected");
    const QString passes;
    // Bounds hold at both ends; a bound of no_limit is none at all.
    QTest::newRow("within bounds") << outside_bounds(u"rise"_s, 0.5, 0.0, 1.0) << passes;
    QTest::newRow("on the lowest bound") << outside_bounds(u"rise"_s, 0.0, 0.0, 1.0) << passes;
    QTest::newRow("on the highest bound") << outside_bounds(u"rise"_s, 1.0, 0.0, 1.0) << passes;
    QTest::newRow("below") << outside_bounds(u"rise"_s, -0.5, 0.0, 1.0) << u"rise is -0.5, not from 0 to 1"_s;
    QTest::newRow("above") << outside_bounds(u"rise"_s, 1.5, 0.0, 1.0) << u"rise is 1.5, not from 0 to 1"_s;
    QTest::newRow("no highest bound") << outside_bounds(u"rise"_s, 1e6, 0.5, no_limit) << passes;
    QTest::newRow("below a lowest bound alone")
        << outside_bounds(u"rise"_s, 0.25, 0.5, no_limit) << u"rise is 0.25, not at least 0.5"_s;
    QTest::newRow("no lowest bound") << outside_bounds(u"rise"_s, -1e6, -no_limit, 0.5) << passes;
    QTest::newRow("above a highest bound alone")
        << outside_bounds(u"rise"_s, 0.75, -no_limit, 0.5) << u"rise is 0.75, not at most 0.5"_s;
    // A float a hair below its bound shows as many figures as tell the two
    // apart: six made it "0.9, not at least 0.9".
    QTest::newRow("a hair below the lowest bound")
        << outside_bounds(u"size"_s, double(0.9f), 0.9, no_limit) << u"size is 0.8999999761581421, not at least 0.9"_s;
    QTest::newRow("nothing measured, whatever the bounds")
        << outside_bounds(u"rise"_s, nothing, -no_limit, no_limit) << u"rise finds nothing to measure"_s;
    // Brachiosaurus does not carry its head on two legs.
    QTest::newRow("head carriage of a four-legged animal")
        << outside_bounds(u"head carriage"_s, head_carriage(*look_of(u"brach.bmp"_s)), -no_limit, no_limit)
        << u"head carriage finds nothing to measure"_s;

    QTest::newRow("yes, as expected") << wrong_answer(u"crest"_s, {true, u"tall"_s}, true) << passes;
    QTest::newRow("no, as expected") << wrong_answer(u"crest"_s, {false, u"low"_s}, false) << passes;
    QTest::newRow("yes where no was expected")
        << wrong_answer(u"crest"_s, {true, u"tall"_s}, false) << u"crest is yes where no was expected: tall"_s;
    QTest::newRow("no where yes was expected")
        << wrong_answer(u"crest"_s, {false, u"low"_s}, true) << u"crest is no where yes was expected: low"_s;
    // A head without the part asked about gives no answer, which fails a row
    // that expects "no" too: Allosaurus has no beak to find the tip of.
    QTest::newRow("hooked beak of a beakless head")
        << wrong_answer(u"hooked beak"_s, hooked_beak(*look_of(u"allo.bmp"_s)), false)
        << u"hooked beak has no answer: no beak"_s;

    // The first must measure more than factor times the second, not as much.
    QTest::newRow("more than factor times") << short_of(u"legs"_s, 3.5, 2.0, 1.5) << passes;
    QTest::newRow("factor times exactly")
        << short_of(u"legs"_s, 3.0, 2.0, 1.5) << u"legs is 3 against 2, not more than 1.5 times as much"_s;
    QTest::newRow("less than factor times")
        << short_of(u"legs"_s, 2.5, 2.0, 1.5) << u"legs is 2.5 against 2, not more than 1.5 times as much"_s;
    QTest::newRow("the second measures 0")
        << short_of(u"eye"_s, 3.0, 0.0, 1.5) << u"eye finds nothing to measure: 3 against 0"_s;
    QTest::newRow("the first measures nothing")
        << short_of(u"eye"_s, nothing, 2.0, 0.5) << u"eye finds nothing to measure: nan against 2"_s;
}

void TestSpeciesFigures::table_checks()
{
    QFETCH(QString, fault);
    QFETCH(QString, expected);
    QCOMPARE(fault, expected);
}

void TestSpeciesFigures::feet_on_the_ground_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("feet");
    // Ornithomimus, the ostrich dinosaur, runs: its trailing foot has left
    // the ground. With both feet down in a walker's stride it stood like
    // its cousins.
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 1;
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 2;
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << 2;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << 2;
}

// A foot is down where a part of the figure other than a claw comes within
// a fiftieth of the hip's height of the ground. A foot lifted in the stride
// shows at a glance: no other part comes within a sixth of the hip's height
// of the ground, and the runner's legs are thrown wide, from the toes on the
// ground to the back of the lifted foot (the lowest part off the ground)
// a fifth further than the hip is high; a walker's short stride with its
// foot lifted spans less than the hip's height.
void TestSpeciesFigures::feet_on_the_ground()
{
    QFETCH(QString, picture);
    QFETCH(int, feet);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const qreal hip = look->hind_leg;
    int down = 0;
    QRectF planted;
    QRectF lifted(0, -hip * 2, 0, 0);
    for (const Part &part : figure_of(*look)) {
        if (part.colour == bone || part.finish == Finish::stroke)
            continue;
        const QRectF box = part.path.boundingRect();
        if (box.bottom() > -hip * 0.02) {
            ++down;
            planted = box;
        } else if (box.bottom() > lifted.bottom()) {
            lifted = box;
        }
    }
    QVERIFY2(down == feet, qPrintable(u"%1 parts on the ground"_s.arg(down)));
    if (feet != 1)
        return;
    QVERIFY2(lifted.bottom() < -hip / 6,
             qPrintable(u"the lifted foot comes down to %1 of the hip's height"_s.arg(-lifted.bottom() / hip)));
    const double stride = (planted.right() - lifted.left()) / hip;
    QVERIFY2(stride > 1.2, qPrintable(u"the feet are %1 of the hip's height apart"_s.arg(stride)));
}

// The notch in the upper jaw is what a book points at in Coelophysis: drawn
// on Segisaurus too, it made a small Coelophysis of it.
void TestSpeciesFigures::kinked_snout_is_coelophysis_own()
{
    QStringList kinked;
    for (const SpeciesLook &look : species_looks)
        if (look.head == Head::slender)
            kinked << QString::fromUtf8(look.picture.data(), qsizetype(look.picture.size()));
    QCOMPARE(kinked, QStringList{u"coelphy.bmp"_s});
}

void TestSpeciesFigures::no_gharial_snouts_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::theropod || look.head == Head::raptor)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A meat-eater's skull may be long and low, but a snout stretched to more
// than three and a half times the skull's depth reads as a gharial's, and
// a child no longer knows the raptor behind it (Velociraptor once reached 4.2).
void TestSpeciesFigures::no_gharial_snouts()
{
    QFETCH(int, row);
    const double length_for_depth = skull_length_for_depth(species_looks[std::size_t(row)]);
    QVERIFY2(length_for_depth < 3.5, qPrintable(u"%1 times as long as deep"_s.arg(length_for_depth)));
}

void TestSpeciesFigures::troodontids_against_raptors_data()
{
    QTest::addColumn<QString>("troodontid");
    QTest::addColumn<QString>("raptor");
    QTest::newRow("Saurornithoides, Velociraptor") << u"sauron.bmp"_s << u"drypto.bmp"_s;
    QTest::newRow("Saurornithoides, Deinonychus") << u"sauron.bmp"_s << u"deino.bmp"_s;
    QTest::newRow("Saurornithoides, Dromaeosaurus") << u"sauron.bmp"_s << u"dromeo.bmp"_s;
    QTest::newRow("Troodon, Velociraptor") << u"troodon.bmp"_s << u"drypto.bmp"_s;
    QTest::newRow("Troodon, Deinonychus") << u"troodon.bmp"_s << u"deino.bmp"_s;
}

// Both families carry feathers and a raised second-toe claw; a troodontid is
// told by its slim body on long legs and its smaller claw, and it must not
// wear the raptor's coat pattern, or it reads as the raptor recoloured.
void TestSpeciesFigures::troodontids_against_raptors()
{
    QFETCH(QString, troodontid);
    QFETCH(QString, raptor);
    const SpeciesLook *slim = find_look(troodontid.toStdString());
    const SpeciesLook *hunter = find_look(raptor.toStdString());
    QVERIFY2(slim != nullptr && hunter != nullptr, "a picture without a row");
    QVERIFY(slim->features & big_eye);
    QVERIFY(hunter->features & sickle_claw);
    const double slim_legs = slim->hind_leg / slim->body_depth;
    const double hunter_legs = hunter->hind_leg / hunter->body_depth;
    QVERIFY2(slim_legs > hunter_legs * 1.2,
             qPrintable(u"legs %1 against %2 body depths"_s.arg(slim_legs).arg(hunter_legs)));
    QVERIFY2(slim->detail.sickle < hunter->detail.sickle, "the troodontid's claw is not the smaller");
    QVERIFY(slim->marks != hunter->marks);
}

void TestSpeciesFigures::plant_eater_builds_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::ornithopod || look.head == Head::duck || look.head == Head::sauropod
            || look.head == Head::diplodocid || look.head == Head::boxy)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// Pillar legs under a long neck are a sauropod's; an ornithopod drawn on
// them read as one (Camptosaurus did). An ornithopod stands on its own big,
// toed hind legs, whether or not its hands reach down, and a sauropod shows
// a neck longer than its body is deep (Cetiosaurus once had next to none),
// and more than two and a half times as long as its skull is drawn:
// Camarasaurus' big box of a head on a neck under twice its length made a
// child call it short for a long-neck.
void TestSpeciesFigures::plant_eater_builds()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    if (look.head == Head::ornithopod || look.head == Head::duck) {
        QCOMPARE(look.plan, Plan::biped);
    } else {
        QCOMPARE(look.plan, Plan::quadruped);
        QVERIFY2(look.neck_len >= look.body_depth * 1.2,
                 qPrintable(u"neck %1 for a body %2 deep"_s.arg(look.neck_len).arg(look.body_depth)));
        const qreal skull = sketch_head(look).skin.boundingRect().width() * look.head_size;
        QVERIFY2(look.neck_len > skull * 2.5,
                 qPrintable(u"neck %1 for a skull %2 long"_s.arg(look.neck_len).arg(skull)));
    }
}

void TestSpeciesFigures::four_legged_stances_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest_rise");
    QTest::addColumn<double>("highest_rise");
    QTest::addColumn<double>("lowest_shoulder");
    QTest::addColumn<double>("highest_shoulder");
    // Giraffe-like: the neck steep over front legs clearly longer than the
    // hind, yet standing on all fours; with shoulders twice as high as the
    // hips it read as an animal rearing up, at 1.4 times as high as one on
    // legs of a length.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 55.0 << 90.0 << 1.5 << 1.6;
    // The long neck held out nearly level, the hips clearly the highest
    // point of the back: front legs as long as the hind ones read as a
    // table. The neck still rises gently: carried dead level it lowered the
    // head to the grass, and the animal read as a long, low crawler.
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 8.0 << 20.0 << 0.7 << 0.8;
    // Each of the middle three in a band of its own.
    QTest::newRow("Apatosaurus") << u"apato.bmp"_s << 15.0 << 33.0 << 0.8 << 1.0;
    // Camarasaurus' neck rises at about half a right angle, the boxy head
    // held out ahead of it; held up like a camel's it read as one.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 34.0 << 46.0 << 0.95 << 1.2;
    // A long neck held out nearly level over a level back.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << -10.0 << 15.0 << 0.95 << 1.05;
    // Stegosaurus: short front legs under high hips, the back falling from
    // the hips to a head carried low (it once stood on front legs as long
    // to the eye as its hind legs).
    QTest::newRow("Stegosaurus") << u"stego.bmp"_s << -40.0 << -5.0 << 0.35 << 0.5;
}

// Five long-necked giants a child once sent round in a circle, and a
// plated animal: each carries its neck at its own angle over its own line
// of back, measured on the figure (the shoulder to the tip of the snout)
// and the leg lengths.
void TestSpeciesFigures::four_legged_stances()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest_rise);
    QFETCH(double, highest_rise);
    QFETCH(double, lowest_shoulder);
    QFETCH(double, highest_shoulder);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double rise = neck_rise(*look);
    QVERIFY2(rise >= lowest_rise && rise <= highest_rise, qPrintable(u"the head rises at %1 degrees"_s.arg(rise)));
    const double shoulder = look->front_leg / look->hind_leg;
    QVERIFY2(shoulder >= lowest_shoulder && shoulder <= highest_shoulder,
             qPrintable(u"shoulders %1 times as high as the hips"_s.arg(shoulder)));
}

void TestSpeciesFigures::long_necked_trunks_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("least_trunk");
    QTest::addColumn<double>("most_trunk");
    QTest::addColumn<double>("least_depth");
    // Diplodocus' trunk once looked a short, skinny link between its neck
    // and tail (0.42 of the neck's length, half the hip's height deep); at
    // six tenths of the hip's height deep it still read as thin.
    QTest::newRow("Diplodocus") << u"diplo.bmp"_s << 0.5 << 0.6 << 0.61;
    // Brachiosaurus' body under its neck: slim, it read as a small
    // long-neck; as long as the neck, as a fat body with a short one.
    // Under a hip to shoulder length of 0.55 of its neck it read as stubby.
    QTest::newRow("Brachiosaurus") << u"brach.bmp"_s << 0.56 << 0.75 << 0.75;
    // Camarasaurus' body is short, but no longer a stub below its neck.
    QTest::newRow("Camarasaurus") << u"camara.bmp"_s << 0.6 << 0.8 << 0.8;
    // Cetiosaurus' long, heavy body carries a neck a little longer than
    // itself: with a neck shorter than the body (1.07 of it), the animal read
    // as a hippo.
    QTest::newRow("Cetiosaurus") << u"cetio.bmp"_s << 0.75 << 0.9 << 0.8;
}

// A long-necked giant's trunk against what it carries: its length from the
// hip to the shoulder against the neck's, within a band of its own, and its
// depth against the hip's height.
void TestSpeciesFigures::long_necked_trunks()
{
    QFETCH(QString, picture);
    QFETCH(double, least_trunk);
    QFETCH(double, most_trunk);
    QFETCH(double, least_depth);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const double trunk = look->body_len / look->neck_len;
    QVERIFY2(trunk >= least_trunk && trunk <= most_trunk,
             qPrintable(u"the trunk is %1 of the neck's length"_s.arg(trunk)));
    const double depth = look->body_depth / look->hind_leg;
    QVERIFY2(depth >= least_depth, qPrintable(u"the trunk is %1 of the hip's height deep"_s.arg(depth)));
}

void TestSpeciesFigures::tails_clear_of_the_ground_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.head == Head::sauropod || look.head == Head::diplodocid || look.head == Head::boxy)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A long-necked giant carries its tail off the ground; a tail dragging
// behind a body that slopes down to the hips reads as an animal rearing
// up. More than three fifths of the hip's height behind the hip the hind
// legs are left behind and the figure is the tail alone: its lowest point
// stays two fifths of the hip's height clear of the ground.
void TestSpeciesFigures::tails_clear_of_the_ground()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    const Figure figure = figure_of(look);
    QPainterPath behind;
    behind.addRect(-10 * look.tail_len, -10 * look.hind_leg, 10 * look.tail_len - look.hind_leg * 0.6,
                   11 * look.hind_leg);
    QRectF tail;
    for (const Part &part : figure)
        if (part.finish != Finish::stroke)
            tail = tail.united(part.path.intersected(behind).boundingRect());
    QVERIFY2(!tail.isEmpty(), "no tail behind the hind legs");
    QVERIFY2(
        tail.bottom() <= -look.hind_leg * 0.4,
        qPrintable(
            u"the tail comes down to %1 above the ground for hips %2 high"_s.arg(-tail.bottom()).arg(look.hind_leg)));
}

void TestSpeciesFigures::horns_a_child_counts_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("horns");
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << 3;
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s << 1;
    QTest::newRow("Protoceratops") << u"proto.bmp"_s << 0;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s << 0;
    // The small crest in front of Garudimimus' eye was drawn as a knob in the
    // face's colour and read as a dark bump; it is a small, pale pointed bump
    // now, still one a child counts (drawn tall, it read as a rhino's horn).
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << 1;
}

// Every horn a child would count, and none more: Triceratops' nose horn was
// once too small to count, so a child saw two horns.
void TestSpeciesFigures::horns_a_child_counts()
{
    QFETCH(QString, picture);
    QFETCH(int, horns);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QCOMPARE(int(counted_horns(sketch_head(*look)).size()), horns);
}

void TestSpeciesFigures::longest_whip_data()
{
    QTest::addColumn<QString>("rival");
    for (const SpeciesLook &look : species_looks)
        if (look.picture != "diplo.bmp")
            QTest::newRow(std::string(look.picture).c_str()) << QString(latin1(look.picture));
}

// Diplodocus' tail ends in the longest thin lash of all: the stretch of the
// figure behind the hips where it is less than a seventh of the body's
// depth deep, against the figure's whole length. Run off the picture's edge
// and thick to two thirds of its length, the whip was nothing a book would
// point at.
void TestSpeciesFigures::longest_whip()
{
    QFETCH(QString, rival);
    auto lash = [](const SpeciesLook &look) {
        const Figure figure = figure_of(look);
        QRectF bounds;
        for (const Part &part : figure)
            bounds = bounds.united(part.path.boundingRect());
        constexpr int strips = 200;
        const qreal step = bounds.width() / strips;
        int thin = 0;
        for (int i = 0; i < strips; ++i) {
            const qreal x = bounds.left() + step * i;
            if (x > 0)
                break;
            QPainterPath strip;
            strip.addRect(x, bounds.top() - 1, step * 0.5, bounds.height() + 2);
            QRectF cut;
            for (const Part &part : figure)
                if (part.finish != Finish::stroke)
                    cut = cut.united(part.path.intersected(strip).boundingRect());
            thin += cut.height() < look.body_depth / 7;
        }
        return double(thin) / strips;
    };
    const SpeciesLook *whip = look_of(u"diplo.bmp"_s);
    const SpeciesLook *other = look_of(rival);
    QVERIFY2(whip != nullptr && other != nullptr, "a picture without a row");
    const double longest = lash(*whip);
    const double theirs = lash(*other);
    QVERIFY2(longest > theirs * 1.2, qPrintable(u"a lash %1 of the figure against %2"_s.arg(longest).arg(theirs)));
}

void TestSpeciesFigures::blade_teeth_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("other");
    QTest::addColumn<double>("factor");
    // Whether the first also carries at least as many along the jaw.
    QTest::addColumn<bool>("as_many");
    // Megalosaurus is told from the other big meat-eaters by a long, low
    // skull full of big blade teeth: with theirs it read as any of them.
    QTest::newRow("Megalosaurus, Allosaurus") << u"mega.bmp"_s << u"allo.bmp"_s << 1.5 << true;
    QTest::newRow("Megalosaurus, Ceratosaurus") << u"mega.bmp"_s << u"cerato.bmp"_s << 1.5 << true;
    QTest::newRow("Megalosaurus, Tyrannosaurus") << u"mega.bmp"_s << u"tyranno.bmp"_s << 1.2 << true;
    // Dromaeosaurus' short, deep snout has room for fewer teeth, but far
    // bigger ones, a small tyrant's bite: with a raptor's small teeth in it
    // the deep head read as a plant-eater's.
    QTest::newRow("Dromaeosaurus, Velociraptor") << u"dromeo.bmp"_s << u"drypto.bmp"_s << 2.0 << false;
    QTest::newRow("Dromaeosaurus, Deinonychus") << u"dromeo.bmp"_s << u"deino.bmp"_s << 1.3 << false;
}

// The teeth are the white parts hanging from the upper jaw: the first
// species' are longer against the skull's depth by the factor, and, where
// asked, there are at least as many of them along the jaw.
void TestSpeciesFigures::blade_teeth()
{
    QFETCH(QString, picture);
    QFETCH(QString, other);
    QFETCH(double, factor);
    QFETCH(bool, as_many);
    struct Row
    {
        int count = 0;
        qreal longest = 0;
    };
    auto teeth_of = [](const QString &name) {
        Row row;
        const SpeciesLook *look = look_of(name);
        if (look == nullptr)
            return row;
        const HeadSketch head = sketch_head(*look);
        const QRectF skull = head.skin.boundingRect();
        for (const Part &part : head.over) {
            if (part.colour != QColor(Qt::white))
                continue;
            ++row.count;
            row.longest = std::max(row.longest, part.path.boundingRect().height() / skull.height());
        }
        return row;
    };
    const Row big = teeth_of(picture);
    const Row small = teeth_of(other);
    QVERIFY2(big.count > 0 && small.count > 0, "a picture without a row or without teeth");
    QVERIFY2(big.longest > small.longest * factor,
             qPrintable(u"teeth %1 of the skull's depth against %2"_s.arg(big.longest).arg(small.longest)));
    if (as_many)
        QVERIFY2(big.count >= small.count, qPrintable(u"%1 teeth against %2"_s.arg(big.count).arg(small.count)));
}

void TestSpeciesFigures::horn_places_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("tallest");
    QTest::addColumn<double>("least_length");
    // Ceratosaurus' thin blade lies low along the nose over the nostrils, not
    // on top of the skull above the eye, nor a tall cone at the tip like a
    // rhino's (it once stood 0.6 of the skull's depth clear, as long as tall).
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s << 0.66 << 0.85 << 0.32 << 1.8;
    // Triceratops' short nose horn does stand at the front of the face.
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << 0.7 << 1.0 << 1.0 << 0.0;
}

// Where along the skull, from its back (0) to the tip of the snout (1), the
// foremost horn that a child counts has its middle; how far it stands clear
// of the face, against the skull's depth; and how many times its length
// along the face that height is.
void TestSpeciesFigures::horn_places()
{
    QFETCH(QString, picture);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, tallest);
    QFETCH(double, least_length);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    const std::vector<QRectF> horns = counted_horns(head);
    QVERIFY2(!horns.empty(), "no horn a child counts");
    const QRectF foremost = *std::max_element(
        horns.begin(), horns.end(), [](const QRectF &a, const QRectF &b) { return a.center().x() < b.center().x(); });
    const double place = (foremost.center().x() - skull.left()) / skull.width();
    QVERIFY2(place >= lowest && place <= highest, qPrintable(u"the horn stands at %1 of the skull"_s.arg(place)));
    const double height = clearance(head.skin, foremost);
    QVERIFY2(height <= tallest, qPrintable(u"the horn stands %1 of the skull's depth clear"_s.arg(height)));
    const double length = foremost.width() / (height * skull.height());
    QVERIFY2(length >= least_length, qPrintable(u"the horn is %1 times as long as it stands clear"_s.arg(length)));
}

// Triceratops' frill has a scalloped edge of small bumps; spikes along it,
// as it once had, belong to other horned dinosaurs. No bump stands out from
// the frill by more than a twentieth of the head's length.
void TestSpeciesFigures::frill_edge_has_bumps_not_spikes()
{
    const SpeciesLook *look = look_of(u"tricer.bmp"_s);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QColor rim = QColor::fromRgb(look->accent);
    QRectF frill;
    QRectF edge;
    int bumps = 0;
    for (const Part &part : head.behind) {
        if (part.colour == rim)
            frill = part.path.boundingRect();
        else if (part.colour == horn) {
            edge = edge.united(part.path.boundingRect());
            ++bumps;
        }
    }
    QVERIFY2(!frill.isEmpty() && bumps >= 5, "no frill with an edge");
    const qreal reach = head.skin.boundingRect().width() * 0.05;
    QVERIFY2(frill.top() - edge.top() <= reach && frill.left() - edge.left() <= reach,
             qPrintable(u"the edge stands %1 above and %2 behind the frill"_s.arg(frill.top() - edge.top())
                            .arg(frill.left() - edge.left())));
}

void TestSpeciesFigures::sturdy_pillar_legs_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.plan == Plan::quadruped)
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A four-legged giant stands on columns: Diplodocus' legs once read as
// sticks, a fifth of its body's depth across. Each leg is measured on its
// own, at the shin, both the front and the hind one. The column stands on
// a broad foot: over the lowest sixth of the leg it spreads wider than the
// knee, halfway up, by more than a seventh; a foot no wider than the column
// read as a stump.
void TestSpeciesFigures::sturdy_pillar_legs()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    for (const qreal length : {qreal(look.hind_leg), qreal(look.front_leg)}) {
        Figure leg;
        add_pillar_leg(leg, look, QPointF(0, -length), length, Qt::gray, 0);
        QVERIFY(!leg.empty());
        QPainterPath strip;
        strip.addRect(-length, -length * 0.3, length * 3, length * 0.005);
        const qreal shin = leg.front().path.intersected(strip).boundingRect().width();
        QVERIFY2(shin >= look.body_depth * 0.24,
                 qPrintable(u"a leg %1 long is %2 across at the shin for a body %3 deep"_s.arg(length).arg(shin).arg(
                     look.body_depth)));
        QPainterPath knee_strip;
        knee_strip.addRect(-length, -length * 0.5, length * 3, length * 0.005);
        const qreal knee = leg.front().path.intersected(knee_strip).boundingRect().width();
        QPainterPath sole;
        sole.addRect(-length, -length / 6, length * 3, length / 6);
        const qreal foot = leg.front().path.intersected(sole).boundingRect().width();
        QVERIFY2(foot >= knee * 1.15, qPrintable(u"a foot %1 across under a knee %2 across"_s.arg(foot).arg(knee)));
    }
}

void TestSpeciesFigures::arms_stand_as_front_legs_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("swing");
    QTest::addColumn<bool>("column");
    // Camptosaurus walks on straight front legs under its shoulders; with
    // the elbow out in front and the forearm laid forward along the ground
    // it crawled as if kneeling, and its hand hid under its chin.
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << 0.0 << true;
    // Anchisaurus stands on its far hand and lifts the near one in its
    // stride, so its thumb claw shows up on the hand.
    QTest::newRow("Anchisaurus, far arm") << u"anch.bmp"_s << 0.15 << true;
    QTest::newRow("Anchisaurus, lifted near arm") << u"anch.bmp"_s << 0.0 << false;
    QTest::newRow("Iguanodon") << u"iguano.bmp"_s << 0.0 << false;
    QTest::newRow("Hadrosaurus") << u"hadro.bmp"_s << 0.0 << false;
}

// The arm alone, drawn from a chest at the hip's height, without its hand
// (the first part drawn): an arm walked on stands as a column at least half
// again as tall as it is wide; one held free bends forward at the elbow.
void TestSpeciesFigures::arms_stand_as_front_legs()
{
    QFETCH(QString, picture);
    QFETCH(qreal, swing);
    QFETCH(bool, column);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    Figure arm;
    add_arm(arm, *look, QPointF(0, -look->hind_leg), arm_grey, swing);
    QVERIFY(!arm.empty());
    const QRectF box = arm.front().path.boundingRect();
    QVERIFY2((box.height() >= box.width() * 1.5) == column,
             qPrintable(u"the arm is %1 tall and %2 wide"_s.arg(box.height()).arg(box.width())));
}

void TestSpeciesFigures::near_hand_leads_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(species_looks.size()); ++row) {
        const SpeciesLook &look = species_looks[std::size_t(row)];
        if (look.features & hoof_hands && (look.detail.walks_on_hands || look.tilt < 0))
            QTest::newRow(std::string(look.picture).c_str()) << row;
    }
}

// A plant-eater standing on hoofed hands shows the near hand whole, a step
// ahead of the far one: Camptosaurus' far hand once stood in front and hid
// the near one's fingers and thumb spur. The hooves in the built figure, the
// far hand's drawn first: the nearest hoof of the near hand stands ahead
// of every hoof of the far one by a tenth of the arm's length.
void TestSpeciesFigures::near_hand_leads()
{
    QFETCH(int, row);
    const SpeciesLook &look = species_looks[std::size_t(row)];
    const QColor hoof = QColor(250, 244, 226).darker(112);
    std::vector<QRectF> hooves;
    for (const Part &part : figure_of(look))
        if (part.colour == hoof)
            hooves.push_back(part.path.boundingRect());
    QCOMPARE(hooves.size(), std::size_t(6));
    qreal far_front = -1e9;
    qreal near_front = -1e9;
    for (std::size_t i = 0; i < hooves.size(); ++i)
        (i < 3 ? far_front : near_front) = std::max(i < 3 ? far_front : near_front, hooves[i].right());
    QVERIFY2(near_front >= far_front + look.front_leg * 0.1,
             qPrintable(u"the near hand reaches %1, the far one %2"_s.arg(near_front).arg(far_front)));
}

void TestSpeciesFigures::hands_hang_palm_inward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Plateosaurus") << u"plate.bmp"_s;
    QTest::newRow("Segnosaurus") << u"segno.bmp"_s;
    QTest::newRow("Pachycephalosaurus") << u"pach.bmp"_s;
}

// A plant-eater's palms face each other, so from the side its fingers hang
// down from the wrist, as do Segnosaurus' scythes; held out flat ahead of the
// wrist they read as a palm turned down, which no dinosaur could do. (The
// hunters' grasping hands point forward instead, with the thumb on top.) The hand is what of the arm lies wholly
// ahead of two fifths of its length: it must drop further than it reaches.
void TestSpeciesFigures::hands_hang_palm_inward()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, 0));
    const qreal from = look->front_leg * 0.4;
    QRectF hand;
    for (const Part &part : arm) {
        const QRectF box = part.path.boundingRect();
        if (box.left() > from)
            hand = hand.united(box);
    }
    QVERIFY2(!hand.isEmpty(), "no hand ahead of the arm");
    QVERIFY2(hand.height() > hand.width() * 1.1,
             qPrintable(u"the hand reaches %1 ahead and drops %2"_s.arg(hand.width()).arg(hand.height())));
}

void TestSpeciesFigures::feathered_arms_fold_back_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s;
    QTest::newRow("Deinonychus") << u"deino.bmp"_s;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s;
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s;
}

// A feathered arm carries its vanes like a folded wing, lying back along the
// forearm: a fan of them hanging under the hand read as a barrel or a basket
// carried in the arms. Drawn on its own from a chest held well clear of the
// ground, so that nothing is kept off it, the vanes are what
// comes before the arm itself, the hand what comes after: no vane reaches
// more than a twentieth of the arm's length below the lowest finger, and
// together they run back along the arm more than they hang down.
void TestSpeciesFigures::feathered_arms_fold_back()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.begin() && limb != arm.end(), "no vanes before the arm");
    QRectF vanes;
    for (auto part = arm.begin(); part != limb; ++part)
        vanes = vanes.united(part->path.boundingRect());
    QRectF hand;
    for (auto part = limb + 1; part != arm.end(); ++part)
        hand = hand.united(part->path.boundingRect());
    const qreal length = look->front_leg;
    QVERIFY2(
        vanes.bottom() <= hand.bottom() + length * 0.05,
        qPrintable(u"a vane reaches %1 below the lowest finger for an arm %2 long"_s.arg(vanes.bottom() - hand.bottom())
                       .arg(length)));
    QVERIFY2(vanes.width() >= vanes.height() * 2.2,
             qPrintable(u"the vanes run %1 back and hang %2 down"_s.arg(vanes.width()).arg(vanes.height())));
    // The vanes stand out against the arm: barely lighter or darker than the
    // skin, they were lost against it at a thumbnail's size.
    for (auto part = arm.begin(); part != limb; ++part) {
        if (part->finish != Finish::shaded)
            continue;
        const int difference = std::abs(part->colour.lightness() - arm_grey.lightness());
        QVERIFY2(difference >= 20, qPrintable(u"a vane only %1 off the skin's lightness"_s.arg(difference)));
    }
}

void TestSpeciesFigures::wing_vanes_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("least_vanes");
    QTest::addColumn<int>("most_vanes");
    QTest::addColumn<double>("least_longest");
    QTest::addColumn<int>("least_paler");
    // A raptor's folded wing: a few long vanes, far paler than the skin, so
    // that each one reads apart instead of a dark lump under the arm.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 3 << 5 << 1.0 << 45;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 3 << 5 << 1.0 << 45;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 3 << 5 << 1.0 << 45;
    // A troodontid's or an ostrich dinosaur's arm: a close row of short
    // vanes, a little lighter than the skin.
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s << 6 << 12 << 0.0 << 20;
    QTest::newRow("Troodon") << u"troodon.bmp"_s << 6 << 12 << 0.0 << 20;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << 6 << 12 << 0.0 << 20;
}

// Drawn on its own, the arm's vanes are the shaded parts before the limb;
// each one's length is the diagonal of its box, against the arm's length.
void TestSpeciesFigures::wing_vanes()
{
    QFETCH(QString, picture);
    QFETCH(int, least_vanes);
    QFETCH(int, most_vanes);
    QFETCH(double, least_longest);
    QFETCH(int, least_paler);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure arm = sketch_arm(*look, QPointF(0, -look->hind_leg * 2));
    const auto limb = find_limb(arm);
    int vanes = 0;
    qreal longest = 0;
    for (auto part = arm.begin(); part != limb; ++part) {
        if (part->finish != Finish::shaded)
            continue;
        ++vanes;
        const QRectF box = part->path.boundingRect();
        longest = std::max(longest, std::hypot(box.width(), box.height()));
        const int paler = part->colour.lightness() - arm_grey.lightness();
        QVERIFY2(paler >= least_paler, qPrintable(u"a vane only %1 paler than the skin"_s.arg(paler)));
    }
    QVERIFY2(vanes >= least_vanes && vanes <= most_vanes, qPrintable(u"%1 vanes on the arm"_s.arg(vanes)));
    const double length = longest / look->front_leg;
    QVERIFY2(length >= least_longest, qPrintable(u"the longest vane is %1 arm lengths"_s.arg(length)));
}

void TestSpeciesFigures::tail_fan_tips_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("most_tips");
    QTest::addColumn<int>("least_lightness");
    // A raptor's tail fan: a few vanes set apart, each with a pale tip that
    // shows on a dark accent too; a close brush of them read as a blob.
    QTest::newRow("Deinonychus") << u"deino.bmp"_s << 12 << 180;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 12 << 180;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s << 12 << 180;
}

// The feather tips over the end half of the tail, counted on both sides.
void TestSpeciesFigures::tail_fan_tips()
{
    QFETCH(QString, picture);
    QFETCH(int, most_tips);
    QFETCH(int, least_lightness);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QColor tip = feather_tip(*look);
    QVERIFY2(tip.lightness() >= least_lightness, qPrintable(u"the tips' lightness is %1"_s.arg(tip.lightness())));
    int tips = 0;
    for (const Part &part : figure_of(*look))
        if (part.colour == tip && part.finish == Finish::flat
            && part.path.boundingRect().center().x() < -look->tail_len * 0.5)
            ++tips;
    QVERIFY2(tips >= 4 && tips <= most_tips, qPrintable(u"%1 feather tips on the tail's end"_s.arg(tips)));
}

void TestSpeciesFigures::grasping_hands_face_inward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("Deinonychus") << u"deino.bmp"_s;
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s;
    QTest::newRow("Dromaeosaurus") << u"dromeo.bmp"_s;
    QTest::newRow("Saurornithoides") << u"sauron.bmp"_s;
    QTest::newRow("Troodon") << u"troodon.bmp"_s;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s;
    QTest::newRow("Coelophysis") << u"coelphy.bmp"_s;
    QTest::newRow("Compsognathus, two fingers") << u"comp.bmp"_s;
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s;
    QTest::newRow("Megalosaurus") << u"mega.bmp"_s;
    QTest::newRow("Allosaurus") << u"allo.bmp"_s;
    QTest::newRow("Coelurus") << u"coel1.bmp"_s;
    QTest::newRow("Segnosaurus") << u"segno.bmp"_s;
}

// A meat-eater's palms face each other, so from the side we see the back of
// its hand: it carries on the forearm's line, and its fingers point forward
// one above the other, the short thumb on top. A hand bent down at the wrist
// reads as a paw held palm-down. The fingers are the parts drawn after the
// back of the hand that are not bone-coloured claws; a finger's tip is its point farthest
// from the wrist. The longest finger points within 25 degrees of the
// forearm, and the shortest, the thumb, ends above all the others.
void TestSpeciesFigures::grasping_hands_face_inward()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg * 2);
    const Figure arm = sketch_arm(*look, chest);
    const ArmJoints joints = arm_joints(*look, chest, 0);
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end(), "no arm");
    const QPointF wrist = joints.wrist;
    const QPointF forearm =
        (wrist - joints.elbow) / std::hypot(wrist.x() - joints.elbow.x(), wrist.y() - joints.elbow.y());
    const QPointF up(forearm.y(), -forearm.x());
    struct Tip
    {
        QPointF at;
        qreal reach;
    };
    std::vector<Tip> tips;
    int claws = 0;
    // The back of the hand comes first after the arm, then the fingers.
    for (auto part = limb + 2; part < arm.end(); ++part) {
        if (part->colour == bone) {
            ++claws;
            continue;
        }
        Tip tip{wrist, 0};
        for (int i = 0; i < part->path.elementCount(); ++i) {
            const QPointF point = part->path.elementAt(i);
            const qreal reach = std::hypot(point.x() - wrist.x(), point.y() - wrist.y());
            if (reach > tip.reach)
                tip = {point, reach};
        }
        tips.push_back(tip);
    }
    QVERIFY2(claws >= 2, "fewer than two clawed fingers");
    QVERIFY2(tips.size() >= 2, "fewer than two fingers");
    std::sort(tips.begin(), tips.end(), [](const Tip &a, const Tip &b) { return a.reach < b.reach; });
    const Tip &longest = tips.back();
    const QPointF way = (longest.at - wrist) / longest.reach;
    const qreal bend =
        qRadiansToDegrees(std::acos(std::clamp(way.x() * forearm.x() + way.y() * forearm.y(), -1.0, 1.0)));
    QVERIFY2(bend <= 25, qPrintable(u"the longest finger turns %1 degrees off the forearm"_s.arg(bend)));
    auto height = [&](const Tip &tip) { return QPointF::dotProduct(tip.at - wrist, up); };
    const Tip &thumb = tips.front();
    for (std::size_t i = 1; i < tips.size(); ++i)
        QVERIFY2(height(thumb) > height(tips[i]),
                 qPrintable(u"the thumb ends %1 above the hand's line, another finger %2"_s.arg(height(thumb))
                                .arg(height(tips[i]))));
}

void TestSpeciesFigures::famous_companions_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Companion>("companion");
    // Compsognathus is known from a skeleton with a lizard in its belly, and
    // a book shows it with one in its jaws; the lizard was once drawn with
    // Segisaurus.
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << Companion::lizard;
    QTest::newRow("Segisaurus") << u"segi.bmp"_s << Companion::dragonfly;
    QTest::newRow("Mussaurus") << u"muss.bmp"_s << Companion::egg;
}

// The small animal that shares a picture and tells a species by its story.
void TestSpeciesFigures::famous_companions()
{
    QFETCH(QString, picture);
    QFETCH(Companion, companion);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    QVERIFY(look->companion == companion);
}

void TestSpeciesFigures::lizard_caught_in_the_jaws_data()
{
    QTest::addColumn<double>("ahead");
    QTest::newRow("facing right") << 1.0;
    QTest::newRow("facing left") << -1.0;
}

// Compsognathus' lizard is the one in its belly: drawn on the ground ahead
// of it, it was scenery. Painted alone on a clear picture, the lizard covers
// the mouth, somewhere along the row just under the snout's tip within half
// a head behind it, leaves the snout above that row clear, and hangs from
// there at least a head's length down, never further than a head and a half
// ahead or behind.
void TestSpeciesFigures::lizard_caught_in_the_jaws()
{
    QFETCH(double, ahead);
    QImage picture(300, 200, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    const QPointF snout(150, 40);
    constexpr qreal head = 24;
    {
        QPainter painter(&picture);
        paint_companion(painter, Companion::lizard, snout, ahead, head);
    }
    QRect painted;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128)
                painted = painted.united(QRect(x, y, 1, 1));
    QVERIFY2(!painted.isEmpty(), "no lizard");
    bool bitten = false;
    for (qreal back = 0; back <= head * 0.5; back += 1)
        bitten = bitten || qAlpha(picture.pixel(QPointF(snout.x() - ahead * back, snout.y() + 1).toPoint())) > 128;
    QVERIFY2(bitten, qPrintable(u"the lizard lies at %1,%2 to %3,%4, clear of the mouth"_s.arg(painted.left())
                                    .arg(painted.top())
                                    .arg(painted.right())
                                    .arg(painted.bottom())));
    // Held further back it lay over the front of the hunter's head, and only
    // the lizard told the species.
    QVERIFY2(qAlpha(picture.pixel(QPointF(snout.x() - ahead * head * 0.3, snout.y() - head * 0.05).toPoint())) <= 128,
             "the lizard hides the snout");
    QVERIFY2(painted.bottom() >= snout.y() + head,
             qPrintable(u"the lizard hangs only %1 below the snout"_s.arg(painted.bottom() - snout.y())));
    QVERIFY2(painted.left() >= snout.x() - head * 1.5 && painted.right() <= snout.x() + head * 1.5,
             qPrintable(u"the lizard spreads from %1 to %2 by a snout at %3"_s.arg(painted.left())
                            .arg(painted.right())
                            .arg(snout.x())));
}

void TestSpeciesFigures::head_crest_places_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("crested");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("least_height");
    // Oviraptor's crest rises over the snout, at the front of the head;
    // Caenagnathus, known from its jaws, carries none.
    QTest::newRow("Oviraptor") << u"ovirap.bmp"_s << true << 0.7 << 1.3 << 0.6;
    QTest::newRow("Caenagnathus") << u"caenag.bmp"_s << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("Avimimus") << u"avim.bmp"_s << false << 0.0 << 0.0 << 0.0;
    // Hadrosaurus' arched nose rises over the snout in front of the eye; as
    // a low hump under half the skull's depth it did not read at 1x.
    QTest::newRow("Hadrosaurus") << u"hadro.bmp"_s << true << 0.6 << 1.0 << 0.5;
}

// Where along the skull, from its back (0) to the front of the skin (1), the
// crest behind the head has its middle, and how far it stands clear of the
// face against the skull's depth; an uncrested head has nothing behind it.
void TestSpeciesFigures::head_crest_places()
{
    QFETCH(QString, picture);
    QFETCH(bool, crested);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(double, least_height);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    if (!crested) {
        QVERIFY2(head.behind.empty(), "a crest behind the head");
        return;
    }
    QVERIFY2(head.behind.size() == 1, "not one crest behind the head");
    const QRectF crest = head.behind.front().path.boundingRect();
    const QRectF skull = head.skin.boundingRect();
    const double place = (crest.center().x() - skull.left()) / skull.width();
    QVERIFY2(place >= lowest && place <= highest, qPrintable(u"the crest stands at %1 of the skull"_s.arg(place)));
    const double height = clearance(head.skin, crest);
    QVERIFY2(height >= least_height, qPrintable(u"the crest stands %1 of the skull's depth clear"_s.arg(height)));
}

// Lanasaurus' biggest tusk is the lower one: it rises from the lower jaw and
// its tip stays inside the face, no walrus tusk hanging out of the mouth;
// any upper one is smaller.
void TestSpeciesFigures::lower_tusk_rises_in_the_mouth()
{
    const SpeciesLook *look = look_of(u"lanasaur.bmp"_s);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const qreal depth = head.skin.boundingRect().height();
    qreal longest_up = 0;
    qreal longest_down = 0;
    for (const Part &part : head.over) {
        if (part.colour != Qt::white || part.path.elementCount() < 7)
            continue;
        const QPointF tip = part.path.elementAt(3);
        const QPointF base = (QPointF(part.path.elementAt(0)) + QPointF(part.path.elementAt(6))) / 2;
        const qreal length = std::hypot(tip.x() - base.x(), tip.y() - base.y()) / depth;
        QVERIFY2(head.skin.contains(tip),
                 qPrintable(u"a tooth's tip at %1,%2 outside the face"_s.arg(tip.x()).arg(tip.y())));
        if (tip.y() < base.y())
            longest_up = std::max(longest_up, length);
        else
            longest_down = std::max(longest_down, length);
    }
    // At under half the skull's depth the tusk did not show at thumbnail size.
    QVERIFY2(longest_up >= 0.55, qPrintable(u"the lower tusk is %1 of the skull's depth long"_s.arg(longest_up)));
    QVERIFY2(longest_up > longest_down * 1.5,
             qPrintable(u"the upper tusk (%1) against the lower (%2)"_s.arg(longest_down).arg(longest_up)));
}

void TestSpeciesFigures::frills_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("swept_back");
    QTest::addColumn<bool>("one_piece");
    // Protoceratops' shield runs back over the neck; drawn standing up
    // behind the head it read as an ear, and drawn behind the head with an
    // outline of its own, as a hump on the neck and shoulders: it grows out
    // of the back of the skull inside the head's own outline now.
    // Triceratops' great frill stands up behind the head with its scalloped
    // rim.
    QTest::newRow("Protoceratops") << u"proto.bmp"_s << true << true;
    QTest::newRow("Triceratops") << u"tricer.bmp"_s << false << false;
}

// The frill is the part in the accent colour behind or on a ceratopsian's
// head. Swept back, it reaches further behind the eye than it rises above
// it (the eye, since the skin may take the frill into its own outline), and
// its rear edge, a tenth of its length from the back, is at least half as
// tall as the whole frill, a shield's edge and no rounded lobe. Drawn as one
// piece with the head, nearly all of its painted rim (nineteen parts in
// twenty, sampled on a grid over its box) lies inside the head's skin.
void TestSpeciesFigures::frills()
{
    QFETCH(QString, picture);
    QFETCH(bool, swept_back);
    QFETCH(bool, one_piece);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    QPainterPath frill;
    QPainterPath rim;
    for (const Figure *parts : {&head.behind, &head.over}) {
        for (const Part &part : *parts) {
            if (part.colour == QColor::fromRgb(look->accent)) {
                frill = part.path;
                rim.addPath(part.path);
            }
        }
    }
    QVERIFY2(!frill.isEmpty(), "no frill");
    QPointF eye;
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye = part.path.boundingRect().center();
    const QRectF box = frill.boundingRect();
    const qreal back = eye.x() - box.left();
    const qreal up = eye.y() - box.top();
    const qreal rear_edge = skull_slice(frill, 0.1).height() / box.height();
    QVERIFY2((back > up && rear_edge >= 0.5) == swept_back,
             qPrintable(u"the frill reaches %1 back, %2 up; its rear edge is %3 of its height"_s.arg(back).arg(up).arg(
                 rear_edge)));

    const QRectF rim_box = rim.boundingRect();
    int on_rim = 0;
    int in_head = 0;
    constexpr int steps = 80;
    for (int i = 0; i < steps; ++i) {
        for (int j = 0; j < steps; ++j) {
            const QPointF at(rim_box.left() + rim_box.width() * (i + 0.5) / steps,
                             rim_box.top() + rim_box.height() * (j + 0.5) / steps);
            if (!rim.contains(at))
                continue;
            ++on_rim;
            if (head.skin.contains(at))
                ++in_head;
        }
    }
    QVERIFY2(on_rim > 0, "an empty frill");
    const double inside = double(in_head) / on_rim;
    QVERIFY2((inside >= 0.95) == one_piece, qPrintable(u"%1 of the rim lies inside the head"_s.arg(inside)));
}

void TestSpeciesFigures::knob_before_the_eye_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("knob");
    QTest::addColumn<double>("tallest");
    // Drawn as tall as two thirds of the skull's depth, the crest read as a
    // rhino's horn and the animal as Ceratosaurus; at a third it was missed.
    QTest::newRow("Garudimimus") << u"garudi.bmp"_s << true << 0.5;
    QTest::newRow("Ornithomimus") << u"ornith.bmp"_s << false << 0.0;
}

// Garudimimus' small crest stands up from the skull between the eye and the
// beak, a sixth of the skull's depth clear of the face at least, in pale
// horn: in the face's own colour it read as a dark bump. It stays a small
// bump: no part of it stands taller than tallest.
void TestSpeciesFigures::knob_before_the_eye()
{
    QFETCH(QString, picture);
    QFETCH(bool, knob);
    QFETCH(double, tallest);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    qreal eye_x = 0;
    for (const Part &part : head.over)
        if (part.finish == Finish::eye)
            eye_x = part.path.boundingRect().center().x();
    const QColor skin = QColor::fromRgb(look->skin);
    bool found = false;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        const bool pale = part.colour == horn && part.colour.value() > skin.value();
        if (part.finish == Finish::shaded && pale && box.center().x() > eye_x && clearance(head.skin, box) >= 1.0 / 6) {
            found = true;
            QVERIFY2(clearance(head.skin, box) <= tallest,
                     qPrintable(u"the crest stands %1 of the skull's depth clear"_s.arg(clearance(head.skin, box))));
        }
    }
    QCOMPARE(found, knob);
}

// Triceratops' nose horn stands on its own in front of the brow horns, a
// thick cone at least half as wide as it is tall: the brow horns once
// reached forward across it, and the three read as two.
void TestSpeciesFigures::nose_horn_stands_apart()
{
    const SpeciesLook *look = look_of(u"tricer.bmp"_s);
    QVERIFY2(look != nullptr, "a picture without a row");
    const std::vector<QRectF> horns = counted_horns(sketch_head(*look));
    QCOMPARE(int(horns.size()), 3);
    const auto nose = std::max_element(
        horns.begin(), horns.end(), [](const QRectF &a, const QRectF &b) { return a.center().x() < b.center().x(); });
    for (auto other = horns.begin(); other != horns.end(); ++other)
        if (other != nose)
            QVERIFY2(
                !other->intersects(*nose),
                qPrintable(
                    u"a brow horn reaches to %1, the nose horn starts at %2"_s.arg(other->right()).arg(nose->left())));
    QVERIFY2(nose->width() >= nose->height() * 0.5,
             qPrintable(u"the nose horn is %1 wide and %2 tall"_s.arg(nose->width()).arg(nose->height())));
}

void TestSpeciesFigures::horns_behind_the_skull_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("horns");
    // Ankylosaurus' horns at the back corners of its skull; Nodosaurus has
    // none there.
    QTest::newRow("Ankylosaurus") << u"ankly.bmp"_s << 2;
    QTest::newRow("Nodosaurus") << u"nodo.bmp"_s << 0;
}

// Horns that point back and down from the back of the skull: horn-coloured
// parts that reach behind the skull by a tenth of its length, rise no more
// than a sixth of its depth over its roof and come down past its upper
// quarter.
void TestSpeciesFigures::horns_behind_the_skull()
{
    QFETCH(QString, picture);
    QFETCH(int, horns);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const HeadSketch head = sketch_head(*look);
    const QRectF skull = head.skin.boundingRect();
    int found = 0;
    for (const Part &part : head.over) {
        const QRectF box = part.path.boundingRect();
        if (part.colour == horn && box.left() < skull.left() - skull.width() * 0.1
            && box.top() >= skull.top() - skull.height() / 6 && box.bottom() > skull.top() + skull.height() / 4)
            ++found;
    }
    QCOMPARE(found, horns);
}

void TestSpeciesFigures::head_horns_in_sight_data()
{
    QTest::addColumn<QString>("picture");
    // Ankylosaurus' neck armour once covered the horns at the back of its
    // skull.
    QTest::newRow("Ankylosaurus") << u"ankly.bmp"_s;
    // (Not Triceratops: the bumps along its frill's rim are horn-coloured
    // and half hidden behind the frill on purpose.)
    QTest::newRow("Ceratosaurus") << u"cerato.bmp"_s;
}

// Every horn on the head, in the built figure, keeps at least two thirds
// of itself in sight of the parts drawn over it. The head's horns are the
// horn-coloured parts ahead of the neck's first third; flank spikes stop
// before it.
void TestSpeciesFigures::head_horns_in_sight()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const qreal neck_third = look->body_len + look->neck_len / 3;
    int horns = 0;
    for (std::size_t i = 0; i < figure.size(); ++i) {
        const QRectF box = figure[i].path.boundingRect();
        if (figure[i].colour != horn || box.center().x() < neck_third)
            continue;
        ++horns;
        int inside = 0;
        int seen = 0;
        constexpr int steps = 40;
        for (int row = 0; row < steps; ++row) {
            for (int column = 0; column < steps; ++column) {
                const QPointF at(box.left() + box.width() * (column + 0.5) / steps,
                                 box.top() + box.height() * (row + 0.5) / steps);
                if (!figure[i].path.contains(at))
                    continue;
                ++inside;
                const bool covered =
                    std::any_of(figure.begin() + std::ptrdiff_t(i) + 1, figure.end(), [&at](const Part &over) {
                        return over.finish != Finish::stroke && over.path.contains(at);
                    });
                seen += !covered;
            }
        }
        QVERIFY2(seen * 3 >= inside * 2, qPrintable(u"a horn at %1, %2 shows %3 of %4 points"_s.arg(box.center().x())
                                                        .arg(box.center().y())
                                                        .arg(seen)
                                                        .arg(inside)));
    }
    QVERIFY2(horns > 0, "no horn on the head");
}

void TestSpeciesFigures::raised_sickle_claws_data()
{
    QTest::addColumn<QString>("picture");
    for (const SpeciesLook &look : species_looks)
        if (look.features & sickle_claw)
            QTest::newRow(std::string(look.picture).c_str()) << QString::fromLatin1(look.picture);
}

// The raised claw of the second toe is what tells a raptor or a troodontid
// from an ostrich dinosaur, so even the smallest one stands up clearly:
// drawn with the leg on its own, it rises a tenth of the hip's height.
// Saurornithoides' once rose barely a twentieth and went unseen.
void TestSpeciesFigures::raised_sickle_claws()
{
    QFETCH(QString, picture);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const qreal rise = sickle_rise(*look);
    QVERIFY2(rise >= look->hind_leg * 0.1,
             qPrintable(u"the claw rises %1 for a hip %2 high"_s.arg(rise).arg(look->hind_leg)));
}

void TestSpeciesFigures::knee_heights_data()
{
    QTest::addColumn<QString>("long_shins");
    QTest::addColumn<QString>("other");
    // Fabrosaurus runs on long shins under short thighs; Hypsilophodon's
    // knee sits at the ordinary height.
    QTest::newRow("Fabrosaurus, Hypsilophodon") << u"fabro.bmp"_s << u"hypsil.bmp"_s;
    // Avimimus stands like a bird on long shins, its knee high; tall
    // Caenagnathus' legs are long in the thigh as well, and stocky
    // Garudimimus' knee sits at the ordinary height.
    QTest::newRow("Avimimus, Caenagnathus") << u"avim.bmp"_s << u"caenag.bmp"_s;
    QTest::newRow("Avimimus, Garudimimus") << u"avim.bmp"_s << u"garudi.bmp"_s;
}

// The knee is the leg's foremost point above the foot, its height above the
// ground measured against the hip's; drawn with the leg on its own, upright.
// A long shin lifts it by a twentieth of the hip's height at least.
void TestSpeciesFigures::knee_heights()
{
    QFETCH(QString, long_shins);
    QFETCH(QString, other);
    auto knee_height = [](const QString &picture) {
        const SpeciesLook *look = look_of(picture);
        if (look == nullptr)
            return 0.0;
        const qreal length = look->hind_leg;
        Figure leg;
        add_walking_leg(leg, *look, QPointF(0, -length), Qt::gray, 0);
        QPainterPath above_foot;
        above_foot.addRect(-length, -length * 1.5, length * 3, length * 1.2);
        const QPainterPath upper = leg.front().path.intersected(above_foot);
        const QRectF box = upper.boundingRect();
        QPainterPath front;
        front.addRect(box.right() - box.width() * 0.02, box.top() - 1, box.width() * 0.03, box.height() + 2);
        return -upper.intersected(front).boundingRect().center().y() / length;
    };
    const double high = knee_height(long_shins);
    const double ordinary = knee_height(other);
    QVERIFY2(high > 0 && ordinary > 0, "a picture without a row");
    QVERIFY2(high > ordinary + 0.05,
             qPrintable(u"the knee at %1 of the hip's height against %2"_s.arg(high).arg(ordinary)));
}

QTEST_GUILESS_MAIN(TestSpeciesFigures)

void TestSpeciesFigures::hand_claws_in_sight_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("claws");
    // Two fingers on the near hand and a claw on each foot: the far hand's
    // two claws peeping out beside them made a hand of four fingers.
    QTest::newRow("Compsognathus") << u"comp.bmp"_s << 4;
    QTest::newRow("Tyrannosaurus") << u"tyranno.bmp"_s << 4;
    // Three fingers on each of both hands and a claw on each foot.
    QTest::newRow("Velociraptor") << u"drypto.bmp"_s << 8;
    // Anchisaurus: a claw on each foot and none on the fingers; the hooked
    // claws of a grasping hand beside its thumb claw read as a hunter's.
    QTest::newRow("Anchisaurus") << u"anch.bmp"_s << 2;
}

// The claws of hands and feet in a figure: plain claw-coloured parts (the
// raised sickle claw is shaded and not counted).
void TestSpeciesFigures::hand_claws_in_sight()
{
    QFETCH(QString, picture);
    QFETCH(int, claws);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const Figure figure = figure_of(*look);
    const int counted = int(std::count_if(figure.begin(), figure.end(), [](const Part &part) {
        return part.colour == bone && part.finish == Finish::flat;
    }));
    QCOMPARE(counted, claws);
}

void TestSpeciesFigures::planted_fingers_reach_forward_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("swing");
    // A hand walked on sets its fingers down ahead of the wrist. Anchisaurus'
    // far hand stands on the ground while the near one, lifted, shows its
    // five blunt fingers; drawn like the lifted one, the far hand's fingers
    // curled under its wrist like a paw.
    QTest::newRow("Anchisaurus, far arm") << u"anch.bmp"_s << 0.15;
    QTest::newRow("Camptosaurus") << u"campto.bmp"_s << 0.0;
}

// The hand is what the arm drawn on its own, from a chest at the hip's
// height, draws after the limb, less its claws; its lowest point, where it
// meets the ground, lies ahead of the wrist by a twentieth of the arm's
// length; fingers curled under it meet the ground below the wrist itself.
void TestSpeciesFigures::planted_fingers_reach_forward()
{
    QFETCH(QString, picture);
    QFETCH(qreal, swing);
    const SpeciesLook *look = look_of(picture);
    QVERIFY2(look != nullptr, "a picture without a row");
    const QPointF chest(0, -look->hind_leg);
    Figure arm;
    add_arm(arm, *look, chest, arm_grey, swing);
    const auto limb = find_limb(arm);
    QVERIFY2(limb != arm.end(), "no arm");
    QPainterPath hand;
    for (auto part = limb + 1; part != arm.end(); ++part)
        if (part->colour != bone)
            hand.addPath(part->path);
    QVERIFY2(!hand.isEmpty(), "no hand after the arm");
    const QRectF box = hand.boundingRect();
    QPainterPath sole;
    sole.addRect(box.left() - 1, box.bottom() - box.height() * 0.03, box.width() + 2, box.height() * 0.03 + 1);
    const qreal lowest = hand.intersected(sole).boundingRect().center().x();
    const qreal ahead = (lowest - arm_joints(*look, chest, swing).wrist.x()) / look->front_leg;
    QVERIFY2(ahead >= 0.05,
             qPrintable(u"the hand meets the ground %1 of the arm's length ahead of the wrist"_s.arg(ahead)));
}

#include "tst_species_figures.moc"
