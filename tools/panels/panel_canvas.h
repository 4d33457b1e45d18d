// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <string_view>

class QPainter;

// What every fact-panel picture shares: the species figures of the species
// pictures, a grown-up to measure them by, lettering a child can read over a
// busy picture, and the painted ground they stand on.

namespace brontolex::panels {

enum class Facing { right, left };

// Lettering as a path, its box centred on centre.
QPainterPath lettering(const QString &text, qreal pixel_size, QPointF centre, bool bold = true);
// Light letters with a dark rim (or the other way round), readable on any ground.
void paint_lettering(QPainter &painter, const QPainterPath &text, const QColor &fill, const QColor &rim,
                     qreal rim_width = 2.6);

// The species figure drawn for a species picture (named by its picture file,
// e.g. "tricer.bmp"), fitted into box with its feet on the box's bottom edge.
// Returns where it landed.
QRectF paint_species(QPainter &painter, std::string_view look, const QRectF &box, Facing facing);
// The same figure drawn so that it is length pixels long from tail to snout,
// its feet on ground, its middle at centre_x.
QRectF paint_species_long(QPainter &painter, std::string_view look, qreal length, qreal centre_x, qreal ground,
                          Facing facing);
// How tall a figure stands for each unit of its length.
qreal species_height_per_length(std::string_view look);

// A friendly grown-up facing the viewer, feet at feet, height pixels tall.
void paint_person(QPainter &painter, QPointF feet, qreal height);

// Sky, far hills and grass down to the bottom; ground is where feet stand.
void paint_backdrop(QPainter &painter, const QRectF &area, qreal ground, QRgb grass);
// A soft shadow under something standing on the ground.
void paint_ground_shadow(QPainter &painter, qreal left, qreal right, qreal ground);

// Picture files are written as 24-bit BMP.
bool save_picture(const QImage &image, const QString &path);
// A white picture width x height in the painter's units; density 2 makes it
// twice as large in pixels, for screens with twice the pixels, and painters
// on it still work in the 1x picture's coordinates.
QImage blank_picture(int width, int height, int density = 1);

} // namespace brontolex::panels
