// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/catalogue/map_land.h"

#include "catalogue/coastline.h"

namespace brontolex {

namespace {

// A ray from the point towards +x crosses the edge a-b: an edge counts when
// it straddles the point's height, half-open so a shared vertex counts once.
bool crosses(QPointF point, QPointF a, QPointF b)
{
    // The edge counts only when its ends lie on opposite sides of the point's height; horizontal
    // edges fail here, so the division below never divides by zero.
    if ((a.y() > point.y()) == (b.y() > point.y()))
        return false;
    // This is the x where the edge meets the point's height, found by linear interpolation along
    // the edge.
    const double x_at = a.x() + (point.y() - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
    return point.x() < x_at;
}

} // namespace

// Coastline places are projected to window pixels with map_point. Each ring is closed by repeating
// its first point, so covers can walk consecutive pairs.
std::optional<MapLand> MapLand::read(QByteArrayView source, const QString &source_name, QString *error)
{
    const std::optional<std::vector<CoastlineRing>> coastline = read_coastline(source, source_name, error);
    if (!coastline)
        return std::nullopt;
    MapLand land;
    for (const CoastlineRing &places : *coastline) {
        std::vector<QPointF> ring;
        for (const QPointF &place : places)
            ring.push_back(map_point(place.x(), place.y()));
        ring.push_back(ring.front());
        land.rings_.push_back(std::move(ring));
    }
    return land;
}

bool MapLand::covers(QPoint pixel) const
{
    // The pixel's centre is tested, not its corner.
    const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
    bool inside = false;
    // Parity is counted over all rings together, so a lake ring inside land flips its pixels back
    // to water.
    for (const std::vector<QPointF> &ring : rings_) {
        for (std::size_t i = 1; i < ring.size(); ++i) {
            if (crosses(centre, ring[i - 1], ring[i]))
                inside = !inside;
        }
    }
    return inside;
}

std::optional<QPoint> MapLand::nearest_land(QPoint pixel, int max_distance) const
{
    std::optional<QPoint> best;
    // Starting one past the squared radius admits every pixel within the circle and rejects the
    // square's corners: with max_distance 2, (2, 2) scores 8 > 5. Rows run top to bottom and
    // columns left to right, and the strict < keeps the first of equal distances. Only candidates
    // inside map_area are tested.
    int best_distance = max_distance * max_distance + 1;
    for (int dy = -max_distance; dy <= max_distance; ++dy) {
        for (int dx = -max_distance; dx <= max_distance; ++dx) {
            const int distance = dx * dx + dy * dy;
            const QPoint candidate = pixel + QPoint(dx, dy);
            if (distance < best_distance && map_area.contains(candidate) && covers(candidate)) {
                best = candidate;
                best_distance = distance;
            }
        }
    }
    return best;
}

} // namespace brontolex
