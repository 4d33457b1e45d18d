// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/map_projection.h"

#include <QRegularExpression>

namespace brontolex {

namespace {

// The projection spans the rectangle's first to last pixel.
constexpr int map_left = map_area.left();
constexpr int map_width = map_area.width() - 1;
constexpr int map_top = map_area.top();
constexpr int map_height = map_area.height() - 1;
constexpr int marker_half_size = marker_size / 2;

// round(numerator / denominator) with halves rounded up, for numerator >= 0.
qint64 rounded_quotient(qint64 numerator, qint64 denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

} // namespace

QPointF map_point(double longitude, double latitude)
{
    const double x = map_left + (longitude + 180) / 360 * map_width;
    const double y = map_top + (90 - latitude) / 180 * map_height;
    return {x + 0.5, y + 0.5};
}

std::optional<qint64> parse_microdegrees(QStringView text)
{
    static const QRegularExpression decimal(QStringLiteral(R"(\A(-?)(\d{1,3})(?:\.(\d{1,6}))?\z)"));
    const QRegularExpressionMatch match = decimal.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 whole = match.capturedView(2).toLongLong();
    const QString fraction = match.captured(3).leftJustified(6, u'0');
    const qint64 magnitude = whole * microdegrees_per_degree + fraction.toLongLong();
    return match.capturedView(1).isEmpty() ? magnitude : -magnitude;
}

MarkerPosition marker_position(FossilSite site)
{
    // Both offsets are from the map's west and north edges, so never negative
    // for a site on the Earth.
    const qint64 from_west = site.longitude + 180 * microdegrees_per_degree;
    const qint64 from_north = 90 * microdegrees_per_degree - site.latitude;
    const qint64 x = map_left + rounded_quotient(from_west * map_width, 360 * microdegrees_per_degree);
    const qint64 y = map_top + rounded_quotient(from_north * map_height, 180 * microdegrees_per_degree);
    return {int(x) - marker_half_size, int(y) - marker_half_size};
}

} // namespace brontolex
