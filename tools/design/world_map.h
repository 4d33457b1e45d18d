// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <vector>

namespace brontolex {

// The coastline drawn on the background's world map, and the map's projection.
class WorldMap
{
public:
    // Reads rings of "lon lat" lines separated by blank lines; '#' starts a comment.
    // Returns false and says why in error when the file is missing or malformed.
    bool load(const QString &path, QString *error);

    const std::vector<QPolygonF> &rings() const { return rings_; }

    // Equirectangular: longitude -180..180 runs over x 382..623 and latitude
    // 90..-90 over y 15..140. The half pixel puts a place at the centre of the
    // pixel the window's fossil markers are placed from.
    static QPointF project(double longitude, double latitude);

    // Sea, grid, land and Greenland's ice, without anti-aliasing: the window and
    // its tests rely on the exact colours.
    void paint(QImage &image) const;

private:
    std::vector<QPolygonF> rings_; // in degrees: x is longitude, y latitude
};

} // namespace brontolex
