#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace brontolex {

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

MarkerPosition marker_position(FossilSite site);

} // namespace brontolex
