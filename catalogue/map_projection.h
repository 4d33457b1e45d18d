// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QRect>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace brontolex {

// The world map in the main window's background: an equirectangular
// projection of the whole Earth onto this rectangle, bounds included.
// Longitude -180 to 180 runs over x 382 to 623, latitude 90 to -90 over y 15
// to 140.
inline constexpr QRect map_area{QPoint(382, 15), QPoint(623, 140)};

// A marker is a circle of this size whose centre is the fossil site.
inline constexpr int marker_size = 10;

// Where a place falls on the map, in pixels of the main window, as a point
// inside the pixel it falls on (the pixel's centre for whole values).
QPointF map_point(double longitude, double latitude);

// Degrees are kept as whole millionths: the table's decimal degrees stay
// exact, so a site that falls on the edge between two pixels rounds the way
// the map formula says, on every machine and compiler.
inline constexpr qint64 microdegrees_per_degree = 1'000'000;

struct FossilSite
{
    qint64 latitude = 0;  // millionths of a degree, north positive
    qint64 longitude = 0; // millionths of a degree, east positive
};

// The top-left corner of a site's map marker in the main window.
struct MarkerPosition
{
    int x = 0;
    int y = 0;

    friend bool operator==(const MarkerPosition &, const MarkerPosition &) = default;
};

// A decimal number of degrees as the table writes it ("-110.69", "48",
// "0.5"): an optional minus, up to three digits, and up to six decimals.
// Anything else (signs, spaces, exponents, "nan") is no number.
std::optional<qint64> parse_microdegrees(QStringView text);

// The top-left corner of the marker box whose centre is the site.
MarkerPosition marker_position(FossilSite site);

} // namespace brontolex
