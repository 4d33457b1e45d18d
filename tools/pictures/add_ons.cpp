// SPDX-License-Identifier: GPL-3.0-or-later
#include "add_ons.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace brontolex::pictures {

namespace {

const QColor horn_colour(246, 234, 200);

QPointF on_top(const SpinePoint &p, qreal share = 1.0)
{
    return p.at + p.up * p.top * share;
}

QPointF unit_of(QPointF v)
{
    const qreal length = std::hypot(v.x(), v.y());
    return length > 1e-9 ? v / length : QPointF(0, -1);
}

void add_sail(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const QColor sail = QColor::fromRgb(look.accent);
    const qreal height = look.body_depth * 1.25;
    std::vector<QPointF> edge;
    std::vector<std::pair<QPointF, QPointF>> rays;
    // Counted in whole steps: a running sum of 0.1s can start a hair below
    // the first knot, and the power of a sine below zero is not a number,
    // which once smeared the sail down over the far leg.
    constexpr int steps = 31;
    for (int i = 0; i < steps; ++i) {
        const qreal u = qreal(i) / (steps - 1);
        const SpinePoint p = body.at_knot(knot::hip - 0.6 + u * (knot::shoulder - knot::hip + 1.1));
        const QPointF root = on_top(p, 0.6);
        const QPointF tip = on_top(p) + QPointF(0, -1) * height * std::pow(std::max(0.0, std::sin(u * M_PI)), 0.7);
        edge.push_back(tip);
        rays.emplace_back(root, tip);
    }
    QPainterPath path = smooth_open(edge);
    for (auto r = rays.rbegin(); r != rays.rend(); ++r)
        path.lineTo(r->first);
    path.closeSubpath();
    figure.push_back({path, sail, Finish::shaded, 1.6});
    for (size_t i = 2; i + 2 < rays.size(); i += 3) {
        QPainterPath ray;
        ray.moveTo(rays[i].first);
        ray.lineTo(rays[i].first + (rays[i].second - rays[i].first) * 0.92);
        figure.push_back({ray, sail.darker(170), Finish::stroke, 1.0});
    }
}

void add_plates(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    // Two rows of plates from the neck to the end of the tail, one row
    // half a plate behind the other; they stand up off the spine, tallest
    // over the hips and small at both ends.
    const QColor plate = QColor::fromRgb(look.accent);
    constexpr qreal first = 0.9;
    constexpr qreal last = knot::shoulder + 1.3;
    constexpr int count = 8;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < count; ++i) {
            const qreal u = (i + (row == 0 ? 0.5 : 0.0)) / (count - 0.5);
            const qreal k = first + (last - first) * u;
            const SpinePoint p = body.at_knot(k);
            const qreal hips =
                (k - knot::hip + 0.3) / (k < knot::hip - 0.3 ? knot::hip - 0.3 - first : last - knot::hip + 0.3);
            const qreal size = look.body_depth * (0.18 + 0.34 * std::max(0.0, 1 - hips * hips));
            const QPointF root = on_top(p, 0.8);
            const QPointF up = unit_of(QPointF(0, -1) * 0.35 + p.up * 0.65);
            const QPointF tip = root + up * size * 1.2 - p.ahead * size * 0.2;
            const QPointF side = p.ahead * size * 0.36;
            const std::array<QPointF, 5> kite{root - side * 0.8, root + up * size * 0.55 - side, tip,
                                              root + up * size * 0.55 + side, root + side * 0.8};
            figure.push_back({smooth_closed(kite), row == 0 ? plate.darker(125) : plate, Finish::shaded, 1.4});
        }
    }
}

} // namespace

QPainterPath feather(QPointF root, QPointF tip, qreal width_share)
{
    const QPointF middle = (root + tip) / 2;
    const QPointF way = tip - root;
    const qreal length = std::hypot(way.x(), way.y());
    return oval(middle, length / 2, length * width_share, qRadiansToDegrees(std::atan2(way.y(), way.x())));
}

namespace {

QColor washed(QColor colour, qreal white_share)
{
    auto channel = [&](int value) { return int(std::lround(value + (255 - value) * white_share)); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

} // namespace

QColor feather_tip(const SpeciesLook &look)
{
    return washed(QColor::fromRgb(look.accent), 0.7);
}

QColor pale_vane(QColor skin)
{
    return washed(skin, 0.55);
}

namespace {

// A fan of rounded feathers at the end of a tail; Archaeopteryx carries
// them in pairs all along its tail, like a long leaf.
void add_tail_plume(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const bool whole_tail = look.features & wings;
    const QColor skin = QColor::fromRgb(look.skin);
    // A raptor's stiff tail carries its feathers as a broad fan at the end
    // only, longest a little short of the tip, like a leaf: a few pale
    // vanes edged dark, set well apart, each with a light tip.
    const bool end_fan = look.features & arm_fans;
    const QColor tip = end_fan ? feather_tip(look) : QColor::fromRgb(look.accent);
    const qreal reach = look.body_depth * (whole_tail ? 0.55 : end_fan ? 0.62 : 0.42);
    const qreal from = whole_tail ? knot::tail_root - 0.3 : end_fan ? 0.9 : 1.3;
    for (const int side : {1, -1}) {
        for (qreal k = from; k >= 0.05; k -= end_fan ? 0.2 : 0.16) {
            const SpinePoint p = body.at_knot(k);
            const qreal grow = whole_tail ? 1.0
                               : end_fan  ? 0.45 + std::sin((from - k) / from * 2.4) * 0.6
                                          : 0.55 + (from - k) / from * 0.6;
            const QPointF root = p.at + p.up * side * p.top * 0.2;
            const QPointF end = root + (p.up * side * 0.75 - p.ahead * 0.65) * reach * grow;
            const QColor vane = side > 0 ? skin.lighter(108) : skin.darker(112);
            if (end_fan) {
                figure.push_back({feather(root, end, 0.16), pale_vane(vane), Finish::shaded, 1.2});
                figure.push_back({feather(root + (end - root) * 0.6, end, 0.14), tip, Finish::flat, 0});
                continue;
            }
            figure.push_back({feather(root, end), vane, Finish::shaded, 1.0});
            figure.push_back({feather(root + (end - root) * 0.55, end, 0.32), tip, Finish::flat, 0});
        }
    }
    const SpinePoint end = body.at_knot(0);
    const QPointF last = end.at - end.ahead * reach * 1.3;
    figure.push_back({feather(end.at + end.ahead * reach * 0.3, last, 0.25), skin, Finish::shaded, 1.0});
    figure.push_back({feather(end.at - end.ahead * reach * 0.5, last, 0.3), tip, Finish::flat, 0});
}

void add_armour(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const QColor scute = shade(look.accent, 100);
    // Ankylosaurus' armour stops short of its head, so the horns at the
    // back of its skull stand clear against the neck.
    const qreal neck_armour = look.features & club ? 0.5 : 1.0;
    for (qreal k = 1.4; k < knot::shoulder + neck_armour; k += 0.26) {
        const SpinePoint p = body.at_knot(k);
        for (const qreal share : {0.82, 0.45, 0.08}) {
            const qreal r = std::max(0.8, p.top * 0.17);
            figure.push_back({oval(p.at + p.up * p.top * share + p.ahead * share * r, r * 1.2, r * 0.8), scute,
                              Finish::shaded, 1.0});
        }
        // Short, flat spikes along the lower edge of the flank, pointing
        // back, the way you see them from the side.
        if ((look.features & flank_spikes) && k > 2.2 && k < knot::shoulder + 0.4) {
            const QPointF root = p.at - p.up * p.bottom * 0.55;
            figure.push_back(
                {spike(root, root + (QPointF(0, 1) * 0.15 - p.ahead * 0.5) * p.bottom * 0.38, p.bottom * 0.12, 0),
                 horn_colour, Finish::shaded, 1.0});
        }
    }
    if (look.features & shoulder_spikes) {
        for (int i = 0; i < 3; ++i) {
            const SpinePoint p = body.at_knot(knot::shoulder - 0.2 + i * 0.35);
            const QPointF root = on_top(p, 0.5 - i * 0.25);
            figure.push_back({spike(root, root + QPointF(0.7, -0.9) * look.body_depth * (0.55 - i * 0.1),
                                    look.body_depth * 0.09, -look.body_depth * 0.05),
                              horn_colour, Finish::shaded, 1.3});
        }
    }
}

// Ceratosaurus: one row of small bony scutes down the middle of the back,
// from the neck to the middle of the tail.
void add_back_scutes(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const QColor bone = shade(look.accent, 110);
    for (qreal k = 1.0; k < knot::shoulder + 1.2; k += 0.22) {
        const SpinePoint p = body.at_knot(k);
        const qreal size = std::max(0.8, look.body_depth * 0.07);
        const QPointF root = on_top(p, 0.85);
        figure.push_back(
            {spike(root, root + p.up * size * 1.6 - p.ahead * size * 0.4, size * 0.8, 0), bone, Finish::shaded, 1.0});
    }
}

// Diplodocus: a row of narrow pointed spines down the middle of the back,
// from the shoulders far down the tail, set evenly apart and shrinking with
// the tail, so the back line reads toothed like a saw at a glance. They stop
// where the tail thins to its lash, which stays a bare thin line. The body
// overlaps their roots.
void add_back_spines(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const QColor colour = shade(look.accent, 115);
    const qreal gap = look.body_depth * 0.2;
    const qreal tallest = look.body_depth * 0.11;
    QPointF last = body.at_knot(knot::shoulder).at;
    qreal travelled = gap;
    for (qreal k = knot::shoulder; k > 0; k -= 0.01) {
        const SpinePoint p = body.at_knot(k);
        if (p.top < look.body_depth * 0.1)
            break;
        travelled += std::hypot(p.at.x() - last.x(), p.at.y() - last.y());
        last = p.at;
        if (travelled < gap)
            continue;
        travelled = 0;
        const qreal size = std::min(tallest, p.top * 0.7);
        const QPointF root = on_top(p, 0.7);
        const QPointF tip = on_top(p) + (p.up * 0.85 - p.ahead * 0.5) * size;
        figure.push_back({spike(root, tip, size * 0.45, 0), colour, Finish::shaded, 1.1});
    }
}

void add_tail_spikes(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const qreal length = look.body_depth * 0.6;
    for (int i = 0; i < 4; ++i) {
        const SpinePoint p = body.at_knot(0.25 + (i / 2) * 0.45);
        const qreal lean = i % 2 ? 0.95 : 0.45;
        const QPointF root = on_top(p, 0.5);
        figure.push_back({spike(root, root + (p.up * lean - p.ahead * (1.1 - lean)) * length * (i % 2 ? 1.0 : 0.85),
                                length * 0.1, 0),
                          horn_colour, Finish::shaded, 1.3});
    }
}

void add_club(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const SpinePoint p = body.at_knot(0.12);
    const qreal r = look.body_depth * 0.24;
    figure.push_back(
        {oval(p.at - p.ahead * r * 0.4, r * 1.25, r * 0.85, 0), shade(look.accent, 120), Finish::shaded, 1.5});
    figure.push_back({oval(p.at - p.ahead * r * 0.1 + QPointF(0, r * 0.1), r * 0.55, r * 0.4), shade(look.accent, 150),
                      Finish::flat, 0.8});
}

// Quills standing up off the spine between two knots, leaning back; length
// shrinks them towards the far end of the run.
void add_bristles(Figure &figure, const Tube &body, const SpeciesLook &look, qreal from, qreal to, qreal taper)
{
    for (qreal k = from; k < to; k += 0.12) {
        const SpinePoint p = body.at_knot(k);
        const qreal length = 1 - taper * (k - from) / (to - from);
        QPainterPath quill;
        quill.moveTo(on_top(p, 0.7));
        quill.lineTo(on_top(p) + (QPointF(0, -1) * 0.8 - p.ahead * 0.2) * look.body_depth * 0.4 * length);
        figure.push_back({quill, shade(look.accent, 90), Finish::stroke, 1.3});
    }
}

// Titanosaur armour: a ridge of big domed bumps along the spine and
// scattered smaller ones on the flank, each with a lit knob on top.
void add_osteoderms(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const QColor bone = shade(look.accent, 135);
    int row = 0;
    for (qreal k = 1.6; k < knot::shoulder + 0.7; k += 0.24, ++row) {
        const SpinePoint p = body.at_knot(k);
        const qreal r = std::max(0.8, p.top * 0.2);
        figure.push_back({oval(on_top(p, 0.82), r, r * 0.72), bone, Finish::shaded, 1.0});
        if (k > 2.4 && k < knot::shoulder + 0.2) {
            const qreal r2 = r * 0.7;
            const qreal share = row % 2 ? 0.2 : 0.45;
            figure.push_back({oval(p.at + p.up * p.top * share, r2, r2 * 0.75), bone.darker(108), Finish::shaded, 0.9});
        }
    }
}

// A little coelurosaur's coat: long, thin, pale feathers rooted inside the
// body's outline and lying back along it, so that their tips fringe the back
// from the neck to the tail's root, and a shorter row fringes the belly
// between the legs. Drawn from the neck back, each lies under the one in
// front of it; the body hides their roots. A coat of down alone, a scalloped
// outline, did not read as feathers on a small animal.
void add_feather_coat(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    const QColor vane = pale_vane(QColor::fromRgb(look.skin));
    const QColor tip = feather_tip(look);
    const qreal longest = look.body_depth * 1.3;
    for (qreal k = knot::neck_end - 0.4; k > knot::tail_root - 0.8; k -= 0.14) {
        const SpinePoint p = body.at_knot(k);
        // Longest just in front of the hips, shorter up the neck and down
        // the tail.
        const qreal from_hips = (k - knot::hip - 0.6) / (k < knot::hip + 0.6 ? 2.0 : knot::neck_end - knot::hip - 0.6);
        const qreal length = longest * (1 - 0.55 * from_hips * from_hips);
        const QPointF root = p.at + p.up * p.top * 0.8;
        const QPointF end = root + (p.up * 0.45 - p.ahead * 0.89) * length;
        figure.push_back({feather(root, end, 0.16), vane, Finish::shaded, 0.9});
        figure.push_back({feather(root + (end - root) * 0.6, end, 0.14), tip, Finish::flat, 0});
        if (k > knot::hip - 0.2 && k < knot::shoulder + 0.2) {
            const QPointF under = p.at - p.up * p.bottom * 0.8;
            const QPointF hang = under + (-p.up * 0.45 - p.ahead * 0.89) * length * 0.8;
            figure.push_back({feather(under, hang, 0.16), vane.darker(108), Finish::shaded, 0.9});
        }
    }
}

} // namespace

void add_back_behind(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    if (look.features & sail)
        add_sail(figure, body, look);
    if (look.features & plates)
        add_plates(figure, body, look);
    if (look.features & feathers)
        add_tail_plume(figure, body, look);
    if (look.features & feather_coat)
        add_feather_coat(figure, body, look);
    if (look.features & back_spines)
        add_back_spines(figure, body, look);
}

void add_back_over(Figure &figure, const Tube &body, const SpeciesLook &look)
{
    if (look.features & armour)
        add_armour(figure, body, look);
    if (look.features & tail_spikes)
        add_tail_spikes(figure, body, look);
    if (look.features & club)
        add_club(figure, body, look);
    if (look.features & tail_bristles)
        add_bristles(figure, body, look, 0.7, knot::tail_root + 0.4, 0);
    // A heterodontosaur's filaments run the whole back, longest over the
    // hips and tail and short on the neck.
    if (look.features & back_bristles)
        add_bristles(figure, body, look, 0.9, knot::shoulder + 0.8, 0.6);
    if (look.features & osteoderms)
        add_osteoderms(figure, body, look);
    if (look.features & back_scutes)
        add_back_scutes(figure, body, look);
}

void add_marks(Figure &figure, const Tube &body, const SpeciesLook &look, SeededRandom &random)
{
    if (look.marks == Marks::none)
        return;
    QColor ink = QColor::fromRgb(look.accent);
    ink.setAlpha(150);
    QPainterPath marks;
    switch (look.marks) {
    case Marks::stripes:
        for (qreal k = 0.9; k < knot::neck_end - 0.6; k += 0.38) {
            const SpinePoint p = body.at_knot(k + random.between(-0.12, 0.12));
            const qreal width = std::max(0.6, p.top * 0.22);
            const std::array<QPointF, 3> band{p.at + p.up * (p.top + 2) - p.ahead * width,
                                              p.at + p.up * (p.top + 2) + p.ahead * width,
                                              p.at - p.up * p.bottom * 0.15 - p.ahead * width * 0.4};
            marks.addPath(smooth_closed(band));
        }
        break;
    case Marks::spots:
        for (qreal k = 1.0; k < knot::neck_end - 0.4; k += 0.3) {
            const SpinePoint p = body.at_knot(k + random.between(-0.12, 0.12));
            const qreal r = std::max(0.5, p.top * 0.16);
            marks.addEllipse(p.at + p.up * p.top * (0.4 + random.between(-0.12, 0.12) * 2), r, r * 0.75);
        }
        break;
    case Marks::saddle: {
        std::vector<Knot> band;
        for (qreal k = 1.5; k <= knot::shoulder + 1.2; k += 0.5) {
            const SpinePoint p = body.at_knot(k);
            band.push_back({p.at + p.up * p.top, p.top * 0.45, p.top * 0.45});
        }
        marks = make_tube(band).outline;
        break;
    }
    case Marks::none:
        break;
    }
    marks.setFillRule(Qt::WindingFill);
    figure.push_back({marks.intersected(body.outline), ink, Finish::flat, 0});
}

} // namespace brontolex::pictures
