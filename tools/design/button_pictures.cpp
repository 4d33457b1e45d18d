// SPDX-License-Identifier: GPL-3.0-or-later
#include "button_pictures.h"

#include "indexed_image.h"
#include "random_field.h"
#include "textures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace brontolex {

namespace {

// Keeps the black outline exact in the arrow's palette.
constexpr std::array<QRgb, 1> outline_key{0xff000000};

QPolygonF arrowhead(ArrowDirection direction, const QSizeF &size)
{
    // Drawn pointing left; the right arrow is its mirror image, but keeps the
    // same light from the top left when it is shaded below.
    const std::array points{QPointF(4.5, 21.5), QPointF(36.5, 4.5), QPointF(36.5, 38.5)};
    QPolygonF polygon;
    for (const QPointF &point : points)
        polygon.append(direction == ArrowDirection::Left ? point : QPointF(size.width() - point.x(), point.y()));
    return polygon;
}

} // namespace

QImage paint_rock(int density)
{
    constexpr QSize size(58, 21);
    QImage image(size * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    paint_stone(image, QRect(QPoint(0, 0), size), 0x57011eu);
    // No key colours: the stone needs no exact colour.
    return to_indexed(image, {}, 256);
}

QImage paint_arrow(ArrowDirection direction, int density)
{
    constexpr QSize size(42, 43);
    QImage image(size * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    paint_earth(image, QRect(QPoint(0, 0), size), 0xea27u);

    const QPolygonF head = arrowhead(direction, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // A soft shadow to the lower right lifts the arrow off the ground.
    painter.setPen(Qt::NoPen);
    // The shadow is drawn first, offset down and right, so the arrow body covers most of it.
    painter.setBrush(QColor(30, 16, 6, 110));
    painter.drawPolygon(head.translated(2.0, 2.5));

    // The gradient is fixed from top left to bottom right and is not mirrored, so both arrows are
    // lit from the same side.
    QLinearGradient body(QPointF(8, 6), QPointF(34, 38));
    body.setColorAt(0.0, QColor(0xffffc2a0));
    body.setColorAt(0.45, QColor(0xfff58a62));
    body.setColorAt(1.0, QColor(0xffc85a3a));
    painter.setBrush(body);
    painter.drawPolygon(head);

    QPainterPath clip;
    clip.addPolygon(head);
    // Clipping to the arrowhead keeps the speckles inside it.
    painter.setClipPath(clip);
    // A fixed seed per direction makes the speckles repeat from run to run, yet differ between the
    // two arrows.
    SeededRandom engine(direction == ArrowDirection::Left ? 0x5a1u : 0x5a2u);
    for (int i = 0; i < 70; ++i) {
        const QPointF spot(engine.between(4, 38), engine.between(4, 39));
        // About seven in ten speckles are dark.
        const bool dark = engine.uniform() < 0.7;
        painter.setBrush(dark ? QColor(0xffb04a2c) : QColor(0xffffd9c4));
        const double radius = engine.between(0.5, 1.1);
        painter.drawEllipse(spot, radius, radius);
    }
    // Clipping is turned off before the outline so the whole stroke, not only its inner half, is
    // drawn.
    painter.setClipping(false);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(head);
    // The painter is ended so it lets go of the image before to_indexed converts it.
    painter.end();

    return to_indexed(image, outline_key, 256);
}

} // namespace brontolex
