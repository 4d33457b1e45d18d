// SPDX-License-Identifier: GPL-3.0-or-later
#include "heads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace brontolex::pictures {

namespace {

const QColor horn_colour(246, 234, 200);
const QColor beak_colour(236, 200, 96);
const QColor dark_line(40, 24, 18);

QPainterPath blob(std::initializer_list<QPointF> points)
{
    const std::vector<QPointF> list(points);
    return smooth_closed(list);
}

Part line(std::initializer_list<QPointF> points, qreal width = 1.2)
{
    const std::vector<QPointF> list(points);
    return {smooth_open(list), dark_line, Finish::stroke, width};
}

Part eye(QPointF at, qreal radius)
{
    return {oval(at, radius, radius), QColor(120, 70, 20), Finish::eye, 0};
}

Part nostril(QPointF at)
{
    return {oval(at, 0.03, 0.02), dark_line, Finish::flat, 0};
}

void add_teeth(Figure &over, qreal from, qreal to, qreal mouth_y, qreal size, qreal gap = 1.5)
{
    for (qreal x = from; x < to; x += size * gap) {
        const QPointF base(x, mouth_y - 0.005);
        over.push_back(
            {spike(base, base + QPointF(size * 0.25, size * 1.4), size * 0.5), Qt::white, Finish::flat, 0.6});
    }
}

// A plant-eater's tooth: a broad crown like a leaf, narrow where it leaves
// the gum, widest a little below it and rounded to a blunt point.
QPainterPath leaf_tooth(QPointF root, qreal half_width, qreal height)
{
    const std::array<QPointF, 5> leaf{root + QPointF(-half_width * 0.5, 0), root + QPointF(-half_width, height * 0.45),
                                      root + QPointF(0, height), root + QPointF(half_width, height * 0.45),
                                      root + QPointF(half_width * 0.5, 0)};
    return smooth_closed(leaf);
}

void add_horn(Figure &figure, QPointF base, QPointF tip, qreal width, qreal bend = 0)
{
    figure.push_back({spike(base, tip, width, bend), horn_colour, Finish::shaded, 1.3});
}

// Theropods share one skull; depth and snout change the species.
void meat_eater(HeadSketch &head, const SpeciesLook &look, qreal depth, qreal toothy, bool raptor = false)
{
    auto at = [depth](qreal x, qreal y) { return QPointF(x, y * depth); };
    // A blunt snout keeps its depth to the front and ends squared off.
    const qreal blunt = look.detail.blunt;
    // A dished snout sags behind the nose and turns up again at its tip.
    const qreal dish = look.detail.dish;
    // A big brain swells the roof of the skull behind the eye into a high
    // round dome, which falls steeply to a narrow snout.
    const qreal cranium = look.detail.cranium;
    head.skin = blob({at(-0.22, -0.2 - 0.12 * cranium), at(0.02, -0.34 - 0.2 * cranium),
                      at(0.3, -0.36 + 0.06 * dish - 0.1 * cranium),
                      at(0.64, -0.25 - 0.08 * blunt + 0.12 * dish + 0.06 * cranium),
                      at(0.96, -0.14 - 0.14 * blunt - 0.03 * dish + 0.03 * cranium), at(1.03, -0.06 * blunt),
                      at(0.94, 0.1 + 0.04 * blunt - 0.02 * cranium), at(0.7, 0.17 - 0.03 * cranium), at(0.45, 0.3),
                      at(0.12, 0.34), at(-0.18, 0.22)});
    head.over.push_back(line({at(0.16, 0.1), at(0.5, 0.13), at(0.94, 0.05)}));
    // A deep, blunt snout carries fewer, bigger teeth.
    if (toothy > 0)
        // Big blade teeth stand closer together, a whole row of them.
        add_teeth(head.over, 0.4 - 0.15 * (look.detail.teeth - 1), 0.92, 0.12 * depth,
                  toothy * (1 + 0.6 * blunt) * look.detail.teeth, 1.5 / look.detail.teeth);
    head.over.push_back(nostril(at(0.9, -0.08)));
    // A troodontid's eye is huge, a third of the skull's depth across; in a
    // long, narrow skull it is smaller, though still bigger than a raptor's,
    // and Troodon's short, high skull makes it bigger still.
    // A raptor's deep skull keeps a big eye: grown with the skull's length
    // only, it shrank to a dot in Deinonychus' deep head.
    const qreal eye_size = look.features & big_eye ? 0.16 * (0.5 + 0.5 * look.detail.skull)
                           : raptor                ? 0.085 * std::max(1.0, std::sqrt(qreal(look.detail.skull)))
                                                   : 0.085;
    head.over.push_back(eye(at(0.24, -0.16 - 0.04 * cranium), eye_size));
    head.over.push_back(line({at(0.12, -0.27), at(0.24, -0.3), at(0.36, -0.26)}, 1.4));
    if (look.features & brow_bumps) {
        // Ceratosaurus' brows: rounded bony knobs over the eye, not horns.
        // They are the face's own colour, so they never join the nose
        // horn into one pale crest over the eye.
        const QColor bump = QColor::fromRgb(look.skin).darker(115);
        head.over.push_back({oval(at(0.17, -0.33), 0.065, 0.05 * depth), bump, Finish::shaded, 1.1});
        head.over.push_back({oval(at(0.29, -0.34), 0.06, 0.045 * depth), bump, Finish::shaded, 1.1});
    }
    if (look.features & nose_horn)
        // One thin, low blade along the top of the nose over the nostrils,
        // set back from the tip of the snout: a crest longer than it is
        // tall, not a cone.
        head.over.push_back({blob({at(0.6, -0.2), at(0.68, -0.3), at(0.77, -0.37), at(0.84, -0.35), at(0.91, -0.24),
                                   at(0.95, -0.12), at(0.78, -0.15)}),
                             horn_colour, Finish::shaded, 1.3});
    if (look.features & snout_ridges) {
        // Allosaurus: a low bump in front of each eye and a rough ridge on
        // along the top of the snout, nowhere a tall horn.
        const QColor ridge = QColor::fromRgb(look.skin).darker(118);
        head.over.push_back(
            {blob({at(0.3, -0.27), at(0.36, -0.44), at(0.46, -0.4), at(0.52, -0.27)}), ridge, Finish::shaded, 1.2});
        head.over.push_back(
            {blob({at(0.48, -0.27), at(0.56, -0.36), at(0.7, -0.32), at(0.84, -0.24), at(0.9, -0.16), at(0.7, -0.2)}),
             ridge, Finish::shaded, 1.1});
    }
}

// Archaeopteryx: a toothed snout, not a bird's beak. The jaws stand a little
// apart so one row of small pointed teeth hangs from the upper jaw and a
// second rises from the lower, all the way to the tip.
void toothed_mouth(HeadSketch &head, qreal depth)
{
    auto at = [depth](qreal x, qreal y) { return QPointF(x, y * depth); };
    head.over.push_back(
        {blob({at(0.3, 0.1), at(0.66, 0.09), at(0.98, 0.02), at(0.92, 0.12), at(0.62, 0.21), at(0.32, 0.17)}),
         QColor(120, 30, 36), Finish::flat, 1.0});
    for (qreal x = 0.4; x < 0.96; x += 0.1) {
        const qreal top = 0.095 - (x - 0.4) * 0.12;
        head.over.push_back({spike(at(x, top), at(x + 0.012, top + 0.09), 0.042), Qt::white, Finish::flat, 0.6});
        if (x < 0.86) {
            const qreal bottom = 0.2 - (x - 0.4) * 0.22;
            head.over.push_back(
                {spike(at(x + 0.05, bottom), at(x + 0.046, bottom - 0.075), 0.036), Qt::white, Finish::flat, 0.6});
        }
    }
}

// Coelophysis: a long, low, narrow skull, the jaws a little apart so the
// rows of small teeth show: a beak-like point with no teeth reads as a bird.
void slender(HeadSketch &head, const SpeciesLook &look)
{
    // The upper jaw has a notch where its front bone meets the one behind:
    // the kink a book points at. Its edge rises in a deep V behind the
    // front teeth, and the tip in front of it droops a little below the
    // jaw line, so the kink shows at thumbnail size.
    head.skin = blob({{-0.2, -0.17},
                      {0.05, -0.25},
                      {0.3, -0.22},
                      {0.6, -0.15},
                      {0.9, -0.1},
                      {1.2, -0.06},
                      {1.36, 0.0},
                      {1.39, 0.1},
                      {1.32, 0.17},
                      {1.16, 0.14},
                      {1.04, 0.04},
                      {0.97, -0.06},
                      {0.9, 0.02},
                      {0.76, 0.06},
                      {0.5, 0.08},
                      {0.3, 0.2},
                      {0.0, 0.21},
                      {-0.16, 0.14}});
    // The lower jaw hangs open a little below the upper one.
    const std::array<QPointF, 6> jaw{QPointF(0.2, 0.12),  QPointF(0.6, 0.14), QPointF(1.0, 0.19),
                                     QPointF(1.22, 0.22), QPointF(1.0, 0.27), QPointF(0.45, 0.25)};
    const std::array<QPointF, 9> mouth{QPointF(0.22, 0.1),   QPointF(0.7, 0.08),  QPointF(0.88, 0.05),
                                       QPointF(0.97, -0.03), QPointF(1.06, 0.08), QPointF(1.18, 0.16),
                                       QPointF(1.26, 0.19),  QPointF(1.14, 0.21), QPointF(0.6, 0.16)};
    head.over.push_back({smooth_closed(jaw), QColor::fromRgb(look.skin), Finish::shaded, 1.2});
    head.over.push_back({smooth_closed(mouth), QColor(120, 30, 36), Finish::flat, 1.0});
    // Small teeth along the jaw behind the notch, none in it, and a few
    // longer ones on the drooping tip; a big lower fang rises into the notch.
    for (qreal x = 0.42; x < 0.86; x += 0.085) {
        const qreal top = 0.075 - (x - 0.42) * 0.04;
        head.over.push_back({spike({x, top}, {x + 0.015, top + 0.07}, 0.026), Qt::white, Finish::flat, 0.6});
    }
    for (qreal x = 1.06; x < 1.26; x += 0.07) {
        const qreal top = 0.08 + (x - 1.06) * 0.5;
        head.over.push_back({spike({x, top}, {x + 0.01, top + 0.08}, 0.026), Qt::white, Finish::flat, 0.6});
    }
    for (qreal x = 0.42; x < 1.12; x += 0.095) {
        const qreal bottom = 0.155 + (x - 0.42) * 0.06;
        if (x < 0.88 || x > 1.02)
            head.over.push_back(
                {spike({x + 0.045, bottom}, {x + 0.04, bottom - 0.06}, 0.022), Qt::white, Finish::flat, 0.6});
    }
    head.over.push_back({spike({0.96, 0.18}, {0.97, 0.0}, 0.04), Qt::white, Finish::flat, 0.6});
    head.over.push_back(nostril({1.24, 0.0}));
    head.over.push_back(eye({0.2, -0.08}, 0.085));
    head.over.push_back(line({{0.08, -0.17}, {0.2, -0.2}, {0.32, -0.16}}, 1.3));
}

void spinosaur(HeadSketch &head)
{
    head.skin = blob({{-0.22, -0.18},
                      {0.05, -0.28},
                      {0.3, -0.24},
                      {0.55, -0.12},
                      {0.98, -0.1},
                      {1.08, -0.02},
                      {1.02, 0.07},
                      {0.6, 0.1},
                      {0.35, 0.18},
                      {0.05, 0.24},
                      {-0.18, 0.16}});
    head.over.push_back(line({{0.12, 0.07}, {0.55, 0.06}, {1.02, 0.03}}));
    add_teeth(head.over, 0.45, 1.0, 0.055, 0.035);
    head.over.push_back(nostril({0.62, -0.1}));
    head.over.push_back(eye({0.2, -0.13}, 0.08));
}

void beaked(HeadSketch &head, const SpeciesLook &look)
{
    const QColor crest_colour = QColor::fromRgb(look.accent);
    if (look.features & snout_crest)
        // Oviraptor: a tall rounded crest that rises from the top of the
        // beak, over the snout and in front of the eye.
        head.behind.push_back(
            {blob({{0.3, -0.26}, {0.36, -0.66}, {0.52, -0.98}, {0.74, -0.9}, {0.86, -0.5}, {0.84, -0.2}, {0.6, -0.2}}),
             crest_colour, Finish::shaded, 1.5});
    // A bird's high, round braincase swells behind the eye.
    const qreal cranium = look.detail.cranium;
    head.skin = blob({{-0.22 - 0.04 * cranium, -0.2 - 0.1 * cranium},
                      {0.08, -0.36 - 0.14 * cranium},
                      {0.46, -0.32 + 0.02 * cranium},
                      {0.62, -0.1},
                      {0.58, 0.2},
                      {0.3, 0.32},
                      {-0.12, 0.24}});
    if (look.detail.beak < 1) {
        // Avimimus: a small bird's beak, short, straight and pointed, its
        // two halves closing to one point on the line of the mouth, with
        // no parrot's curve under it.
        const qreal beak = look.detail.beak;
        auto at = [beak](qreal x, qreal y) { return QPointF(0.48 + (x - 0.48) * beak, y * (0.5 + 0.5 * beak)); };
        head.over.push_back({blob({at(0.5, 0.06), at(0.8, 0.05), at(0.98, 0.03), at(0.74, 0.13), at(0.52, 0.18)}),
                             beak_colour.darker(115), Finish::shaded, 1.3});
        head.over.push_back(
            {blob({at(0.48, -0.26), at(0.7, -0.18), at(0.9, -0.06), at(1.04, 0.03), at(0.8, 0.05), at(0.5, 0.06)}),
             beak_colour, Finish::shaded, 1.4});
    } else if (look.features & deep_beak) {
        // Caenagnathus, known from its jaws: a tall, toothless upper beak
        // arched over the snout and hooked down at its tip, over a lower
        // jaw as deep as the face behind it.
        head.over.push_back({blob({{0.48, 0.02}, {0.92, 0.1}, {0.9, 0.2}, {0.76, 0.36}, {0.56, 0.42}, {0.42, 0.3}}),
                             beak_colour.darker(115), Finish::shaded, 1.4});
        head.over.push_back({blob({{0.46, -0.34},
                                   {0.72, -0.34},
                                   {0.94, -0.18},
                                   {1.06, 0.06},
                                   {1.02, 0.26},
                                   {0.94, 0.14},
                                   {0.76, 0.08},
                                   {0.5, 0.04}}),
                             beak_colour, Finish::shaded, 1.4});
        head.over.push_back(line({{0.52, 0.07}, {0.76, 0.1}, {0.94, 0.15}}, 1.0));
    } else {
        head.over.push_back({blob({{0.48, -0.3},
                                   {0.78, -0.22},
                                   {0.98, 0.02},
                                   {0.9, 0.1},
                                   {0.74, 0.07},
                                   {0.78, 0.2},
                                   {0.58, 0.3},
                                   {0.5, 0.02}}),
                             beak_colour, Finish::shaded, 1.4});
        head.over.push_back(line({{0.52, 0.07}, {0.86, 0.08}}, 1.0));
    }
    head.over.push_back(nostril({0.64, -0.14}));
    head.over.push_back(eye({0.26, -0.12}, 0.11));
}

void ostrich(HeadSketch &head, const SpeciesLook &look)
{
    head.skin =
        blob({{-0.22, -0.18}, {0.08, -0.3}, {0.36, -0.27}, {0.6, -0.12}, {0.56, 0.14}, {0.2, 0.24}, {-0.16, 0.18}});
    // A blunt beak is shorter and deeper, its tip rounded off.
    const qreal blunt = look.detail.blunt;
    auto beak_at = [blunt](qreal x, qreal y, qreal blunt_x, qreal blunt_y) {
        return QPointF(x + (blunt_x - x) * blunt, y + (blunt_y - y) * blunt);
    };
    head.over.push_back(
        {blob({beak_at(0.5, -0.15, 0.5, -0.22), beak_at(0.82, -0.07, 0.74, -0.15), beak_at(1.02, 0.0, 0.88, -0.03),
               beak_at(1.0, 0.05, 0.88, 0.09), beak_at(0.75, 0.12, 0.72, 0.19), beak_at(0.5, 0.14, 0.5, 0.2)}),
         QColor(96, 90, 92), Finish::shaded, 1.3});
    head.over.push_back(line({{0.52, 0.03}, beak_at(0.98, 0.03, 0.85, 0.03)}, 0.9));
    head.over.push_back(eye({0.24, -0.1}, 0.12));
    if (look.features & crest)
        // Garudimimus: a small pointed crest on top of the snout in front of
        // the eye, pale horn with a bold outline so it shows at thumbnail
        // size: as tall as two thirds of the face it read as a rhino's horn,
        // a third as tall it vanished; it stands halfway between.
        head.over.push_back({blob({{0.29, -0.2}, {0.34, -0.36}, {0.4, -0.5}, {0.47, -0.36}, {0.55, -0.16}}),
                             horn_colour, Finish::shaded, 1.6});
}

void plant_eater(HeadSketch &head, std::initializer_list<QPointF> skin, QPointF eye_at, qreal eye_size,
                 std::initializer_list<QPointF> smile)
{
    head.skin = blob(skin);
    head.over.push_back(line(smile));
    head.over.push_back(eye(eye_at, eye_size));
}

// A hatchling's eye is big for its head, and so is a small runner's that
// watches out for its hunters.
qreal eye_for(const SpeciesLook &look, qreal grown_up)
{
    return look.features & big_eye ? grown_up * 1.8 : grown_up;
}

// The frill is the back of the skull grown up and back: its front edge runs
// on from the line of the head and the skull overlaps its root, so it never
// reads as something on the shoulders. Skin-coloured with a painted rim.
void ceratopsian(HeadSketch &head, const SpeciesLook &look)
{
    const QColor skin = QColor::fromRgb(look.skin);
    const QColor rim = QColor::fromRgb(look.accent);
    const bool big = look.features & big_frill;
    const QPainterPath skull = blob({{-0.12, -0.24},
                                     {0.2, -0.3},
                                     {0.55, -0.24},
                                     {0.84, -0.14},
                                     {0.96, 0.04},
                                     {0.86, 0.22},
                                     {0.55, 0.32},
                                     {0.2, 0.36},
                                     {-0.06, 0.24}});
    if (big) {
        // Triceratops' great frill rises up and back from the back of the
        // skull and ends well above the neck, never down on the shoulder.
        constexpr qreal reach = 0.9;
        auto frill_point = [](qreal x, qreal y) { return QPointF(0.2 + (x - 0.2) * reach, y * reach); };
        const std::vector<QPointF> outline{
            frill_point(0.36, -0.2),   frill_point(0.2, -0.64),   frill_point(-0.04, -0.98), frill_point(-0.36, -1.02),
            frill_point(-0.54, -0.74), frill_point(-0.48, -0.38), frill_point(-0.22, -0.04), QPointF(0.0, 0.2)};
        const QPointF root(0.24, 0.0);
        // Small, low bumps along the rim, no taller than they are wide: the
        // frill's edge is scalloped, not crowned with spikes.
        for (int i = 1; i <= 5; ++i) {
            const QPointF at = outline[i] + (outline[i + 1] - outline[i]) * 0.5;
            for (const QPointF &bump : {outline[i], at})
                head.behind.push_back({oval(bump, 0.06, 0.06), horn_colour, Finish::shaded, 1.0});
        }
        head.behind.push_back({smooth_closed(outline), rim, Finish::shaded, 1.6});
        std::vector<QPointF> inner;
        for (const QPointF &p : outline)
            inner.push_back(root + (p - root) * 0.78);
        head.behind.push_back({smooth_closed(inner), skin.lighter(106), Finish::flat, 0});
        head.skin = skull;
    } else {
        // Protoceratops' shield is one piece with the skull: the roof of
        // the head runs straight on up and back into it, and its lower edge
        // comes down to the back of the jaw, all inside one outline. It is
        // a broad, straight-edged plate leaning back over the neck, with a
        // painted rim round its free edge and a paler panel inside, where
        // the bone is thin.
        const std::vector<QPointF> outline{{0.3, -0.29},   {0.0, -0.42},   {-0.3, -0.58},  {-0.58, -0.76},
                                           {-0.74, -0.74}, {-0.86, -0.56}, {-0.86, -0.34}, {-0.74, -0.18},
                                           {-0.44, -0.02}, {-0.08, 0.24}};
        const QPainterPath frill = smooth_closed(outline);
        QPainterPath whole = skull.united(frill);
        head.skin = whole.simplified();
        const QPointF root(0.1, -0.05);
        std::vector<QPointF> inner;
        for (const QPointF &p : outline)
            inner.push_back(root + (p - root) * 0.8);
        const QPainterPath panel = smooth_closed(inner);
        head.over.push_back({frill.subtracted(panel).subtracted(skull), rim, Finish::flat, 0});
        head.over.push_back({panel.subtracted(skull), skin.lighter(110), Finish::flat, 0});
        head.over.push_back(line({{0.34, -0.26}, {0.12, -0.16}, {-0.04, 0.08}, {-0.06, 0.24}}, 1.0));
    }
    head.over.push_back({blob({{0.8, -0.16}, {1.04, -0.02}, {1.0, 0.22}, {0.88, 0.2}, {0.84, 0.04}}),
                         QColor(90, 84, 80), Finish::shaded, 1.3});
    head.over.push_back(line({{0.4, 0.18}, {0.65, 0.2}, {0.88, 0.12}}));
    head.over.push_back(eye({0.34, -0.08}, 0.08));
    if (look.features & three_horns) {
        // The brow horns rise steeply and end above the middle of the face,
        // so they never cross the nose horn in front of them.
        add_horn(head.over, {0.36, -0.22}, {0.62, -1.0}, 0.075, -0.04);
        add_horn(head.over, {0.28, -0.2}, {0.46, -1.0}, 0.06, -0.04);
        // The nose horn: a short, thick cone standing straight up from the
        // top of the snout just behind the beak, well clear of the brow
        // horns, so a child counts three.
        add_horn(head.over, {0.8, -0.12}, {0.85, -0.56}, 0.16, -0.02);
    } else {
        head.over.push_back(line({{0.6, -0.24}, {0.72, -0.3}, {0.82, -0.2}}, 1.2));
    }
    head.over.push_back(nostril({0.78, -0.06}));
}

// Ankylosaurus: a broad, low, triangular skull, widest at the back, where a
// pointed horn at each corner of the skull roof points back and down; a
// smaller one below the eye points down from the cheek. Small armour knobs
// stud the roof.
void ankylosaur(HeadSketch &head, const SpeciesLook &look)
{
    plant_eater(head,
                {{-0.24, -0.3},
                 {0.1, -0.4},
                 {0.5, -0.32},
                 {0.84, -0.18},
                 {0.96, 0.02},
                 {0.84, 0.2},
                 {0.4, 0.3},
                 {-0.1, 0.32},
                 {-0.26, 0.12}},
                {0.36, -0.1}, 0.085, {{0.5, 0.14}, {0.72, 0.15}, {0.9, 0.07}});
    add_horn(head.over, {-0.12, -0.32}, {-0.5, -0.04}, 0.2, 0.03);
    add_horn(head.over, {-0.14, 0.22}, {-0.44, 0.5}, 0.14, 0.02);
    add_horn(head.over, {0.34, 0.2}, {0.24, 0.46}, 0.11);
    for (const QPointF knob : {QPointF(0.12, -0.32), QPointF(0.36, -0.28), QPointF(0.6, -0.2)})
        head.over.push_back({oval(knob, 0.07, 0.045), QColor::fromRgb(look.accent), Finish::shaded, 0.9});
}

// Stretches the face in front of the eye by snout and the whole head's depth
// by skull; the back of the skull, where the neck joins, stays put. Eyes move
// with the face but keep their round shape.
QPointF reshaped(QPointF p, qreal snout, qreal skull)
{
    constexpr qreal eye_line = 0.3;
    return {p.x() > eye_line ? eye_line + (p.x() - eye_line) * snout : p.x(), p.y() * skull};
}

QPainterPath reshaped(const QPainterPath &path, qreal snout, qreal skull)
{
    QPainterPath out = path;
    for (int i = 0; i < out.elementCount(); ++i) {
        const QPointF moved = reshaped(out.elementAt(i), snout, skull);
        out.setElementPositionAt(i, moved.x(), moved.y());
    }
    return out;
}

void reshape(HeadSketch &head, qreal snout, qreal skull)
{
    if (snout == 1 && skull == 1)
        return;
    head.skin = reshaped(head.skin, snout, skull);
    for (Figure *parts : {&head.behind, &head.over}) {
        for (Part &part : *parts) {
            if (part.finish == Finish::eye) {
                const QPointF centre = part.path.boundingRect().center();
                part.path.translate(reshaped(centre, snout, skull) - centre);
            } else {
                part.path = reshaped(part.path, snout, skull);
            }
        }
    }
}

} // namespace

HeadSketch sketch_head(const SpeciesLook &look)
{
    HeadSketch head;
    switch (look.head) {
    case Head::theropod:
        meat_eater(head, look, 1.0, 0.04);
        break;
    case Head::raptor:
        meat_eater(head, look, 0.78, 0.035, true);
        break;
    case Head::bird:
        meat_eater(head, look, 0.9, 0);
        toothed_mouth(head, 0.9);
        break;
    case Head::croc:
        spinosaur(head);
        break;
    case Head::slender:
        slender(head, look);
        break;
    case Head::beaked:
        beaked(head, look);
        break;
    case Head::ostrich:
        ostrich(head, look);
        break;
    case Head::sauropod:
        if (look.features & nasal_arch)
            head.behind.push_back({blob({{-0.06, -0.3}, {0.06, -0.82}, {0.3, -0.92}, {0.52, -0.6}, {0.6, -0.26}}),
                                   QColor::fromRgb(look.skin), Finish::shaded, 1.5});
        plant_eater(head,
                    {{-0.25, -0.25},
                     {0.1, -0.4},
                     {0.45, -0.34},
                     {0.85, -0.15},
                     {0.96, 0.05},
                     {0.8, 0.22},
                     {0.3, 0.28},
                     {-0.2, 0.24}},
                    {0.3, -0.12}, 0.11, {{0.45, 0.1}, {0.7, 0.14}, {0.92, 0.06}});
        if (look.features & spoon_teeth)
            // Broad spoon-shaped teeth set close along the front of the jaw,
            // hanging from the line of the mouth.
            for (qreal x = 0.52; x < 0.86; x += 0.07) {
                const qreal mouth = x < 0.7 ? 0.1 + (x - 0.45) * 0.16 : 0.14 - (x - 0.7) * 0.36;
                head.over.push_back({oval({x, mouth + 0.03}, 0.03, 0.045), Qt::white, Finish::flat, 0.6});
            }
        break;
    case Head::diplodocid:
        // Diplodocus' and Apatosaurus' skull: long and low, the eye set far
        // back under a roof that rises over it to the nostrils on top of the
        // head, and a long face sloping down to a broad, square muzzle. Thin
        // peg teeth stand only at the very front of the jaws.
        plant_eater(head,
                    {{-0.24, -0.22},
                     {0.02, -0.34},
                     {0.28, -0.42},
                     {0.46, -0.32},
                     {0.74, -0.2},
                     {1.0, -0.1},
                     {1.1, 0.0},
                     {1.1, 0.12},
                     {0.96, 0.2},
                     {0.6, 0.22},
                     {0.2, 0.25},
                     {-0.2, 0.2}},
                    {0.2, -0.14}, 0.1, {{0.36, 0.1}, {0.7, 0.12}, {1.06, 0.1}});
        head.over.push_back({oval({0.38, -0.29}, 0.08, 0.035, 30), dark_line, Finish::flat, 0});
        for (qreal x = 0.9; x < 1.08; x += 0.05)
            head.over.push_back({spike({x, 0.08}, {x + 0.005, 0.22}, 0.015), Qt::white, Finish::flat, 0.5});
        break;
    case Head::boxy:
        // Camarasaurus' box of a skull: short and very deep, its roof nearly
        // level from the eye to the nose, a blunt face that drops straight
        // down to a square chin, and a deep, straight jaw set with broad
        // spoon-shaped teeth at the front. The big nostril openings sit high
        // on the snout, a dark hole in front of the eye.
        plant_eater(head,
                    {{-0.24, -0.18},
                     {-0.12, -0.42},
                     {0.08, -0.54},
                     {0.4, -0.6},
                     {0.7, -0.58},
                     {0.86, -0.5},
                     {0.93, -0.36},
                     {0.95, -0.1},
                     {0.95, 0.16},
                     {0.93, 0.3},
                     {0.86, 0.38},
                     {0.5, 0.4},
                     {0.16, 0.38},
                     {-0.16, 0.26}},
                    {0.22, -0.2}, 0.1, {{0.3, 0.14}, {0.64, 0.18}, {0.95, 0.15}});
        head.over.push_back({oval({0.6, -0.32}, 0.15, 0.12, -10), dark_line, Finish::flat, 0});
        for (qreal x = 0.62; x < 0.92; x += 0.075)
            head.over.push_back({oval({x, 0.22}, 0.03, 0.05), Qt::white, Finish::flat, 0.6});
        break;
    case Head::prosauropod: {
        // A hatchling's skull swells into a high, round braincase behind an
        // eye bigger still than the grown-up's big-eyed relatives'.
        const qreal dome = look.detail.cranium;
        // Plateosaurus' deep snout keeps its height to the nose and ends in
        // a blunt, squared-off tip over a deep chin.
        const qreal blunt = look.detail.blunt;
        plant_eater(head,
                    {{-0.22 - 0.08 * dome, -0.22 - 0.04 * dome},
                     {0.15 - 0.19 * dome, -0.34 - 0.24 * dome},
                     {0.5 - 0.2 * dome, -0.28 - 0.22 * dome - 0.02 * blunt},
                     {0.95 - 0.03 * blunt, -0.1 - 0.12 * blunt},
                     {1.0 + 0.02 * blunt, 0.05 + 0.02 * blunt},
                     {0.8 + 0.08 * blunt, 0.18 + 0.04 * blunt},
                     {0.3, 0.26 + 0.04 * dome},
                     {-0.16 - 0.06 * dome, 0.2 + 0.04 * dome}},
                    {0.28 - 0.04 * dome, -0.12 - 0.04 * dome}, eye_for(look, 0.1) * (1 + 0.3 * dome),
                    {{0.35, 0.1}, {0.65, 0.12}, {0.96, 0.04}});
        if (look.features & leaf_teeth) {
            // A row of coarse leaf-shaped teeth along the whole jaw, no fang
            // among them: a plant-eater's, for shredding leaves. The lips
            // stand a little apart so the white crowns show at a glance.
            head.over.push_back(
                {blob({{0.36, 0.08}, {0.66, 0.09}, {0.94, 0.03}, {0.9, 0.1}, {0.64, 0.18}, {0.38, 0.15}}),
                 QColor(120, 30, 36), Finish::flat, 1.0});
            for (qreal x = 0.45; x < 0.9; x += 0.13) {
                const qreal gum = x < 0.66 ? 0.085 : 0.09 - (x - 0.66) * 0.22;
                head.over.push_back({leaf_tooth({x, gum}, 0.06, 0.12), Qt::white, Finish::flat, 0.7});
            }
        }
        head.over.push_back(nostril({0.88, -0.06 - 0.08 * blunt}));
        break;
    }
    case Head::ornithopod:
        plant_eater(head,
                    {{-0.22, -0.22},
                     {0.1, -0.36},
                     {0.45, -0.3},
                     {0.8, -0.16},
                     {0.9, 0.05},
                     {0.7, 0.2},
                     {0.25, 0.28},
                     {-0.16, 0.2}},
                    {0.3, -0.12}, eye_for(look, 0.1), {{0.4, 0.1}, {0.62, 0.13}, {0.84, 0.06}});
        {
            // The horny beak caps the tip of the snout; a bigger one grows
            // forward and down from its root and ends in a point.
            const qreal beak = look.detail.beak;
            const auto grown = [beak](qreal x, qreal y) {
                return QPointF(0.74 + (x - 0.74) * beak, y * (1 + (beak - 1) * 0.5));
            };
            const QColor horn = beak > 1 ? QColor(238, 172, 40) : beak_colour;
            head.over.push_back({blob({grown(0.74, -0.18), grown(0.92, -0.06), grown(0.98 + 0.04 * (beak - 1), 0.04),
                                       grown(0.86, 0.14), grown(0.78, 0.04)}),
                                 horn, Finish::shaded, 1.2});
        }
        if (look.features & cheek_teeth) {
            // The cheek teeth a book points at behind the toothless beak: the
            // lips a little apart, and a row of broad leaf-shaped crowns
            // hanging from the upper jaw, big enough to count at a glance.
            head.over.push_back(
                {blob({{0.34, 0.08}, {0.56, 0.09}, {0.76, 0.07}, {0.74, 0.14}, {0.56, 0.19}, {0.36, 0.15}}),
                 QColor(120, 30, 36), Finish::flat, 1.0});
            for (qreal x = 0.43; x < 0.74; x += 0.1)
                head.over.push_back({leaf_tooth({x, 0.085}, 0.05, 0.09), Qt::white, Finish::flat, 0.7});
        }
        if (look.features & tusk) {
            // A heterodontosaur's tusks sit behind the beak, the lower one
            // the bigger: a broad fang that rises from the chin past the
            // line of the mouth nearly to the top of the snout, and a
            // smaller upper one hangs down just in front of it. Both stay
            // inside the face, no walrus tusks, and carry a firm outline to
            // stand out of it at a glance; on the small head the heavy one
            // they once had turned them into a dark fang.
            head.over.push_back({spike({0.64, 0.03}, {0.66, 0.17}, 0.05), Qt::white, Finish::shaded, 1.1});
            head.over.push_back({spike({0.5, 0.25}, {0.57, -0.15}, 0.1, -0.02), Qt::white, Finish::shaded, 1.3});
        }
        head.over.push_back(nostril({0.76, -0.1}));
        break;
    case Head::duck:
        if (look.features & tube_crest) {
            const std::array<Knot, 3> tube{Knot{{0.35, -0.22}, 0.09, 0.09}, Knot{{-0.15, -0.5}, 0.1, 0.1},
                                           Knot{{-0.95, -0.75}, 0.09, 0.08}};
            head.behind.push_back({make_tube(tube).outline, QColor::fromRgb(look.accent), Finish::shaded, 1.5});
        }
        // Hadrosaurus' arched nose: a hump rising over the snout in front of
        // the eye and running down to the root of the bill, a shade darker
        // than the face and boldly outlined so it reads at thumbnail size.
        // It stays a hump on the nose: a round crest here reads as a helmet.
        if (look.features & nasal_arch)
            head.behind.push_back({blob({{0.34, -0.2},
                                         {0.5, -0.42},
                                         {0.7, -0.52},
                                         {0.9, -0.44},
                                         {1.06, -0.26},
                                         {1.16, -0.12},
                                         {0.6, -0.16}}),
                                   QColor::fromRgb(look.skin).darker(118), Finish::shaded, 1.8});
        plant_eater(head,
                    {{-0.22, -0.22},
                     {0.1, -0.32},
                     {0.45, -0.26},
                     {0.78, -0.16},
                     {0.98, -0.12},
                     {1.04, 0.0},
                     {0.96, 0.12},
                     {0.6, 0.16},
                     {0.2, 0.26},
                     {-0.16, 0.2}},
                    {0.26, -0.12}, 0.09, {{0.35, 0.1}, {0.6, 0.11}, {0.8, 0.08}});
        // A broad, flat duck bill: long and straight above, its tip spread
        // wide and squared off, the lower bill a flat lip beneath it. A
        // bigger one grows longer and deeper from its root, its tip flaring
        // down like a spoon, in a stronger horn colour.
        {
            const qreal beak = look.detail.beak;
            const auto grown = [beak](qreal x, qreal y) {
                const qreal tip = std::max<qreal>(0, (x - 0.78) / 0.62);
                return QPointF(0.78 + (x - 0.78) * (1 + (beak - 1) * 0.4),
                               -0.04 + (y + 0.04) * (1 + (beak - 1) * (0.6 + 0.6 * tip)));
            };
            const QColor horn = beak > 1 ? QColor(238, 172, 40) : beak_colour;
            head.over.push_back({blob({grown(0.8, 0.06), grown(1.08, 0.08), grown(1.3, 0.09), grown(1.33, 0.15),
                                       grown(1.1, 0.17), grown(0.84, 0.16)}),
                                 horn.darker(112), Finish::shaded, 1.2});
            head.over.push_back({blob({grown(0.78, -0.16), grown(1.02, -0.15), grown(1.26, -0.14), grown(1.38, -0.1),
                                       grown(1.4, 0.02), grown(1.36, 0.08), grown(1.1, 0.06), grown(0.82, 0.07)}),
                                 horn, Finish::shaded, 1.3 + 0.4 * (beak - 1)});
            head.over.push_back(nostril(grown(1.0, -0.08)));
        }
        break;
    case Head::dome:
        plant_eater(head,
                    {{-0.22, -0.12},
                     {-0.08, -0.5},
                     {0.26, -0.76},
                     {0.58, -0.5},
                     {0.76, -0.2},
                     {0.92, -0.05},
                     {0.86, 0.12},
                     {0.3, 0.26},
                     {-0.16, 0.2}},
                    {0.4, -0.14}, 0.09, {{0.45, 0.1}, {0.66, 0.12}, {0.86, 0.05}});
        head.over.push_back(
            {blob({{-0.1, -0.3}, {-0.02, -0.62}, {0.26, -0.8}, {0.54, -0.62}, {0.6, -0.36}, {0.26, -0.34}}),
             QColor::fromRgb(look.accent), Finish::shaded, 1.2});
        for (const QPointF knob : {QPointF(-0.12, -0.22), QPointF(-0.06, -0.3), QPointF(0.64, -0.28),
                                   QPointF(0.74, -0.16), QPointF(0.84, -0.08)})
            head.over.push_back({oval(knob, 0.045, 0.045), horn_colour, Finish::flat, 0.8});
        break;
    case Head::ceratopsian:
        ceratopsian(head, look);
        break;
    case Head::parrot:
        plant_eater(head,
                    {{-0.22, -0.2},
                     {0.1, -0.4},
                     {0.45, -0.38},
                     {0.7, -0.2},
                     {0.75, 0.1},
                     {0.5, 0.3},
                     {0.1, 0.32},
                     {-0.16, 0.2}},
                    {0.3, -0.14}, 0.1, {{0.45, 0.14}, {0.62, 0.14}});
        head.over.push_back(
            {blob({{0.6, -0.3}, {0.86, -0.2}, {0.96, 0.04}, {0.86, 0.24}, {0.78, 0.08}, {0.72, 0.3}, {0.6, 0.2}}),
             QColor(96, 88, 84), Finish::shaded, 1.3});
        // The cheek horn is a short, broad flare of the cheekbone behind the
        // mouth, the face's own colour: a thin white point there reads as a fang.
        if (look.features & cheek_horns)
            head.over.push_back({spike({0.32, 0.1}, {0.0, 0.38}, 0.12, 0.02), QColor::fromRgb(look.skin).darker(112),
                                 Finish::shaded, 1.3});
        break;
    case Head::stego:
        plant_eater(head,
                    {{-0.22, -0.2},
                     {0.2, -0.28},
                     {0.6, -0.2},
                     {1.0, -0.05},
                     {1.02, 0.08},
                     {0.6, 0.16},
                     {0.1, 0.22},
                     {-0.16, 0.15}},
                    {0.3, -0.08}, 0.1, {{0.5, 0.08}, {0.75, 0.09}, {0.98, 0.03}});
        break;
    case Head::segno:
        // A long, low skull with a narrow, toothless beak tip, straight and
        // blunt, and a row of small leaf-shaped cheek teeth behind it.
        plant_eater(head,
                    {{-0.22, -0.2},
                     {0.08, -0.32},
                     {0.42, -0.27},
                     {0.72, -0.16},
                     {0.9, -0.08},
                     {0.9, 0.06},
                     {0.7, 0.14},
                     {0.3, 0.24},
                     {-0.16, 0.18}},
                    {0.24, -0.12}, 0.09, {{0.3, 0.1}, {0.6, 0.1}, {0.86, 0.05}});
        head.over.push_back({blob({{0.76, -0.14}, {0.96, -0.08}, {1.08, 0.0}, {1.06, 0.06}, {0.94, 0.08}, {0.8, 0.1}}),
                             beak_colour, Finish::shaded, 1.2});
        for (qreal x = 0.36; x < 0.76; x += 0.075)
            head.over.push_back({spike({x, 0.09}, {x + 0.01, 0.17}, 0.03), Qt::white, Finish::flat, 0.6});
        head.over.push_back(nostril({0.84, -0.07}));
        break;
    case Head::ankylo:
        if (look.features & club) {
            ankylosaur(head, look);
            break;
        }
        plant_eater(head,
                    {{-0.22, -0.25},
                     {0.1, -0.36},
                     {0.5, -0.3},
                     {0.85, -0.15},
                     {0.95, 0.05},
                     {0.8, 0.2},
                     {0.3, 0.28},
                     {-0.16, 0.22}},
                    {0.36, -0.1}, 0.09, {{0.5, 0.12}, {0.72, 0.14}, {0.9, 0.06}});
        add_horn(head.over, {0.02, -0.26}, {-0.26, -0.5}, 0.07);
        add_horn(head.over, {0.04, 0.16}, {-0.22, 0.38}, 0.07);
        for (const QPointF knob : {QPointF(0.2, -0.28), QPointF(0.45, -0.24), QPointF(0.66, -0.16)})
            head.over.push_back({oval(knob, 0.06, 0.04), QColor::fromRgb(look.accent), Finish::shaded, 0.9});
        break;
    }
    reshape(head, look.detail.snout, look.detail.skull);
    return head;
}

} // namespace brontolex::pictures
