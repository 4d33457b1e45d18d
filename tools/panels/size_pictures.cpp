// SPDX-License-Identifier: GPL-3.0-or-later
#include "size_pictures.h"

#include "panel_canvas.h"

#include "tools/drawing/drawing_kit.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace brontolex::panels {

using namespace brontolex::pictures;

namespace {

constexpr qreal person_feet = 6;

struct Band
{
    double from;
    double to;
};

// A row that holds one length only is a picture a few species reach, but
// those species still belong to the wider range around them: the picture
// shows that range, so that it says nothing another picture would deny.
Band band_of(const SizeRange &range)
{
    if (range.from < range.to)
        return {range.from, range.to};
    const auto wider = std::ranges::find_if(size_table, [&](const SizeRange &row) {
        return row.from < row.to && range.from >= row.from && range.to <= row.to;
    });
    if (wider == size_table.end())
        throw std::runtime_error("no range of lengths holds the size picture " + std::string(range.picture));
    return {wider->from, wider->to};
}

QString feet(double value)
{
    return QString::number(value, 'g', 4);
}

// A plain four-legged dinosaur, one unit long from snout (x = 0) to tail tip
// (x = 1), feet on y = 0, facing left: no species in particular. Built a
// hundred times larger, as outlines are simplified on a coarse grid.
constexpr qreal shape_height = 0.34; // of its length, head top to feet

QPainterPath dinosaur_shape()
{
    const std::array<Knot, 8> spine{
        Knot{{0, -27}, 1.6, 1.6},  Knot{{6, -29}, 3.4, 2.8},  Knot{{14, -25}, 2.6, 2.4}, Knot{{26, -20}, 5.2, 5.0},
        Knot{{42, -20}, 8.0, 7.0}, Knot{{56, -21}, 6.2, 5.2}, Knot{{75, -14}, 2.8, 2.4}, Knot{{100, -8}, 0.3, 0.3},
    };
    QPainterPath shape = make_tube(spine).outline;
    // A thick thigh narrowing to the ankle, and a foot.
    const auto leg = [](qreal x, qreal top, qreal width) {
        const std::array<QPointF, 6> outline{QPointF(x, top),
                                             QPointF(x + width, top),
                                             QPointF(x + width * 0.8, -width * 0.7),
                                             QPointF(x + width * 0.95, 0),
                                             QPointF(x - width * 0.1, 0),
                                             QPointF(x + width * 0.15, -width * 0.7)};
        return smooth_closed(outline);
    };
    shape = shape.united(leg(25, -18, 6.5)).united(leg(47, -23, 9.5));
    const qreal scale = 0.01;
    return QTransform::fromScale(scale, scale).map(shape.simplified());
}

// The shape length pixels long, its snout at nose_x, its feet on ground.
QPainterPath placed_shape(const QPainterPath &shape, qreal length, qreal nose_x, qreal ground)
{
    return QTransform().translate(nose_x, ground).scale(length, length).map(shape);
}

// The range as a bar under the shapes: thin from the snout, thick where the
// tail may end, a tick at each end of the range.
void paint_range_bar(QPainter &painter, qreal nose, qreal from, qreal to, qreal y)
{
    const QColor ink(0x20, 0x30, 0x18);
    const QColor range(0xf4, 0x9a, 0x2c);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(nose, y), QPointF(to, y));
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(nose, y), QPointF(to, y));
    painter.drawLine(QPointF(nose, y - 5), QPointF(nose, y + 5));
    const QRectF thick(from, y - 3.5, std::max(to - from, 2.0), 7);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(range);
    painter.drawRoundedRect(thick, 2.5, 2.5);
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const qreal end : {from, to})
        painter.drawLine(QPointF(end, y - 6), QPointF(end, y + 6));
    painter.restore();
}

} // namespace

QString size_label(const SizeRange &range)
{
    const Band band = band_of(range);
    if (band.from <= 0)
        return u"up to %1 ft"_s.arg(feet(band.to));
    return u"%1 to %2 ft"_s.arg(feet(band.from), feet(band.to));
}

QImage draw_size_picture(const SizeRange &range, int density)
{
    const Band band = band_of(range);
    const QString label = size_label(range);
    QImage image = blank_picture(size_picture_width, size_picture_height, density);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    constexpr qreal margin = 10;
    constexpr qreal ground = 150;
    constexpr qreal headroom = ground - 8;
    paint_backdrop(painter, QRectF(0, 0, size_picture_width, size_picture_height), ground, 0xff7cb84a);

    // One scale for all: the grown-up stands on the left, the longest animal
    // of the range fills what is left, and whichever is taller sets the scale.
    const qreal longest = band.to;
    const qreal tall = std::max(person_feet, longest * shape_height);
    const qreal gap_feet = std::max(2.0, longest * 0.06);
    const qreal person_width_feet = person_feet * 0.45;
    const qreal across = size_picture_width - 2 * margin;
    const qreal per_foot = std::min(across / (person_width_feet + gap_feet + longest), headroom / tall);
    const qreal used = (person_width_feet + gap_feet + longest) * per_foot;
    const qreal start = (size_picture_width - used) / 2;

    const qreal person_x = start + person_width_feet * per_foot / 2;
    const qreal person_height = person_feet * per_foot;
    const qreal nose = start + (person_width_feet + gap_feet) * per_foot;
    const qreal long_end = nose + longest * per_foot;
    const qreal short_end = nose + band.from * per_foot;

    // The longest of the range pale behind, the shortest solid in front, snouts
    // together: every animal of the picture ends somewhere between the two tails.
    const QPainterPath shape = dinosaur_shape();
    const QColor ink(0x20, 0x30, 0x18);
    const QPainterPath longest_shape = placed_shape(shape, longest * per_foot, nose, ground);
    paint_ground_shadow(painter, nose, long_end, ground);
    painter.fillPath(longest_shape, QColor(0xe8, 0xee, 0xf0, 170));
    painter.strokePath(longest_shape, QPen(QColor(0x40, 0x4c, 0x58), 1.3, Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    if (band.from > 0) {
        const QPainterPath shortest_shape = placed_shape(shape, band.from * per_foot, nose, ground);
        painter.fillPath(shortest_shape, QColor(0x5c, 0x6c, 0x7a));
        painter.strokePath(shortest_shape,
                           QPen(QColor(0x22, 0x28, 0x30), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    paint_person(painter, {person_x, ground}, person_height);

    paint_range_bar(painter, nose, short_end, long_end, ground + 12);
    QPainterPath words = lettering(label, 15, {(short_end + long_end) / 2, ground + 27});
    // The words stay inside the picture and clear of the grown-up's own label.
    const QRectF box = words.boundingRect();
    const qreal least_left = person_height < 60 ? margin : person_x + 22;
    if (box.left() < least_left)
        words.translate(least_left - box.left(), 0);
    if (words.boundingRect().right() > size_picture_width - 4)
        words.translate(size_picture_width - 4 - words.boundingRect().right(), 0);
    paint_lettering(painter, words, Qt::white, ink, 3);

    // A tiny grown-up needs pointing out: that smallness is what the picture says.
    if (person_height < 60) {
        const QPointF tip(person_x, ground - person_height - 3);
        const QPointF label_at(std::max(person_x + 4, 46.0), std::min(tip.y() - 26, ground - 66));
        painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(label_at + QPointF(0, 8), tip);
        painter.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(label_at + QPointF(0, 8), tip);
        paint_lettering(painter, lettering(u"a grown-up"_s, 12, label_at), Qt::white, ink, 3);
    } else {
        paint_lettering(painter, lettering(u"6 ft"_s, 13, {person_x, ground + 25}), Qt::white, ink, 3);
    }
    painter.end();
    return image;
}

} // namespace brontolex::panels
