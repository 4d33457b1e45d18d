// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_canvas.h"

#include "tools/drawing/drawing_kit.h"
#include "tools/pictures/body_builder.h"
#include "tools/pictures/species_looks.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace brontolex::panels {

using namespace brontolex::pictures;

namespace {

// Several panels show the same species, each at both densities, and its
// outlines (merged shapes) are the costly part of drawing it: each figure is
// built once.
const Figure &species_figure(std::string_view look)
{
    // Keyed by std::string with std::less<>, so a string_view look is found without building a
    // string; references to entries stay valid as more are added, since std::map never moves its
    // nodes.
    static std::map<std::string, Figure, std::less<>> built;
    if (const auto known = built.find(look); known != built.end())
        return known->second;
    const SpeciesLook *found = find_look(look);
    if (found == nullptr)
        throw std::runtime_error("no species figure called " + std::string(look));
    // The generator depends only on the look, and the figure is built once and reused, so both
    // densities draw the same figure.
    SeededRandom random = random_for(look);
    return built.emplace(std::string(look), build_figure(*found, random)).first->second;
}

QRectF paint_scaled(QPainter &painter, const Figure &figure, qreal scale, qreal centre_x, qreal ground, Facing facing)
{
    const QRectF bounds = figure_bounds(figure);
    const qreal mirror = facing == Facing::left ? -1 : 1;
    // Read right to left: shift the figure's horizontal centre to x 0, scale (with x negated for
    // Facing::left), then move to (centre_x, ground); y is not shifted, so the figure's y 0 lands
    // on ground.
    const QTransform to_picture =
        QTransform().translate(centre_x, ground).scale(mirror * scale, scale).translate(-bounds.center().x(), 0);
    const QRectF placed = to_picture.mapRect(bounds);
    // The shadow spans the placed box and is painted first, so the figure covers it.
    paint_ground_shadow(painter, placed.left(), placed.right(), ground);
    paint_figure(painter, figure, to_picture);
    return placed;
}

} // namespace

QPainterPath lettering(const QString &text, qreal pixel_size, QPointF centre, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // Rounded to whole pixels, at least 1.
    font.setPixelSize(std::max(1, qRound(pixel_size)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The text is laid at baseline 0, then moved so its box centre lands on centre: a box centred
    // at (40,-5) with centre (118,24) is moved by (78,29).
    return path.translated(centre - path.boundingRect().center());
}

void paint_lettering(QPainter &painter, const QPainterPath &text, const QColor &fill, const QColor &rim,
                     qreal rim_width)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim is stroked before the fill, so the fill covers its inner half: a rim width of 3
    // shows 1.5 px around the letters, and 0 or less draws no rim.
    if (rim_width > 0)
        painter.strokePath(text, QPen(rim, rim_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(text, fill);
    painter.restore();
}

QRectF paint_species(QPainter &painter, std::string_view look, const QRectF &box, Facing facing)
{
    const Figure &figure = species_figure(look);
    const QRectF bounds = figure_bounds(figure);
    // Figures stand on y 0 and rise into negative y, so -top is the height, and the smaller scale
    // wins: a figure 200 wide and 80 tall in a 92 by 46 box gets min(0.46, 0.575) = 0.46.
    const qreal scale = std::min(box.width() / bounds.width(), box.height() / -bounds.top());
    return paint_scaled(painter, figure, scale, box.center().x(), box.bottom(), facing);
}

QRectF paint_species_long(QPainter &painter, std::string_view look, qreal length, qreal centre_x, qreal ground,
                          Facing facing)
{
    const Figure &figure = species_figure(look);
    return paint_scaled(painter, figure, length / figure_bounds(figure).width(), centre_x, ground, facing);
}

qreal species_height_per_length(std::string_view look)
{
    // Same height measure: a figure 200 wide and 80 tall gives 0.4.
    const QRectF bounds = figure_bounds(species_figure(look));
    return -bounds.top() / bounds.width();
}

void paint_person(QPainter &painter, QPointF feet, qreal height)
{
    const QColor skin(0xf2, 0xc2, 0x96);
    const QColor shirt(0xe8, 0x50, 0x3a);
    const QColor trousers(0x3a, 0x5c, 0xa8);
    const QColor hair(0x6a, 0x40, 0x22);
    const QColor shoe(0x3a, 0x2a, 0x22);
    // Outlines stay thin enough that a tiny grown-up is still a person, not a scribble.
    const qreal ink = std::clamp(height / 55, 0.5, 1.6);
    // Modelled one unit tall, with the feet at the origin and the head near y -1, then scaled by
    // height in to_picture.
    Figure person;
    auto add = [&](QPainterPath path, QColor colour) { person.push_back({path, colour, Finish::shaded, ink}); };
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath leg;
        leg.addRoundedRect(QRectF(side * 0.065 - 0.05, -0.5, 0.1, 0.48), 0.03, 0.03);
        add(leg, trousers);
        add(oval({side * 0.08, -0.022}, 0.07, 0.03), shoe);
    }
    for (const qreal side : {-1.0, 1.0}) {
        // The tube is built a hundred times larger: outlines are simplified
        // on a grid too coarse for shapes a few hundredths across.
        const std::array<Knot, 3> arm{Knot{{side * 15, -77}, 4, 4}, Knot{{side * 19, -60}, 3.6, 3.6},
                                      Knot{{side * 20, -47}, 3.2, 3.2}};
        add(QTransform::fromScale(0.01, 0.01).map(make_tube(arm).outline), shirt.darker(108));
        add(oval({side * 0.2, -0.44}, 0.04, 0.045), skin);
    }
    const std::array<QPointF, 8> body{QPointF(-0.15, -0.8),  QPointF(0, -0.83),    QPointF(0.15, -0.8),
                                      QPointF(0.16, -0.62),  QPointF(0.13, -0.46), QPointF(0, -0.45),
                                      QPointF(-0.13, -0.46), QPointF(-0.16, -0.62)};
    add(smooth_closed(body), shirt);
    add(oval({0, -0.835}, 0.035, 0.03), skin);
    add(oval({0, -0.915}, 0.075, 0.085), skin);
    // The hair is the top of an oval, with everything below y -0.925 cut away.
    QPainterPath cap = oval({0, -0.94}, 0.08, 0.065);
    QPainterPath below;
    below.addRect(QRectF(-0.2, -0.925, 0.4, 0.2));
    add(cap.subtracted(below), hair);
    if (height > 45) {
        // A face only where there is room for one.
        person.push_back({oval({-0.028, -0.915}, 0.009, 0.011), QColor(30, 20, 16), Finish::flat, 0});
        person.push_back({oval({0.028, -0.915}, 0.009, 0.011), QColor(30, 20, 16), Finish::flat, 0});
        QPainterPath smile;
        smile.moveTo(-0.03, -0.885);
        smile.quadTo(0, -0.862, 0.03, -0.885);
        person.push_back({smile, QColor(120, 40, 30), Finish::stroke, std::max(0.8, height / 160)});
    }
    const QTransform to_picture = QTransform().translate(feet.x(), feet.y()).scale(height, height);
    paint_ground_shadow(painter, feet.x() - height * 0.15, feet.x() + height * 0.15, feet.y());
    paint_figure(painter, person, to_picture);
}

void paint_backdrop(QPainter &painter, const QRectF &area, qreal ground, QRgb grass)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area);
    QLinearGradient sky(area.topLeft(), QPointF(area.left(), ground));
    sky.setColorAt(0, QColor(0x4a, 0x90, 0xdc));
    sky.setColorAt(1, QColor(0xd8, 0xee, 0xf8));
    painter.fillRect(area, sky);

    // The seed is a constant, so every backdrop with the same area and ground looks alike; the
    // ridge draws come before the tuft draws, so changing the ridge count moves the tufts too.
    SeededRandom random(0x5eed);
    auto uniform = [&random](qreal low, qreal high) { return random.between(low, high); };
    std::vector<QPointF> ridge;
    // Ridge points come every 45 px, from 30 px left of the area to past its right edge, each
    // rising 10 to 22 percent of the sky's height above ground; the clip hides the overhang.
    for (qreal x = area.left() - 30; x < area.right() + 60; x += 45) {
        const qreal rise = uniform(0.1, 0.22);
        ridge.emplace_back(x, ground - (ground - area.top()) * rise);
    }
    QPainterPath hills = smooth_open(ridge);
    hills.lineTo(area.right() + 60, ground + 2);
    hills.lineTo(area.left() - 30, ground + 2);
    hills.closeSubpath();
    painter.fillPath(hills, QColor(0x9c, 0xba, 0xd0));

    const QColor turf = QColor::fromRgb(grass);
    QLinearGradient land(QPointF(area.left(), ground - 4), area.bottomLeft());
    land.setColorAt(0, turf.lighter(112));
    land.setColorAt(1, turf.darker(125));
    QPainterPath field;
    field.moveTo(area.left() - 5, ground - 3);
    field.cubicTo(area.left() + area.width() * 0.3, ground - 7, area.left() + area.width() * 0.7, ground + 1,
                  area.right() + 5, ground - 4);
    field.lineTo(area.right() + 5, area.bottom() + 5);
    field.lineTo(area.left() - 5, area.bottom() + 5);
    field.closeSubpath();
    painter.fillPath(field, land);
    painter.setPen(QPen(turf.darker(150), 1, Qt::SolidLine, Qt::RoundCap));
    // The tuft count grows with the grass area: a 122 px card with ground 12 px above its bottom
    // gets int(122 * 12 / 250) = 5.
    const int tufts = int(area.width() * (area.bottom() - ground) / 250);
    for (int i = 0; i < tufts; ++i) {
        const qreal x = uniform(area.left(), area.right());
        const QPointF at(x, uniform(ground + 2, area.bottom()));
        painter.drawLine(at, at + QPointF(-1.5, -3));
        painter.drawLine(at, at + QPointF(1.5, -3.5));
    }
    painter.restore();
}

void paint_ground_shadow(QPainter &painter, qreal left, qreal right, qreal ground)
{
    const QPointF centre((left + right) / 2, ground + 1);
    // Centred 1 px below the ground line, with a radius of half the span and never below 2.
    pictures::paint_ground_shadow(painter, centre, std::max(2.0, (right - left) * 0.5), 0.12, 100);
}

QImage blank_picture(int width, int height, int density)
{
    QImage image(width * density, height * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    return image;
}

bool save_picture(const QImage &image, const QString &path)
{
    // Converted to RGB888 first, which is what makes the BMP 24-bit; returns false on a failed
    // write.
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

} // namespace brontolex::panels
