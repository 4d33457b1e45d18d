// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue/map_projection.h"

#include <QByteArrayView>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

namespace brontolex {

// The land of the window's world map: the coastline file the background is
// drawn from, read the same way and projected with the same map_point, so a
// marker the generator places on land is on the green the child sees.
class MapLand
{
public:
    // Reads rings of "longitude latitude" lines separated by blank lines;
    // '#' starts a comment. Rings inside rings are lakes. On a fault returns
    // nothing and says where in error.
    static std::optional<MapLand> read(QByteArrayView source, const QString &source_name, QString *error);

    // Whether the centre of this window pixel lies on land, by the odd-even
    // rule the map is filled with.
    bool covers(QPoint pixel) const;

    // The land pixel of the map nearest to this one (itself when it is land),
    // searching no further than max_distance pixels; ties go to the one
    // higher up, then further left, so every build picks the same.
    std::optional<QPoint> nearest_land(QPoint pixel, int max_distance) const;

    // Each ring in window pixels, closed (the first point repeated last).
    const std::vector<std::vector<QPointF>> &projected_rings() const { return rings_; }

private:
    std::vector<std::vector<QPointF>> rings_;
};

} // namespace brontolex
