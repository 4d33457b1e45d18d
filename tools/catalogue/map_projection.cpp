#include "tools/catalogue/map_projection.h"

#include <QRegularExpression>

namespace brontolex {

namespace {

// The world map in the background picture: an equirectangular projection of
// the whole Earth onto this rectangle of the main window.
constexpr int map_left = 382;
constexpr int map_width = 623 - 382;
constexpr int map_top = 15;
constexpr int map_height = 140 - 15;
// A marker is a small circle whose centre is the site.
constexpr int marker_half_size = 5;

// round(numerator / denominator) with halves rounded up, for numerator >= 0.
qint64 rounded_quotient(qint64 numerator, qint64 denominator)
{
    return (2 * numerator + denominator) / (2 * denominator);
}

} // namespace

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
