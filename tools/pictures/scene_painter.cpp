// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene_painter.h"

#include "tools/drawing/drawing_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace brontolex::pictures {

namespace {

// Paints the backdrop, a small foreground plant and the size-cue plants for a species picture,
// each taking its colours from one palette picked by Scene. paint_scene lays its layers back to
// front, each fill covering what came before: sky, sun and clouds, an optional volcano, far hills,
// sea, far trees, near hills, ground, pond, edge plants and grass tufts, all placed against the
// horizon y. paint_foreground and paint_scale_plants paint plants and a log only, with no sky or
// ground. Every helper that varies its shapes draws from the caller's SeededRandom, so the number
// and order of draws decide every later value; adding, removing or reordering one changes the rest
// of the picture.
constexpr int horizon = 112;

// Seven colours per scene, taken positionally from palette_for's initialisers; leaf tints every
// plant, and the sky, hill and ground pairs feed the fills and gradients.
struct Palette
{
    QRgb sky_top, sky_low, far_hill, near_hill, ground_top, ground_low, leaf;
};

// Scene::lush breaks out to the final return, which also answers any other value, so a Scene
// without its own case gets lush colours.
constexpr Palette palette_for(Scene scene)
{
    switch (scene) {
    case Scene::desert:
        return {0xff5f9fd8, 0xfff9dca8, 0xffd9a27a, 0xffe2b27a, 0xffeccb86, 0xffd39c58, 0xff8aa04a};
    case Scene::dry:
        return {0xff5a97d2, 0xfff4dcb4, 0xffb7a6b8, 0xffc4a26a, 0xffdcb96e, 0xffb98a48, 0xff5f8a3a};
    case Scene::swamp:
        return {0xff5fa2c8, 0xffdcefd8, 0xff8fb0b8, 0xff6f9e5a, 0xff7cae4a, 0xff4f8a32, 0xff3f8a34};
    case Scene::lagoon:
        return {0xff3b8ed8, 0xffd8f0fa, 0xff9ab8d0, 0xff86b25a, 0xffeedfa8, 0xffd6bf82, 0xff4a9a3a};
    case Scene::lush:
        break;
    }
    return {0xff4a90dc, 0xffd2ecf6, 0xff94b4cc, 0xff6fae4f, 0xff86bf4a, 0xff578f30, 0xff3f8f32};
}

qreal uniform(SeededRandom &random, qreal low, qreal high)
{
    return random.between(low, high);
}

// Fills the path, then strokes it in the fill darkened by 190, so each shape is edged in its own
// hue; round caps and joins keep thin outlines from spiking at sharp corners.
void outline_fill(QPainter &painter, const QPainterPath &path, const QColor &fill, qreal pen = 1.0)
{
    painter.fillPath(path, fill);
    painter.strokePath(path, QPen(fill.darker(190), pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Makes bumps + 3 points, for i from -1 to bumps + 1, so the ridge starts and ends one spacing
// beyond each side and shows no end. Odd i, including -1 because -1 % 2 is -1, reach full height
// and even i only 0.6 of it, giving peaks between saddles; with height 26 a peak stands 9.1 to 26
// above base and a saddle 5.46 to 15.6. The path is then closed 40 past each side, down to
// picture_height, so it fills as a solid band.
QPainterPath hill_line(SeededRandom &random, qreal base, qreal height, int bumps)
{
    std::vector<QPointF> points;
    for (int i = -1; i <= bumps + 1; ++i) {
        const qreal x = i * picture_width / qreal(bumps);
        points.emplace_back(x, base - height * uniform(random, 0.35, 1.0) * (i % 2 ? 1.0 : 0.6));
    }
    QPainterPath path = smooth_open(points);
    path.lineTo(picture_width + 40, picture_height);
    path.lineTo(-40, picture_height);
    path.closeSubpath();
    return path;
}

// Makes 8 draws: x, top, then one drift per puff. The cone's foot is 140 wide, 4 below the
// horizon, so the far hills painted next cover its base; its flat top is 20 wide.
void paint_volcano(QPainter &painter, SeededRandom &random, QColor haze)
{
    const qreal x = uniform(random, 40, 250);
    const qreal top = uniform(random, 38, 58);
    QPainterPath cone;
    cone.moveTo(x - 70, horizon + 4);
    cone.quadTo(x - 25, top + 20, x - 10, top);
    cone.lineTo(x + 10, top);
    cone.quadTo(x + 25, top + 20, x + 70, horizon + 4);
    cone.closeSubpath();
    QLinearGradient rock({x, top}, {x, qreal(horizon)});
    rock.setColorAt(0, haze.darker(150));
    rock.setColorAt(1, haze);
    painter.fillPath(cone, rock);
    painter.strokePath(cone, QPen(haze.darker(190), 1));
    // A glowing crater and a lazy plume of smoke.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 120, 40));
    painter.drawEllipse(QPointF(x, top + 1), 9, 2.5);
    // Each puff drifts 3 to 8 further right, rises 7, grows 2.2 in radius and loses 18 of alpha:
    // puff 0 has radius 5 at alpha 150, puff 5 radius 16 at alpha 60.
    qreal drift = 0;
    for (int puff = 0; puff < 6; ++puff) {
        drift += uniform(random, 3, 8);
        const qreal r = 5 + puff * 2.2;
        painter.setBrush(QColor(110, 100, 110, 150 - puff * 18));
        painter.drawEllipse(QPointF(x + drift, top - 6 - puff * 7), r, r * 0.8);
    }
}

void paint_cloud(QPainter &painter, QPointF at, qreal size)
{
    const QPainterPath cloud = cloud_outline(at, size);
    // Runs from one size above the centre to 0.6 size below it, white on top shading to a
    // grey-blue underside.
    QLinearGradient light(at - QPointF(0, size), at + QPointF(0, size * 0.6));
    light.setColorAt(0, QColor(255, 255, 255, 240));
    light.setColorAt(1, QColor(215, 225, 240, 230));
    painter.fillPath(cloud, light);
}

void paint_conifer(QPainter &painter, QPointF base, qreal height, QColor leaf)
{
    const QColor bark(110, 74, 44);
    // The trunk is 6% of the height wide and the full height tall; the tiers drawn after it cover
    // all but about its lowest third.
    painter.fillRect(QRectF(base.x() - height * 0.03, base.y() - height, height * 0.06, height), bark);
    const int tiers = 5;
    for (int tier = 0; tier < tiers; ++tier) {
        // Tiers climb from 0.35 to 0.91 of the height while their half-width shrinks from 0.34 to
        // 0.12 of it: at height 50, tier 0 sits 17.5 up spanning ±17 and tier 4 sits 45.5 up
        // spanning ±6. Upper tiers are drawn later and overlap the ones below.
        const qreal y = base.y() - height * (0.35 + 0.14 * tier);
        const qreal span = height * (0.34 - 0.055 * tier);
        const std::array<QPointF, 5> blob{
            QPointF(base.x() - span, y + height * 0.04), QPointF(base.x() - span * 0.4, y - height * 0.07),
            QPointF(base.x() + span * 0.4, y - height * 0.07), QPointF(base.x() + span, y + height * 0.04),
            QPointF(base.x(), y + height * 0.03)};
        outline_fill(painter, smooth_closed(blob), tier % 2 ? leaf : leaf.lighter(112), 0.8);
    }
}

void paint_cycad(QPainter &painter, QPointF base, qreal size, QColor leaf)
{
    // A stump 24% of size wide and 45% tall, standing on base; the fronds spring from its top
    // centre.
    const QRectF trunk(base.x() - size * 0.12, base.y() - size * 0.45, size * 0.24, size * 0.45);
    QLinearGradient bark(trunk.topLeft(), trunk.topRight());
    bark.setColorAt(0, QColor(150, 104, 60));
    bark.setColorAt(1, QColor(96, 62, 34));
    QPainterPath stump;
    stump.addRoundedRect(trunk, size * 0.08, size * 0.08);
    painter.fillPath(stump, bark);
    painter.strokePath(stump, QPen(QColor(60, 36, 20), 0.8));
    // Ring lines every 3.5 starting 3 below the top, each sloping down by 1.5 towards the right.
    for (qreal y = trunk.top() + 3; y < trunk.bottom(); y += 3.5)
        painter.drawLine(QPointF(trunk.left() + 1, y), QPointF(trunk.right() - 1, y + 1.5));
    const QPointF crown(base.x(), trunk.top());
    for (int frond = 0; frond < 9; ++frond) {
        // Nine fronds fan evenly from 15° to 165° in 18.75° steps; frond 4 falls exactly on 90°.
        const qreal angle = 15 + frond * 150.0 / 8;
        // The tip is lowered by a quarter of size times |cos|, so the upright frond does not droop
        // and the outermost, at 15° and 165°, droop most, about 0.24 size.
        const QPointF tip =
            along(crown, angle, size * 0.75) + QPointF(0, size * 0.25 * std::abs(std::cos(angle * M_PI / 180)));
        // The last argument changes sign at 90°, giving the two sides of the fan mirrored values;
        // frond 4, at exactly 90°, takes the negative one.
        const QPainterPath blade = spike(crown, tip, size * 0.07, angle < 90 ? size * 0.12 : -size * 0.12);
        outline_fill(painter, blade, frond % 2 ? leaf : leaf.lighter(115), 0.7);
    }
}

void paint_fern(QPainter &painter, QPointF base, qreal size, QColor leaf)
{
    for (int frond = 0; frond < 6; ++frond) {
        // Six fronds from 30° to 150° in 24° steps.
        const qreal angle = 30 + frond * 24;
        const QPointF mid = along(base, angle, size * 0.6);
        // From mid the tip moves outward by half the size times cos and drops 0.2 size, since y
        // grows downward, so side fronds arch over while the ones near upright fall almost
        // straight.
        const QPointF tip = mid + QPointF(std::cos(angle * M_PI / 180) * size * 0.5, size * 0.2);
        const std::array<QPointF, 3> stem{base, mid, tip};
        const QPainterPath line = smooth_open(stem);
        painter.strokePath(line, QPen(leaf.darker(150), 1.2, Qt::SolidLine, Qt::RoundCap));
        // Nine leaflet pairs per frond, at t = 0.15, 0.24 and on up to 0.87, their reach shrinking
        // from 0.16 size × 0.895 near the base to 0.16 size × 0.391 near the tip.
        for (qreal t = 0.15; t < 0.95; t += 0.09) {
            const QPointF at = line.pointAtPercent(t);
            const qreal reach = size * 0.16 * (1 - t * 0.7);
            painter.setPen(QPen(frond % 2 ? leaf : leaf.lighter(118), 1.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(at, at + QPointF(-reach * 0.5, -reach));
            painter.drawLine(at, at + QPointF(reach * 0.6, -reach * 0.7));
        }
    }
}

void paint_rock(QPainter &painter, SeededRandom &random, QPointF base, qreal size, QColor stone)
{
    std::array<QPointF, 6> points;
    for (size_t i = 0; i < points.size(); ++i) {
        // Angles run from π to 2π in five equal steps, so, with y growing downward, the six points
        // trace an upper half-ellipse from left of base to right of it; each point's rise takes
        // its own draw of 0.5 to 0.8, six draws per rock.
        const qreal a = M_PI * (1 + qreal(i) / (points.size() - 1));
        points[i] = base + QPointF(std::cos(a) * size, std::sin(a) * size * uniform(random, 0.5, 0.8));
    }
    const QPainterPath rock = smooth_closed(points);
    // The gradient runs down from one size above base to base: light on top, dark at the foot.
    QLinearGradient light(base - QPointF(0, size), base);
    light.setColorAt(0, stone.lighter(125));
    light.setColorAt(1, stone.darker(125));
    painter.fillPath(rock, light);
    painter.strokePath(rock, QPen(stone.darker(220), 1));
}

void paint_horsetails(QPainter &painter, QPointF base, qreal size, QColor leaf)
{
    for (int stem = 0; stem < 5; ++stem) {
        // Feet are 0.12 size apart, from -0.25 to +0.23 size about base; tops lean outward by
        // (stem - 2) × 0.06 size, and stem % 3 gives heights of 0.7, 0.78 and 0.86 size.
        const QPointF foot = base + QPointF(stem * size * 0.12 - size * 0.25, 0);
        const QPointF top = foot + QPointF((stem - 2) * size * 0.06, -size * (0.7 + 0.08 * (stem % 3)));
        painter.setPen(QPen(leaf.darker(110), 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(foot, top);
        painter.setPen(QPen(leaf.darker(190), 1));
        // Five rings per stem, at t = 0.2, 0.38, 0.56, 0.74 and 0.92, each 3.6 wide.
        for (qreal t = 0.2; t < 1; t += 0.18) {
            const QPointF ring = foot + (top - foot) * t;
            painter.drawLine(ring - QPointF(1.8, 0), ring + QPointF(1.8, 0));
        }
    }
}

void paint_log(QPainter &painter, QPointF middle, qreal length, qreal thickness)
{
    // middle is the bottom centre: the log lies on top of it, length wide and thickness tall.
    const QRectF trunk(middle.x() - length / 2, middle.y() - thickness, length, thickness);
    QLinearGradient bark(trunk.topLeft(), trunk.bottomLeft());
    bark.setColorAt(0, QColor(160, 112, 66));
    bark.setColorAt(1, QColor(92, 58, 32));
    QPainterPath wood;
    wood.addRoundedRect(trunk, thickness * 0.3, thickness * 0.45);
    painter.fillPath(wood, bark);
    painter.strokePath(wood, QPen(QColor(50, 30, 16), 1));
    painter.setPen(QPen(QColor(70, 44, 24), 0.8));
    // Bark streaks start 0.8 thickness in from the left and stop a full thickness short of the
    // right, leaving room for the cut end.
    for (qreal x = trunk.left() + thickness * 0.8; x < trunk.right() - thickness; x += thickness * 0.9)
        painter.drawLine(QPointF(x, trunk.top() + thickness * 0.3),
                         QPointF(x + thickness * 0.6, trunk.top() + thickness * 0.45));
    // The cut end shows its rings.
    const QPointF end(trunk.right() - thickness * 0.2, middle.y() - thickness / 2);
    // The end face is centred 0.2 thickness in from the right edge, at mid-height: a pale oval
    // with one inner ring.
    painter.setPen(QPen(QColor(70, 44, 24), 1));
    painter.setBrush(QColor(222, 186, 130));
    painter.drawEllipse(end, thickness * 0.3, thickness * 0.5);
    // Clearing the brush keeps the inner ring an outline instead of a second filled oval.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(170, 120, 70), 0.7));
    painter.drawEllipse(end, thickness * 0.16, thickness * 0.28);
}

} // namespace

// Wrapped in save and restore, unlike paint_scene and paint_foreground, so the antialiasing hint
// and the pens and brushes the helpers leave do not reach the caller. Its only draw is the log's
// offset, up to a tenth of the animal's width either side of its centre.
void paint_scale_plants(QPainter &painter, Scene scene, const QRectF &animal, qreal ahead, SeededRandom &random)
{
    const Palette colours = palette_for(scene);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor leaf = QColor::fromRgb(colours.leaf);
    const qreal height = animal.height();
    const qreal log_middle = animal.center().x() + uniform(random, -0.1, 0.1) * animal.width();
    paint_log(painter, {log_middle, ground_line - 6.0}, animal.width() * 0.62, height * 0.2);
    // The tall plant stands behind the tail, the low one well ahead of the
    // snout, so neither hides the head.
    const qreal tail_x = ahead > 0 ? animal.left() : animal.right();
    const qreal head_x = ahead > 0 ? animal.right() : animal.left();
    // Worked case: a box from x 100 to 160, 40 tall, facing right (ahead +1). The tall cycad, size
    // 48, stands at 96; the low plant stands at 188 as horsetails of size 44, or at 190 as a cycad
    // of size 32. Facing left, ahead -1 mirrors every offset.
    paint_cycad(painter, {tail_x - ahead * height * 0.1, ground_line - 8.0}, height * 1.2, leaf.lighter(108));
    if (scene == Scene::desert || scene == Scene::dry)
        paint_horsetails(painter, {head_x + ahead * height * 0.7, ground_line - 4.0}, height * 1.1, leaf.lighter(118));
    else
        paint_cycad(painter, {head_x + ahead * height * 0.75, ground_line - 6.0}, height * 0.8, leaf.lighter(120));
    painter.restore();
}

void paint_scene(QPainter &painter, Scene scene, SeededRandom &random)
{
    const Palette colours = palette_for(scene);
    painter.setRenderHint(QPainter::Antialiasing);

    // The gradient ends at the horizon; below it the low colour pads to the bottom of the rect,
    // and the land later covers it.
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor::fromRgb(colours.sky_top));
    sky.setColorAt(1, QColor::fromRgb(colours.sky_low));
    painter.fillRect(QRectF(0, 0, picture_width, picture_height), sky);

    // Function arguments have no fixed order of evaluation, so every draw
    // from the generator gets a statement of its own.
    const qreal sun_x = uniform(random, 20, 278);
    const QPointF sun(sun_x, uniform(random, 16, 34));
    // A radius of 30 matches the 60 by 60 rect and fades to transparent at the rim, so the
    // square's corners never show.
    QRadialGradient glow(sun, 30);
    glow.setColorAt(0, QColor(255, 250, 200, 255));
    glow.setColorAt(0.3, QColor(255, 236, 140, 220));
    glow.setColorAt(1, QColor(255, 236, 140, 0));
    painter.fillRect(QRectF(sun.x() - 30, sun.y() - 30, 60, 60), glow);
    // The desert gets one cloud, other scenes three, each taking three draws.
    const int clouds = scene == Scene::desert ? 1 : 3;
    for (int i = 0; i < clouds; ++i) {
        const qreal x = uniform(random, 10, 290);
        const qreal y = uniform(random, 14, 50);
        paint_cloud(painter, {x, y}, uniform(random, 9, 15));
    }

    const QColor far_hill = QColor::fromRgb(colours.far_hill);
    // A lagoon never has a volcano and dry always does; the other scenes toss below(2). Because of
    // short-circuiting, only lush, desert and swamp draw that toss.
    if (scene != Scene::lagoon && (scene == Scene::dry || random.below(2) == 0))
        paint_volcano(painter, random, far_hill);
    // Far ridge: five bumps on horizon + 2, taller in the desert (34 against 26).
    painter.fillPath(hill_line(random, horizon + 2, scene == Scene::desert ? 34 : 26, 5), far_hill.lighter(105));
    if (scene == Scene::lagoon) {
        // The sea band spans horizon - 6 to horizon + 14 over the far hill's foot, carrying 14
        // wave strokes 8 long, two draws each.
        QLinearGradient sea(0, horizon - 6, 0, horizon + 12);
        sea.setColorAt(0, QColor(70, 150, 210));
        sea.setColorAt(1, QColor(150, 210, 235));
        painter.fillRect(QRectF(0, horizon - 6, picture_width, 20), sea);
        painter.setPen(QPen(QColor(235, 250, 255, 190), 1));
        for (int wave = 0; wave < 14; ++wave) {
            const qreal x = uniform(random, 0, picture_width);
            const qreal y = uniform(random, horizon - 4, horizon + 10);
            painter.drawLine(QPointF(x, y), QPointF(x + 8, y));
        }
    }
    const QColor leaf = QColor::fromRgb(colours.leaf);
    // Desert 0, dry 3, other scenes 6; their bases sit 6 to 10 below the horizon, where the near
    // hill painted next can overlap their feet.
    const int far_trees = scene == Scene::desert ? 0 : scene == Scene::dry ? 3 : 6;
    for (int i = 0; i < far_trees; ++i) {
        const qreal x = uniform(random, 0, picture_width);
        const qreal y = horizon + uniform(random, 6, 10);
        paint_conifer(painter, {x, y}, uniform(random, 34, 58), leaf.lighter(118));
    }
    const QColor near_hill = QColor::fromRgb(colours.near_hill);
    // Near ridge: four bumps of up to 14 on horizon + 10.
    painter.fillPath(hill_line(random, horizon + 10, 14, 4), near_hill);

    QLinearGradient ground(0, horizon + 8, 0, picture_height);
    ground.setColorAt(0, QColor::fromRgb(colours.ground_top));
    ground.setColorAt(1, QColor::fromRgb(colours.ground_low));
    QPainterPath land;
    // The ground's edge runs from horizon + 14 at the left to horizon + 10 at the right, bowing
    // between, and overshoots both sides and the bottom by 5 so no edge of it falls inside the
    // picture.
    land.moveTo(-5, horizon + 14);
    land.cubicTo(80, horizon + 6, 200, horizon + 20, picture_width + 5, horizon + 10);
    land.lineTo(picture_width + 5, picture_height + 5);
    land.lineTo(-5, picture_height + 5);
    land.closeSubpath();
    painter.fillPath(land, ground);

    if (scene == Scene::swamp) {
        const QPointF pond(uniform(random, 90, 210), horizon + 22);
        QRadialGradient water(pond, 70);
        water.setColorAt(0, QColor(120, 190, 220));
        water.setColorAt(1, QColor(60, 130, 170));
        const QPainterPath pool = oval(pond, 90, 9);
        painter.fillPath(pool, water);
        painter.strokePath(pool, QPen(QColor(40, 90, 60), 1));
    }

    // Plants stand back at the edges so they never hide the animal.
    const int plants = scene == Scene::desert ? 2 : 5;
    // Even i go left (x 4 to 70) and odd i right (x 228 to 294): five plants put three left and
    // two right, and the desert's two split one each.
    for (int i = 0; i < plants; ++i) {
        const bool left = i % 2 == 0;
        const qreal x = left ? uniform(random, 4, 70) : uniform(random, 228, 294);
        const QPointF base(x, horizon + uniform(random, 14, 26));
        // The desert always takes the default, a rock, and makes no draw for the kind; other
        // scenes draw below(4), and any value outside 0 to 2 also gives a rock.
        switch (scene == Scene::desert ? 3 : int(random.below(4))) {
        case 0:
            paint_conifer(painter, base, uniform(random, 60, 90), leaf);
            break;
        case 1:
            paint_cycad(painter, base, uniform(random, 26, 38), leaf.lighter(110));
            break;
        case 2:
            if (scene == Scene::dry)
                paint_horsetails(painter, base, uniform(random, 24, 34), leaf.lighter(120));
            else
                paint_fern(painter, base, uniform(random, 20, 30), leaf.lighter(115));
            break;
        default:
            // The size is drawn first, then paint_rock makes six more draws of its own.
            paint_rock(painter, random, base, uniform(random, 8, 16),
                       QColor(scene == Scene::desert ? 0xc08a5a : 0x9a8f86));
            break;
        }
    }
    // The desert's one extra plant, a cycad towards the right edge.
    if (scene == Scene::desert)
        paint_cycad(painter, {uniform(random, 250, 285), horizon + 24.0}, 24, leaf);

    // Forty tufts, each a V of two strokes in darkened ground_low, scattered from horizon + 24
    // down to the bottom edge, two draws each.
    painter.setPen(QPen(QColor::fromRgb(colours.ground_low).darker(125), 1, Qt::SolidLine, Qt::RoundCap));
    for (int tuft = 0; tuft < 40; ++tuft) {
        const qreal x = uniform(random, 0, picture_width);
        const QPointF at(x, uniform(random, horizon + 24, picture_height));
        painter.drawLine(at, at + QPointF(-1.5, -3));
        painter.drawLine(at, at + QPointF(1.5, -3.5));
    }
}

void paint_foreground(QPainter &painter, Scene scene, SeededRandom &random)
{
    const Palette colours = palette_for(scene);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor leaf = QColor::fromRgb(colours.leaf);
    // A nonzero below(2) puts the plant 2 to 16 in from the left edge and zero puts it at 282 to
    // 296; its base lies 2 below picture_height, so it rises from beyond the bottom edge.
    const QPointF corner(random.below(2) ? uniform(random, 2, 16) : uniform(random, 282, 296), picture_height + 2);
    if (scene == Scene::desert)
        paint_rock(painter, random, corner, 14, QColor(0xb5825a));
    else if (scene == Scene::dry)
        paint_horsetails(painter, corner, 30, leaf.lighter(110));
    else
        paint_fern(painter, corner, 26, leaf);
}

} // namespace brontolex::pictures
