#include "tools/catalogue/map_land.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace brontolex {

namespace {

// A ray from the point towards +x crosses the edge a-b: an edge counts when
// it straddles the point's height, half-open so a shared vertex counts once.
bool crosses(QPointF point, QPointF a, QPointF b)
{
    if ((a.y() > point.y()) == (b.y() > point.y()))
        return false;
    const double x_at = a.x() + (point.y() - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
    return point.x() < x_at;
}

} // namespace

std::optional<MapLand> MapLand::read(QByteArrayView source, const QString &source_name, QString *error)
{
    MapLand land;
    std::vector<QPointF> ring;
    const auto finish_ring = [&land, &ring] {
        if (ring.size() >= 3) {
            ring.push_back(ring.front());
            land.rings_.push_back(ring);
        }
        ring.clear();
    };
    const QStringList lines = QString::fromLatin1(source).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'#'))
            continue;
        if (line.isEmpty()) {
            finish_ring();
            continue;
        }
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        bool longitude_ok = false;
        bool latitude_ok = false;
        const double longitude = fields.value(0).toDouble(&longitude_ok);
        const double latitude = fields.value(1).toDouble(&latitude_ok);
        if (fields.size() != 2 || !longitude_ok || !latitude_ok || longitude < -180 || longitude > 180
            || latitude < -90 || latitude > 90) {
            *error = u"%1:%2: expected \"longitude latitude\", found \"%3\""_s.arg(
                source_name, QString::number(i + 1), line);
            return std::nullopt;
        }
        ring.push_back(map_point(longitude, latitude));
    }
    finish_ring();
    if (land.rings_.empty()) {
        *error = u"%1: holds no coastline"_s.arg(source_name);
        return std::nullopt;
    }
    return land;
}

bool MapLand::covers(QPoint pixel) const
{
    const QPointF centre(pixel.x() + 0.5, pixel.y() + 0.5);
    bool inside = false;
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
